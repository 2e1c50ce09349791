/*
 * Moves a panel a share of the remaining way on each step, through the scroll view when there is
 * one and by setting the transform directly otherwise. Begin reuses the object's spring and clears
 * its callbacks, so callers add theirs after Begin.
 */
#include "engine/ui/SpringPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/SpringMath.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

SpringPanel* SpringPanel::current = nullptr;

SpringPanel* SpringPanel::Begin(SceneObject* object, Vec3 position, float strength) {
    if (!object) return nullptr;
    SpringPanel* sp = object->GetComponent<SpringPanel>();
    if (!sp) sp = object->AddComponent<SpringPanel>();
    sp->target = position;
    sp->strength = strength;
    sp->onFinished.clear();
    sp->setEnabled(true);
    return sp;
}

void SpringPanel::Update() {
    Advance(Time::unscaledDeltaTime());
}

void SpringPanel::Advance(float dt) {
    Transform& t = gameObject()->transform();
    const Vec3 before = t.localPosition();
    // At strength 10 and a 0.016 s step the factor is 1 - 0.99^16, about 0.15.
    Vec3 after = Vec3::Lerp(before, target, SpringFactor(strength, dt));
    bool arrived = false;
    if (Vec3::Distance(after, target) <= 0.5f) {
        after = target;
        arrived = true;
    }
    if (auto* sv = GetComponent<UIScrollView>())
        sv->MoveRelative(after - before);
    else
        t.setLocalPosition(after);
    if (!arrived) return;
    // Disabled before the callbacks run, so one that enables the spring again is not overruled.
    setEnabled(false);
    SpringPanel* before2 = current;
    current = this;
    UIEventDelegate::Execute(onFinished);
    current = before2;
}

}  // namespace engine
