/*
 * Shows the fever energy as the y scale of this object's transform. Notifications open and close
 * the period in which Update polls the round engine, and Update compares each reading with
 * m_lastEnergy to act only on a change. Growth goes through a tween that calls SetHeight on its
 * way.
 */
#include "game/TubeController.h"

#include <cmath>
#include <limits>

#include "engine/tween/Tweener.h"
#include "frame/NotificationCenter.h"
#include "game/JewelController.h"

namespace hexfeast {

void TubeController::Awake() {
    m_fillTween.reset();
    SetHeight(0.f);
    m_active = false;
    RegisterObservers(true);
}

void TubeController::OnDestroy() {
    RegisterObservers(false);
}

// Adding and removing share one body so the two lists stay paired. Each call builds its delegates
// anew, so removal relies on their being matched by object and method.
void TubeController::RegisterObservers(bool add) {
    auto& center = NotificationCenter::defaultCenter();
    const notificationDelegate prepareEnd(this, &TubeController::OnPrepareEnd);
    const notificationDelegate timeUp(this, &TubeController::OnTimeUp);
    if (add) {
        center.RegisterObserver(JewelController::GAME_PREPARE_END_NOTIFICATION, prepareEnd);
        center.RegisterObserver(JewelController::GAME_TIMEUP_NOTIFICATION, timeUp);
    } else {
        center.RemoveObserver(JewelController::GAME_PREPARE_END_NOTIFICATION, prepareEnd);
        center.RemoveObserver(JewelController::GAME_TIMEUP_NOTIFICATION, timeUp);
    }
}

void TubeController::SetHeight(float energy) {
    gameObject()->transform().setLocalScale({1.f, energy, 1.f});
}

void TubeController::OnPrepareEnd(const Notification&) {
    // Sets the height directly, without a tween, so the tube starts the round at the current
    // energy. m_lastEnergy is left alone, so the next Update may still see a change.
    if (JewelController* engine = m_jewelController.get()) SetHeight(engine->getFeverEnergyPercent());
    m_active = true;
}

void TubeController::OnTimeUp(const Notification&) {
    m_active = false;
}

void TubeController::Update() {
    JewelController* engine = m_jewelController.get();
    if (!m_active || !engine) return;
    const float e = engine->getFeverEnergyPercent();
    // The tolerance is the smallest positive float, so in effect only an equal reading is skipped.
    if (std::fabs(m_lastEnergy - e) <= std::numeric_limits<float>::denorm_min()) return;
    if (e > m_lastEnergy)
        RiseToEnergy(e);
    else
        SetHeight(e);
    m_lastEnergy = e;
}

void TubeController::RiseToEnergy(float energy) {
    // Stops the earlier rise first, so that two tweens do not write the height together. The new
    // one reads its start from the transform and so goes on from the height on show.
    if (m_fillTween) m_fillTween->Kill(false);
    engine::Transform& t = gameObject()->transform();
    auto rise = engine::Tween::To<float>([&t] { return t.localScale().y; }, [this](float y) { SetHeight(y); },
                                         energy, kRiseTime);
    rise->SetTarget(gameObject());
    m_fillTween = rise;
}

}  // namespace hexfeast
