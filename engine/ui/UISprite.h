#pragma once
// A widget showing one sprite of an atlas, whole (Simple) or radially filled (Filled). A sprite
// whose atlas entry has a border draws as nine slices: its corners keep their size (scaled with
// the widget's transform, not its width and height). Without the atlas or the sprite, a
// placeholder shape named after the sprite is drawn.
#include <string>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UISprite : public Copyable<UISprite, UIWidget> {
  public:
    enum class Type { Simple, Filled };

    UIAtlasPtr atlas;
    std::string spriteName;
    Type type = Type::Simple;
    // Filled sprites: share of the full turn shown, from the origin edge, in the given direction.
    float fillAmount = 1.f;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;

    void setFillAmount(float amount);
    // The sprite's entry in the atlas, null when either is missing.
    const SpriteFrame* frame() const;
    // Takes the frame's pixel size.
    void MakePixelPerfect() override;

    void Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const override;
};

}  // namespace engine
