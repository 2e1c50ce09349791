/*
 * Moves the object along a shared curve with a tween whose value runs from 0 to 1. Each step
 * places and turns the object; the tween's kill callback then stops the particles and schedules
 * the return to the pool. Because the release hangs on that callback, cancelCurve needs only to
 * kill the tween.
 */
#include "game/MagicPath.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "game/PoolUtil.h"

namespace hexfeast {

void MagicPath::Awake() {
    m_particles = GetComponent<engine::ParticleSystem>();
}

void MagicPath::startCurve(std::shared_ptr<const engine::BezierCurve> curve) {
    m_curve = std::move(curve);
    // Held by shared pointer because both lambdas use the value after this function has returned.
    auto progress = std::make_shared<float>(0.f);
    auto flight = engine::Tween::To<float>([progress] { return *progress; },
                                           [this, progress](float t) {
                                               *progress = t;
                                               OnFlightStep(t);
                                           },
                                           1.f, kFlightTime);
    flight->SetEase(engine::Ease::OutQuint).SetTarget(gameObject());
    flight->OnKill(engine::Callback<>(this, &MagicPath::OnFlightKilled));
    m_flightTween = flight;
}

void MagicPath::OnFlightStep(float t) {
    if (!m_curve) return;
    engine::Transform& self = transform();
    // Read before the move, since the direction is the difference between the old and new
    // positions.
    const engine::Vec3 before = self.position();
    engine::Vec3 now = m_curve->PointAt(t);
    now.z = 0.f;
    self.setPosition(now);
    // The particle looks back along the way it came.
    const engine::Vec3 back = before - now;
    // A step from (0, 0) to (10, 0) gives back = (-10, 0) and an angle of 180 degrees. A step
    // without movement has no direction, so the last angle stays.
    if (back.x != 0.f || back.y != 0.f) self.setRotationZ(std::atan2(back.y, back.x) * 57.29578f);
}

void MagicPath::OnFlightKilled() {
    m_flightTween.reset();
    if (engine::ParticleSystem* particles = m_particles.get()) particles->Stop();
    auto release = engine::Sequence::Create();
    release->SetTarget(gameObject());
    release->AppendInterval(kReleaseDelay).AppendCallback(engine::Callback<>(this, &MagicPath::Release));
}

void MagicPath::cancelCurve() {
    // The local copy keeps the tween alive while OnFlightKilled clears the member during the kill.
    if (engine::TweenPtr flight = m_flightTween) flight->Kill(false);
}

void MagicPath::Release() {
    PoolUtil::Despawn(gameObject());
}

}  // namespace hexfeast
