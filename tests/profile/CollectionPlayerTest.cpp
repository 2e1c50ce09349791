// The scripted player of the collection, headless against the local server over loopback: a draw
// with coins and one with gems kept for later, a dessert eaten from storage to the end with its
// mascot caught, the album showing it, the first-dessert achievement received, the inbox received
// one reward first and the rest at once, and a restart showing the same collection.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/http/CurlHttpClient.h"
#include "engine/ui/UIEventTrigger.h"
#include "frame/UITopPanel.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/ScreenDirector.h"
#include "net/NetworkController.h"
#include "profile/AchievementController.h"
#include "profile/CollectionMenu.h"
#include "profile/CollectionScreens.h"
#include "profile/ConfirmEatDessertPopup.h"
#include "profile/ConfirmGachaPopup.h"
#include "profile/ConfirmPassToStoragePopup.h"
#include "profile/ConfirmRewardAcceptAllPopup.h"
#include "profile/EatDessertController.h"
#include "profile/GachaController.h"
#include "profile/GachaDessertController.h"
#include "profile/GetMascotInDessert.h"
#include "profile/GetMascotPopup.h"
#include "profile/InboxController.h"
#include "profile/PrizeDrawScreens.h"
#include "profile/SkeletonDessertController.h"
#include "profile/StorageController.h"
#include "profile/UIAchievementItem.h"
#include "profile/UIDetailsDessert.h"
#include "profile/UIInboxItem.h"
#include "profile/UIStorageItem.h"
#include "server/GameServer.h"
#include "tests/frame/ui/FaderFixture.h"
#include "tests/net/TransportFixture.h"
#include "tests/profile/DrawSessionFixture.h"

namespace hexfeast {
namespace {

using namespace std::chrono;

class CollectionPlayer : public testing::DrawSessionTest {
  protected:
    void SetUp() override {
        DrawSessionTest::SetUp();
        StartServer();
        InstallAllDessertPacks();
        InstallSamplePacks({"ui_dessertIcon"});
        for (int i = 1; i <= 12; ++i) InstallSamplePacks({"ui_dessertImage_dessert_" + std::to_string(i)});
        CollectionScreens::RegisterAll();
        OpenMenu();
        LogIn();
    }
    // The menu with its top bar, the prize draw and the collection's screens beside it.
    void OpenMenu() {
        BuildHome();
        engine::SceneObject::New("TopPanel", home)->AddComponent<UITopPanel>();
        PlaceDrawScreens();
        CollectionMenu::Place(uiRoot, director, home);
        Step(2);
    }

    void Settle() {
        RunUntil([] { return engine::CurlHttpClient::Shared().running() == 0; });
        Step(30);
    }
    // A menu button, then the screen it opens once the fade has let go of it.
    engine::SceneObject* Press(const char* screenName) {
        engine::SceneObject* screen = uiRoot->Find(screenName);
        if (screen) director->Redirect(home, screen);
        RunUntil([&] { return screen && screen->activeInHierarchy(); });
        EXPECT_TRUE(screen && screen->activeInHierarchy()) << screenName;
        Settle();
        return screen;
    }
    void Back() {
        director->OnClickBackButton();
        RunUntil([&] { return home->activeInHierarchy(); });
        Settle();
    }
    void CloseMessage() {
        if (auto* popup = TopPopup<ConfirmPopup>()) popup->OnClickButton();
        Settle();
    }
    // One draw in that currency, its dessert kept for later.
    void DrawAndKeep(bool gem) {
        director->Redirect(home, screens.gacha);
        RunUntil([&] { return screens.gacha->activeInHierarchy(); });
        Step(20);
        gem ? screens.gachaController->OnClickGemGacha() : screens.gachaController->OnClickCoinGacha();
        ASSERT_NE(TopPopup<ConfirmGachaPopup>(), nullptr);
        TopPopup<ConfirmGachaPopup>()->OnClickButtonYes();
        RunUntil([&] { return screens.reveal->activeInHierarchy(); });
        Step(20);
        screens.revealController->OnClickSkipAnimation();
        RunUntil([&] { return screens.revealController->eatButton->activeSelf(); });
        screens.revealController->OnClickBack();
        RunUntil([&] { return TopPopup<ConfirmPassToStoragePopup>() || screens.gacha->activeInHierarchy(); });
        if (auto* notice = TopPopup<ConfirmPassToStoragePopup>()) notice->OnClickButton();
        Settle();
        director->Redirect(screens.gacha, home);
        RunUntil([&] { return home->activeInHierarchy(); });
        Settle();
    }
    // Taps through the eating screen, catching the mascot when it shows; true when it was caught.
    bool EatToTheEnd() {
        bool caught = false;
        TapThroughEating([&] {
            caught = caught || TopPopup<GetMascotPopup>() != nullptr;
            if (auto* popup = TopPopup<GetMascotPopup>()) popup->OnClickButton();
            Step(30);
        });
        return caught;
    }
    std::vector<std::string> Collection() const {
        std::vector<std::string> out;
        for (const auto& d :
             session->playerInventoryResponse->dessertList.value_or(std::vector<DessertInventoryEntity>{}))
            out.push_back(*d.dessertId + " x" + std::to_string(d.qty));
        for (const auto& m :
             session->playerInventoryResponse->mascotList.value_or(std::vector<MascotInventoryEntity>{}))
            out.push_back(*m.mascotId + " x" + std::to_string(m.qty));
        for (const auto& d :
             session->playerDictionaryResponse->dessertList.value_or(std::vector<DessertGalleryEntity>{}))
            if (d.isUnlock) out.push_back("album " + *d.dessertId);
        return out;
    }
};

TEST_F(CollectionPlayer, DrawEatCollectReceiveAndComeBackToTheSameCollection) {
    // Draws with coins and with gems: the bar follows the server's prices.
    const int64_t gold = Player().gold, gems = Player().gem;
    DrawAndKeep(false);
    EXPECT_EQ(Player().gold, gold - 900);
    DrawAndKeep(true);
    EXPECT_EQ(Player().gem, gems - 5);
    EXPECT_EQ(UITopPanel::Instance()->Coin(), Player().gold);

    // Storage: the starter dessert (it hides mascot_1) is eaten to the end and its mascot caught.
    engine::SceneObject* storageScreen = Press("StorageScreen");
    auto* storage = storageScreen->GetComponent<StorageController>();
    UIStorageItem* starter = nullptr;
    std::set<std::string> held;
    for (engine::SceneObject* row : storage->grid->gameObject()->children())
        held.insert(*row->GetComponent<UIStorageItem>()->dessert().dessertId);
    for (engine::SceneObject* row : storage->grid->gameObject()->children())
        if (row->GetComponent<UIStorageItem>()->dessert().dessertId == "dessert_1")
            starter = row->GetComponent<UIStorageItem>();
    ASSERT_NE(starter, nullptr);
    const int64_t mascots = Mascots("mascot_1");
    starter->OnClick();
    ASSERT_NE(TopPopup<ConfirmEatDessertPopup>(), nullptr);
    TopPopup<ConfirmEatDessertPopup>()->OnClickButtonYes();
    RunUntil([&] { return screens.eating->activeInHierarchy(); });
    ASSERT_TRUE(screens.eating->activeInHierarchy()) << "storage hands over to the eating screen";
    Step(20);
    EXPECT_TRUE(EatToTheEnd());
    RunUntil([&] { return home->activeInHierarchy(); });
    Settle();
    EXPECT_GT(Mascots("mascot_1"), mascots) << "the caught mascot was reported";

    // The album shows the eaten dessert and the drawn ones as discovered.
    engine::SceneObject* album = Press("AlbumScreen");
    auto* desserts = album->Find("DessertTab")->GetComponent<UIDetailsDessert>();
    EXPECT_EQ(desserts->numberLabel->text(), "No.001");
    std::set<std::string> discovered;
    for (engine::SceneObject* page : desserts->pagesContainer->children())
        for (engine::SceneObject* cell : page->children())
            if (auto* c = cell->GetComponent<ObjectContainer>();
                c && c->Get<DessertGalleryEntity>()->isUnlock)
                discovered.insert(*c->Get<DessertGalleryEntity>()->dessertId);
    EXPECT_GE(held.size(), 1u);
    for (const std::string& id : held) EXPECT_TRUE(discovered.count(id)) << id;
    Back();

    // Eating the first dessert completed an achievement: its reward is received.
    session->RetAchievement();
    Settle();
    engine::SceneObject* achievementScreen = Press("AchievementScreen");
    auto* achievements = achievementScreen->GetComponent<AchievementController>();
    UIAchievementItem* firstBite = nullptr;
    for (const auto& row : achievements->rows())
        if (row->GetComponent<UIAchievementItem>()->AchievementId() == "achieve_first_dessert")
            firstBite = row->GetComponent<UIAchievementItem>();
    ASSERT_NE(firstBite, nullptr);
    ASSERT_TRUE(firstBite->RewardPending());
    const int64_t gemsBefore = Player().gem;
    firstBite->OnClick();
    RunUntil([&] { return TopPopup<ConfirmPopup>() != nullptr; });
    CloseMessage();
    EXPECT_EQ(Player().gem, gemsBefore + 5);
    EXPECT_EQ(firstBite->receiveButton->spriteName, "btn_geen_small_off");
    Back();

    // The inbox: one reward, then the rest at once.
    engine::SceneObject* inboxScreen = Press("InboxScreen");
    auto* inbox = inboxScreen->GetComponent<InboxController>();
    ASSERT_EQ(inbox->grid->gameObject()->children().size(), 3u);
    const int64_t coinsBefore = Player().gold;
    inbox->grid->gameObject()->children()[0]->GetComponent<UIInboxItem>()->OnClickReceive();
    RunUntil([&] { return TopPopup<ConfirmPopup>() != nullptr; });
    CloseMessage();
    EXPECT_EQ(Player().gold, coinsBefore + 500);
    EXPECT_EQ(inbox->grid->gameObject()->children().size(), 2u);
    inbox->OnClickRewardAcceptAll();
    TopPopup<ConfirmRewardAcceptAllPopup>()->OnClickButtonYes();
    RunUntil([&] { return TopPopup<ConfirmPopup>() != nullptr; });
    CloseMessage();
    EXPECT_TRUE(inbox->grid->gameObject()->children().empty());
    Back();

    // A restart: the same player logs in again and finds the same collection.
    session->RetPlayerInventory();
    session->RetPlayerDictionary();
    Settle();
    const std::vector<std::string> before = Collection();
    engine::Engine::Reset();
    NotificationCenter::defaultCenter().Clear();
    BuildScene();
    CollectionScreens::RegisterAll();
    OpenMenu();
    session->Login("en");
    RunUntil([&] { return session->loginSuccessful; });
    ASSERT_TRUE(session->loginSuccessful);
    EXPECT_EQ(Collection(), before);
    EXPECT_EQ(Press("InboxScreen")->GetComponent<InboxController>()->grid->gameObject()->children().size(),
              0u);
}

}  // namespace
}  // namespace hexfeast
