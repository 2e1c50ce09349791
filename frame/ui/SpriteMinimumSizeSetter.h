#pragma once
// Grows the sprite on its object, once after the first fixed step, to at least a configured
// height and width (0: no minimum). A sprite already that large is left alone.
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

class SpriteMinimumSizeSetter : public engine::Component {
  public:
    float minHeight = 0.f;
    float minWidth = 0.f;
    engine::Ref<engine::UISprite> sprite;

    void Awake() override;
    void Start() override;

  private:
    engine::Task AutoResize();
};

}  // namespace hexfeast
