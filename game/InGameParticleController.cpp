/*
 * Turns mascot-help notifications into two particle flights, and fever notifications into a new
 * start speed for the ambient particles. Awake loads and pools the particle template before it
 * registers the observers, so OnMascotHelp has something to spawn from. A help picks a pair of
 * curves by the jewel's column, moves their target to the jewel and starts one flight on each. A
 * cancel finds the flights again as children of the particle parent.
 */
#include "game/InGameParticleController.h"

#include "engine/core/ObjectPool.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "game/JewelController.h"
#include "game/MagicPath.h"
#include "game/PoolUtil.h"

namespace hexfeast {

void InGameParticleController::Awake() {
    m_magicParticleTemplate = JewelController::LoadTemplate(kMagicParticlePath);
    engine::ObjectPool::CreatePool(m_magicParticleTemplate, kPoolSize);
    RegisterObservers(true);
}

void InGameParticleController::OnDestroy() {
    RegisterObservers(false);
}

void InGameParticleController::RegisterObservers(bool add) {
    using Handler = void (InGameParticleController::*)(const Notification&);
    static const std::pair<const char*, Handler> kObservers[] = {
        {JewelController::GAME_MASCOT_HELP_NOTIFICATION, &InGameParticleController::OnMascotHelp},
        {JewelController::CANCEL_MASCOT_HELP_NOTIFICATION, &InGameParticleController::OnCancelMascotHelp},
        {JewelController::FEVER_START_NOTIFICATION, &InGameParticleController::OnFeverStart},
        {JewelController::FEVER_END_NOTIFICATION, &InGameParticleController::OnFeverEnd},
    };
    ObserveTable(this, kObservers, add);
}

void InGameParticleController::OnMascotHelp(const Notification& n) {
    if (!n.data) return;
    auto grid = n.data->Get<std::shared_ptr<engine::Vec3>>("gridPos");
    auto world = n.data->Get<std::shared_ptr<engine::Vec3>>("worldPos");
    // An entry can be absent or hold a null pointer; either case ends the effect before anything
    // is spawned.
    if (!grid || !*grid || !world || !*world) return;
    // An entry stays null when nothing is spawned or the object has no MagicPath; the start loop
    // below skips it.
    MagicPath* flights[2] = {};
    for (MagicPath*& flight : flights)
        if (engine::SceneObject* o = PoolUtil::Spawn(m_magicParticleTemplate, m_particleParent.get()))
            flight = o->GetComponent<MagicPath>();
    const float column = (*grid)->x;
    CurvePair& curves = column < 2.f ? m_leftCurves : column < 5.f ? m_middleCurves : m_rightCurves;
    // Set before the flights start, so each gets a curve that already leads to the jewel. The
    // curve is changed in place and keeps this target until the next help that uses the same pair.
    for (auto& curve : curves)
        if (curve) curve->SetPoint(2, **world);
    for (size_t i = 0; i < 2; ++i)
        if (flights[i] && curves[i]) flights[i]->startCurve(curves[i]);
}

void InGameParticleController::OnCancelMascotHelp(const Notification&) {
    engine::SceneObject* parent = m_particleParent.get();
    if (!parent) return;
    for (engine::SceneObject* child : parent->children())
        if (auto* flight = child->GetComponent<MagicPath>()) flight->cancelCurve();
}

void InGameParticleController::OnFeverStart(const Notification&) {
    if (engine::ParticleSystem* ambient = m_ambientParticles.get()) ambient->startSpeed = kFeverSpeed;
}

void InGameParticleController::OnFeverEnd(const Notification&) {
    if (engine::ParticleSystem* ambient = m_ambientParticles.get()) ambient->startSpeed = kNormalSpeed;
}

}  // namespace hexfeast
