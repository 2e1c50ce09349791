/*
 * Shows the remaining time as a number, a needle angle and a ring fill. The prepare notification
 * sets the full time and the ranges, Update feeds in the time while the game is playing, and
 * time-up forces zero. All three go through SetTime, which turns the time into one share for
 * needle and fill.
 */
#include "game/CircleSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "game/JewelController.h"

namespace hexfeast {

void CircleSlider::Awake() {
    Observe(true);
}

void CircleSlider::OnDestroy() {
    Observe(false);
}

void CircleSlider::Observe(bool on) {
    using Handler = void (CircleSlider::*)(const Notification&);
    static const std::pair<const char*, Handler> kObservers[] = {
        {JewelController::GAME_PREPARE_NOTIFICATION, &CircleSlider::OnGamePrepare},
        {JewelController::GAME_TIMEUP_NOTIFICATION, &CircleSlider::OnTimeUp},
    };
    ObserveTable(this, kObservers, on);
}

void CircleSlider::OnTimeUp(const Notification&) {
    SetTime(0.f, true);
}

void CircleSlider::OnGamePrepare(const Notification& n) {
    if (JewelController* engine = m_jewelController.get()) m_maxTime = engine->getMaxGameTime();
    // The ranges must be ready before SetTime, which scales by them.
    m_fillRange = m_fillAtFull - m_fillAtZero;
    m_angleRange = m_angleAtFull - m_angleAtZero;
    const std::optional<float> time = n.data ? n.data->Get<float>("gametime") : std::nullopt;
    SetTime(time ? *time : m_maxTime, true);
}

void CircleSlider::Update() {
    JewelController* engine = m_jewelController.get();
    if (engine && engine->getGameState() == GameState::Playing) SetTime(engine->getRemainTime(), false);
}

void CircleSlider::SetTime(float t, bool force) {
    // Unforced calls wait for a whole second of change: after 30, 29.4 is skipped and 28.9 is
    // shown as 29. Zero or less passes regardless, so the end is not held back.
    if (!force && t > std::numeric_limits<float>::denorm_min() && std::fabs(m_shownTime - t) < 1.f) return;
    m_shownTime = t < 0.f ? 0.f : t;
    if (engine::UILabel* label = m_timeLabel.get())
        label->setText(std::to_string(static_cast<int>(std::ceil(m_shownTime))));
    const float span = m_maxTime - m_timeOffset;
    // Three decimals, rounded as a number; a full time of zero or less reads as an empty ring.
    float share = span > 0.f ? std::round(m_shownTime / span * 1000.f) / 1000.f : 0.f;
    if (engine::UIWidget* needle = m_needleSprite.get())
        needle->gameObject()->transform().setLocalRotationZ(share * m_angleRange + m_angleAtZero);
    // The share can exceed 1: 60 seconds over a span of 50 gives 1.2, so the fill is clamped.
    if (engine::UISprite* fill = m_fillSprite.get())
        fill->setFillAmount(std::clamp(m_fillAtZero + share * m_fillRange, 0.f, 1.f));
}

}  // namespace hexfeast
