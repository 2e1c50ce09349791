// The friends leaderboard panel on its own, fed as the social session feeds it: the rank lift
// after a better weekly best (where the row lands, whose ranks move, what a panel hidden
// mid-way leaves behind) and last week's result shown once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/TouchBlockerPopup.h"
#include "net/ReplyDocument.h"
#include "social/LeadBoardController.h"
#include "social/SocialScreens.h"
#include "tests/social/SocialFixture.h"

namespace hexfeast {
namespace {

using nlohmann::json;

// Builds one friend row in the shape of the server's reply. The one weekly value fills both high
// scores, and the facebook id is derived from the player id, so player 3 gets "1003" and "P3".
json Entry(int64_t id, int64_t rank, int64_t weekly, bool self = false) {
    return {{"player_id", id},
            {"level", 1},
            {"rank", rank},
            {"social_profile",
             {{"facebook_id", std::to_string(1000 + id)}, {"nickname", "P" + std::to_string(id)}}},
            {"game_profile", {{"lifetime_highscore", weekly}, {"weekly_highscore", weekly}}},
            {"self", self}};
}

// The controller is made before the screen, because the tests drive the panel by posting
// notifications with that controller as the sender. The last Step(2) gives the new panel two
// frames before a test touches it.
class LeaderboardPanelTest : public testing::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        Script({{"loggedIn", true}});
        engine::SceneObject* managers = engine::SceneObject::New("managers");
        managers->AddComponent<FacebookManager>();
        social = managers->AddComponent<FacebookController>();
        social->readyToLogin = true;
        SocialScreens::RegisterAll();
        auto built = engine::Resources::Load<engine::Prefab>(SocialScreens::LeaderboardScreenPath)->Build();
        screen = engine::FindObject("UI Root")->AddChild(std::move(built));
        board = screen->GetComponent<LeadBoardController>();
        Step(2);
    }
    // The friend list reply as the session posts it: 900 (1), 700 (2), the player at 500 (3), 300 (4).
    void Feed() {
        // The rows are listed in rank order and player 3 alone carries the self flag, so the tests
        // read player 3's rank as the player's own.
        const json data = {
            {"rank_reset_date", "2099-01-05 00:00:00.000"},
            {"friend", {Entry(1, 1, 900), Entry(2, 2, 700), Entry(3, 3, 500, true), Entry(4, 4, 300)}}};
        auto doc = ReplyDocument::Parse(json{{"status", 0}, {"data", data}}.dump());
        auto reply = std::make_shared<retPlayerFriendResponse>(*doc, std::nullopt);
        NotificationCenter::defaultCenter().PostNotification(
            social, FacebookController::LEADBOARD_CONTROLLER_INIT_NOTIFICATION,
            engine::Table::Make({{"data", engine::Value::Of(reply)}}));
        Step(2);
    }
    // Looks the player up by id in the panel's own list, so the answer does not depend on row
    // order. A player who has dropped out of the list gives -1, which matches none of the expected
    // ranks.
    int64_t Rank(int64_t id) const {
        for (const FriendEntity& f : board->friendList())
            if (f.playerId == id) return f.rank;
        return -1;
    }
    // Hidden and shown again, as the menu does: the lift starts on showing.
    void Reshow() {
        // No frame runs between the two calls, so the panel sees a hide and a show back to back.
        screen->SetActive(false);
        screen->SetActive(true);
    }
    // A blocker that is already closing can still be the topmost one, so it counts as gone here.
    // Without that check the tests would see input as blocked while the popup is on its way out.
    static TouchBlockerPopup* Blocker() {
        TouchBlockerPopup* b = PopupManager::Instance()->GetToppestPopup<TouchBlockerPopup>();
        return b && !b->isClosing() ? b : nullptr;
    }

    FacebookController* social = nullptr;
    engine::SceneObject* screen = nullptr;
    LeadBoardController* board = nullptr;
};

TEST_F(LeaderboardPanelTest, TheLiftPassesTheFriendsTheNewScoreBeats) {
    // The ranks are indexed by player id minus one, so the third number is the player's own. With
    // 800 the player passes 700 but not 900: player 3 takes rank 2, player 2 drops to 3, and
    // players 1 and 4 stay. With 1000 players 1 and 2 both drop by one.
    const struct {
        const char* name;
        int64_t newScore;
        std::vector<int64_t> ranks;  // of players 1 to 4 afterwards
        bool rowMoves;
    } cases[] = {
        {"beats 700", 800, {1, 3, 2, 4}, true},
        {"beats everyone", 1000, {2, 3, 1, 4}, true},
        {"equal to the old best", 500, {1, 2, 3, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same screen serves all three cases, so the reply is fed again to put the ranks back
        // to 1, 2, 3, 4 and the own score to 500.
        Feed();
        // The new score has to be in place before the panel is shown again, since showing is what
        // starts the lift.
        board->updateScore(c.newScore);
        Reshow();
        ASSERT_TRUE(board->animating()) << "showing the panel starts the lift";
        Step(2);
        if (c.rowMoves) {
            EXPECT_NE(Blocker(), nullptr) << "input is blocked during the lift";
        }
        // Taken two frames into the lift as the reference for the swing; after 30 steps of 1/30 s,
        // one second later, the row must be more than 50 units to the right of it.
        const float startX = board->ownRow()->transform().localPosition().x;
        Step(30, 1.f / 30.f);
        if (c.rowMoves) {
            EXPECT_GT(board->ownRow()->transform().localPosition().x, startX + 50.f) << "the row swings out";
            // While it moves, the row hangs under the lift panel instead of the grid; the check
            // further down expects it back under the grid.
            EXPECT_EQ(board->ownRow()->parent(), board->liftPanel->gameObject());
        } else {
            EXPECT_FALSE(board->animating()) << "nothing to move: only the ranks are refreshed";
        }
        // Another three seconds, which bounds the whole lift: by now the row, the blocker and the
        // ranks must all have settled.
        Step(90, 1.f / 30.f);
        EXPECT_FALSE(board->animating());
        EXPECT_EQ(Blocker(), nullptr);
        EXPECT_EQ(board->ownRow()->parent(), board->grid->gameObject());
        std::vector<int64_t> ranks;
        for (int64_t id = 1; id <= 4; ++id) ranks.push_back(Rank(id));
        EXPECT_EQ(ranks, c.ranks);
        // Zero means that no score is waiting any more, so the finished lift has used up the 800
        // or 1000 it was given.
        EXPECT_EQ(board->newScore(), 0);
    }
}

// Ten steps of 1/30 s stop the lift a third of a second in, well before the row has landed. Hiding
// must then do what the end of the lift would have done: return the row to the grid, release the
// blocker and apply the new ranks. With 800 against 700, players 3 and 2 swap ranks 3 and 2.
TEST_F(LeaderboardPanelTest, APanelHiddenMidLiftLetsGoOfItsRowAndTheBlocker) {
    Feed();
    board->updateScore(800);
    Reshow();
    Step(10, 1.f / 30.f);
    ASSERT_TRUE(board->animating());
    ASSERT_NE(Blocker(), nullptr);
    screen->SetActive(false);
    Step(2);
    EXPECT_EQ(Blocker(), nullptr) << "the menu takes touches again";
    EXPECT_FALSE(board->animating());
    EXPECT_EQ(board->ownRow()->parent(), board->grid->gameObject());
    EXPECT_EQ(Rank(3), 2);
    EXPECT_EQ(Rank(2), 3);
    // If hiding left the score of 800 pending, this showing would start the lift a second time.
    screen->SetActive(true);
    Step(5);
    EXPECT_FALSE(board->animating()) << "the finished lift does not run again";
}

TEST_F(LeaderboardPanelTest, LastWeeksResultIsShownOnce) {
    Feed();
    auto result = std::make_shared<RankResultEntity>();
    result->rank = 2;
    result->eligible = true;
    result->canGetConsolation = true;
    result->canGetReward = true;
    NotificationCenter::defaultCenter().PostNotification(
        social, FacebookController::LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION,
        engine::Table::Make({{"data", engine::Value::Of(result)}}));
    Step(30);
    ConfirmPopup* shown = PopupManager::Instance()->GetToppestPopup<ConfirmPopup>();
    ASSERT_NE(shown, nullptr);
    // The first popup is removed by hand, so that a popup found after the next showing can only be
    // a new one.
    shown->Destroy();
    Step(30);
    Reshow();
    Step(30);
    const ConfirmPopup* again = PopupManager::Instance()->GetToppestPopup<ConfirmPopup>();
    EXPECT_TRUE(!again || again->isClosing()) << "a second showing does not repeat it";

    // A result of rank 0, or one that is not eligible, shows nothing.
    for (auto [rank, eligible] : {std::pair{int64_t{0}, true}, std::pair{int64_t{3}, false}}) {
        // Each copy keeps the reward flags of the result that was shown and changes just the rank
        // and eligibility. The pairs (0, eligible) and (3, not eligible) therefore test one
        // condition each.
        auto none = std::make_shared<RankResultEntity>(*result);
        none->rank = rank;
        none->eligible = eligible;
        NotificationCenter::defaultCenter().PostNotification(
            social, FacebookController::LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION,
            engine::Table::Make({{"data", engine::Value::Of(none)}}));
        Step(30);
        const ConfirmPopup* p = PopupManager::Instance()->GetToppestPopup<ConfirmPopup>();
        EXPECT_TRUE(!p || p->isClosing()) << rank << " " << eligible;
    }
}

}  // namespace
}  // namespace hexfeast
