// The social chain from the completed login data set to the login's completion, against the
// local game server over loopback and the desktop's social network: every end of the chain posts
// NOTIFICATION_FACEBOOK_READY exactly once, and the session turns it into one login completion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>

#include "engine/http/CurlHttpClient.h"
#include "engine/storage/Config.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "net/ConstantsDefinition.h"
#include "net/NetworkController.h"
#include "net/RetryRequestPopup.h"
#include "profile/ProfileManager.h"
#include "server/GameServer.h"
#include "tests/TestCipher.h"
#include "tests/net/TransportFixture.h"
#include "tests/social/SocialFixture.h"

namespace hexfeast {
namespace {

using namespace std::chrono_literals;
using server::ServerFault;
using CD = ConstantsDefinition;
using nlohmann::json;

// "yyyy-MM-dd HH:mm:ss", the server's date text.
std::string ServerDateText(DateTime t) {
    const std::time_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

const json World = {
    {"loggedIn", true},
    {"me", {{"id", "1000000001"}, {"name", "Me"}}},
    {"friends",
     {{{"id", "1000000002"}, {"name", "Ann"}, {"score", 52000}}, {{"id", "1000000003"}, {"name", "Bob"}}}}};

// The server knows the social network's players as the client's stand-in does.
server::GameServerOptions WorldServer() {
    server::GameServerOptions o = testing::LoopbackServerOptions();
    o.socialPlayers = {{"1000000002", "Ann", 52000}, {"1000000003", "Bob", 0}};
    return o;
}

json WithGraphError(const char* path, const char* error) {
    json script = World;
    script["errors"] = {{path, error}};
    return script;
}

class SocialChainTest : public testing::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        auto& config = engine::Config::Instance();
        config.Clear();
        testing::UseTestCipher();
        config.Set("server.connectTimeoutSeconds", 2);
        config.Set("server.stallTimeoutSeconds", 1);
        ASSERT_GT(game.Start(), 0) << game.LastError();
        config.Set("server.baseUrl", game.BaseUrl());
        listener->Listen(NetworkController::NOTIFICATION_LOGIN_COMPLETE);
        engine::SceneObject* managers = engine::SceneObject::New("StaticManagerLoader");
        engine::DontDestroyOnLoad(managers);
        managers->AddComponent<ProfileManager>();
        session = managers->AddComponent<NetworkController>();
        managers->AddComponent<FacebookManager>();
        social = managers->AddComponent<FacebookController>();
    }
    void TearDown() override {
        SocialTest::TearDown();
        engine::Config::Instance().Clear();
    }
    // Frames of 0.1 s, waiting on the loopback in between, until the condition holds.
    bool Pump(const std::function<bool()>& done, int frames = 400) {
        for (int i = 0; i < frames && !done(); ++i) {
            Step(1, 0.1f);
            engine::CurlHttpClient::Shared().Wait(2);
        }
        return done();
    }
    // Long enough for every delayed resend of the chain to have run out.
    void Settle() {
        Pump([] { return false; }, 120);
    }
    size_t Received(std::string_view path) const {
        size_t n = 0;
        for (const auto& r : game.Received()) n += r.path == path;
        return n;
    }
    template <typename T>
    static T* Open() {
        T* p = PopupManager::Instance()->GetToppestPopup<T>();
        return p && !p->isClosing() ? p : nullptr;
    }

    server::GameServer game{WorldServer()};
    NetworkController* session = nullptr;
    FacebookController* social = nullptr;
};

TEST_F(SocialChainTest, EveryEndOfTheChainPostsReadyOnce) {
    enum class Shown { Nothing, ErrorCode, RetryWithoutYes };
    const struct {
        const char* name;
        json script;
        std::string faultPath;
        ServerFault fault;
        bool readyToLogin;
        Shown shown;
        const char* endedAfter;
    } cases[] = {
        {"whole chain",
         World,
         "",
         {},
         true,
         Shown::Nothing,
         FacebookController::LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION},
        {"not logged in",
         {{"loggedIn", false}},
         "",
         {},
         false,
         Shown::Nothing,
         FM::FB_INIT_SUCCESS_NOTIFICATION},
        {"kit does not initialise",
         {{"initFails", true}},
         "",
         {},
         false,
         Shown::Nothing,
         FM::FB_INIT_FAIL_NOTIFICATION},
        {"own profile fails",
         {{"loggedIn", true}, {"errors", {{"me", "expired"}}}},
         "",
         {},
         false,
         Shown::Nothing,
         FM::FB_LOGIN_SUCCESS_NOTIFICATION},
        {"binding refused", World, std::string(CD::API_FacebookUpdate), ServerFault::Status(27005, "taken"),
         false, Shown::ErrorCode, FM::GET_MY_PROFILE_SUCCESS_NOTIFICATION},
        {"friends request fails",
         WithGraphError("me/friends", "graph down"),
         "",
         {},
         false,
         Shown::RetryWithoutYes,
         FM::FB_ERROR_NOTIFICATION},
        {"friend list dropped", World, std::string(CD::API_RetPlayerFriend),
         ServerFault::Status(27005, "busy"), false, Shown::Nothing,
         FM::GET_ALL_FRIEND_LIST_SUCCESS_NOTIFICATION},
        {"own row never linked", World, std::string(CD::API_RetPlayerFriend),
         [] {
             ServerFault f = ServerFault::Changed(
                 "friend",
                 R"([{"player_id":1,"level":1,"rank":1,"self":true,"game_profile":{"lifetime_highscore":0,"weekly_highscore":0}}])");
             f.times = -1;
             return f;
         }(),
         false, Shown::Nothing, FM::GET_ALL_FRIEND_LIST_SUCCESS_NOTIFICATION},
        {"ranking dropped", World, std::string(CD::API_PlayerRanking), ServerFault::Status(27005, "busy"),
         false, Shown::Nothing, FacebookController::LEADBOARD_CONTROLLER_INIT_NOTIFICATION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server too: each case binds the same social-network id to a new player.
        TearDown();
        game.Stop();
        game.ClearRecords();
        game.ClearFaults();
        SetUp();
        Script(c.script);
        if (!c.faultPath.empty()) game.ScriptFault(c.faultPath, c.fault);
        session->Register();
        ASSERT_TRUE(
            Pump([&] { return listener->Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE) > 0; }));
        Settle();
        // Where the chain ended: what was heard just before the readiness, and nothing after it
        // but the login's completion.
        const std::vector<std::string> names = listener->Names();
        ASSERT_GE(names.size(), 3u);
        EXPECT_EQ(names.end()[-3], NotificationCenter::ToLower(c.endedAfter));
        EXPECT_EQ(names.end()[-2], NotificationCenter::ToLower(FM::NOTIFICATION_FACEBOOK_READY));
        EXPECT_EQ(names.back(), NotificationCenter::ToLower(NetworkController::NOTIFICATION_LOGIN_COMPLETE));
        EXPECT_EQ(listener->Count(FM::NOTIFICATION_FACEBOOK_READY), 1u);
        EXPECT_EQ(listener->Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE), 1u);
        EXPECT_EQ(social->getReadyToLogin(), c.readyToLogin);
        EXPECT_EQ(Open<MascotLoadingPopup>(), nullptr) << "no waiting popup is left";
        ConfirmPopup* confirm = Open<ConfirmPopup>();
        EXPECT_EQ(confirm != nullptr, c.shown == Shown::ErrorCode);
        RetryRequestPopup* retry = Open<RetryRequestPopup>();
        EXPECT_EQ(retry != nullptr, c.shown == Shown::RetryWithoutYes);
        if (retry) {
            EXPECT_FALSE(retry->HasYes());
        }
        EXPECT_THAT(game.StrictViolations(), ::testing::IsEmpty());
        if (std::string_view(c.name) == "own row never linked") {
            // Asked for again a few times, a second apart, then given up.
            EXPECT_EQ(Received(CD::API_RetPlayerFriend), 1u + FacebookController::MaxFriendListResends);
        }
    }
}

TEST_F(SocialChainTest, WholeChainCachesTheLeaderboardAndLaterPassesSkipIt) {
    Script(World);
    session->Register();
    ASSERT_TRUE(Pump([&] { return listener->Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE) > 0; }));
    Settle();
    // Bound to the account, and the friends' ids went to the server in order.
    EXPECT_EQ(Received(CD::API_FacebookUpdate), 1u);
    EXPECT_EQ(social->friendIds, (std::vector<std::string>{"1000000002", "1000000003"}));
    ASSERT_TRUE(social->friendListCache && social->friendListCache->friendList);
    const std::vector<FriendEntity>& rows = *social->friendListCache->friendList;
    ASSERT_EQ(rows.size(), 3u);
    // Ann leads the week with the score the social network's script gave her; Bob's is made up.
    ASSERT_TRUE(rows[0].socialProfile);
    EXPECT_EQ(rows[0].socialProfile->facebookName, "Ann");
    EXPECT_EQ(rows[0].gameProfile.weeklyHighscore, 52000);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const FriendEntity& f) {
        return f.socialProfile && f.socialProfile->facebookName == std::optional<std::string>("Bob");
    }));
    ASSERT_TRUE(social->rankingCache);
    EXPECT_EQ(listener->Count(FacebookController::LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION), 1u);
    EXPECT_EQ(Kit().calls.Count("GraphGet"), 3u) << "me, the own picture's address, friends";

    // A reload after a game: straight to ready, asking neither the kit nor the server.
    const size_t graphs = Kit().calls.Count("GraphGet");
    game.ClearRecords();
    NotificationCenter::defaultCenter().PostNotification(nullptr, FM::FB_INIT_SUCCESS_NOTIFICATION);
    Settle();
    EXPECT_EQ(listener->Count(FM::NOTIFICATION_FACEBOOK_READY), 2u);
    EXPECT_EQ(listener->Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE), 2u);
    EXPECT_EQ(Kit().calls.Count("GraphGet"), graphs);
    EXPECT_TRUE(game.Received().empty());

    // The ranking result reaches one panel; the friend list every panel.
    listener->heard.clear();
    social->fetchCachedLeaderBoardControllerData();
    social->fetchCachedLeaderBoardControllerData();
    EXPECT_EQ(listener->Count(FacebookController::LEADBOARD_CONTROLLER_INIT_NOTIFICATION), 2u);
    EXPECT_EQ(listener->Count(FacebookController::LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION), 1u);
}

TEST_F(SocialChainTest, WeeklyResetAsksForTheFriendListOnceItHasPassedOnTheDevicesClock) {
    Script(World);
    session->Register();
    ASSERT_TRUE(Pump([&] { return listener->Count(NetworkController::NOTIFICATION_LOGIN_COMPLETE) > 0; }));
    Settle();
    // The server's clock runs two hours ahead of the device's.
    auto& profile = *session->playerProfileResponse;
    profile.serverDate = profile.localDate + 2h;
    const auto serverNow = ServerDate::UtcNow() + 2h;
    const struct {
        const char* name;
        std::optional<std::string> resetDate;
        bool asks;
    } cases[] = {
        // An hour ahead of the device's clock, but passed an hour ago by the server's.
        {"passed", ServerDateText(serverNow - 1h) + ".123", true},
        {"still ahead", ServerDateText(serverNow + 1h), false},
        {"absent", std::nullopt, false},
        {"not a date", std::string("soon"), false},
    };
    for (const auto& c : cases) {
        game.ClearRecords();
        social->friendListCache->rankResetDate = c.resetDate;
        social->updateFacebookCacheWhenEndGame();
        if (c.resetDate) {
            EXPECT_EQ(social->friendListCache->rankResetDate->find('.'), std::string::npos)
                << "the fraction is cut when it is read";
        }
        Settle();
        EXPECT_EQ(Received(CD::API_RetPlayerFriend), c.asks ? 1u : 0u) << c.name;
        if (c.asks) {
            EXPECT_EQ(Received(CD::API_PlayerRanking), 1u) << "the refresh runs on to the ranking";
        }
    }
    EXPECT_EQ(listener->Count(FM::NOTIFICATION_FACEBOOK_READY), 1u) << "a refresh is not a login";
}

}  // namespace
}  // namespace hexfeast
