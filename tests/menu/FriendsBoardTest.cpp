// The friends screen as a player meets it, headless against the local server over loopback with
// three scripted friends: the weekly board in rank order, a heart to one friend and to all, an
// invitation with its bonus, a game that beats a friend lifting the player's row, the weekly
// reset refreshing the board once; and the failures a player can meet on the way.
#include <atomic>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/services/ServiceScript.h"
#include "engine/services/Services.h"
#include "engine/ui/UIButton.h"
#include "frame/MainPanelController.h"
#include "frame/ObjectContainer.h"
#include "frame/Utilities.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/TouchBlockerPopup.h"
#include "game/ScoreController.h"
#include "net/ConstantsDefinition.h"
#include "net/RetryRequestPopup.h"
#include "net/actGameFinish.h"
#include "net/actGameStart.h"
#include "server/SqliteDatabase.h"
#include "social/InviteController.h"
#include "social/LeadBoardController.h"
#include "social/SocialScreens.h"
#include "social/UIInviteItem.h"
#include "social/UILeadBoardItem.h"
#include "tests/menu/MenuFixture.h"

namespace hexfeast::testing {
namespace {

using CD = ConstantsDefinition;
using nlohmann::json;

// Scripted answer of the social service, with three friends, one person who can be invited, and
// the player. The ids and scores repeat those in ConfigureServer, so change both together. "me"
// has no picture on purpose: the first test expects the player's texture to stay empty.
json Friends() {
    return {{"loggedIn", true},
            {"me", {{"id", "100000000000001"}, {"name", "Me"}}},
            {"friends",
             {{{"id", "100000000000002"}, {"name", "Ann"}, {"picture", "ann.jpg"}, {"score", 58200}},
              {{"id", "100000000000003"}, {"name", "Bob"}, {"picture", "bob.jpg"}, {"score", 41750}},
              {{"id", "100000000000004"}, {"name", "Chen"}, {"picture", "chen.jpg"}, {"score", 23900}}}},
            {"invitable", {{{"id", "100000000000005"}, {"name", "Dana"}}}},
            {"totalFriends", 4}};
}

// Fixture holding one social world and one time shift. The script feeds the social service, the
// seeded players feed the server, and shiftHours moves the server's clock and the game's clock
// together. The helpers look objects up by name at each call, so they still work after a scene
// load or a refreshed board.
class FriendsBoardTest : public MenuTest {
  protected:
    // Gives the server the same three players the social script names as friends. The player is
    // not seeded here, which is why "Me" starts last, at rank 4.
    void ConfigureServer(server::GameServerOptions& options) override {
        options.socialPlayers = {{"100000000000002", "Ann", 58200},
                                 {"100000000000003", "Bob", 41750},
                                 {"100000000000004", "Chen", 23900}};
        // Reads shiftHours at each call, so a test can move the server's time forward by storing a
        // number, with no restart.
        options.clock = [this] {
            return std::chrono::system_clock::now() + std::chrono::hours(shiftHours.load());
        };
    }
    // Runs again on every Restart, through FreshProcess, so whatever is set here must bear being
    // set twice.
    void BeforeLoad() override {
        const std::filesystem::path pictures =
            std::filesystem::path(HEXFEAST_SOURCE_DIR) / "assets/services/pictures";
        engine::ServiceScript::Set(json{{"social", script}}, pictures);
        engine::Services::ResetStandIns();
        // The game's clock takes the same shift as the server's. If only one of them moved, the
        // board and the server would disagree about which week it is.
        ServerDate::SetUtcClock([this] {
            return std::chrono::time_point_cast<std::chrono::microseconds>(
                std::chrono::system_clock::now() + std::chrono::hours(shiftHours.load()));
        });
        MainScene::AddScreens("friends", SocialScreens::Place);
    }
    // The clock set in BeforeLoad captures this fixture, so it has to be removed before the
    // fixture is destroyed. The emptied script keeps this world out of the next test.
    void TearDown() override {
        ServerDate::SetUtcClock(nullptr);
        engine::ServiceScript::Set(json::object());
        engine::Services::ResetStandIns();
        MenuTest::TearDown();
    }

    // Started again with another social world (the server keeps its state).
    void Restart(json world) {
        // The script must be replaced first, because BeforeLoad reads it while the game starts
        // again.
        script = std::move(world);
        FreshProcess([this] { BeforeLoad(); });
    }
    // Starts the game and clears whatever popups greet the player, so that TopText later reads
    // only what a test's own action brought up. The helpers that use ASSERT return void because
    // the macro needs it, and a failure inside one ends only the helper, not the calling test.
    void ToMenu() {
        PressStart();
        ASSERT_TRUE(Pump(MenuShown));
        Settle();
        PopupManager::Instance()->DestroyAllPopup();
        Step(30);
    }
    // Looked up at each call instead of being kept, since the tests load the main scene again and
    // must not go on using a controller from before that.
    static LeadBoardController* Board() { return engine::FindObjectOfType<LeadBoardController>(true); }
    static engine::SceneObject* FriendsScreen() {
        return Screen(std::string("UI Root/") + SocialScreens::ScreenName);
    }
    // The menu's friends button, and the screen's fade over.
    void OpenFriends() {
        Click(Screen("UI Root/MainPanel/" + std::string(MainPanelController::Leaderboard)));
        // Both conditions are needed: the friends screen has to be active and the menu gone, or
        // the test would go on in the middle of the change.
        ASSERT_TRUE(
            Pump([] { return FriendsScreen() && FriendsScreen()->activeInHierarchy() && !MenuShown(); }));
        Step(40);
    }
    void BackToMenu() {
        Step(30);  // popups closed just now have gone
        Click(FriendsScreen()->Find("BackButton"));
        ASSERT_TRUE(Pump(MenuShown));
        Step(40);
    }
    // Finds a board entry by its shown name, the player's own included, or gives null. The pointer
    // leads into the board's list, so use it at once and ask again after anything that may refresh
    // the list.
    static const FriendEntity* Entry(const std::string& name) {
        for (const FriendEntity& f : Board()->friendList())
            if (f.socialProfile && f.socialProfile->facebookName == name) return &f;
        return nullptr;
    }
    // Goes from name to entry, from the entry's player id to the row object, and from there to its
    // component. A missing entry or row gives null.
    static UILeadBoardItem* Row(const std::string& name) {
        const FriendEntity* f = Entry(name);
        engine::SceneObject* row = f ? Board()->RowOf(f->playerId) : nullptr;
        return row ? row->GetComponent<UILeadBoardItem>() : nullptr;
    }
    // An absent name gives -1, which can't be mistaken for a real rank, as those start at 1.
    static int64_t Rank(const std::string& name) {
        const FriendEntity* f = Entry(name);
        return f ? f->rank : -1;
    }
    // The names in the order the grid shows them, top first.
    static std::vector<std::string> Shown() {
        // The order comes from where the rows stand, not from the list, so it shows what the
        // player sees. Negating y lets an ascending sort put the top row first: heights 0, -100
        // and -200 become 0, 100 and 200. Entries without a row are left out.
        std::vector<std::pair<float, std::string>> rows;
        for (const FriendEntity& f : Board()->friendList())
            if (engine::SceneObject* row = Board()->RowOf(f.playerId))
                rows.emplace_back(-row->transform().localPosition().y, *f.socialProfile->facebookName);
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (auto& [y, name] : rows) names.push_back(name);
        return names;
    }
    // Text of the topmost popup, or empty when that popup is of another kind or already closing. A
    // non-empty result therefore means a message is still up, which makes it fit to wait on.
    std::string TopText() const {
        auto* popup = dynamic_cast<ConfirmPopup*>(TopPopup());
        if (!popup || popup->isClosing()) return {};
        engine::SceneObject* content = popup->gameObject()->Find("Board/Content");
        return content ? content->GetComponent<engine::UILabel>()->text() : std::string();
    }
    // Counts every recorded request to this path, not just recent ones, so tests take the number
    // before an action and compare afterwards.
    size_t Sent(std::string_view path) const {
        size_t n = 0;
        for (const auto& r : game->Received()) n += r.path == path;
        return n;
    }
    // The last matching request wins. With no match the result is a null json, so looking up a key
    // in it gives null and the comparison fails instead of throwing.
    json LastBody(std::string_view path) const {
        json body;
        for (const auto& r : game->Received())
            if (r.path == path) body = json::parse(r.body);
        return body;
    }
    // First column of the first row, read from the server's own database file, which is opened
    // anew for each query. No row and a NULL both give an empty string, so expecting "1" fails for
    // either.
    std::string ServerText(const std::string& sql) const {
        server::SqliteDatabase db((folder / "server" / "hexfeast-server.sqlite").string(), true);
        auto st = db.Prepare(sql);
        return st.Step() && !st.IsNull(0) ? st.Text(0) : std::string();
    }
    // Waits for the reply to the request just made, and for its popup.
    void AwaitReply(std::string_view path, size_t before) {
        // Arrival at the server alone is not enough, as the reply may still be on its way; no
        // running transfer means it has come back. Take the count for "before" ahead of the click,
        // or the request may already be included and the wait can't succeed.
        ASSERT_TRUE(
            Pump([&] { return Sent(path) > before && engine::CurlHttpClient::Shared().running() == 0; }));
        Step(30);
    }

    json script = Friends();
    // Hours added to both clocks; atomic, so it can be stored while a clock reads it.
    std::atomic<int> shiftHours{0};
};

// One long session in which each part builds on the one before: the hearts given early decide who
// is left for the gift to all, and the starting ranks decide how far the game lifts the player.
TEST_F(FriendsBoardTest, BoardHeartsInvitationLiftAndWeeklyReset) {
    ToMenu();
    OpenFriends();
    LeadBoardController* board = Board();
    ASSERT_TRUE(board && board->initialised());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ann", "Bob", "Chen", "Me"})) << "ranked by weekly score";
    EXPECT_EQ(Rank("Ann"), 1);
    EXPECT_EQ(Rank("Me"), 4);
    EXPECT_EQ(Row("Ann")->medalSprite->spriteName, "star_first");
    EXPECT_EQ(Row("Me")->medalSprite->spriteName, "star_others");
    EXPECT_EQ(Row("Bob")->scoreLabel->text(), "41,750");
    EXPECT_FALSE(Row("Me")->heartButton->activeSelf()) << "no heart for the player's own row";
    // Ann's picture arriving shows that loading works, so the player's empty texture comes from
    // the script naming no picture for "me".
    ASSERT_TRUE(
        Pump([] { return Row("Ann")->pictureReceived() && Row("Me")->pictureTexture->mainTexture.empty(); },
             std::chrono::seconds(5)));
    EXPECT_TRUE(Row("Ann")->pictureTexture->gameObject()->activeSelf());
    EXPECT_NE(board->countdownLabel->text().find("Resets in"), std::string::npos)
        << board->countdownLabel->text();

    // A heart to Bob reaches the server, and his row turns grey.
    size_t before = Sent(CD::API_HeartGiveAway);
    auto* heart = Row("Bob")->heartButton->GetComponent<engine::UIButton>();
    // The button is held down while the request runs and let go only after the answer. This checks
    // that the release does not paint the normal colour back over the grey.
    heart->OnPress(true);
    Click(Row("Bob")->heartButton.get());
    AwaitReply(CD::API_HeartGiveAway, before);
    heart->OnPress(false);  // the finger lifts after the answer
    Step(30);
    EXPECT_EQ(TopText(), "You sent a heart!");
    const std::string bobId = std::to_string(Entry("Bob")->playerId);
    EXPECT_EQ(ServerText("SELECT heart FROM player WHERE id = " + bobId), "1");
    EXPECT_FALSE(Row("Bob")->CanGiveHeart());
    EXPECT_EQ(Row("Bob")->heartIcon->color(), Row("Bob")->givenColour);
    EXPECT_EQ(Row("Bob")->heartFrame->color(), Row("Bob")->givenColour) << "the released button stays grey";
    PopupManager::Instance()->DestroyAllPopup();
    Step(30);
    before = Sent(CD::API_HeartGiveAway);
    // Nothing can be waited for when no request is expected, so a few frames pass and the count
    // must stand still.
    Click(Row("Bob")->heartButton.get());
    Step(10);
    EXPECT_EQ(Sent(CD::API_HeartGiveAway), before) << "a second tap sends nothing";

    // Hearts to all: the two friends still without one, never the player's own row.
    before = Sent(CD::API_HeartGiveAwayAll);
    Click(FriendsScreen()->Find("Content/Buttons/GiveAllButton"));
    AwaitReply(CD::API_HeartGiveAwayAll, before);
    // Bob is missing because his heart was given above, and the ids follow the board's order, Ann
    // before Chen.
    EXPECT_EQ(LastBody(CD::API_HeartGiveAwayAll)["friend_id"],
              (json{Entry("Ann")->playerId, Entry("Chen")->playerId}));
    EXPECT_EQ(TopText(), "You sent hearts to all your friends!");
    for (const char* name : {"Ann", "Bob", "Chen"}) {
        EXPECT_FALSE(Row(name)->CanGiveHeart()) << name;
        // Bob is checked too: his record must still read 1, so the gift to all added nothing to
        // it.
        EXPECT_EQ(ServerText("SELECT heart FROM player WHERE id = " + std::to_string(Entry(name)->playerId)),
                  "1")
            << name;
    }
    PopupManager::Instance()->DestroyAllPopup();
    Step(30);

    // An invitation through the network's dialog: four friends invited, their bonus reported and
    // waiting in the inbox.
    before = Sent(CD::API_FriendInviteAll);
    const size_t inboxBefore = Sent(CD::API_RetRewardInbox);
    Click(FriendsScreen()->Find("InvitePanel/InviteContent/InviteButton"));
    AwaitReply(CD::API_FriendInviteAll, before);
    EXPECT_EQ(LastBody(CD::API_FriendInviteAll)["facebook_id"].size(), 4u);
    EXPECT_EQ(TopText(), "You invited 4 friends and earned 40,000 coins! The bonus is in your inbox.");
    // Only growth is checked, so more than one inbox request after the invitation is accepted.
    EXPECT_GT(Sent(CD::API_RetRewardInbox), inboxBefore);
    PopupManager::Instance()->DestroyAllPopup();
    BackToMenu();

    // A game that beats Chen: the server's finish reply goes to the result screen as the game
    // loader brings it back, and the board lifts the player's row when it is next shown.
    NetworkController* session = NetworkController::Instance();
    std::shared_ptr<actGameFinishResponse> finish;
    // The observer needs an object to belong to, and this one is kept through scene loads.
    engine::SceneObject* watcher = engine::SceneObject::New("watcher");
    engine::DontDestroyOnLoad(watcher);
    NotificationCenter::defaultCenter().RegisterObserver(
        actGameFinishRequest::getNotificationName(),
        notificationDelegate::Function(watcher, [&](const Notification& n) {
            finish = NetworkManager::ReplyAs<actGameFinishResponse>(n);
        }));
    session->ActGameStart({}, false);
    // The start must be answered before the finish is sent. The count can be compared with 1
    // because this is the session's first game.
    ASSERT_TRUE(Pump(
        [&] { return Sent(CD::API_GameStart) == 1 && engine::CurlHttpClient::Shared().running() == 0; }));
    session->ActGameFinish(30000, 100, 100, 3);
    ASSERT_TRUE(Pump([&] { return finish != nullptr; }));
    ASSERT_FALSE(finish->hasException());
    ASSERT_TRUE(finish->weeklyHighScore);
    // The reply's score is used from here on, not the number sent, because the server may add a
    // bonus.
    const int64_t newScore = finish->score;
    ASSERT_GT(newScore, 23900);
    // A reply of 30,000 passes Chen only, so beaten is 1 and the player ends at rank 3; 45,000
    // passes Bob as well, giving 2 and rank 2. The checks below also rely on the score staying
    // under Ann's 58,200.
    const int64_t beaten = newScore > 41750 ? 2 : 1;  // Chen, and Bob too for a big event bonus
    SceneSwitcher& switcher = SceneSwitcher::Instance();
    // No game scene was really played, so the switcher is told that it leaves one before it loads
    // the main scene with the result as its parameter.
    switcher.currentScene = SceneSwitcher::GameScene;
    switcher.SetParam(SceneSwitcher::ParamGameResult, finish);
    switcher.LoadScene(SceneSwitcher::MainScene);
    // The parameter disappearing is the sign that the result has been picked up.
    ASSERT_TRUE(Pump([] { return !SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamGameResult); }));
    Settle();
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->newScore(), newScore) << "the result screen hands the new weekly best over";
    Click(engine::FindObjectOfType<ScoreController>()->m_closeButton->gameObject());
    ASSERT_TRUE(Pump(MenuShown));
    PopupManager::Instance()->DestroyAllPopup();
    Step(40);

    OpenFriends();
    board = Board();
    // The lift has to be caught while it runs, as the next two checks hold only during it: the
    // blocker popup is up and the row hangs under the lift panel instead of the grid.
    ASSERT_TRUE(Pump([&] { return board->animating(); }, std::chrono::seconds(2)));
    EXPECT_NE(PopupManager::Instance()->GetToppestPopup<TouchBlockerPopup>(), nullptr) << "input blocked";
    EXPECT_EQ(board->ownRow()->parent(), board->liftPanel->gameObject()) << "the row rises above the list";
    ASSERT_TRUE(Pump([&] { return !board->animating(); }));
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup<TouchBlockerPopup>(), nullptr) << "input given back";
    EXPECT_EQ(board->ownRow()->parent(), board->grid->gameObject());
    // Zero means no lift is waiting any more; before the animation this held the new score.
    EXPECT_EQ(board->newScore(), 0);
    // From rank 4 the player climbs one place for each friend beaten. Chen drops to 4 in either
    // case, and Bob moves from 2 to 3 only if he was passed too.
    EXPECT_EQ(Rank("Me"), 4 - beaten);
    EXPECT_EQ(Rank("Ann"), 1);
    EXPECT_EQ(Rank("Chen"), 4);
    EXPECT_EQ(Rank("Bob"), beaten == 2 ? 3 : 2);
    EXPECT_EQ(Row("Me")->scoreLabel->text(), Utilities::AddCommaToLong(newScore));
    Step(120);
    // The index is the rank less one: with one friend beaten the player has rank 3 and index 2,
    // with two beaten rank 2 and index 1.
    EXPECT_EQ(Shown()[static_cast<size_t>(3 - beaten)], "Me") << "the grid shows the new order";
    EXPECT_EQ(Row("Chen")->rankLabel->text(), "4") << "the passed friend's rank faded over";

    // The weekly reset passes on both clocks: the board asks for the new week once.
    const size_t lists = Sent(CD::API_RetPlayerFriend);
    // Eight days are longer than a week, so a weekly reset is crossed whatever day the test runs
    // on.
    shiftHours = 24 * 8;
    ASSERT_TRUE(Pump([&] { return Sent(CD::API_RetPlayerFriend) > lists; }));
    ASSERT_TRUE(Pump([&] { return engine::CurlHttpClient::Shared().running() == 0; }));
    // 3,000 steps of a fiftieth of a second make 60 seconds of game time, long enough for a
    // repeated request to show up in the count below.
    for (int i = 0; i < 50 * 60; ++i) Step(1, 1.f / 50.f);  // a minute of frames, beyond the pause
    Step(1);
    EXPECT_EQ(Sent(CD::API_RetPlayerFriend), lists + 1) << "one refresh for one reset";
    EXPECT_TRUE(Row("Ann")->CanGiveHeart()) << "the new board gives hearts again";
    EXPECT_NE(board->countdownLabel->text().find("Resets in"), std::string::npos)
        << board->countdownLabel->text();
}

// What a player meets when something fails: each failure leaves the menu and the friends screen
// usable and says what happened.
TEST_F(FriendsBoardTest, FailuresLeaveAUsableMenuAndSayWhatHappened) {
    enum class Then { OpenBoard, GiveHeart };
    // One row per failure: the world to start with, a fault for the server if any, what the player
    // does, and the expected message. Rows without a server fault leave the path empty, and only
    // the heart branch reads it.
    const struct {
        const char* name;
        json world;
        std::string faultPath;
        server::ServerFault fault;
        Then then;
        const char* said;  // the popup's text, or empty
    } cases[] = {
        {"friends request fails",
         [] {
             json w = Friends();
             w["errors"] = {{"me/friends", "The network is unreachable"}};
             return w;
         }(),
         "",
         {},
         Then::OpenBoard,
         "ERROR:The network is unreachable"},
        {"picture missing",
         [] {
             json w = Friends();
             // Index 2 is Chen, the third friend; the other two keep their pictures for
             // comparison.
             w["friends"][2].erase("picture");
             return w;
         }(),
         "",
         {},
         Then::OpenBoard,
         ""},
        {"server refuses a heart", Friends(), std::string(CD::API_HeartGiveAway),
         server::ServerFault::Status(23001, "a heart was given to this friend today"), Then::GiveHeart,
         "You have already sent a heart to this friend today."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the game starts afresh. The server keeps its records from the earlier cases, so a
        // case that changed them would be felt by those after it.
        Restart(c.world);
        PressStart();
        ASSERT_TRUE(Pump(MenuShown));
        Settle();
        // A failed friends request is reported at the menu already, before the friends screen is
        // opened, so its popup is read here and then cleared away.
        if (c.then == Then::OpenBoard && *c.said) {
            auto* retry = dynamic_cast<RetryRequestPopup*>(TopPopup());
            ASSERT_NE(retry, nullptr);
            EXPECT_EQ(retry->gameObject()->Find("Board/Content")->GetComponent<engine::UILabel>()->text(),
                      c.said);
        }
        PopupManager::Instance()->DestroyAllPopup();
        Step(30);
        OpenFriends();
        LeadBoardController* board = Board();
        ASSERT_NE(board, nullptr);
        // Wrapped in std::string because comparing two char pointers with == would compare
        // addresses, not text.
        if (c.name == std::string("friends request fails")) {
            EXPECT_FALSE(board->contentRoot->activeSelf());
            EXPECT_TRUE(board->loginPrompt->activeSelf()) << "the screen says to log in";
            EXPECT_EQ(board->countdownLabel->text(), "Log in to see the weekly ranking");
        } else if (c.name == std::string("picture missing")) {
            // Waiting for Ann first rules out slowness: once hers is in, Chen's absence is due to
            // the missing picture.
            ASSERT_TRUE(Pump([] { return Row("Ann")->pictureReceived(); }, std::chrono::seconds(5)));
            UILeadBoardItem* chen = Row("Chen");
            EXPECT_FALSE(chen->pictureReceived());
            EXPECT_FALSE(chen->pictureTexture->gameObject()->activeSelf());
            EXPECT_TRUE(chen->pictureTexture->gameObject()->parent()->Find("Placeholder")->activeSelf())
                << "a mascot stands in for the picture";
            const size_t asked = engine::Services::LocalSocial().calls.Count("LoadPicture");
            // 750 steps of a thirtieth of a second, 25 seconds of game time, in which the row must
            // ask at least once more.
            for (int i = 0; i < 25 * 30; ++i) Step(1, 1.f / 30.f);
            EXPECT_GT(engine::Services::LocalSocial().calls.Count("LoadPicture"), asked)
                << "the row asks for its own picture again later";
            EXPECT_EQ(Shown().size(), 4u);
        } else {
            // Scripted only now, with the screen already open, so that the fault meets the tap on
            // the heart.
            game->ScriptFault(c.faultPath, c.fault);
            // A refused request never reaches the server's records: the popup shows its answer.
            Click(Row("Ann")->heartButton.get());
            // Waits on the message, since AwaitReply would look for a recorded request that a
            // refusal never adds.
            ASSERT_TRUE(Pump([&] { return !TopText().empty(); }));
            EXPECT_EQ(TopText(), c.said);
            EXPECT_TRUE(Row("Ann")->CanGiveHeart()) << "the heart can be given again";
            EXPECT_EQ(Row("Ann")->heartIcon->color(), Row("Ann")->activeColour);
            const auto* waiting = PopupManager::Instance()->GetToppestPopup<MascotLoadingPopup>();
            EXPECT_TRUE(!waiting || waiting->isClosing()) << "the waiting popup closes under the message";
        }
        PopupManager::Instance()->DestroyAllPopup();
        BackToMenu();
        // Checked again here because a failed ASSERT inside BackToMenu ends only that helper.
        EXPECT_TRUE(MenuShown()) << "the menu takes the player back";
    }
}

// Rows that invite one user each through the server: every row hears every invitation reply, and
// only the one that sent it answers and leaves.
TEST_F(FriendsBoardTest, OnlyTheRowThatInvitedAnswersTheReply) {
    ToMenu();
    OpenFriends();
    engine::SceneObject* panel = FriendsScreen()->Find("InvitePanel");
    auto prefab = engine::Resources::Load<engine::Prefab>(SocialScreens::InviteRowPath);
    UIInviteItem* rows[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The rows are built by hand from the prefab and placed in the invitation panel, giving
        // two listeners for the same reply.
        engine::SceneObject* row = engine::Instantiate(prefab, panel);
        auto user = std::make_shared<FacebookUserInfo>();
        user->id = i == 0 ? "100000000000005" : "100000000000006";
        user->name = i == 0 ? "Dana" : "Eve";
        row->GetComponent<ObjectContainer>()->Set(user, true);
        rows[i] = row->GetComponent<UIInviteItem>();
    }
    EXPECT_EQ(rows[0]->nameLabel->text(), "Dana");
    const size_t before = Sent(CD::API_FriendInvite);
    Click(rows[0]->gameObject()->Find("InviteButton"));
    AwaitReply(CD::API_FriendInvite, before);
    // A single invitation sends one id as a string, whereas the invitation to all sends a list.
    EXPECT_EQ(LastBody(CD::API_FriendInvite)["facebook_id"], "100000000000005");
    EXPECT_EQ(TopText(), "You invited Dana!") << "the sending row says the invitation went out";
    // The first row is gone from here on, so rows[0] must not be used again; rows[1] still stands
    // and is not waiting for anything.
    EXPECT_EQ(panel->GetComponentsInChildren<UIInviteItem>(true).size(), 1u) << "the invited row leaves";
    EXPECT_EQ(panel->GetComponentsInChildren<UIInviteItem>(true)[0]->user()->name, "Eve");
    EXPECT_FALSE(rows[1]->awaitingReply());
}

// A player not logged in opens the friends screen, logs in from it, and gets the board and the
// invitation button there at once.
TEST_F(FriendsBoardTest, LoggingInFromTheScreenShowsTheBoardAndTheInvitations) {
    json world = Friends();
    world["loggedIn"] = false;
    // The fixture's world has the player logged in, so the game must start again with the changed
    // one.
    Restart(world);
    ToMenu();
    OpenFriends();
    LeadBoardController* board = Board();
    engine::SceneObject* invite = FriendsScreen()->Find("InvitePanel/InviteContent");
    EXPECT_TRUE(board->loginPrompt->activeSelf());
    EXPECT_FALSE(invite->activeSelf());
    Click(board->loginPrompt->Find("LoginButton"));
    // The login leads to further requests, so the wait covers both the board being set up and the
    // last transfer ending.
    ASSERT_TRUE(
        Pump([&] { return board->initialised() && engine::CurlHttpClient::Shared().running() == 0; }));
    Step(30);
    EXPECT_TRUE(board->contentRoot->activeSelf());
    EXPECT_FALSE(board->loginPrompt->activeSelf());
    EXPECT_TRUE(invite->activeSelf()) << "the invitation panel heard the login too";
    // Three friends and the player's own row.
    EXPECT_EQ(Shown().size(), 4u);
}

}  // namespace
}  // namespace hexfeast::testing
