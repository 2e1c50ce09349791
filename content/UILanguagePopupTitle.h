#pragma once
// The language popup's title picture in the game language: sprite titleName + "_" + language of
// the built-in atlas "Sprites/LanguagePopupTitle", set once when created, then clamped to maxWidth.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

class UILanguagePopupTitle : public engine::Component {
  public:
    static constexpr const char* AtlasPath = "Sprites/LanguagePopupTitle";

    engine::Ref<engine::UISprite> titleSprite;
    std::string titleName;
    float maxWidth = 0.f;
    float aspectRatio = 0.f;

    void ForceUpdateUILocalization();
    void Awake() override;
};

}  // namespace hexfeast
