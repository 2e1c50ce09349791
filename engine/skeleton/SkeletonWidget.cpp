/*
 * Converts a skeleton's world-space sprite command into a screen-space one for the interface.
 * Attach puts the widget on the skeleton's object, which also takes that skeleton out of the
 * camera's pictures; Fill then emits its command.
 */
#include "engine/skeleton/SkeletonWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

SkeletonWidget* SkeletonWidget::Attach(SkeletonAnimation* skeleton) {
    if (!skeleton) return nullptr;
    SceneObject* o = skeleton->gameObject();
    auto* widget = o->GetComponent<SkeletonWidget>();
    if (!widget) widget = o->AddComponent<SkeletonWidget>();
    // Set on an existing widget too; a later change of sortingOrder needs another Attach to reach
    // the depth.
    widget->setDepth(skeleton->sortingOrder);
    return widget;
}

void SkeletonWidget::Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const {
    const auto* skeleton = gameObject()->GetComponent<SkeletonAnimation>();
    if (!skeleton || !skeleton->IsDrawn() || context.alpha <= 0.f) return;
    DrawCommand c = skeleton->PlaceholderCommand();
    // The world picture, mapped corner to corner into the screen.
    const Vec3 centre = transform().position();
    const Vec2 half = c.size * 0.5f;
    const Vec2 a = context.map.ToScreen(centre - Vec3{half.x, half.y, 0.f});
    const Vec2 b = context.map.ToScreen(centre + Vec3{half.x, half.y, 0.f});
    c.space = DrawSpace::Screen;
    c.position = context.map.ToScreen(centre);
    // The mapping may flip an axis and put b below a, so the size takes absolute differences.
    c.size = {std::abs(b.x - a.x), std::abs(b.y - a.y)};
    c.pivot = {0.5f, 0.5f};
    c.color = c.color.WithAlpha(c.color.a * context.alpha);
    c.clip = context.clip;
    out.push_back(std::move(c));
}

}  // namespace engine
