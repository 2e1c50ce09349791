// The sounds of a round and of the level-up popup after it are built-in clips under
// assets/Resources, so what the round and its result play is heard.
#include <gtest/gtest.h>

#include "engine/ui/UIRoot.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "game/JewelController.h"
#include "game/JewelObject.h"
#include "profile/LevelUpPopup.h"
#include "tests/frame/SoundTestScene.h"

namespace hexfeast::testing {
namespace {

// Looks clips up in the source tree's real asset folder, so a clip that is missing or renamed
// there fails these tests.
class GameSoundClipsTest : public SoundTestScene {
  protected:
    void SetUp() override {
        SoundTestScene::SetUp();
        UseResourceRoot(std::filesystem::path(HEXFEAST_SOURCE_DIR) / "assets" / "Resources");
    }
};

TEST_F(GameSoundClipsTest, EveryEffectVoiceAndTrackOfTheRoundHasItsClip) {
    for (const char* path :
         {JewelObject::kPickSfx, JewelController::kCrushNormalSfx, JewelController::kCrushBombSfx,
          JewelController::kFeverVoice, JewelController::kGoVoice, JewelController::kReadyVoice,
          JewelController::kTimesUpVoice, JewelController::kBonusVoice, JewelController::kButtonSfx}) {
        // Registering alone does not prove that a clip was found, so the source and its clip are
        // checked apart. A missing source stops the test, since clip() is called on it; a missing
        // clip is recorded and the loop goes on to the next path.
        sound->registerSFXSource(path);
        ASSERT_NE(Sfx(path), nullptr) << path;
        EXPECT_TRUE(Sfx(path)->clip()) << path << " has no clip";
    }
    for (const char* path : {JewelController::kNormalBgm, JewelController::kFeverBgm}) {
        sound->registerBgmSource(path);
        // The music is reached through bgmSource, the source of the current track, so each track
        // has to be played before its clip can be read.
        sound->playBgm(path);
        ASSERT_TRUE(sound->bgmSource) << path;
        EXPECT_TRUE(sound->bgmSource->clip()) << path << " has no clip";
    }
}

TEST_F(GameSoundClipsTest, TheLevelUpPopupHoldsTheMusicBackWhileItsJinglePlays) {
    engine::SceneObject::New("UI Root")->AddComponent<engine::UIRoot>();
    PopupTemplates::RegisterAll();
    LevelUpPopup::RegisterTemplate();
    sound->registerBgmSource("Sound/bgm/mainmenu");
    sound->playBgm("Sound/bgm/mainmenu");
    // The music must be playing first, or the check below that the popup silences it would prove
    // nothing.
    ASSERT_TRUE(sound->bgmSource && sound->bgmSource->isPlaying());

    LevelUpPopup* popup = PopupManager::Instance()->Add<LevelUpPopup>();
    ASSERT_NE(popup, nullptr);
    engine::AudioSource* jingle = Sfx(LevelUpPopup::LevelUpSound);
    ASSERT_NE(jingle, nullptr) << "registered when the popup opens";
    EXPECT_TRUE(jingle->clip()) << LevelUpPopup::LevelUpSound << " has no clip";
    EXPECT_TRUE(jingle->isPlaying());
    EXPECT_FALSE(sound->bgmSource->isPlaying());

    popup->OnClickButtonNo();
    // Closing takes a moment; popup, jingle and music are checked once a second has passed.
    Seconds(1.f);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
    EXPECT_EQ(Sfx(LevelUpPopup::LevelUpSound), nullptr) << "unregistered when it goes";
    EXPECT_TRUE(sound->bgmSource->isPlaying()) << "the music comes back";
}

}  // namespace
}  // namespace hexfeast::testing
