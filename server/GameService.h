#pragma once
// The game economy behind the protocol: one method per action, state in SQLite. One instance is
// used by one thread at a time. Each action runs in one transaction, rolled back when the action
// fails, so a refused request changes nothing. The game server keeps one writer and, for a state
// file, several readers on read-only connections that answer the retrieving actions side by side;
// an action that turns out to need a write there is answered by the writer instead.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/EffectType.h"
#include "net/ReplyReader.h"
#include "net/ResourceEntity.h"
#include "server/DateText.h"
#include "server/PackIndex.h"
#include "server/ServerStatus.h"
#include "server/SocialPlayer.h"
#include "server/SqliteDatabase.h"

namespace hexfeast::server {

struct ActionReply {
    std::int64_t status = 0;
    std::string exception;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    // On a reader: the action tried to write, changed nothing, and must run on the writer.
    bool needsWriter = false;
};

struct GameServiceOptions {
    // The server's clock; the system clock when empty.
    std::function<TimePoint()> clock;
    std::string appVersion = "1.0.0";
    std::string downloadLink;
    // The address the sticker promotion opens; the promotion is off when empty.
    std::string stickerLink;
    // Event tickets earned in a game wait in the inbox as links to this address + the event id.
    std::string eventLink = "http://127.0.0.1/event/";
    PackIndex packs;
    std::vector<SocialPlayer> socialPlayers;
    // Checks the store receipts' signatures; empty refuses every receipt.
    std::string receiptKey;
    std::string storePackage = "hexfeast.desktop";
};

class GameService {
  public:
    // An empty path keeps the state in memory only. A reader opens the state a writer made,
    // read-only; it needs a state file.
    enum class Role { Writer, Reader };
    GameService(const std::string& databasePath, GameServiceOptions options, Role role = Role::Writer);

    // The pack host address announced to clients, ending in "/" (the client appends "AssetBundle/").
    void SetAssetHost(std::string host) { assetHost_ = std::move(host); }

    ActionReply Handle(const std::string& path, const nlohmann::ordered_json& body);

    static constexpr std::int64_t MaxHearts = 5;
    static constexpr std::int64_t HeartRecoverSeconds = 600;
    // Copies of a mascot that each level costs (level 0 to 10).
    static constexpr std::int64_t LevelCopies[11] = {0, 1, 2, 4, 6, 9, 12, 16, 20, 25, 30};
    static std::int64_t QtyToLevel(std::int64_t qty);
    static std::int64_t ExpToNextLevel(std::int64_t level) { return 100 + 50 * (level - 1); }
    // The most score, coins, experience or combo one round may report; more is refused.
    static constexpr std::int64_t MaxRoundAmount = 1'000'000'000;

  private:
    // The action table names each action's handler.
    friend class RequestSchema;
    using Json = nlohmann::ordered_json;

    // The protocol's named values as the tables and replies carry them: plain numbers. Inventory
    // and album rows keep the resource type of their item as their kind.
    using ResourceType = ResourceEntity::ResourceType;
    static constexpr std::int64_t Wire(ResourceType type) { return static_cast<std::int64_t>(type); }
    static constexpr std::int64_t Wire(EffectType type) { return static_cast<std::int64_t>(type); }

    struct Player {
        std::int64_t id = 0;
        std::int64_t level = 1, exp = 0, gold = 0, gem = 0, heart = 0;
        bool unlimitedHeart = false;
        std::optional<std::string> usageDate;
        std::int64_t lifetimeHighscore = 0, weeklyHighscore = 0;
        std::string weekKey;
        std::optional<std::string> facebookId, nickname, refreshId;
        std::optional<std::string> enjoyDessert;
        std::int64_t gamesPlayed = 0, dessertsEaten = 0, draws = 0;
        bool gameInProgress = false;
        std::optional<std::string> lastShareDate;
        // RefreshHearts changed the hearts as stored.
        bool heartsRefreshed = false;
    };

    struct Resource {
        std::int64_t type = 0;
        std::optional<std::string> id;
        std::int64_t qty = 0;
    };

    struct Event {
        std::string id, name;
        std::int64_t effectType = 0, amplitude = 0;
        std::string startDate, endDate;
        bool entitle = true;
    };

    // Schema and catalogue (GameServiceCatalog.cpp).
    void CreateSchema();
    void SeedCatalogue();

    // Shared helpers (GameService.cpp).
    TimePoint Now() const;
    std::string NowText() const { return DateText::Format(Now()); }
    static std::string RandomId();
    Player Authenticate(const Json& body);
    std::optional<Player> LoadPlayer(std::string_view column, const std::string& value);
    std::optional<Player> LoadPlayerById(std::int64_t id);
    static std::optional<Player> ReadPlayer(SqliteStatement& st);
    void SavePlayer(const Player& p);
    void RefreshHearts(Player& p) const;
    std::int64_t WeeklyScore(const Player& p) const;
    Json PlayerJson(const Player& p);
    Json DessertProfileJson(const std::string& dessertId);
    std::int64_t InventoryQty(std::int64_t playerId, std::int64_t kind, const std::string& item);
    void AddInventory(std::int64_t playerId, std::int64_t kind, const std::string& item, std::int64_t qty);
    void Discover(std::int64_t playerId, std::int64_t kind, const std::string& item);
    void Credit(Player& p, const Resource& r);
    void Spend(Player& p, std::int64_t type, std::int64_t qty);
    void AddInboxReward(std::int64_t playerId, const Resource& r, const std::string& description,
                        std::chrono::hours lifetime);
    std::vector<Event> ActiveEvents();
    std::int64_t EventAmplitude(EffectType effect);
    static Json ResourceJson(const Resource& r);
    // Amount arithmetic: a result beyond the 64-bit range refuses the action instead of wrapping.
    static std::int64_t Sum(std::int64_t a, std::int64_t b);
    static std::int64_t Percent(std::int64_t amount, std::int64_t percent);
    static Json TextOrNull(const std::optional<std::string>& text) {
        return text ? Json(*text) : Json(nullptr);
    }

    // Request fields, read by the protocol's own readers: a missing key or a wrong type fails the
    // action (RequestMismatch) also when strict mode is off.
    using Field = FieldReader<Json>;
    // An integer in [min, max]; outside it the action is refused with `refused`.
    static std::int64_t Amount(const Json& body, const char* key, std::int64_t min, std::int64_t max,
                               ServerStatus refused);

    // Account, control and data set (GameServiceAccount.cpp).
    Json PlayerRegister(const Json& body);
    Json PlayerLogin(const Json& body);
    Json AppVerify(const Json& body);
    Json ServerStatusQuery(const Json& body);
    Json LatestLangBuild(const Json& body);
    Json PlayerProfile(const Json& body);
    Json PlayerInventory(const Json& body);
    Json PlayerDictionary(const Json& body);
    Json EventList(const Json& body);
    Json NoticeList(const Json& body);
    Json StickerNotice(const Json& body);

    // Game rounds (GameServiceGame.cpp).
    Json MainGameMascot(const Json& body);
    Json GameStart(const Json& body);
    Json GameFinish(const Json& body);
    Json GamePostFinish(const Json& body);
    // The steps of GameFinish.
    struct RoundTotals {
        Json scoreBonus = Json::array(), goldBonus = Json::array();
        std::int64_t scoreAmplitude = 0, goldAmplitude = 0, score = 0, gold = 0;
    };
    static RoundTotals RoundBonuses(const Player& p, std::int64_t score, std::int64_t gold,
                                    const std::vector<Event>& events);
    // Adds the round's experience; each level gained pays its reward, listed in the reply.
    Json LevelUps(Player& p, std::int64_t exp);
    struct Bests {
        bool lifetime = false, weekly = false;
    };
    Bests RecordBests(Player& p, std::int64_t score) const;
    static Json EventRewards(const std::vector<Event>& events, std::int64_t score);

    // Collection (GameServiceCollection.cpp).
    Json GachaPool(const Json& body);
    Json GachaDraw(const Json& body);
    Json DessertEnjoyStart(const Json& body);
    Json DessertEnjoyFinish(const Json& body);
    Json DessertShareEntitle(const Json& body);
    Json DessertShare(const Json& body);

    // Shops (GameServiceShop.cpp).
    Json GameProductList(const Json& body);
    Json ProductPurchase(const Json& body);
    Json IapProductList(const Json& body);
    Json IapProductPurchase(const Json& body);
    Json PaymentVerify(const Json& body);
    Json IapPurchaseCancel(const Json& body);
    std::int64_t IapEventBonus(std::int64_t resType, std::int64_t qty);

    // Inbox and achievements (GameServiceReward.cpp).
    Json RewardInbox(const Json& body);
    Json RewardAccept(const Json& body);
    Json RewardAcceptAll(const Json& body);
    Json PlayerAchievement(const Json& body);
    Json AcceptAchievementReward(const Json& body);
    std::optional<Resource> AcceptReward(Player& p, const std::string& rewardId, bool allowTicket);
    static std::int64_t AchievementProgress(const Player& p, std::int64_t objectiveType);

    // Social (GameServiceSocial.cpp).
    Json FacebookUpdate(const Json& body);
    Json PlayerFriend(const Json& body);
    Json PlayerRanking(const Json& body);
    Json HeartGiveaway(const Json& body);
    Json HeartGiveawayAll(const Json& body);
    Json FriendInvite(const Json& body);
    Json FriendInviteAll(const Json& body);
    Json FriendInviteRecord(const Json& body);
    std::vector<Player> FriendsOf(Player& self, const Json& facebookIds);
    const SocialPlayer* KnownSocialPlayer(const std::string& facebookId) const;
    void GiveHeart(const Player& p, std::int64_t friendId, bool skipGivenToday);

    Role role_;
    SqliteDatabase db_;
    GameServiceOptions options_;
    std::string assetHost_;
};

// Thrown inside the service only; Handle turns it into the reply's status and exception.
struct ActionError {
    ServerStatus status;
    std::string message;
};

}  // namespace hexfeast::server
