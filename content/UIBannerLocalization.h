#pragma once
// A banner picture in the game language ("Sprites/" + bannerName + "_" + language), set once when
// it is created.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UITexture.h"

namespace hexfeast {

class UIBannerLocalization : public engine::Component {
  public:
    engine::Ref<engine::UITexture> bannerSprite;
    std::string bannerName;

    void Awake() override;
};

}  // namespace hexfeast
