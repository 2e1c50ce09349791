#pragma once
// An atlas resource: one texture with named sprite frames. Sprites name an atlas and a sprite.
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

class UIAtlas : public Asset {
  public:
    static constexpr const char* Kind = "Atlas";
    explicit UIAtlas(SpriteAtlas atlas = {}) : Asset(Kind), atlas_(std::move(atlas)) {}

    const SpriteAtlas& atlas() const { return atlas_; }
    SpriteAtlas& atlas() { return atlas_; }
    std::optional<Rect> Find(const std::string& sprite) const { return atlas_.Find(sprite); }

  private:
    SpriteAtlas atlas_;
};
using UIAtlasPtr = std::shared_ptr<UIAtlas>;

}  // namespace engine
