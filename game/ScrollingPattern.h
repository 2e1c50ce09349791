#pragma once
// A repeating picture over the whole screen, drawn through its material: the material's texture
// offset slides the tiles (wrapping round), its colour tints them. The fever's moving backdrop.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Vector.h"
#include "engine/render/Material.h"

namespace engine {
class Renderer;
}

namespace hexfeast {

class ScrollingPattern : public engine::Component {
  public:
    std::string texture;  // a file under the resource folder
    engine::Vec2 tileSize{240.f, 240.f};
    engine::Material material;
    int drawOrder = -1;
    // Screen bands (logical pixels) the pattern shows in; the whole screen when empty.
    std::vector<engine::Rect> bands;
    // Drawn only while this object is shown, when set (the fever's look).
    engine::Ref<engine::SceneObject> visibleWith;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Draw(engine::Renderer& renderer) const;
    int drawerId_ = 0;
    bool hasVisibleWith_ = false;
};

}  // namespace hexfeast
