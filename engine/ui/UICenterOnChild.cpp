#include "engine/ui/UICenterOnChild.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

UIScrollView* UICenterOnChild::FindScrollView() {
    if (!scrollView_.value && gameObject()) {
        SceneObject* parent = gameObject()->parent();
        UIScrollView* sv = gameObject()->GetComponent<UIScrollView>();
        if (!sv && parent) sv = parent->GetComponentInParent<UIScrollView>();
        scrollView_.value = sv;
        bound_.value = false;
    }
    UIScrollView* sv = scrollView_.value.get();
    if (sv && !bound_.value) {
        bound_.value = true;
        sv->centerOnChild = this;
        sv->onDragStarted += Callback<>(this, &UICenterOnChild::OnDragStarted);
        sv->onDragFinished += Callback<>(this, &UICenterOnChild::OnDragFinished);
        sv->onMomentumMove += Callback<>(this, &UICenterOnChild::OnMomentumMove);
        sv->onStoppedMoving += Callback<>(this, &UICenterOnChild::OnStoppedMoving);
    }
    return sv;
}

void UICenterOnChild::Start() {
    Recenter();
}

void UICenterOnChild::OnEnable() {
    if (hasStarted()) Recenter();
}

void UICenterOnChild::Recenter() {
    UIScrollView* sv = FindScrollView();
    if (!sv || !sv->panel()) return;
    auto corners = sv->panel()->worldCorners();
    const Vec3 centre = (corners[2] + corners[0]) * 0.5f;

    // The nearest active child.
    SceneObject* self = gameObject();
    Transform* closest = nullptr;
    int index = -1, closestIndex = -1;
    float best = std::numeric_limits<float>::max();
    std::vector<SceneObject*> active;
    for (SceneObject* child : self->children()) {
        if (!child->activeSelf()) continue;
        ++index;
        active.push_back(child);
        const float d = Vec3::Distance(child->transform().position(), centre);
        if (d < best) {
            best = d;
            closest = &child->transform();
            closestIndex = index;
        }
    }
    if (!closest) return;

    // A drag past the threshold that left the same child nearest turns the page anyway.
    if (nextPageThreshold > 0.f && sv->releasing() && centeredObject_.value.get() == closest->gameObject()) {
        const Vec2 total = sv->dragTotal();
        float delta = 0.f;
        if (sv->movement == UIScrollView::Movement::Horizontal)
            delta = -total.x;  // content moved left: the next child comes in
        else if (sv->movement == UIScrollView::Movement::Vertical)
            delta = total.y;  // content moved up: the next child comes in
        if (delta > nextPageThreshold && closestIndex + 1 < static_cast<int>(active.size()))
            closest = &active[static_cast<size_t>(closestIndex + 1)]->transform();
        else if (delta < -nextPageThreshold && closestIndex > 0)
            closest = &active[static_cast<size_t>(closestIndex - 1)]->transform();
    }
    CenterOn(closest, centre);
}

void UICenterOnChild::CenterOn(Transform* target) {
    UIScrollView* sv = FindScrollView();
    if (!sv || !sv->panel()) return;
    auto corners = sv->panel()->worldCorners();
    CenterOn(target, (corners[2] + corners[0]) * 0.5f);
}

void UICenterOnChild::CenterOn(Transform* target, Vec3 panelCenter) {
    UIScrollView* sv = FindScrollView();
    if (!target || !sv || !sv->panel()) return;
    Transform& panelTransform = sv->gameObject()->transform();
    Vec3 offset = panelTransform.InverseTransformPoint(target->position()) -
                  panelTransform.InverseTransformPoint(panelCenter);
    if (sv->movement == UIScrollView::Movement::Horizontal) offset.y = 0.f;
    if (sv->movement == UIScrollView::Movement::Vertical) offset.x = 0.f;
    offset.z = 0.f;
    sv->setCurrentMomentum({});
    SpringPanel* sp =
        SpringPanel::Begin(sv->gameObject(), panelTransform.localPosition() - offset, springStrength);
    sp->onFinished.push_back(UIEventDelegate(this, &UICenterOnChild::SpringFinished));
    centeredObject_.value = target->gameObject();
    if (onCenter) onCenter(target->gameObject());
}

void UICenterOnChild::SpringFinished() {
    UIEventDelegate::Execute(onFinished);
}

}  // namespace engine
