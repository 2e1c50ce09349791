/*
 * Converts between world space, interface units and screen pixels. A root derives its scale from
 * the screen height and its active height and packs it into a map, which panels and other callers
 * use for their conversions.
 */
#include "engine/ui/UIRoot.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/Input.h"

namespace engine {

Vec2 UIScreenMap::ToScreen(Vec3 world) const {
    Vec3 p = root ? root->InverseTransformPoint(world) : world;
    // The root's origin is the screen centre and y flips. On 1280x720 at 2 pixels per unit, local
    // (100, 50) lands on (840, 260).
    return {screenSize.x * 0.5f + p.x * pixelsPerUnit, screenSize.y * 0.5f - p.y * pixelsPerUnit};
}

Vec3 UIScreenMap::ToWorld(Vec2 screen) const {
    Vec3 p{(screen.x - screenSize.x * 0.5f) / pixelsPerUnit, (screenSize.y * 0.5f - screen.y) / pixelsPerUnit,
           0.f};
    return root ? root->TransformPoint(p) : p;
}

Vec2 UIScreenMap::ScreenDeltaToUnits(Vec2 d) const {
    // A movement has no origin, so only the scale and the y flip apply.
    return {d.x / pixelsPerUnit, -d.y / pixelsPerUnit};
}

Vec2 UIRoot::screenSize() {
    return FrameDrawer::ScreenSize();
}

int UIRoot::activeHeight() const {
    if (scalingStyle == Scaling::Flexible || manualHeight <= 0)
        return static_cast<int>(std::lround(screenSize().y));
    return manualHeight;
}

float UIRoot::pixelSizeAdjustment() const {
    const float h = screenSize().y;
    // Units per pixel: an active height of 1440 on a 720 pixel screen gives 2. A screen without
    // height gives 1, which keeps the inverse in screenMap finite.
    return h > 0.f ? static_cast<float>(activeHeight()) / h : 1.f;
}

UIScreenMap UIRoot::screenMap() const {
    UIScreenMap m;
    m.screenSize = screenSize();
    m.pixelsPerUnit = 1.f / pixelSizeAdjustment();
    m.root = gameObject() ? &gameObject()->transform() : nullptr;
    return m;
}

UIScreenMap UIRoot::MapFor(const SceneObject* object) {
    if (object)
        if (auto* r = object->GetComponentInParent<UIRoot>()) return r->screenMap();
    UIScreenMap m;
    m.screenSize = screenSize();
    return m;
}

void UIRoot::Awake() {
    // The interface reads input from the first frame on.
    Input::EnsureInstalled();
}

}  // namespace engine
