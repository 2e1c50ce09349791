// Every action sent to the local server in the order a client sends them, through the game's own
// request writers and reply readers; and the server's state across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include <unistd.h>
#include <set>

#include "engine/services/ReceiptSignature.h"
#include "net/ConstantsDefinition.h"
#include "net/actAcceptAchievementReward.h"
#include "net/actAppVerify.h"
#include "net/actDessertEnjoyFinish.h"
#include "net/actDessertEnjoyStart.h"
#include "net/actDessertShare.h"
#include "net/actFacebookUpdate.h"
#include "net/actFriendInvite.h"
#include "net/actFriendInviteAll.h"
#include "net/actGachaDraw.h"
#include "net/actGameFinish.h"
#include "net/actGamePostFinish.h"
#include "net/actGameStart.h"
#include "net/actHeartGiveaway.h"
#include "net/actHeartGiveawayAll.h"
#include "net/actIAPProductPurchase.h"
#include "net/actIAPPurchaseCancel.h"
#include "net/actPaymentVerify.h"
#include "net/actPlayerLogin.h"
#include "net/actPlayerRanking.h"
#include "net/actPlayerRegister.h"
#include "net/actProductPurchase.h"
#include "net/actRewardAccept.h"
#include "net/actRewardAcceptAll.h"
#include "net/retDessertShareEntitle.h"
#include "net/retEvent.h"
#include "net/retFriendInviteRecord.h"
#include "net/retGachaPool.h"
#include "net/retGameProduct.h"
#include "net/retIAPProduct.h"
#include "net/retLatestLangBuild.h"
#include "net/retMainGameMascot.h"
#include "net/retNotice.h"
#include "net/retPlayerAchievement.h"
#include "net/retPlayerDictionary.h"
#include "net/retPlayerFriend.h"
#include "net/retPlayerInventory.h"
#include "net/retPlayerProfile.h"
#include "net/retRewardInbox.h"
#include "net/retServerStatus.h"
#include "net/retStickerNotice.h"
#include "server/GameServer.h"
#include "tests/server/LoopbackClient.h"

namespace hexfeast::server {
namespace {

using testing::LoopbackClient;
using RT = ResourceEntity::ResourceType;
constexpr const char* kReceiptKey = "loopback-receipt-key";

GameServerOptions TestOptions(const std::string& dataDir = "") {
    GameServerOptions o = testing::TestOptions();
    o.dataDir = dataDir;
    o.receiptKey = kReceiptKey;
    return o;
}

class TempDir {
  public:
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("hexfeast-server-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The copies a mascot level costs, as the game set-up screen sends them.
MascotInventoryEntity Mascot(const char* id, int64_t qty) {
    MascotInventoryEntity m;
    m.mascotId = id;
    m.qty = qty;
    return m;
}

TEST(GameServerLoopback, EveryActionInClientOrderIsAnswered) {
    GameServer server(TestOptions());
    const int port = server.Start();
    ASSERT_GT(port, 0) << server.LastError();
    LoopbackClient c(port);

    // Start-up road: language check, app verification, registration, login.
    auto lang = c.Send<retLatestLangBuildResponse>(retLatestLangBuildRequest("en", "init", true));
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->assetHost, server.BaseUrl() + "/");
    ASSERT_TRUE(c.Send<actAppVerifyResponse>(actAppVerifyRequest("1.0.0", "0")));
    auto reg = c.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest());
    ASSERT_TRUE(reg && reg->refreshId && reg->playerEntity);
    EXPECT_EQ(reg->playerEntity->heart, 5);
    auto login = c.Send<actPlayerLoginResponse>(actPlayerLoginRequest(reg->refreshId, "en"));
    ASSERT_TRUE(login && login->accessToken);
    const std::optional<std::string> t = login->accessToken;

    // The login data set, and the two queries no flow sends.
    auto profile = c.Send<retPlayerProfileResponse>(retPlayerProfileRequest(t));
    ASSERT_TRUE(profile);
    const int64_t startGold = profile->playerEntity->gold;
    auto inventory = c.Send<retPlayerInventoryResponse>(retPlayerInventoryRequest(t));
    ASSERT_TRUE(inventory);
    ASSERT_EQ(inventory->dessertList->size(), 1u);
    ASSERT_TRUE(c.Send<retPlayerDictionaryResponse>(retPlayerDictionaryRequest(t)));
    ASSERT_TRUE(c.Send<retEventResponse>(retEventRequest(t)));
    auto iap = c.Send<retIAPProductResponse>(retIAPProductRequest(t));
    ASSERT_TRUE(iap && !iap->productList->empty());
    auto products = c.Send<retGameProductResponse>(retGameProductRequest(t, 0));
    ASSERT_TRUE(products && !products->productList->empty());
    auto pools = c.Send<retGachaPoolResponse>(retGachaPoolRequest(t));
    ASSERT_TRUE(pools && !pools->poolList->empty());
    ASSERT_TRUE(c.Send<retStickerNoticeResponse>(retStickerNoticeRequest(0, "zh_Hant")));
    auto inbox = c.Send<retRewardInboxResponse>(retRewardInboxRequest(t));
    ASSERT_TRUE(inbox && inbox->rewardList->size() == 3u);
    ASSERT_TRUE(c.Send<retMainGameMascotResponse>(retMainGameMascotRequest(t)));
    ASSERT_TRUE(c.Send<retServerStatusResponse>(retServerStatusRequest()));
    ASSERT_TRUE(c.Send<retNoticeResponse>(retNoticeRequest(t, "en")));

    // Inbox: the mascot gift alone, then the rest.
    auto mascotGift =
        std::find_if(inbox->rewardList->begin(), inbox->rewardList->end(),
                     [](const RewardEntity& r) { return r.resourceEntity.resourceType == RT::Mascot; });
    ASSERT_NE(mascotGift, inbox->rewardList->end());
    auto accepted = c.Send<actRewardAcceptResponse>(actRewardAcceptRequest(t, mascotGift->rewardId));
    ASSERT_TRUE(accepted && accepted->resoureList->size() == 1u);
    std::vector<RewardEntity> rest;
    for (const auto& r : *inbox->rewardList) {
        if (r.rewardId != mascotGift->rewardId) rest.push_back(r);
    }
    auto all = c.Send<actRewardAcceptAllResponse>(actRewardAcceptAllRequest(t, rest));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->resoureList->size(), 2u);

    // A round with the two mascot copies (level 2), its result and the video raise.
    auto start = c.Send<actGameStartResponse>(actGameStartRequest(t, {Mascot("mascot_1", 2)}, false));
    ASSERT_TRUE(start);
    ASSERT_EQ(start->m_mascotEventList->size(), 1u);
    EXPECT_EQ((*start->m_mascotEventList)[0].level, 2);
    auto finish = c.Send<actGameFinishResponse>(actGameFinishRequest(t, 12000, 300, 150, 7));
    ASSERT_TRUE(finish && finish->resultID);
    EXPECT_TRUE(finish->levelUp);
    EXPECT_EQ(finish->newLv, 2);
    EXPECT_TRUE(finish->highScore);
    EXPECT_GE(finish->score, 12000);
    EXPECT_FALSE(finish->eventRewardList->empty());
    auto raised = c.Send<actGamePostFinishResponse>(actGamePostFinishRequest(t, finish->resultID, 2));
    ASSERT_TRUE(raised);
    EXPECT_GT(raised->gold, finish->gold);

    // Achievements: the first game is complete.
    auto achievements = c.Send<retPlayerAchievementResponse>(retPlayerAchievementRequest(t));
    ASSERT_TRUE(achievements);
    auto first = std::find_if(achievements->achieveList->begin(), achievements->achieveList->end(),
                              [](const AchievementEntity& a) { return a.complete && !a.accept; });
    ASSERT_NE(first, achievements->achieveList->end());
    ASSERT_TRUE(
        c.Send<actAcceptAchievementRewardResponse>(actAcceptAchievementRewardRequest(t, first->progressId)));

    // Draw with the shown discount, then eat the starter dessert and catch its mascot.
    const GachaPoolEntity& pool = pools->poolList->front();
    const GachaCombo& combo = pool.comboList.front();
    auto draw =
        c.Send<actGachaDrawResponse>(actGachaDrawRequest(t, pool.poolID, combo.comboId, combo.eventDiscount));
    ASSERT_TRUE(draw);
    EXPECT_EQ(static_cast<int64_t>(draw->drawResource->size()), combo.drawCount);
    auto enjoy = c.Send<actDessertEnjoyStartResponse>(
        actDessertEnjoyStartRequest(t, (*inventory->dessertList)[0].dessertId));
    ASSERT_TRUE(enjoy && !enjoy->dessert->mascots.empty());
    ASSERT_TRUE(
        c.Send<actDessertEnjoyFinishResponse>(actDessertEnjoyFinishRequest(t, enjoy->dessert->mascots[0])));
    auto entitle = c.Send<retDessertShareEntitleResponse>(retDessertShareEntitleRequest(t));
    ASSERT_TRUE(entitle && entitle->isEntitle);
    ASSERT_TRUE(c.Send<actDessertShareResponse>(actDessertShareRequest(t)));

    // Social: bind, leaderboard, ranking, hearts, invitations.
    ASSERT_TRUE(c.Send<actFacebookUpdateResponse>(actFacebookUpdateRequest(t, "fb_self", "Me")));
    const std::vector<std::string> friendIds = {"fb_friend_1", "fb_friend_2"};
    auto friends = c.Send<retPlayerFriendResponse>(retPlayerFriendRequest(t, friendIds));
    ASSERT_TRUE(friends && friends->friendList->size() == 3u);
    ASSERT_TRUE(c.Send<actPlayerRankingResponse>(actPlayerRankingRequest(t, friendIds)));
    std::vector<int64_t> others;
    for (const auto& f : *friends->friendList) {
        if (!f.self) others.push_back(f.playerId);
    }
    ASSERT_TRUE(c.Send<actHeartGiveawayResponse>(actHeartGiveawayRequest(t, others[0])));
    ASSERT_TRUE(c.Send<actHeartGiveawayAllResponse>(actHeartGiveawayAllRequest(t, others)));
    ASSERT_TRUE(c.Send<actFriendInviteResponse>(actFriendInviteRequest(t, "fb_new_1")));
    auto invited = c.Send<actFriendInviteAllResponse>(actFriendInviteAllRequest(t, {"fb_new_1", "fb_new_2"}));
    ASSERT_TRUE(invited);
    EXPECT_EQ(invited->count, 1);
    ASSERT_TRUE(c.Send<retFriendInviteRecordResponse>(retFriendInviteRecordRequest(t)));

    // Shops: a game-currency product, then a real-money purchase verified, and a cancelled one.
    const GameProductEntity& product = products->productList->front();
    ASSERT_TRUE(c.Send<actProductPurchaseResponse>(
        actProductPurchaseRequest(t, product.productId, static_cast<int32_t>(product.event_bonus))));
    const IapProductEntity& gems = iap->productList->front();
    auto order = c.Send<actIAPProductPurchaseResponse>(
        actIAPProductPurchaseRequest(t, gems.productId, static_cast<int32_t>(gems.event_bonus)));
    ASSERT_TRUE(order && order->receiptToken);
    const std::string purchase = nlohmann::ordered_json{
        {"orderId", "GPA.1"},
        {"packageName", "hexfeast.desktop"},
        {"productId", *gems.skuId},
        {"purchaseState", 0},
        {"developerPayload",
         *order->receiptToken}}.dump();
    auto verified = c.Send<actPaymentVerifyResponse>(actPaymentVerifyRequest(
        t, 0, purchase, order->receiptToken, engine::ReceiptSignature::Sign(kReceiptKey, purchase)));
    ASSERT_TRUE(verified && verified->resourcesList->size() == 1u);
    EXPECT_FALSE(verified->isRepeat);
    EXPECT_EQ((*verified->resourcesList)[0].resourceQuantity,
              gems.resourceQty + gems.bonus + gems.event_bonus);
    ASSERT_TRUE(c.Send<actIAPProductPurchaseResponse>(
        actIAPProductPurchaseRequest(t, gems.productId, static_cast<int32_t>(gems.event_bonus))));
    ASSERT_TRUE(c.Send<actIAPPurchaseCancelResponse>(actIAPPurchaseCancelRequest(t)));

    auto after = c.Send<retPlayerProfileResponse>(retPlayerProfileRequest(t));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->playerEntity->level, 2);
    EXPECT_NE(after->playerEntity->gold, startGold);

    // Every action of the protocol was sent and none was refused by the strict check.
    std::set<std::string> sent;
    for (const auto& r : server.Received()) sent.insert(r.path);
    for (std::string_view path : ConstantsDefinition::AllApiPaths)
        EXPECT_TRUE(sent.count(std::string(path))) << path;
    EXPECT_TRUE(server.StrictViolations().empty()) << server.StrictViolations().front();
}

// With a state file, retrieving actions are answered by readers side by side with the writer.
TEST(GameServerLoopback, ReadersAndTheWriterAnswerManyClientsAtOnce) {
    TempDir dir;
    std::atomic<int64_t> hoursLater{0};
    GameServerOptions o = TestOptions(dir.path.string());
    const TimePoint start = std::chrono::system_clock::now();
    o.clock = [&] { return start + std::chrono::hours(hoursLater.load()); };
    GameServer server(o);
    const int port = server.Start();
    ASSERT_GT(port, 0) << server.LastError();

    // Each client plays rounds and reads its profile between them; every reply must be right.
    std::vector<std::thread> clients;
    std::atomic<int> wrong{0};
    for (int i = 0; i < 4; ++i) {
        clients.emplace_back([&] {
            LoopbackClient c(port);
            auto reg = c.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest());
            auto login =
                reg ? c.Send<actPlayerLoginResponse>(actPlayerLoginRequest(reg->refreshId, "en")) : nullptr;
            if (!login) return ++wrong, void();
            const auto t = login->accessToken;
            int64_t gold = c.Send<retPlayerProfileResponse>(retPlayerProfileRequest(t))->playerEntity->gold;
            for (int round = 0; round < 2; ++round) {
                auto started = c.Send<actGameStartResponse>(actGameStartRequest(t, {}, false));
                auto finish = c.Send<actGameFinishResponse>(actGameFinishRequest(t, 100, 10, 1, 1));
                auto profile = c.Send<retPlayerProfileResponse>(retPlayerProfileRequest(t));
                if (!started || !finish || !profile) return ++wrong, void();
                gold += finish->gold;
                if (profile->playerEntity->gold != gold) ++wrong;
            }
        });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(wrong, 0);

    // A retrieving action that has to write (an achievement completed since the last look) is
    // answered by the writer, and what it wrote stays.
    LoopbackClient c(port);
    auto reg = c.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest());
    const auto t = c.Send<actPlayerLoginResponse>(actPlayerLoginRequest(reg->refreshId, "en"))->accessToken;
    ASSERT_TRUE(c.Send<actGameStartResponse>(actGameStartRequest(t, {}, false)));
    ASSERT_TRUE(c.Send<actGameFinishResponse>(actGameFinishRequest(t, 100, 10, 1, 1)));
    auto completedOn = [&]() -> std::optional<std::string> {
        auto list = c.Send<retPlayerAchievementResponse>(retPlayerAchievementRequest(t));
        if (!list || !list->achieveList) return std::nullopt;
        for (const auto& a : *list->achieveList)
            if (a.achievementId == "achieve_first_game") return a.completeDate;
        return std::nullopt;
    };
    const auto first = completedOn();
    ASSERT_TRUE(first);
    hoursLater = 5;
    EXPECT_EQ(completedOn(), first) << "the date was stored when it was first seen";
}

TEST(GameServerLoopback, StateSurvivesRestart) {
    TempDir dir;
    std::optional<std::string> refreshId;
    PlayerEntity before;
    {
        GameServer server(TestOptions(dir.path.string()));
        LoopbackClient c(server.Start());
        auto reg = c.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest());
        ASSERT_TRUE(reg);
        refreshId = reg->refreshId;
        auto t = c.Send<actPlayerLoginResponse>(actPlayerLoginRequest(refreshId, "jp"))->accessToken;
        ASSERT_TRUE(c.Send<actGameStartResponse>(actGameStartRequest(t, {}, false)));
        auto finish = c.Send<actGameFinishResponse>(actGameFinishRequest(t, 5000, 400, 120, 3));
        ASSERT_TRUE(finish);
        before = *c.Send<retPlayerProfileResponse>(retPlayerProfileRequest(t))->playerEntity;
        ASSERT_EQ(before.level, 2);
        server.Stop();
    }
    GameServer server(TestOptions(dir.path.string()));
    LoopbackClient c(server.Start());
    auto login = c.Send<actPlayerLoginResponse>(actPlayerLoginRequest(refreshId, "jp"));
    ASSERT_TRUE(login);
    auto profile = c.Send<retPlayerProfileResponse>(retPlayerProfileRequest(login->accessToken));
    ASSERT_TRUE(profile);
    const PlayerEntity& after = *profile->playerEntity;
    EXPECT_EQ(after.playerId, before.playerId);
    EXPECT_EQ(after.level, before.level);
    EXPECT_EQ(after.exp, before.exp);
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.heart, before.heart);
    EXPECT_EQ(after.gameProfile->lifeTimeHighscore, before.gameProfile->lifeTimeHighscore);
    EXPECT_GT(after.gameProfile->lifeTimeHighscore, 5000);
}

}  // namespace
}  // namespace hexfeast::server
