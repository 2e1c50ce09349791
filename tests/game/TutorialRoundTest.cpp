// The scripted tutorial round walked through as a first-time player plays it: four prepared
// chains between speech and picture popups, then the normal round in the same scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/storage/Config.h"
#include "engine/ui/UILabel.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/TutorGameDialogPopup.h"
#include "frame/ui/TutorialGamePopup.h"
#include "game/JewelGamePopups.h"
#include "profile/ProfileManager.h"
#include "tests/TestCipher.h"
#include "tests/TestDataFolder.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

class TutorialRoundTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        PopupTemplates::RegisterAll();
        folder = UseTestDataFolder("tutorial-round");
        std::filesystem::create_directories(folder);
        UseTestCipher();
        profile = managers->AddComponent<ProfileManager>();
        profile->setTutorialStep(1, false);
        for (const char* name : {JewelController::TUTOR_FINGER_STEP_1_START_NOTIFICATION,
                                 JewelController::TUTOR_FINGER_STEP_1_END_NOTIFICATION,
                                 JewelController::TUTOR_FINGER_STEP_2_START_NOTIFICATION,
                                 JewelController::TUTOR_FINGER_STEP_2_END_NOTIFICATION,
                                 JewelController::TUTOR_FINGER_STEP_3_START_NOTIFICATION,
                                 JewelController::TUTOR_FINGER_STEP_3_END_NOTIFICATION,
                                 JewelController::GAME_PREPARE_NOTIFICATION})
            log.Watch(name);
        EnterGame();
    }
    void TearDown() override {
        BoardTest::TearDown();
        engine::Config::Instance().Clear();
        DropTestDataFolder(folder);
    }
    std::string TopPopupName() {
        BasePopup* top = PopupManager::Instance()->GetToppestPopup();
        return top ? top->gameObject()->name() : "";
    }
    // The player taps the speech bubble; it goes two seconds later, and its hide animation ends.
    void TapSpeech(const std::string& name) {
        auto* speech = PopupManager::Instance()->GetToppestPopup<TutorGameDialogPopup>();
        ASSERT_NE(speech, nullptr);
        ASSERT_EQ(speech->gameObject()->name(), name + "(Clone)");
        speech->Finish();
        Step(1, 2.f);
        Step(40);
    }
    // The player reads the pictures, each under the title of its own page, and closes them.
    void ClosePictures(const std::string& name, const std::vector<int>& pages) {
        auto* pictures = PopupManager::Instance()->GetToppestPopup<TutorialGamePopup>();
        ASSERT_NE(pictures, nullptr);
        ASSERT_EQ(pictures->gameObject()->name(), name + "(Clone)");
        engine::SceneObject* shown = pictures->m_pageCarousel->gameObject();
        ASSERT_EQ(shown->childCount(), pages.size());
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                pictures->m_pageCarousel->CenterOnNext();
                Step(40);
            }
            EXPECT_EQ(pictures->m_titleLabel->text(), Title(pages[i])) << "page " << pages[i];
            EXPECT_EQ(shown->GetChild(i)->Find("Text")->GetComponent<engine::UILabel>()->text(),
                      TutorialGamePopup::Pages()[static_cast<size_t>(pages[i])].text);
        }
        EXPECT_TRUE(pictures->m_closeButton->activeSelf());
        pictures->OnClickButton();
        Step(40);
    }
    static std::string Title(int page) {
        return page == 6 ? "享受遊戲吧！" : page >= 4 ? "SP魔法珠" : "如何清除魔法珠";
    }
    bool Shown(Cell c) { return J(c)->getState() == JewelState::Normal; }

    std::filesystem::path folder;
    ProfileManager* profile = nullptr;
    PostLog log;
};

TEST_F(TutorialRoundTest, FourPreparedChainsThenTheRoundWithTheExperienceAndBestComboCarriedOn) {
    // A hidden board and the first speech; nothing can be touched under it.
    ASSERT_EQ(controller->getGameState(), GameState::Tutorial);
    EXPECT_EQ(TopPopupName(), std::string(JewelGamePopups::kDialog1) + "(Clone)");
    for (int x = 0; x < JewelController::kColumns; ++x)
        for (int y = 0; y < JewelController::kRows; ++y) ASSERT_EQ(J(x, y)->getState(), JewelState::Hidden);
    TapSpeech(JewelGamePopups::kDialog1);

    // Step 0: three of colour 3, drawn from (1,2). A chain from elsewhere is cancelled.
    EXPECT_EQ(log.count[JewelController::TUTOR_FINGER_STEP_1_START_NOTIFICATION], 1);
    for (Cell c : {Cell{1, 2}, Cell{2, 3}, Cell{3, 3}}) {
        EXPECT_TRUE(Shown(c));
        EXPECT_EQ(J(c)->getJewelType(), JewelColor(3));
    }
    EXPECT_FALSE(Shown({0, 0}));
    Draw({{3, 3}, {2, 3}, {1, 2}});
    EXPECT_EQ(controller->getTutorialStep(), 0);
    EXPECT_TRUE(Shown({3, 3})) << "the wrong chain was put back";
    Draw({{1, 2}, {2, 3}, {3, 3}}, 40);
    EXPECT_EQ(controller->getTutorialStep(), 1);
    EXPECT_EQ(log.count[JewelController::TUTOR_FINGER_STEP_1_END_NOTIFICATION], 1);
    EXPECT_EQ(controller->getExp(), 0);

    // Step 1, a second later: colour 1 ending on a forced combo at (3,3), colour 6 beside it.
    Step(1, 1.f);
    Step(2);
    EXPECT_EQ(log.count[JewelController::TUTOR_FINGER_STEP_1_START_NOTIFICATION], 2);
    EXPECT_EQ(J(3, 3)->getJewelType(), JewelColor(1));
    EXPECT_TRUE(J(3, 3)->isForceCombo());
    EXPECT_EQ(J(3, 0)->getJewelType(), JewelColor(6));
    Draw({{1, 2}, {2, 3}, {3, 3}}, 40);
    EXPECT_EQ(controller->getTutorialStep(), 2);
    EXPECT_EQ(log.count[JewelController::TUTOR_FINGER_STEP_2_START_NOTIFICATION], 1);
    EXPECT_EQ(controller->getExp(), 5);

    // Step 2: the speech must go before the board takes a touch; then the chain next to the combo.
    Draw({{3, 2}, {3, 1}, {3, 0}}, 40);
    EXPECT_EQ(controller->getTutorialStep(), 2) << "no touch under the speech";
    EXPECT_TRUE(Shown({3, 2}));
    TapSpeech(JewelGamePopups::kDialog2);
    Draw({{3, 2}, {3, 1}, {3, 0}}, 40);
    EXPECT_EQ(controller->getTutorialStep(), 3);
    EXPECT_EQ(J(3, 0)->getStoredCombo(), 2) << "the chain continued the combo";
    EXPECT_EQ(controller->getExp(), 25);
    EXPECT_EQ(controller->getMaxCombo(), 2);
    EXPECT_EQ(J(3, 3)->getState(), JewelState::Hidden) << "emptied and not refilled";

    // Two seconds later the picture popup; a second after it closes, step 3 and its speech.
    Step(1, 2.f);
    Step(2);
    ClosePictures(JewelGamePopups::kPicture2, {4, 5});
    Step(1, 1.f);
    Step(2);
    EXPECT_EQ(log.count[JewelController::TUTOR_FINGER_STEP_3_START_NOTIFICATION], 1);
    EXPECT_EQ(J(3, 3)->getJewelType(), JewelType::Wild);
    EXPECT_FALSE(J(3, 3)->isForceCombo());
    TapSpeech(JewelGamePopups::kDialog3);

    // Step 3: all seven through the wild; six are not enough.
    Draw({{0, 2}, {1, 2}, {2, 3}, {3, 3}, {3, 2}, {3, 1}});
    EXPECT_EQ(controller->getTutorialStep(), 3);
    Draw({{0, 2}, {1, 2}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}, 40);
    EXPECT_EQ(controller->getTutorialStep(), 4);
    EXPECT_EQ(log.count[JewelController::TUTOR_FINGER_STEP_3_END_NOTIFICATION], 1);
    EXPECT_EQ(controller->getExp(), 30);
    EXPECT_EQ(controller->getFeverEnergy(), 0) << "the tutorial adds no fever";

    // The last picture popup ends the tutorial: the stored step becomes 2, the round is announced.
    Step(1, 1.f);
    Step(2);
    ClosePictures(JewelGamePopups::kPicture3, {6});
    EXPECT_EQ(profile->getTutorialStep(), 2);
    EXPECT_EQ(log.count[JewelController::GAME_PREPARE_NOTIFICATION], 1);
    Step(1, 3.05f);
    Step(2);
    ASSERT_EQ(controller->getGameState(), GameState::Playing);
    EXPECT_EQ(controller->getScore(), 0);
    EXPECT_EQ(controller->getExp(), 30);
    EXPECT_EQ(controller->getMaxCombo(), 2);
    for (int x = 0; x < JewelController::kColumns; ++x)
        for (int y = 0; y < JewelController::kRows; ++y) ASSERT_EQ(J(x, y)->getState(), JewelState::Normal);
}

// Each speech shows its whole text on its board at the size it was written for.
TEST_F(TutorialRoundTest, SpeechTextsFitTheirBoard) {
    engine::HeadlessRenderer renderer{{720.f, 1280.f}};
    for (const char* name :
         {JewelGamePopups::kDialog1, JewelGamePopups::kDialog2, JewelGamePopups::kDialog3}) {
        auto speech =
            engine::Resources::Load<engine::Prefab>(std::string(PopupManager::PopupTemplatePath) + name)
                ->Build();
        auto* text = speech->Find("Board/Content")->GetComponent<engine::UILabel>();
        engine::TextStyle whole = text->style();
        whole.maxHeight = 0.f;
        whole.shrinkToFit = false;
        EXPECT_LE(renderer.MeasureText(whole, text->text()).y, static_cast<float>(text->height())) << name;
    }
}

}  // namespace
}  // namespace hexfeast::testing
