/*
 * Finds the toast's board and label, parks the tween's transform just beyond the chosen screen
 * edge and closes the toast on time or on a click. Awake must resolve the board first, since both
 * the click trigger and the off-screen position depend on it. After that, Update passes
 * m_autoCloseTime to the timer step each frame, and SetContent may change text and time.
 */
#include "frame/ui/NotificationPopup.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIRoot.h"
#include "frame/ui/AutoCloseTimer.h"

namespace hexfeast {

void NotificationPopup::Awake() {
    BasePopup::Awake();
    if (!m_boardSprite)
        if (engine::SceneObject* board = gameObject()->Find("Board"))
            m_boardSprite = board->GetComponent<engine::UISprite>();
    engine::UISprite* board = m_boardSprite.get();
    // The click handler is added together with the trigger, so a board that already carries one
    // does not get OnClickBoard from here.
    if (board && !board->GetComponent<engine::UIEventTrigger>()) {
        auto* trigger = board->gameObject()->AddComponent<engine::UIEventTrigger>();
        engine::UIEventDelegate::Add(trigger->onClick,
                                     engine::UIEventDelegate(this, &NotificationPopup::OnClickBoard));
    }
    if (!m_content && board)
        if (engine::SceneObject* content = board->gameObject()->Find("Content"))
            m_content = content->GetComponent<engine::UILabel>();
    if (TweenComponents* preset = m_tweenComponents.get()) {
        preset->isDefaultPositionRelative = true;
        PlaceOutsideScreen();
    }
}

// Does nothing without both a tween preset and a board.
void NotificationPopup::PlaceOutsideScreen() {
    TweenComponents* preset = m_tweenComponents.get();
    engine::UISprite* board = m_boardSprite.get();
    if (!preset || !board) return;
    const engine::UIRoot* root = board->root();
    if (!root) root = engine::FindObjectOfType<engine::UIRoot>();
    const engine::Vec2 screen = engine::UIRoot::screenSize();
    const float activeHeight = root ? static_cast<float>(root->activeHeight()) : screen.y;
    // Converts screen pixels to interface units. Example: a 1000 x 2000 screen with active height
    // 1000 gives 0.5, so the half sizes are 250 and 500.
    const float factor = activeHeight / screen.y;
    const float halfWidth = std::ceil(factor * screen.x) * 0.5f;
    const float halfHeight = std::ceil(factor * screen.y) * 0.5f;
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = board->localCorners();
    engine::Transform& t = preset->transform();
    switch (m_side) {
        case Side::Top:
            // The board's far edge is added so that it clears the screen entirely: with half
            // height 500 and a centred board 200 high, corner 0 has y -100 and the result is 600.
            t.setLocalPosition({0.f, halfHeight + std::abs(corners[0].y), 0.f});
            break;
        case Side::Bottom:
            t.setLocalPosition({0.f, -(halfHeight + std::abs(corners[1].y)), 0.f});
            break;
        case Side::Left:
            t.setLocalPosition({-(halfWidth + std::abs(corners[2].x)), 0.f, 0.f});
            break;
        case Side::Right:
            t.setLocalPosition({halfWidth + std::abs(corners[0].x), 0.f, 0.f});
            break;
    }
    // Copied last, because it must hold the position chosen above.
    preset->defaultPosition = t.localPosition();
}

void NotificationPopup::Update() {
    BasePopup::Update();
    StepAutoClose(m_autoCloseTime, *this);
}

void NotificationPopup::SetContent(const std::string& text) {
    if (engine::UILabel* label = m_content.get()) label->setText(text);
}

void NotificationPopup::SetContent(const std::string& text, float seconds) {
    SetContent(text);
    // Set even when there is no label to take the text.
    m_autoCloseTime = seconds;
}

void NotificationPopup::OnClickBoard() {
    if (!m_closeOnClick) return;
    // Stops the countdown, as the click is already closing the popup.
    m_autoCloseTime = 0.f;
    Destroy();
}

}  // namespace hexfeast
