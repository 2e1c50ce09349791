/*
 * Writes a clock-driven vertical texture offset into the ScrollingPattern on the same object. The
 * fever notifications only flip m_inFever; Update does the moving and leaves the offset untouched
 * while neither flag is set.
 */
#include "game/UVController.h"

#include "engine/core/Time.h"
#include "frame/NotificationCenter.h"
#include "game/JewelController.h"

namespace hexfeast {

void UVController::Awake() {
    // Replaces any m_renderer assigned beforehand with the result of this lookup.
    m_renderer = GetComponent<ScrollingPattern>();
    m_uvOffset = {0.f, 0.f};
    auto& center = NotificationCenter::defaultCenter();
    center.RegisterObserver(JewelController::FEVER_START_NOTIFICATION,
                            notificationDelegate(this, &UVController::OnFeverStart));
    center.RegisterObserver(JewelController::FEVER_END_NOTIFICATION,
                            notificationDelegate(this, &UVController::OnFeverEnd));
}

void UVController::OnDestroy() {
    auto& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(JewelController::FEVER_START_NOTIFICATION,
                          notificationDelegate(this, &UVController::OnFeverStart));
    center.RemoveObserver(JewelController::FEVER_END_NOTIFICATION,
                          notificationDelegate(this, &UVController::OnFeverEnd));
}

void UVController::OnFeverStart(const Notification&) {
    m_inFever = true;
}

void UVController::OnFeverEnd(const Notification&) {
    m_inFever = false;
}

void UVController::Update() {
    if (!m_inFever && !m_alwaysScroll) return;
    // The offset comes from the absolute time, not from adding up steps, so a new fever starts
    // where the clock puts it, not where the last one stopped. Speed 0.5 and phase 0.25 at 3
    // seconds give 1.75, which the pattern shows as 0.75 of a tile.
    if (ScrollingPattern* renderer = m_renderer.get())
        renderer->material.mainTextureOffset = {m_uvOffset.x,
                                                engine::Time::time() * m_scrollSpeed + m_scrollPhase};
}

}  // namespace hexfeast
