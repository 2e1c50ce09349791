#include "server/GameService.h"

#include <limits>
#include <random>
#include <stdexcept>

#include "server/RequestSchema.h"

namespace hexfeast::server {

namespace {
constexpr const char* PlayerColumns =
    "id, level, exp, gold, gem, heart, unlimited_heart, usage_date, lifetime_highscore, weekly_highscore, "
    "week_key, facebook_id, nickname, refresh_id, enjoy_dessert, games_played, desserts_eaten, draws, "
    "game_in_progress, last_share_date";
}  // namespace

GameService::GameService(const std::string& databasePath, GameServiceOptions opts, Role r)
    : role_(r), db_(databasePath, r == Role::Reader), options_(std::move(opts)) {
    if (role_ == Role::Writer) {
        CreateSchema();
        SeedCatalogue();
    }
}

ActionReply GameService::Handle(const std::string& path, const Json& body) {
    ActionReply reply;
    const RequestSchema::Action* action = RequestSchema::Find(path);
    if (!action) {
        reply.status = static_cast<std::int64_t>(ServerStatus::BadRequestBody);
        reply.exception = "unknown action " + path;
        return reply;
    }
    // A failure of SQLite itself (disk full, locked file) is an internal error, never a throw
    // out of the service; the transaction is rolled back when one was opened.
    bool open = false;
    auto rollback = [&] {
        if (!open) return;
        try {
            db_.Run("ROLLBACK");
        } catch (const std::exception&) {
        }
    };
    try {
        // A reader's transaction reads one snapshot and takes no write lock.
        db_.Run(role_ == Role::Reader ? "BEGIN" : "BEGIN IMMEDIATE");
        open = true;
        reply.data = (this->*(action->handler))(body);
        db_.Run("COMMIT");
    } catch (const SqliteError& e) {
        rollback();
        reply.data = Json::object();
        if (role_ == Role::Reader && e.code == SQLITE_READONLY) {
            reply.needsWriter = true;
        } else {
            reply.status = static_cast<std::int64_t>(ServerStatus::InternalError);
            reply.exception = std::string("internal error: ") + e.what();
        }
    } catch (const ActionError& e) {
        rollback();
        reply.status = static_cast<std::int64_t>(e.status);
        reply.exception = e.message;
        reply.data = Json::object();
    } catch (const ReplyFormatError& e) {
        rollback();
        reply.status = static_cast<std::int64_t>(ServerStatus::RequestMismatch);
        reply.exception = e.what();
        reply.data = Json::object();
    } catch (const std::exception& e) {
        rollback();
        reply.status = static_cast<std::int64_t>(ServerStatus::InternalError);
        reply.exception = std::string("internal error: ") + e.what();
        reply.data = Json::object();
    }
    return reply;
}

std::int64_t GameService::QtyToLevel(std::int64_t qty) {
    if (qty < 0) return 0;
    for (std::int64_t level = 1; level <= 10; ++level) {
        if (LevelCopies[level] >= qty) return level;
    }
    return 0;
}

TimePoint GameService::Now() const {
    return options_.clock ? options_.clock() : std::chrono::system_clock::now();
}

std::string GameService::RandomId() {
    // Tokens and refresh ids are secrets: 128 bits from the system's entropy source.
    static thread_local std::random_device device;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t v = device();
        for (int j = 0; j < 8; ++j) {
            id.push_back(hex[v & 0xf]);
            v >>= 4;
        }
    }
    return id;
}

std::int64_t GameService::Amount(const Json& body, const char* key, std::int64_t min, std::int64_t max,
                                 ServerStatus refused) {
    const std::int64_t v = Field::RequiredInt(body, key);
    if (v < min || v > max) {
        throw ActionError{refused, std::string("\"") + key + "\" must be between " + std::to_string(min) +
                                       " and " + std::to_string(max)};
    }
    return v;
}

std::int64_t GameService::Sum(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw ActionError{ServerStatus::InvalidGameResult, "amount out of range"};
    return r;
}

std::int64_t GameService::Percent(std::int64_t amount, std::int64_t percent) {
    std::int64_t r;
    if (__builtin_mul_overflow(amount, percent, &r))
        throw ActionError{ServerStatus::InvalidGameResult, "amount out of range"};
    return r / 100;
}

GameService::Player GameService::Authenticate(const Json& body) {
    const auto token = Field::OptionalText(body, "access_token");
    std::optional<Player> p;
    if (token && !token->empty()) p = LoadPlayer("access_token", *token);
    if (!p) throw ActionError{ServerStatus::InvalidAccessToken, "invalid access token"};
    RefreshHearts(*p);
    return *p;
}

std::optional<GameService::Player> GameService::LoadPlayer(std::string_view column,
                                                           const std::string& value) {
    // `column` is one of this service's fixed column names, never outside input.
    const std::string sql =
        std::string("SELECT ") + PlayerColumns + " FROM player WHERE " + std::string(column) + " = ?";
    auto st = db_.Prepare(sql, value);
    return ReadPlayer(st);
}

std::optional<GameService::Player> GameService::LoadPlayerById(std::int64_t id) {
    auto st = db_.Prepare(std::string("SELECT ") + PlayerColumns + " FROM player WHERE id = ?", id);
    return ReadPlayer(st);
}

std::optional<GameService::Player> GameService::ReadPlayer(SqliteStatement& st) {
    if (!st.Step()) return std::nullopt;
    Player p;
    p.id = st.Int(0);
    p.level = st.Int(1);
    p.exp = st.Int(2);
    p.gold = st.Int(3);
    p.gem = st.Int(4);
    p.heart = st.Int(5);
    p.unlimitedHeart = st.Bool(6);
    p.usageDate = st.OptionalText(7);
    p.lifetimeHighscore = st.Int(8);
    p.weeklyHighscore = st.Int(9);
    p.weekKey = st.Text(10);
    p.facebookId = st.OptionalText(11);
    p.nickname = st.OptionalText(12);
    p.refreshId = st.OptionalText(13);
    p.enjoyDessert = st.OptionalText(14);
    p.gamesPlayed = st.Int(15);
    p.dessertsEaten = st.Int(16);
    p.draws = st.Int(17);
    p.gameInProgress = st.Bool(18);
    p.lastShareDate = st.OptionalText(19);
    return p;
}

void GameService::SavePlayer(const Player& p) {
    db_.Run(
        "UPDATE player SET level = ?, exp = ?, gold = ?, gem = ?, heart = ?, unlimited_heart = ?, usage_date "
        "= ?, "
        "lifetime_highscore = ?, weekly_highscore = ?, week_key = ?, facebook_id = ?, nickname = ?, "
        "enjoy_dessert = ?, games_played = ?, desserts_eaten = ?, draws = ?, game_in_progress = ?, "
        "last_share_date = ? WHERE id = ?",
        p.level, p.exp, p.gold, p.gem, p.heart, p.unlimitedHeart, p.usageDate, p.lifetimeHighscore,
        p.weeklyHighscore, p.weekKey, p.facebookId, p.nickname, p.enjoyDessert, p.gamesPlayed,
        p.dessertsEaten, p.draws, p.gameInProgress, p.lastShareDate, p.id);
}

void GameService::RefreshHearts(Player& p) const {
    if (p.heart >= MaxHearts) {
        p.heartsRefreshed = p.usageDate.has_value();
        p.usageDate.reset();
        return;
    }
    const auto since = p.usageDate ? DateText::Parse(*p.usageDate) : std::nullopt;
    p.heartsRefreshed = true;
    if (!since) {
        p.usageDate = DateText::Format(Now());
        return;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Now() - *since).count();
    if (elapsed < HeartRecoverSeconds) {
        p.heartsRefreshed = false;
        return;
    }
    const std::int64_t recovered = elapsed / HeartRecoverSeconds;
    p.heart = std::min(MaxHearts, p.heart + recovered);
    if (p.heart >= MaxHearts) {
        p.usageDate.reset();
    } else {
        p.usageDate = DateText::Format(*since + std::chrono::seconds(recovered * HeartRecoverSeconds));
    }
}

std::int64_t GameService::WeeklyScore(const Player& p) const {
    const std::string week = DateText::WeekKey(Now());
    if (!p.refreshId && p.facebookId) {
        if (const SocialPlayer* known = KnownSocialPlayer(*p.facebookId); known && known->weeklyScore > 0)
            return known->weeklyScore;
        // A friend known only by a social-network id: a steady made-up score for each week.
        const auto h = std::hash<std::string>{}(*p.facebookId + "@" + week);
        return static_cast<std::int64_t>(1000 + h % 40000);
    }
    return p.weekKey == week ? p.weeklyHighscore : 0;
}

GameService::Json GameService::PlayerJson(const Player& p) {
    Json heart = {{"heart", p.heart}, {"unlimited", p.unlimitedHeart}, {"recover_time", HeartRecoverSeconds}};
    if (p.usageDate) heart["usage_date"] = *p.usageDate;
    Json j = {{"status", 0},       {"level", p.level},      {"exp", p.exp},
              {"gold", p.gold},    {"gem", p.gem},          {"exp_total", ExpToNextLevel(p.level)},
              {"player_id", p.id}, {"heart_profile", heart}};
    if (p.facebookId)
        j["social_profile"] = {{"facebook_id", *p.facebookId}, {"nickname", TextOrNull(p.nickname)}};
    j["game_stat"] = {{"lifetime_highscore", p.lifetimeHighscore}, {"weekly_highscore", WeeklyScore(p)}};
    if (p.enjoyDessert) j["dessert_enjoy_profile"] = DessertProfileJson(*p.enjoyDessert);
    return j;
}

GameService::Json GameService::DessertProfileJson(const std::string& dessertId) {
    Json mascots = Json::array();
    auto st = db_.Prepare("SELECT hidden_mascot, hidden_qty FROM dessert WHERE id = ?", dessertId);
    if (st.Step() && !st.IsNull(0)) mascots.push_back({{"mascot_id", st.Text(0)}, {"qty", st.Int(1)}});
    return {{"dessert_id", dessertId}, {"mascot", mascots}};
}

std::int64_t GameService::InventoryQty(std::int64_t playerId, std::int64_t kind, const std::string& item) {
    auto st = db_.Prepare("SELECT qty FROM inventory WHERE player_id = ? AND kind = ? AND item_id = ?",
                          playerId, kind, item);
    return st.Step() ? st.Int(0) : 0;
}

void GameService::AddInventory(std::int64_t playerId, std::int64_t kind, const std::string& item,
                               std::int64_t qty) {
    db_.Run(
        "INSERT INTO inventory (player_id, kind, item_id, qty) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (player_id, kind, item_id) DO UPDATE SET qty = qty + excluded.qty",
        playerId, kind, item, qty);
    if (qty > 0) Discover(playerId, kind, item);
}

void GameService::Discover(std::int64_t playerId, std::int64_t kind, const std::string& item) {
    db_.Run("INSERT OR IGNORE INTO album (player_id, kind, item_id) VALUES (?, ?, ?)", playerId, kind, item);
}

void GameService::Credit(Player& p, const Resource& r) {
    switch (r.type) {
        case Wire(ResourceType::Heart):
            p.heart = Sum(p.heart, r.qty);
            break;
        case Wire(ResourceType::Coin):
            p.gold = Sum(p.gold, r.qty);
            break;
        case Wire(ResourceType::Gem):
            p.gem = Sum(p.gem, r.qty);
            break;
        case Wire(ResourceType::Mascot):
        case Wire(ResourceType::Dessert):
            if (r.id) AddInventory(p.id, r.type, *r.id, r.qty);
            break;
        default:
            break;  // event tickets are handled by the client (they name an address)
    }
    if (r.type == Wire(ResourceType::Heart) && p.heart >= MaxHearts) p.usageDate.reset();
}

void GameService::Spend(Player& p, std::int64_t type, std::int64_t qty) {
    if (qty <= 0) return;
    std::int64_t* balance = nullptr;
    ServerStatus shortOf = ServerStatus::UnknownItem;
    switch (type) {
        case Wire(ResourceType::Heart):
            balance = &p.heart;
            shortOf = ServerStatus::NotEnoughHearts;
            break;
        case Wire(ResourceType::Coin):
            balance = &p.gold;
            shortOf = ServerStatus::NotEnoughCoins;
            break;
        case Wire(ResourceType::Gem):
            balance = &p.gem;
            shortOf = ServerStatus::NotEnoughGems;
            break;
        default:
            throw ActionError{ServerStatus::UnknownItem, "price in an unknown currency"};
    }
    if (type == Wire(ResourceType::Heart) && p.unlimitedHeart) return;
    if (*balance < qty) throw ActionError{shortOf, "not enough"};
    // Recovery counts from the moment the hearts stop being full.
    if (type == Wire(ResourceType::Heart) && p.heart >= MaxHearts) p.usageDate = NowText();
    *balance -= qty;
}

void GameService::AddInboxReward(std::int64_t playerId, const Resource& r, const std::string& description,
                                 std::chrono::hours lifetime) {
    db_.Run(
        "INSERT INTO reward (reward_id, player_id, res_type, res_id, res_qty, description, expiry_date, "
        "accepted) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
        RandomId(), playerId, r.type, r.id, r.qty, description, DateText::Format(Now() + lifetime));
}

std::vector<GameService::Event> GameService::ActiveEvents() {
    std::vector<Event> events;
    const std::string now = NowText();
    // Date texts of one fixed form compare like the times they name.
    auto st = db_.Prepare(
        "SELECT event_id, name, effect_type, amplitude, start_date, end_date, entitle FROM event "
        "WHERE start_date <= ? AND end_date > ? ORDER BY sort",
        now, now);
    while (st.Step()) {
        events.push_back({st.Text(0), st.Text(1), st.Int(2), st.Int(3), st.Text(4), st.Text(5), st.Bool(6)});
    }
    return events;
}

std::int64_t GameService::EventAmplitude(EffectType effect) {
    std::int64_t sum = 0;
    for (const auto& e : ActiveEvents()) {
        if (e.effectType == Wire(effect) && e.entitle) sum += e.amplitude;
    }
    return sum;
}

GameService::Json GameService::ResourceJson(const Resource& r) {
    Json j = {{"res_type", r.type}};
    if (r.id) j["res_id"] = *r.id;
    j["res_qty"] = r.qty;
    return j;
}

}  // namespace hexfeast::server
