// The pause popup: its answers to the round and the two volume sliders it stores as they move.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Config.h"
#include "engine/ui/Input.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/TutorialGamePopup.h"
#include "game/JewelGamePopups.h"
#include "game/MainGamePausePopup.h"
#include "profile/ProfileManager.h"
#include "tests/EngineFixture.h"
#include "tests/TestCipher.h"
#include "tests/TestDataFolder.h"

namespace hexfeast::testing {
namespace {

class MainGamePausePopupTest : public EngineTest {
  protected:
    // The order matters: templates are registered before the popup is added, and the volumes are
    // set before the counters subscribe, so these two calls are not counted. The popup comes last
    // and finds 0.3 and 0.8 already in the profile.
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        engine::Input::Clear();
        PopupTemplates::RegisterAll();
        JewelGamePopups::Register();
        folder = UseTestDataFolder("pause-popup");
        std::filesystem::create_directories(folder);
        UseTestCipher();
        profile = engine::SceneObject::New("Profile")->AddComponent<ProfileManager>();
        profile->setBgmVolume(0.3f, false);
        profile->setSfxVolume(0.8f, false);
        profile->OnBgmVolumeUpdateDelegate +=
            engine::Callback<float>::Function(profile, [this](float) { ++bgmStored; });
        profile->OnSfxVolumeUpdateDelegate +=
            engine::Callback<float>::Function(profile, [this](float) { ++sfxStored; });
        // An answer is told apart by its data alone: a notification without data means resume, one
        // with data means give up. Only the latest answer's kind is kept, while the counter shows
        // whether one was posted twice.
        NotificationCenter::defaultCenter().RegisterObserver(
            MainGamePausePopup::NOTIFICATION_MAIN_GAME_PAUSE_POPUP,
            notificationDelegate::Function(profile, [this](const Notification& n) {
                ++answers;
                lastHadData = static_cast<bool>(n.data);
            }));
        popup = PopupManager::Instance()->Add<MainGamePausePopup>();
        ASSERT_NE(popup, nullptr);
        Step(30);  // started and shown
    }
    // The engine goes down before the shared notification centre and config are cleared and the
    // folder is dropped, so the objects of the test end while what they use is still there.
    void TearDown() override {
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
        engine::Config::Instance().Clear();
        DropTestDataFolder(folder);
    }

    std::filesystem::path folder;
    ProfileManager* profile = nullptr;
    MainGamePausePopup* popup = nullptr;
    int bgmStored = 0, sfxStored = 0, answers = 0;
    bool lastHadData = false;
};

TEST_F(MainGamePausePopupTest, TheSlidersShowTheStoredVolumesAndStoreOnlyThePlayersMoves) {
    EXPECT_FLOAT_EQ(popup->m_bgmSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(popup->m_sfxSlider->value(), 0.8f);
    EXPECT_EQ(bgmStored + sfxStored, 0) << "opening stores nothing";
    // Setting the slider's value from code counts as a player's move: it stores 0.55 once, and the
    // music volume's counter stays at 0.
    popup->m_sfxSlider->setValue(0.55f);
    EXPECT_EQ(sfxStored, 1);
    EXPECT_FLOAT_EQ(profile->getSfxVolume(), 0.55f);
    EXPECT_EQ(bgmStored, 0);
    EXPECT_EQ(answers, 0) << "a volume is no answer";
}

TEST_F(MainGamePausePopupTest, TheBackKeyResumesOnceAndNotUnderTheHowToPlayPages) {
    // On this popup the yes button opens the how-to-play pages on top and leaves the pause popup
    // open underneath, so it must not count as an answer.
    popup->OnClickButtonYes();
    Step(30);
    ASSERT_NE(PopupManager::Instance()->GetToppestPopup<TutorialGamePopup>(), nullptr);
    ASSERT_NE(dynamic_cast<MainGamePausePopup*>(PopupManager::Instance()->GetToppestPopup()), popup);
    EXPECT_EQ(answers, 0) << "the pages post nothing to the round";
    // The pages answer the back key themselves (next page); the pause stays.
    PressBack();
    EXPECT_FALSE(popup->isClosing());
    // The back press above and this click together bring the pages to their end. After 40 frames
    // the same pause popup, not a new one, is on top again.
    PopupManager::Instance()->GetToppestPopup<TutorialGamePopup>()->OnClickButton();
    Step(40);
    ASSERT_EQ(PopupManager::Instance()->GetToppestPopup(), popup);

    // The key-up between the two key-downs makes the second one a new press and not a held key. It
    // arrives one frame after the first, while the popup is still closing, which is the moment a
    // second answer could slip out.
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Step();
    engine::Input::QueueKeyUp(engine::KeyCode::Escape);
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(answers, 1) << "the second press finds it closing";
    EXPECT_FALSE(lastHadData) << "the back key resumes";
}

TEST_F(MainGamePausePopupTest, TheNoButtonGivesUpOnceAndCloses) {
    // Two calls with no frame between them: the first must mark the popup as closing at once, or
    // the second would post another answer.
    popup->OnClickButtonNo();
    popup->OnClickButtonNo();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(lastHadData);
    EXPECT_TRUE(popup->isClosing());
}

}  // namespace
}  // namespace hexfeast::testing
