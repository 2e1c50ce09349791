/*
 * Draws a grid of repeated tiles through a world drawer that is registered while the component is
 * enabled. Each Draw turns the material's texture offset into a pixel shift, then submits one
 * clipped sprite per tile for each band. OnEnable must run before OnDisable, which needs the
 * drawer id it stored.
 */
#include "game/ScrollingPattern.h"

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FrameDrawer.h"

namespace hexfeast {

void ScrollingPattern::OnEnable() {
    // Remembers that a companion object was set, so Draw can tell "none given" (draw) from "given
    // but since gone" (stay hidden).
    hasVisibleWith_ = static_cast<bool>(visibleWith);
    // The callback holds a Ref and looks it up on each call, so it draws nothing once the
    // component is gone.
    engine::Ref<ScrollingPattern> self(this);
    drawerId_ = engine::FrameDrawer::AddWorldDrawer(drawOrder, [self](engine::Renderer& renderer) {
        if (ScrollingPattern* p = self.get()) p->Draw(renderer);
    });
}

void ScrollingPattern::OnDisable() {
    engine::FrameDrawer::RemoveWorldDrawer(drawerId_);
    drawerId_ = 0;
}

void ScrollingPattern::Draw(engine::Renderer& renderer) const {
    if (material.color.a <= 0.f || tileSize.x <= 0.f || tileSize.y <= 0.f) return;
    if (hasVisibleWith_ && (!visibleWith || !visibleWith->activeInHierarchy())) return;
    const engine::Vec2 screen = renderer.LogicalSize();
    const std::string file = (engine::Resources::root() / texture).string();
    // The offset moves the texture; on screen (y down) a rising offset moves the tiles up.
    const float ox = (material.mainTextureOffset.x - std::floor(material.mainTextureOffset.x)) * tileSize.x;
    const float oy = (material.mainTextureOffset.y - std::floor(material.mainTextureOffset.y)) * tileSize.y;
    const std::vector<engine::Rect> whole{engine::Rect{0.f, 0.f, screen.x, screen.y}};
    for (const engine::Rect& band : bands.empty() ? whole : bands) {
        // Tiles keep one grid over the screen; each band shows the part of it that it covers.
        const float top = std::floor((band.y + oy) / tileSize.y) * tileSize.y - oy;
        for (float y = top; y < band.y + band.height; y += tileSize.y)
            for (float x = -ox; x < screen.x; x += tileSize.x) {
                engine::DrawCommand c = engine::DrawCommand::Sprite(file, {x, y}, tileSize);
                c.pivot = {0.f, 0.f};
                c.color = material.color;
                c.clip = band;
                renderer.Submit(c);
            }
    }
}

}  // namespace hexfeast
