/*
 * Resolves the texture's path at each use and emits one sprite command for it, leaving the source
 * rect at the command's default.
 */
#include "engine/ui/UITexture.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FrameDrawer.h"

namespace engine {

std::string UITexture::resolvedPath() const {
    if (mainTexture.empty()) return {};
    std::filesystem::path p(mainTexture);
    if (p.is_relative()) {
        // The error code overload reports a failed check as not found instead of throwing; the
        // path is then returned as it was written.
        std::error_code ec;
        std::filesystem::path inRoot = Resources::root() / p;
        if (std::filesystem::exists(inRoot, ec)) return inRoot.string();
    }
    return mainTexture;
}

void UITexture::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    Renderer* r = FrameDrawer::renderer();
    if (!r || mainTexture.empty()) return;
    // When the size cannot be read, the widget keeps its dimensions and only the base class's
    // snapping has taken effect.
    if (auto size = r->TextureSize(resolvedPath()))
        SetDimensions(static_cast<int>(std::lround(size->x)), static_cast<int>(std::lround(size->y)));
}

void UITexture::Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const {
    if (context.alpha <= 0.f) return;
    DrawCommand c = BaseCommand(context);
    c.kind = DrawKind::Sprite;
    c.texture = resolvedPath();
    c.text = gameObject()->name();
    out.push_back(std::move(c));
}

}  // namespace engine
