/*
 * Builds the view anew for each conversion and each draw, so a moved object or a changed size
 * takes effect at once. Enabling registers a world drawer that applies the view before submitting
 * the skeletons' commands, and disabling removes it by its id.
 */
#include "game/BoardCamera.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/FrameDrawer.h"

namespace hexfeast {

engine::Camera BoardCamera::camera() const {
    return engine::Camera(transform().position().xy(), orthographicSize, engine::FrameDrawer::ScreenSize());
}

engine::Vec3 BoardCamera::ScreenToWorldPoint(engine::Vec3 screen) const {
    return camera().ScreenToWorld(screen.xy());
}

engine::Vec2 BoardCamera::WorldToScreenPoint(engine::Vec3 world) const {
    return camera().WorldToScreen(world);
}

void BoardCamera::ApplyView(engine::Renderer& renderer) const {
    engine::Camera view = camera();
    // camera() takes its size from FrameDrawer, which need not be the size of this renderer.
    view.SetViewportSize(renderer.LogicalSize());
    renderer.camera() = view;
}

void BoardCamera::OnEnable() {
    // The drawer holds a Ref and tests it on each call instead of trusting a raw pointer.
    engine::Ref<BoardCamera> self(this);
    drawerId_ = engine::FrameDrawer::AddWorldDrawer(drawOrder, [self](engine::Renderer& renderer) {
        BoardCamera* cam = self.get();
        if (!cam) return;
        cam->ApplyView(renderer);
        std::vector<engine::DrawCommand> commands;
        engine::SkeletonAnimation::AppendDrawCommands(commands);
        renderer.Submit(commands);
    });
}

void BoardCamera::OnDisable() {
    engine::FrameDrawer::RemoveWorldDrawer(drawerId_);
    drawerId_ = 0;
}

}  // namespace hexfeast
