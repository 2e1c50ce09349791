// The session controller against the local game server over loopback: registration, login and
// the ten data-set queries, the action methods and reload chains, and every failure ending in a
// popup with a way on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/http/CurlHttpClient.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIRoot.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "game/SceneSwitcher.h"
#include "net/ConstantsDefinition.h"
#include "net/LBNetworkCall.h"
#include "net/NetworkController.h"
#include "net/RetryRequestPopup.h"
#include "profile/ProfileManager.h"
#include "server/GameServer.h"
#include "social/FacebookController.h"
#include "social/FacebookManager.h"
#include "tests/net/LoopbackFixture.h"

namespace hexfeast {
namespace {

using namespace std::chrono_literals;
using server::ServerFault;
using Kind = ServerFault::Kind;
using CD = ConstantsDefinition;

// The ten queries a login sends. The tests walk this list to listen for each reply, to count what
// the server got, and to check that the login completes after all of them, so a query that joins
// the data set has to join this list as well or these loops do not cover it.
const std::string_view DatasetPaths[] = {CD::API_RetPlayerProfile,    CD::API_RetPlayerInventory,
                                         CD::API_RetPlayerDictionary, CD::API_RetEvent,
                                         CD::API_RetIAPProduct,       CD::API_RetGameProduct,
                                         CD::API_RetGachaPool,        CD::API_RetStickerNotice,
                                         CD::API_RetRewardInbox,      CD::API_RetMainGameMascot};

// Builds the managers against a running server but sends nothing itself: each test starts its own
// traffic through FreshLogin, Register, Login or a single action. The recorder and the server keep
// separate records, and game.ClearRecords() empties just the server's.
class SessionTest : public testing::LoopbackTest {
  protected:
    // The steps depend on each other: the server has to run before its address is known, the
    // address goes into the config before the managers exist, and the recorder listens before the
    // controller is added.
    void SetUp() override {
        LoopbackTest::SetUp();
        UseDataFolder("session");
        PopupTemplates::RegisterAll();
        engine::SceneObject::New("UI Root")->AddComponent<engine::UIRoot>();
        const int port = game.Start();
        ASSERT_GT(port, 0) << game.LastError();
        engine::Config::Instance().Set("server.baseUrl", game.BaseUrl());
        engine::SceneObject* managers = engine::SceneObject::New("StaticManagerLoader");
        // Giving up on a failed login switches to the main scene, and the tests go on using
        // profile and controller after that, so the object that carries them must outlive a scene
        // change.
        engine::DontDestroyOnLoad(managers);
        // Heard before the controller hears them, so the order of posts is the order of arrival.
        for (const char* name :
             {NetworkController::NOTIFICATION_LOGIN_COMPLETE, NetworkController::NOTIFICATION_LOGIN_FAIL,
              NetworkController::NOTIFICATION_RELOAD_PLAYER_DATASET,
              NetworkController::NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER,
              NetworkController::FB_INIT_SUCCESS_NOTIFICATION})
            recorder->Listen(name);
        // The reply names are derived from the paths; the tests below count some of them as
        // literals, such as retGachaPool_NOTIFICATION.
        for (std::string_view path : DatasetPaths) recorder->Listen(BaseRequest::NotificationNameOf(path));
        profile = managers->AddComponent<ProfileManager>();
        controller = managers->AddComponent<NetworkController>();
        // The social login runs against the desktop's social network, logged out by default.
        managers->AddComponent<FacebookManager>();
        managers->AddComponent<FacebookController>();
    }
    // Frames until nothing is in flight and no popup is opening or closing.
    static void Settle() { LoopbackTest::Settle(60); }
    // The recorder holds names in lower case, so the wanted name is lowered before comparing. The
    // count runs from the start of the test, which is why the tests note a count before an action
    // and compare against it afterwards.
    size_t Count(const std::string& name) const {
        const std::string lower = NotificationCenter::ToLower(name);
        size_t n = 0;
        for (const auto& p : recorder->posted) n += p.name == lower;
        return n;
    }
    // Keeps the order of the server's record, which the ElementsAre checks on reload chains and
    // resends depend on.
    std::vector<std::string> ReceivedPaths() const {
        std::vector<std::string> out;
        for (const auto& r : game.Received()) out.push_back(r.path);
        return out;
    }
    // Each match overwrites the one before, so the latest request of that path wins. If the server
    // recorded none, the result is a null json.
    nlohmann::json LastBody(std::string_view path) const {
        nlohmann::json body;
        for (const auto& r : game.Received())
            if (r.path == path) body = nlohmann::json::parse(r.body);
        return body;
    }
    // Counts completions since the test began, so after a first login the second one is awaited
    // with Completed(2).
    bool Completed(size_t times = 1) const {
        return Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE) >= times;
    }
    // Registers and logs in a fresh player and waits for the completed login.
    void FreshLogin() {
        // Registering is the one call needed: the controller goes on by itself to the login, the
        // ten queries and the social login, whose readiness announces the completion.
        controller->Register();
        ASSERT_TRUE(Pump([&] { return Completed(); })) << ::testing::PrintToString(ReceivedPaths());
        Settle();
    }
    // Ten minutes of virtual time, a second a frame.
    void StepTenMinutes() {
        for (int i = 0; i < 600; ++i) Step(1, 1.f);
    }

    // Plain pointers to components on the managers object, set in SetUp.
    ProfileManager* profile = nullptr;
    NetworkController* controller = nullptr;
};

// Follows one Register call through to the completed login: the stored ids, the token, one request
// for each data-set path, the filled caches, and no popup left behind.
TEST_F(SessionTest, FreshPlayerRegistersLogsInAndFillsTheTenCaches) {
    FreshLogin();
    EXPECT_FALSE(profile->getRefresh_id().empty());
    EXPECT_GT(profile->getPlayerID(), 0);
    // The login carried the refresh id the registration stored.
    EXPECT_EQ(LastBody(CD::API_PlayerLogin)["refresh_id"], profile->getRefresh_id());
    EXPECT_FALSE(controller->accessToken.empty());
    EXPECT_TRUE(controller->DatasetComplete());
    EXPECT_TRUE(controller->loginSuccessful);
    for (std::string_view path : DatasetPaths) EXPECT_EQ(Received(path), 1u) << path;
    EXPECT_TRUE(controller->playerProfileResponse && controller->playerProfileResponse->playerEntity);
    EXPECT_EQ(controller->playerProfileResponse->playerEntity->playerId, profile->getPlayerID());
    // The double negation turns each response pointer into a bool, so that responses of different
    // types fit in one list.
    for (bool filled : {!!controller->playerInventoryResponse, !!controller->playerDictionaryResponse,
                        !!controller->iapProductResponse, !!controller->gameProductResponse,
                        !!controller->gachaPoolResponse, !!controller->stickerNoticeResponse,
                        !!controller->rewardInboxResponse, !!controller->mainGameMascotResponse})
        EXPECT_TRUE(filled);
    // The sticker notice is asked for without an access token but with a language code, while the
    // game product query checked below carries the token of this login.
    const nlohmann::json sticker = LastBody(CD::API_RetStickerNotice);
    EXPECT_FALSE(sticker.contains("access_token"));
    EXPECT_EQ(sticker["language_code"], "zh_Hant");
    EXPECT_EQ(LastBody(CD::API_RetGameProduct)["access_token"], controller->accessToken);
    EXPECT_EQ(Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE), 1u);
    EXPECT_EQ(Count(NetworkController::NOTIFICATION_LOGIN_FAIL), 0u);
    EXPECT_THAT(game.StrictViolations(), ::testing::IsEmpty());
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
}

// A repeated login must not count the replies of the first one as its own: the flags drop as soon
// as Login is called, and completion waits for ten new replies.
TEST_F(SessionTest, SecondLoginClearsTheFlagsAndWaitsForAllTenAgain) {
    FreshLogin();
    // Each social login initialises the social network once.
    const auto socialLogins = [&] { return Count(NetworkController::FB_INIT_SUCCESS_NOTIFICATION); };
    ASSERT_EQ(socialLogins(), 1u);
    // From here the server's record covers just the second login, so one request a path is
    // expected again. The recorder's counts run on, hence the 2 in the checks further down.
    game.ClearRecords();
    controller->Login("en");
    // Checked before a frame has run, so the flags must be cleared inside the Login call itself
    // and not when its reply arrives.
    EXPECT_FALSE(controller->loginSuccessful);
    EXPECT_FALSE(controller->profileLoaded || controller->inventoryLoaded || controller->dictionaryLoaded ||
                 controller->eventLoaded || controller->iapProductLoaded || controller->gameProductLoaded ||
                 controller->gachaPoolLoaded || controller->stickerNoticeLoaded ||
                 controller->rewardInboxLoaded || controller->mainGameMascotLoaded);
    // Posts before this index belong to the first login and would make the order check below pass
    // without new replies.
    const size_t from = recorder->posted.size();
    ASSERT_TRUE(Pump([&] { return Completed(2); }));
    Settle();
    // The login completes only after all ten replies of the new data set.
    std::set<std::string> before;
    // Collects names up to the completion and stops there. A data-set reply that came after it
    // would be missing from the set and fail the check.
    for (size_t i = from; i < recorder->posted.size(); ++i) {
        const std::string& name = recorder->posted[i].name;
        if (name == NotificationCenter::ToLower(NetworkController::NOTIFICATION_LOGIN_COMPLETE)) break;
        before.insert(name);
    }
    for (std::string_view path : DatasetPaths)
        EXPECT_TRUE(before.count(NotificationCenter::ToLower(BaseRequest::NotificationNameOf(path)))) << path;
    EXPECT_EQ(socialLogins(), 2u);
    for (std::string_view path : DatasetPaths) EXPECT_EQ(Received(path), 1u) << path;
    // The refresh id from the first login is still stored, so logging in again needs no
    // registration.
    EXPECT_EQ(Received(CD::API_PlayerRegister), 0u);
    // A later reply of a data-set action does not start the social login again.
    controller->RetPlayerProfile();
    Settle();
    EXPECT_EQ(socialLogins(), 2u);
    EXPECT_EQ(Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE), 2u);
}

// No login runs here: two ready notices posted by hand give two completions, so the controller
// does not hold back a repeated one. The count is read without a frame in between, as the
// announcement happens during the post.
TEST_F(SessionTest, EverySocialReadyAnnouncesTheLogin) {
    auto& center = NotificationCenter::defaultCenter();
    center.PostNotification(nullptr, NetworkController::NOTIFICATION_FACEBOOK_READY);
    center.PostNotification(nullptr, NetworkController::NOTIFICATION_FACEBOOK_READY);
    EXPECT_EQ(Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE), 2u);
}

// Covers both forms of the popup text. With a translation, the HTTP error appends its code, so
// "Server said " and 503 give "Server said 503"; without one, the name of the kind or the
// exception's own message follows the word ERROR.
TEST_F(SessionTest, NetworkErrorPopupNamesTheKindOfFailure) {
    // Just two keys are loaded on purpose of the table below: its ServerError and Unknown rows
    // need their translations to be missing.
    engine::Localization::Set("English", {{"NoConnection", "No connection."}, {"HttpError", "Server said "}});
    engine::Localization::setLanguage("English");
    const struct {
        NetworkErrorType type;
        int64_t code;
        const char* message;
        const char* content;
    } cases[] = {
        {NetworkErrorType::NoConnection, 0, nullptr, "No connection."},
        {NetworkErrorType::HttpError, 503, "http status code 503", "Server said 503"},
        {NetworkErrorType::ServerError, 0, nullptr, "ERROR : ServerError"},
        {NetworkErrorType::Unknown, 0, "boom", "ERROR:boom"},
    };
    for (const auto& c : cases) {
        // A null message has to become an empty optional, because a std::string must not be built
        // from a null pointer.
        NetworkException e{c.type, c.code, c.message ? std::optional<std::string>(c.message) : std::nullopt};
        // The post carries the exception under "data" and no request, yet the popup still has to
        // offer Yes.
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, NetworkManager::NOTIFICATION_NETWORK_ERROR,
            engine::Table::Make({{"data", engine::Value::Of(std::make_shared<NetworkException>(e))}}));
        Settle();
        RetryRequestPopup* popup = Open<RetryRequestPopup>();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->HasYes());
        EXPECT_EQ(Content(popup), c.content);
        // Closing without the animation and settling clears the way, so that the next round's Open
        // finds the popup of its own case.
        popup->DestroyDialogWithoutTween();
        Settle();
    }
    // The strings are shared by the whole process, and the fault table further down expects the
    // texts shown when no language is loaded.
    engine::Localization::Clear();
}

// Checks the resend after Yes in two halves: first that the waiting popup is up while nothing has
// been sent, then that exactly the failed request goes out again.
TEST_F(SessionTest, YesShowsTheWaitingPopupHalfASecondThenResendsItsOwnRequest) {
    FreshLogin();
    // The fault is used up by the first gacha query, so the resend gets the server's real answer.
    game.ScriptFault(std::string(CD::API_RetGachaPool), ServerFault::Http(500));
    controller->RetGachaPool();
    // A later request that succeeds is not what the retry resends.
    controller->RetRewardInbox();
    ASSERT_TRUE(Pump([&] { return Open<RetryRequestPopup>() != nullptr; }));
    Settle();
    game.ClearRecords();
    // The failed attempt and the login have already left their marks, so the wait below looks for
    // growth over this number.
    const size_t gachaReplies = Count("retGachaPool_NOTIFICATION");
    Open<RetryRequestPopup>()->OnClickButtonYes();
    // At 60 frames a second the half second lasts 30 frames; 27 frames stop at 0.45 s, shortly
    // before the resend is due.
    for (int i = 0; i < 27; ++i) {
        Step();
        engine::CurlHttpClient::Shared().Wait(1);
    }
    EXPECT_TRUE(Open<MascotLoadingPopup>());
    EXPECT_EQ(Received(CD::API_RetGachaPool), 0u);
    ASSERT_TRUE(Pump([&] { return Count("retGachaPool_NOTIFICATION") > gachaReplies; }));
    Settle();
    // The reward inbox request succeeded, so it must not show up here although it was sent after
    // the gacha one.
    EXPECT_THAT(ReceivedPaths(), ::testing::ElementsAre(CD::API_RetGachaPool));
    EXPECT_EQ(Count(NetworkManager::NOTIFICATION_RETRY_REQUEST), 1u);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
}

// The waiting popup opens within the call, before a frame runs. With no failed request there is no
// reply to close it, so it has to go away by itself while the test settles.
TEST_F(SessionTest, RetryWithNothingToResendClosesItsWaitingPopup) {
    controller->RetryRequest();
    EXPECT_TRUE(Open<MascotLoadingPopup>());
    Settle();
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
    EXPECT_THAT(ReceivedPaths(), ::testing::IsEmpty());
}

// Checks the bodies as the server received them, not the request objects, so it covers what the
// controller filters and fills in before sending.
TEST_F(SessionTest, ActionsSendWhatTheServerExpects) {
    // Set by hand in place of a login; the game finish body below must carry this same value.
    controller->accessToken = "token";
    RewardEntity coin, ticket, gem;
    coin.rewardId = "r1";
    coin.resourceEntity.resourceType = ResourceEntity::ResourceType::Coin;
    ticket.rewardId = "r2";
    ticket.resourceEntity.resourceType = ResourceEntity::ResourceType::Event_Ticket;
    gem.rewardId = "r3";
    gem.resourceEntity.resourceType = ResourceEntity::ResourceType::Gem;
    controller->ActRewardAcceptAll({coin, ticket, gem});
    Settle();
    // Event tickets are left out of accept-all: of r1 (coin), r2 (ticket) and r3 (gem), r1 and r3
    // are sent.
    EXPECT_EQ(LastBody(CD::API_RewardAcceptAll)["reward_id"], nlohmann::json({"r1", "r3"}));
    // With a lone ticket nothing is left after filtering, and the request still goes out with an
    // empty array instead of being dropped.
    controller->ActRewardAcceptAll({ticket});
    Settle();
    EXPECT_EQ(LastBody(CD::API_RewardAcceptAll)["reward_id"], nlohmann::json::array());

    controller->testCallGameFinish();
    Settle();
    const nlohmann::json finish = LastBody(CD::API_GameFinish);
    // The body is compared as a whole, so an extra field fails the test as much as a missing or
    // changed one.
    EXPECT_EQ(
        finish,
        nlohmann::json(
            {{"access_token", "token"}, {"score", 20000}, {"gold", 5000}, {"exp", 500}, {"max_combo", 10}}));

    // Only a refresh flag lets the achievement query go, and sending clears them all.
    controller->needAchievementRefreshLogin = controller->needAchievementRefreshGame = true;
    // The first call clears both flags as it sends, not when the reply comes, so the second call
    // right behind it finds nothing to ask for.
    controller->RetAchievement();
    controller->RetAchievement();
    Settle();
    EXPECT_EQ(Received(CD::API_RetPlayerAchievement), 1u);
}

// The store named in the receipt decides how the payload is read. For GooglePlay the payload is
// itself JSON in a string, so "J" becomes the receipt data and "S" the signature with platform 0;
// for AppleAppStore the payload "P" is passed on unread with platform 1.
TEST_F(SessionTest, PaymentReceiptNamesItsStore) {
    profile->setIAPReceiptToken("tok", true);
    const struct {
        const char* receipt;
        int platform;
        const char* data;
        const char* signature;  // null: none sent
    } cases[] = {
        {R"({"Store":"GooglePlay","Payload":"{\"json\":\"J\",\"signature\":\"S\"}"})", 0, "J", "S"},
        {R"({"Store":"AppleAppStore","Payload":"P"})", 1, "P", nullptr},
        {R"({"Store":"Other","Payload":"P"})", -1, "", nullptr},
        {"not json", -1, "", nullptr},
        {R"({"Store":"GooglePlay","Payload":"not json"})", -1, "", nullptr},
    };
    // Receipts that cannot be read are still sent, as platform -1 with empty data. A GooglePlay
    // receipt whose payload is not JSON also falls back to -1 and does not keep its 0.
    for (const auto& c : cases) {
        controller->ActPaymentVerify(c.receipt);
        Settle();
        const nlohmann::json body = LastBody(CD::API_PaymentVerify);
        EXPECT_EQ(body["platform"], c.platform) << c.receipt;
        EXPECT_EQ(body["receipt_data"], c.data) << c.receipt;
        EXPECT_EQ(body["receipt_token"], "tok");
        // Without a signature the key itself must be absent; an empty or null value would fail
        // here.
        EXPECT_EQ(body.contains("signature"), c.signature != nullptr) << c.receipt;
        if (c.signature) {
            EXPECT_EQ(body["signature"], c.signature);
        }
    }
}

// Four stages query the server and the fifth sends nothing, it announces again what is already
// cached. A refused reply still posts its notification, and that is what moves the chain to the
// next stage.
TEST_F(SessionTest, StagedReloadAfterAGameRunsFiveStagesEvenWhenAReplyFails) {
    FreshLogin();
    // Keeping the old responses lets the checks below tell a replaced cache from a kept one by
    // comparing pointers.
    const auto oldInventory = controller->playerInventoryResponse;
    const auto oldProfile = controller->playerProfileResponse;
    game.ClearRecords();
    game.ScriptFault(std::string(CD::API_RetPlayerInventory), ServerFault::Status(27005, "busy"));
    const size_t inventoryReplies = Count("retPlayerInventory_NOTIFICATION");
    const size_t inits = Count(NetworkController::FB_INIT_SUCCESS_NOTIFICATION);
    // The value 1 starts the staged reload, and the flag is up as soon as the call returns. The
    // value 7 at the end of the test starts none, so the flag stays down.
    controller->restartSceneReload(1);
    EXPECT_TRUE(controller->isReloadingAfterRestart);
    // The social start belongs to the last stage, so one more of these posts means that the chain
    // has run to its end.
    ASSERT_TRUE(Pump([&] { return Count(NetworkController::FB_INIT_SUCCESS_NOTIFICATION) > inits; }));
    Settle();
    // The server records only what it answered itself, so the refused inventory is not listed.
    EXPECT_THAT(ReceivedPaths(),
                ::testing::ElementsAre(CD::API_RetPlayerProfile, CD::API_RetRewardInbox, CD::API_RetEvent));
    // One more inventory notification although the query was refused: listeners hear of the reply
    // either way and have to look at its exception.
    EXPECT_EQ(Count("retPlayerInventory_NOTIFICATION"), inventoryReplies + 1);
    EXPECT_FALSE(controller->isReloadingAfterRestart);
    EXPECT_NE(controller->playerProfileResponse, oldProfile);
    EXPECT_EQ(controller->playerInventoryResponse, oldInventory) << "a failed stage keeps the old cache";
    EXPECT_EQ(Count(NetworkController::NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER), 1u);
    EXPECT_EQ(Count(NetworkController::FB_INIT_SUCCESS_NOTIFICATION), inits + 1);
    EXPECT_EQ(Count("retGachaPool_NOTIFICATION"), 2u) << "login and the stage-5 re-announcement";
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr) << "silent after login";
    EXPECT_TRUE(controller->DatasetComplete());
    controller->restartSceneReload(7);
    EXPECT_FALSE(controller->isReloadingAfterRestart);
}

// Unlike the staged reload above, this chain does not step over a failed reply: it stays at its
// step until a good reply of that kind arrives, then goes from profile to inventory to dictionary.
TEST_F(SessionTest, DatasetReloadRunsOnceAndAFailedStepWaitsForTheNextReply) {
    FreshLogin();
    game.ClearRecords();
    game.ScriptFault(std::string(CD::API_RetPlayerProfile), ServerFault::Status(27005, "busy"));
    const size_t profileReplies = Count("retPlayerProfile_NOTIFICATION");
    // The second call comes while the first reload is still under way and must not send a second
    // profile request.
    controller->RetPlayerDataset();
    controller->RetPlayerDataset();
    // Both calls have returned but no reply is in yet, so the three flags of this chain must
    // already be down.
    EXPECT_FALSE(controller->profileLoaded || controller->inventoryLoaded || controller->dictionaryLoaded);
    Settle();
    EXPECT_EQ(Count("retPlayerProfile_NOTIFICATION"), profileReplies + 1) << "sent once";
    EXPECT_THAT(ReceivedPaths(), ::testing::IsEmpty()) << "the refused reply is not in the server's record";
    EXPECT_EQ(Count(NetworkController::NOTIFICATION_RELOAD_PLAYER_DATASET), 0u);
    // The next profile reply, whoever asked for it, moves the chain on.
    controller->RetPlayerProfile();
    ASSERT_TRUE(Pump([&] { return Count(NetworkController::NOTIFICATION_RELOAD_PLAYER_DATASET) > 0; }));
    Settle();
    EXPECT_THAT(ReceivedPaths(), ::testing::ElementsAre(CD::API_RetPlayerProfile, CD::API_RetPlayerInventory,
                                                        CD::API_RetPlayerDictionary));
    EXPECT_EQ(Count(NetworkController::NOTIFICATION_RELOAD_PLAYER_DATASET), 1u);
    EXPECT_TRUE(controller->DatasetComplete());
}

// Server time is the profile's server date plus the time the device clock has moved since that
// profile arrived.
TEST_F(SessionTest, ServerTimeMovesOnWithTheDeviceClock) {
    DateTime now = ServerDate::UtcNow();
    // The clock reads a local variable by reference, so the last line has to remove it again
    // before that variable goes out of scope.
    ServerDate::SetUtcClock([&] { return now; });
    EXPECT_EQ(controller->getServerTime(), now) << "no profile yet: the device's time";
    EXPECT_EQ(controller->getDeltaTimeBetweenServerTime(), std::chrono::microseconds(0));
    FreshLogin();
    const DateTime server = controller->playerProfileResponse->serverDate;
    // The replaced clock stood still during the login, so however long the login really took, the
    // difference is exactly these ten minutes.
    now += std::chrono::minutes(10);
    EXPECT_EQ(controller->getDeltaTimeBetweenServerTime(), std::chrono::minutes(10));
    EXPECT_EQ(controller->getServerTime(), server + std::chrono::minutes(10));
    ServerDate::SetUtcClock(nullptr);
}

// Two guards against doing a thing twice: a retry popup takes its first answer and ignores the
// rest, and the leaderboard asks for achievements just when a refresh flag is set.
TEST_F(SessionTest, RetryButtonsAnswerOnceAndTheLeaderboardAsksForAchievementsOnce) {
    FreshLogin();
    game.ScriptFault(std::string(CD::API_RetGachaPool), ServerFault::Http(500));
    controller->RetGachaPool();
    ASSERT_TRUE(Pump([&] { return Open<RetryRequestPopup>() != nullptr; }));
    Settle();
    RetryRequestPopup* popup = Open<RetryRequestPopup>();
    const size_t gachaReplies = Count("retGachaPool_NOTIFICATION");
    // All three clicks come before a frame runs, while the popup is still closing. The first Yes
    // wins: one resend follows, and the late No must not reload the game.
    popup->OnClickButtonYes();
    popup->OnClickButtonYes();
    popup->OnClickButtonNo();
    ASSERT_TRUE(Pump([&] { return Count("retGachaPool_NOTIFICATION") > gachaReplies; }));
    Settle();
    EXPECT_EQ(Count("retGachaPool_NOTIFICATION"), gachaReplies + 1);
    EXPECT_EQ(Count(NetworkManager::NOTIFICATION_RELOAD_GAME), 0u);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);

    // The login asked for a refresh: the first activation sends, the next finds nothing to ask.
    game.ClearRecords();
    engine::SceneObject* board = engine::SceneObject::New("Leaderboard");
    board->AddComponent<LBNetworkCall>();
    // Switching the object off and on again makes an activation, which is when the component asks
    // the controller for achievements.
    board->SetActive(false);
    board->SetActive(true);
    Settle();
    EXPECT_EQ(Received(CD::API_RetPlayerAchievement), 1u);
    board->SetActive(false);
    board->SetActive(true);
    Settle();
    EXPECT_EQ(Received(CD::API_RetPlayerAchievement), 1u);
    // One of the two refresh flags is enough to let the next activation send, which takes the
    // count from 1 to 2.
    controller->needAchievementRefreshGame = true;
    board->SetActive(false);
    board->SetActive(true);
    Settle();
    EXPECT_EQ(Received(CD::API_RetPlayerAchievement), 2u);
    EXPECT_TRUE(controller->playerAchievementResponse);
}

// One fault table for the whole road: each failure ends in one popup, and taking its way on ends
// in a completed login (or, where only a reload mends it, in the reload).
enum class WayOn { Yes, Confirm, No };

// One row of the table. The way picks the popup the test looks for: Confirm means a ConfirmPopup,
// Yes and No mean a RetryRequestPopup with or without its Yes button.
struct FaultCase {
    const char* name;
    // Faults in the same row strike during the same login, to show that several failures end up in
    // one popup.
    std::vector<std::pair<std::string_view, ServerFault>> faults;
    WayOn way;
    // Text of the popup's content (no language is loaded, so the missing-key form shows).
    const char* content;
    size_t requestsHeld;  // by a retry popup
};

// GoogleTest finds this function by its name and prints the case with it; otherwise a failure
// message would show the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionFaults : public SessionTest, public ::testing::WithParamInterface<FaultCase> {};

// Each row goes through the same steps: fail the login road, check the single popup, take its way
// on, reach a completed login, and make sure that no popup appears afterwards.
TEST_P(SessionFaults, EndInAPopupWithAWayOnAndLeaveNoWaitingPopup) {
    const FaultCase& c = GetParam();
    // Shortens the stall time-out to one second, so the stalled rows fail well within the ten
    // seconds that Pump waits.
    engine::Config::Instance().Set("server.stallTimeoutSeconds", 1);
    for (const auto& [path, fault] : c.faults) game.ScriptFault(std::string(path), fault);
    controller->Register();
    auto find = [&]() -> ClassicPopup* {
        if (c.way == WayOn::Confirm) return Open<ConfirmPopup>();
        return Open<RetryRequestPopup>();
    };
    ASSERT_TRUE(Pump([&] { return find() != nullptr; }));
    // The first failure opens the popup while other queries may still be in flight. Settling lets
    // their failures join it, as in ThreeQueriesFailTogether, where three requests must be held.
    Settle();
    // The scene name is emptied and a parameter planted, so that the checks after No prove that
    // giving up really set the one and cleared the other.
    SceneSwitcher::Instance().currentScene.clear();
    SceneSwitcher::Instance().SetParam(SceneSwitcher::ParamJewelGameSetup, 1);
    // Looked up after settling, so the checks apply to the popup that is left once the whole batch
    // has been answered.
    ClassicPopup* popup = find();
    ASSERT_TRUE(popup);
    // Rows with a null content have failures of different codes whose order of arrival is open, so
    // either text may show.
    if (c.content) {
        EXPECT_EQ(Content(popup), c.content);
    }
    EXPECT_FALSE(Completed());
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), popup);
    // The popup list can hold empty entries and popups on their way out; neither counts as open.
    size_t open = 0;
    for (const auto& p : PopupManager::Instance()->popupList()) open += p && !p->isClosing();
    EXPECT_EQ(open, 1u) << "one popup for the failures";
    // The cast gives null for a ConfirmPopup, so requestsHeld has no effect in the Confirm rows.
    if (auto* retry = dynamic_cast<RetryRequestPopup*>(popup)) {
        EXPECT_EQ(retry->HasYes(), c.way == WayOn::Yes);
        EXPECT_EQ(retry->requests.size(), c.requestsHeld);
    }
    // One failed login is announced even when two queries were refused, as in TwoQueriesRefused.
    if (c.way == WayOn::Confirm) {
        EXPECT_EQ(Count(NetworkController::NOTIFICATION_LOGIN_FAIL), 1u);
    }

    switch (c.way) {
        case WayOn::Yes:
            static_cast<RetryRequestPopup*>(popup)->OnClickButtonYes();
            break;
        case WayOn::Confirm:
            static_cast<ConfirmPopup*>(popup)->OnClickButton();
            // The title screen's start button is the way on: it logs in again.
            Settle();
            // Confirming closes the popup but does not log in by itself, so the login below is a
            // step of its own.
            EXPECT_FALSE(Completed());
            controller->Login("en");
            break;
        case WayOn::No:
            static_cast<RetryRequestPopup*>(popup)->OnClickButtonNo();
            break;
    }
    if (c.way == WayOn::No) {
        Settle();
        EXPECT_EQ(SceneSwitcher::Instance().currentScene, SceneSwitcher::MainScene);
        EXPECT_EQ(SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamJewelGameSetup), nullptr)
            << "giving up clears what the failed road carried";
        // The restarted game logs in again (its refresh id is stored when registration passed).
        if (profile->getRefresh_id().empty())
            controller->Register();
        else
            controller->Login("en");
    }
    // The scripted faults are used up by now, so whichever way was taken, this attempt must get
    // through.
    ASSERT_TRUE(Pump([&] { return Completed(); })) << ::testing::PrintToString(ReceivedPaths());
    // Gives a popup or timer that was put off during the failure 600 seconds to show itself before
    // the final checks.
    StepTenMinutes();
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup<LoadingPopup>(), nullptr);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
    EXPECT_EQ(controller->retryLoadingPopup.get(), nullptr);
    EXPECT_TRUE(controller->DatasetComplete());
}

// The rows follow one pattern. A refused registration or login can be resent, a refused query ends
// in Confirm with nothing held, and a lost connection, HTTP error or empty body holds one request
// for each failure. Statuses 11000 and 20004 leave just No, and they win over a lost connection in
// the same batch.
const FaultCase FaultCases[] = {
    {"RegisterRefused",
     {{CD::API_PlayerRegister, ServerFault::Status(27005, "busy")}},
     WayOn::Yes,
     "ERROR : 27005",
     1},
    {"LoginRefused",
     {{CD::API_PlayerLogin, ServerFault::Status(27005, "busy")}},
     WayOn::Yes,
     "ERROR : 27005",
     1},
    {"LoginNoConnection",
     {{CD::API_PlayerLogin, ServerFault::Wait(Kind::Stall, 0ms)}},
     WayOn::Yes,
     "ERROR : NoConnection",
     1},
    {"QueryRefused",
     {{CD::API_RetGachaPool, ServerFault::Status(27005, "busy")}},
     WayOn::Confirm,
     "ERROR : 27005",
     0},
    {"TwoQueriesRefused",
     {{CD::API_RetGachaPool, ServerFault::Status(27005, "busy")},
      {CD::API_RetEvent, ServerFault::Status(27006, "busy")}},
     WayOn::Confirm,
     nullptr,
     0},
    {"QueryHttp503",
     {{CD::API_RetPlayerInventory, ServerFault::Http(503)}},
     WayOn::Yes,
     "ERROR : HttpError",
     1},
    {"QueryStall",
     {{CD::API_RetEvent, ServerFault::Wait(Kind::Stall, 0ms)}},
     WayOn::Yes,
     "ERROR : NoConnection",
     1},
    {"QueryEmptyBody",
     {{CD::API_RetStickerNotice, ServerFault::Body(Kind::EmptyBody)}},
     WayOn::Yes,
     "ERROR : ServerError",
     1},
    {"ThreeQueriesFailTogether",
     {{CD::API_RetGachaPool, ServerFault::Http(500)},
      {CD::API_RetRewardInbox, ServerFault::Http(500)},
      {CD::API_RetMainGameMascot, ServerFault::Body(Kind::EmptyBody)}},
     WayOn::Yes,
     "ERROR : HttpError",
     3},
    {"Login11000",
     {{CD::API_PlayerLogin, ServerFault::Status(11000, "reload")}},
     WayOn::No,
     "ERROR : 11000",
     0},
    {"Query20004",
     {{CD::API_RetPlayerProfile, ServerFault::Status(20004, "session")}},
     WayOn::No,
     "ERROR : 20004",
     0},
    {"ReloadAndLostConnectionTogether",
     {{CD::API_RetPlayerProfile, ServerFault::Status(11000, "reload")},
      {CD::API_RetPlayerInventory, ServerFault::Status(20004, "session")},
      {CD::API_RetGachaPool, ServerFault::Http(502)}},
     WayOn::No,
     nullptr,
     0},
};

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Road, SessionFaults, ::testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexfeast
