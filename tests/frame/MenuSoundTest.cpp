// The main menu's effects (the built-in clips under assets/Resources/Sound) and buttons that play
// an effect when clicked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoundTestScene.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "frame/MenuSoundController.h"
#include "frame/UIButtonPlaySfx.h"

namespace hexfeast {
namespace {

// Loads clips from the project's own resource folder, so the effect paths are checked against the
// files that are really there.
class MenuSoundTest : public testing::SoundTestScene {
  protected:
    void SetUp() override {
        SoundTestScene::SetUp();
        UseResourceRoot(std::filesystem::path(HEXFEAST_SOURCE_DIR) / "assets" / "Resources");
    }
    // The registered paths in the order their sources were added.
    std::vector<std::string> Registered() const {
        // The outer loop walks the audio sources in component order, which fixes the order of the
        // result; the inner one finds the path whose entry points at that source. A source that is
        // not in the map adds nothing.
        std::vector<std::string> paths;
        for (auto* source : sound->gameObject()->GetComponents<engine::AudioSource>())
            for (const auto& [path, entry] : sound->sfxSources)
                if (entry.get() == source) paths.push_back(path);
        return paths;
    }
};

TEST_F(MenuSoundTest, TheMenuRegistersItsEffectsBeforeItsFirstFrameAndOnEveryReEnable) {
    auto* menu = engine::SceneObject::New("Menu")->AddComponent<MenuSoundController>();
    EXPECT_TRUE(sound->sfxSources.empty());  // not inside the call that made it
    Step();
    const std::vector<std::string> all(MenuSoundController::MenuEffects.begin(),
                                       MenuSoundController::MenuEffects.end());
    EXPECT_THAT(Registered(), ::testing::ElementsAreArray(all));
    for (const auto& path : all) {
        // An assertion and not an expectation, because the next line dereferences the source.
        ASSERT_TRUE(Sfx(path));
        EXPECT_TRUE(Sfx(path)->clip()) << path << " has no clip in assets/Resources";
    }
    sound->playBgm("Sound/bgm/mainmenu", 0.f);
    EXPECT_EQ(sound->getCurrentBgmName(), "mainmenu");

    // Disabling takes effect at once: the effects and the music are gone without a Step().
    menu->setEnabled(false);
    EXPECT_TRUE(sound->sfxSources.empty());
    EXPECT_FALSE(sound->bgmSource);
    menu->setEnabled(true);
    // Registering again waits for a frame, as it did the first time.
    Step();
    EXPECT_THAT(Registered(), ::testing::ElementsAreArray(all));
    EXPECT_EQ(SourceCount(), all.size());  // the first set went when it was unregistered silent
    sound->playSfx("Sound/sfx/fx_eat");
    EXPECT_TRUE(Sfx("Sound/sfx/fx_eat")->isPlaying());
}

TEST_F(MenuSoundTest, WithoutASoundControllerTheMenuDoesNothing) {
    // Removed before the menu exists, so its first frame and the switching off and on below all
    // run without a controller. The last check shows that the menu does not make one itself.
    engine::DestroyImmediate(sound->gameObject());
    auto* menu = engine::SceneObject::New("Menu")->AddComponent<MenuSoundController>();
    Step();
    menu->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(true);
    EXPECT_EQ(SoundController::Instance(), nullptr);
}

TEST_F(MenuSoundTest, AClickPlaysTheButtonsEffectUnlessTheButtonIsOff) {
    // Both effects are registered up front, so that Sfx() has a source to return for each path
    // checked below.
    sound->registerSFXSource("Sound/sfx/btn_all");
    sound->registerSFXSource("Sound/sfx/mascot_get");
    auto* object = engine::SceneObject::New("Button");
    object->AddComponent<engine::UIBoxCollider>();
    auto* button = object->AddComponent<engine::UIButton>();
    auto* sfx = object->AddComponent<UIButtonPlaySfx>();
    EXPECT_EQ(sfx->sfxPath, "Sound/sfx/btn_all");
    object->SendMessage("OnClick");
    EXPECT_TRUE(Sfx("Sound/sfx/btn_all")->isPlaying());

    // The first effect is already playing and could not show whether a disabled button stays
    // silent, so a second one is used from here on.
    sfx->sfxPath = "Sound/sfx/mascot_get";
    button->setIsEnabled(false);
    object->SendMessage("OnClick");
    EXPECT_FALSE(Sfx("Sound/sfx/mascot_get")->isPlaying());
    button->setIsEnabled(true);
    object->SendMessage("OnClick");
    EXPECT_TRUE(Sfx("Sound/sfx/mascot_get")->isPlaying());

    engine::DestroyImmediate(sound->gameObject());
    object->SendMessage("OnClick");  // no controller: nothing to play through
}

}  // namespace
}  // namespace hexfeast
