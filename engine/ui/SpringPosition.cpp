/*
 * Eases an object toward a target by a share of the remaining distance per step, then snaps onto
 * it within 0.05 units, since the easing alone only creeps closer. Begin leaves worldSpace as it
 * was: a reused component keeps its earlier setting, and the target is read in that space.
 */
#include "engine/ui/SpringPosition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/SpringMath.h"

namespace engine {

SpringPosition* SpringPosition::Begin(SceneObject* object, Vec3 position, float strength) {
    if (!object) return nullptr;
    SpringPosition* sp = object->GetComponent<SpringPosition>();
    if (!sp) sp = object->AddComponent<SpringPosition>();
    sp->target = position;
    sp->strength = strength;
    sp->onFinished.clear();
    sp->setEnabled(true);
    return sp;
}

void SpringPosition::Update() {
    Advance(Time::unscaledDeltaTime());
}

void SpringPosition::Advance(float dt) {
    Transform& t = gameObject()->transform();
    // Must be read in the same space it is written back in below.
    const Vec3 before = worldSpace ? t.position() : t.localPosition();
    Vec3 after = Vec3::Lerp(before, target, SpringFactor(strength, dt));
    const bool arrived = Vec3::Distance(after, target) <= 0.05f;
    if (arrived) after = target;
    if (worldSpace)
        t.setPosition(after);
    else
        t.setLocalPosition(after);
    if (!arrived) return;
    setEnabled(false);
    UIEventDelegate::Execute(onFinished);
}

}  // namespace engine
