// Storage and achievements: album-number order, the eating question and its start on the local
// server; achievement rows, refills, the receive button and the bubble.
#include <gmock/gmock.h>

#include "engine/ui/UIBoxCollider.h"
#include "net/actAcceptAchievementReward.h"
#include "profile/AchievementController.h"
#include "profile/ConfirmEatDessertPopup.h"
#include "profile/StorageController.h"
#include "profile/UIAchievementItem.h"
#include "profile/UIStorageItem.h"
#include "tests/profile/CollectionFixture.h"

namespace hexfeast {
namespace {

using testing::CollectionTest;

class Heard : public engine::Component {
  public:
    void Listen(const char* name) {
        NotificationCenter::defaultCenter().RegisterObserver(name, notificationDelegate(this, &Heard::On));
    }
    void On(const Notification& n) { names.push_back(n.name); }
    std::vector<std::string> names;
};

class StorageTest : public CollectionTest {
  protected:
    StorageController* OpenStorage() {
        return OpenScreen<StorageController>(CollectionScreens::StorageScreenPath);
    }
    static std::vector<std::string> Ids(StorageController* s) {
        std::vector<std::string> ids;
        for (engine::SceneObject* row : Rows(s))
            ids.push_back(*row->GetComponent<UIStorageItem>()->dessert().dessertId);
        return ids;
    }
    void CacheInventory(const nlohmann::json& desserts) {
        session->playerInventoryResponse = Reply<retPlayerInventoryResponse>(
            "retPlayerInventory", {{"dessert", desserts}, {"mascot", nlohmann::json::array()}});
    }
};

TEST_F(StorageTest, RowsFollowTheAlbumNumberAndOnlyANewReplyRebuildsThem) {
    CacheInventory(nlohmann::json::array({{{"dessert_id", "dessert_2"}, {"quantity", 1}},
                                          {{"dessert_id", "dessert_10"}, {"quantity", 3}},
                                          {{"dessert_id", "odd"}, {"quantity", 1}},
                                          {{"dessert_id", "dessert_1"}, {"quantity", 0}}}));
    StorageController* storage = OpenStorage();
    Step();
    EXPECT_THAT(Ids(storage), ::testing::ElementsAre("dessert_1", "dessert_2", "dessert_10", "odd"));
    EXPECT_EQ(Rows(storage)[2]->GetComponent<UIStorageItem>()->quantityLabel->text(), "x3");
    // None held: no question.
    Rows(storage)[0]->GetComponent<UIStorageItem>()->OnClick();
    EXPECT_EQ(Open<ConfirmEatDessertPopup>(), nullptr);
    const auto rows = Rows(storage);
    Reshow(storage);
    EXPECT_EQ(Rows(storage), rows);
}

TEST_F(StorageTest, YesStartsEatingOnTheServerAndHandsOverToTheEatingScreen) {
    Login();
    auto* heard = uiRoot->AddComponent<Heard>();
    heard->Listen(StorageController::NOTIFICATION_EAT_DESSERT);
    StorageController* storage = OpenStorage();
    Settle();
    ASSERT_EQ(Ids(storage), std::vector<std::string>{"dessert_1"});
    Rows(storage)[0]->GetComponent<UIStorageItem>()->OnClick();
    Step();
    ASSERT_NE(Open<ConfirmEatDessertPopup>(), nullptr);
    Open<ConfirmEatDessertPopup>()->OnClickButtonYes();
    ASSERT_TRUE(Pump([&] { return !heard->names.empty(); }));
    EXPECT_EQ(Received(ConstantsDefinition::API_DessertEnjoyStart), 1u);
    Settle();
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
    // Hidden, the screen leaves the reply to the draw reveal.
    storage->gameObject()->SetActive(false);
    session->ActDessertEnjoyStart("dessert_1");
    Settle();
    EXPECT_EQ(heard->names.size(), 1u);
}

class AchievementTest : public CollectionTest {
  protected:
    AchievementController* OpenAchievements() {
        return OpenScreen<AchievementController>(CollectionScreens::AchievementScreenPath);
    }
    static nlohmann::json Achievement(const std::string& id, int progress, int require, bool complete,
                                      bool accept, int type = 1) {
        return {{"progressId", id + "@1"},
                {"achievementId", id},
                {"reward",
                 nlohmann::json::array({{{"res_type", type}, {"res_id", "http://x/\"t\""}, {"res_qty", 5}}})},
                {"objectiveType", 1},
                {"progress", progress},
                {"complete", complete},
                {"accept", accept},
                {"require_qty", require}};
    }
    void Cache(std::vector<nlohmann::json> list) {
        session->playerAchievementResponse =
            Reply<retPlayerAchievementResponse>("retPlayerAchievement", {{"achievement", list}});
    }
    static UIAchievementItem* Item(AchievementController* s, size_t i) {
        return s->rows()[i]->GetComponent<UIAchievementItem>();
    }
};

TEST_F(AchievementTest, RowsShowProgressTheButtonAndTheCountOfRewardsWaiting) {
    Cache({Achievement("a", 12, 10, true, false), Achievement("b", 0, 0, false, false),
           Achievement("c", 3, 10, false, false), Achievement("d", 10, 10, true, true)});
    AchievementController* screen = OpenAchievements();
    Step();
    ASSERT_EQ(screen->rows().size(), 4u);
    struct Case {
        const char* text;
        float bar;
        const char* button;
        bool touchable;
    };
    // 12 of 10 shows 10/10; the bar, given 1.2, fills to its end.
    const Case cases[] = {{"10/10", 1.f, "btn_geen_small_on", true},
                          {"0/0", 1.f, "btn_geen_small_off", false},  // nothing to reach: a full bar
                          {"3/10", 0.3f, "btn_geen_small_off", false},
                          {"10/10", 1.f, "btn_geen_small_off", false}};
    for (size_t i = 0; i < 4; ++i) {
        UIAchievementItem* row = Item(screen, i);
        EXPECT_EQ(row->progressLabel->text(), cases[i].text) << i;
        EXPECT_NEAR(row->progressBar->value(), cases[i].bar, 1e-5) << i;
        EXPECT_EQ(row->receiveButton->spriteName, cases[i].button) << i;
        EXPECT_EQ(
            row->receiveButton->gameObject()->parent()->GetComponent<engine::UIBoxCollider>()->enabled(),
            cases[i].touchable)
            << i;
    }
    EXPECT_EQ(screen->NumRewardNotAccepted, 1);

    // The same count with one change refills that row alone; one more rebuilds them all.
    const auto rows = screen->rows();
    Cache({Achievement("a", 12, 10, true, false), Achievement("b", 0, 0, false, false),
           Achievement("c", 10, 10, true, false), Achievement("d", 10, 10, true, true)});
    Reshow(screen);
    Step();
    EXPECT_EQ(screen->rows(), rows);
    EXPECT_EQ(Item(screen, 2)->progressLabel->text(), "10/10");
    EXPECT_EQ(screen->NumRewardNotAccepted, 2);
    Cache({Achievement("a", 12, 10, true, false), Achievement("b", 0, 0, false, false),
           Achievement("c", 10, 10, true, false), Achievement("d", 10, 10, true, true),
           Achievement("e", 1, 2, false, false)});
    Reshow(screen);
    Step();
    EXPECT_EQ(screen->rows().size(), 5u);
    EXPECT_NE(screen->rows()[0], rows[0]);
}

TEST_F(AchievementTest, TicketsOnlyOpenTheirLinkAndAFailedAcceptLeavesTheRowToReceive) {
    Login();
    Cache({Achievement("tickets", 1, 1, true, false, 1000), Achievement("fake", 1, 1, true, false)});
    AchievementController* screen = OpenAchievements();
    Settle();
    Item(screen, 0)->OnClick();
    EXPECT_THAT(Opened(), ::testing::ElementsAre("http://x/%22t%22"));
    EXPECT_EQ(Item(screen, 0)->receiveButton->spriteName, "btn_geen_small_off");
    EXPECT_FALSE(Item(screen, 0)->waiting());
    // The server knows no such achievement: its error shows and the button is live again.
    Item(screen, 1)->OnClick();
    ASSERT_TRUE(Pump([&] { return Open<ConfirmPopup>() != nullptr; }));
    Step();
    EXPECT_EQ(Content(Open<ConfirmPopup>()), "Unknown item.");
    Settle();
    EXPECT_EQ(Received(ConstantsDefinition::API_ActAcceptAchievementReward), 1u);
    EXPECT_EQ(Item(screen, 1)->receiveButton->spriteName, "btn_geen_small_on");
    EXPECT_EQ(screen->NumRewardNotAccepted, 2);
}

TEST_F(AchievementTest, AFirstGameIsReceivedAndTheBubbleCountsDown) {
    Login();
    session->ActGameStart({}, false);
    Settle();
    session->ActGameFinish(100, 10, 10, 1);
    Settle();
    session->playerAchievementResponse.reset();
    AchievementController* screen = OpenAchievements();
    engine::SceneObject* b = engine::SceneObject::New("Bubble", uiRoot);
    auto* bubble = b->AddComponent<UINumOfAchievement>();
    bubble->bubble = b->AddComponent<engine::UISprite>();
    bubble->countLabel = engine::SceneObject::New("Count", b)->AddComponent<engine::UILabel>();
    screen->bubble = bubble;
    ASSERT_TRUE(Pump([&] { return !screen->rows().empty(); }));
    Settle();
    ASSERT_EQ(screen->NumRewardNotAccepted, 1);
    EXPECT_EQ(bubble->countLabel->text(), "1");
    const int64_t gold = session->playerProfileResponse->playerEntity->gold;
    Item(screen, 0)->OnClick();
    ASSERT_TRUE(Pump([&] { return Open<ConfirmPopup>() != nullptr; }));
    Settle();
    EXPECT_EQ(screen->NumRewardNotAccepted, 0);
    EXPECT_FALSE(bubble->countLabel->enabled());
    EXPECT_EQ(session->playerProfileResponse->playerEntity->gold, gold + 500);
    const engine::ServiceCall* redeemed = engine::Services::LocalAnalytics().calls.Last("CustomEvent");
    ASSERT_NE(redeemed, nullptr);
    EXPECT_EQ(redeemed->args.at(0), "redeemAchievement");
}

}  // namespace
}  // namespace hexfeast
