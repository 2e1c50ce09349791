#pragma once
// The title logo in the game language ("Textures/" + logoName + "_" + language, from the built-in
// resources). On the title screen a language change swaps it behind the fader, refreshing every
// localised text under the same fade; without a fader the swap and the refresh happen at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/UITexture.h"

namespace hexfeast {

class ScreenFader;

class UILogoLocalization : public engine::Component {
  public:
    engine::Ref<engine::UITexture> logoTexture;
    std::string logoName;
    engine::Ref<ScreenFader> fader;

    void SetLogoLocalization();
    engine::Task FadeInOut();
    // Runs FadeInOut as a task of this logo, so it ends with it.
    void StartFade();

    void Awake() override;
    void Start() override;
};

}  // namespace hexfeast
