/*
 * Moves a character in answer to notifications from the default NotificationCenter and draws it
 * with Dear ImGui. Start remembers the starting position and registers HandleMove, which gets its
 * direction from DirectionOf and writes a clamped position; Reset returns to the remembered one.
 * OnGUI just reads the position, in a drawing pass added on enable and removed on disable. The
 * observer, in contrast, lasts from Start to OnDestroy, so a disabled character stays registered
 * for moves.
 */
#include "frame/ui/Character.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/ImmediateGui.h"
#include "frame/NotificationCenter.h"

namespace hexfeast {

engine::Ref<Character> Character::m_character;

Character* Character::Instance() {
    if (!m_character) m_character = engine::FindObjectOfType<Character>();
    return m_character.get();
}

std::optional<Character::moveDirection> Character::DirectionOf(const Notification& notification) {
    const engine::Value* entry = notification.data ? notification.data->Find(moveDirectionKey) : nullptr;
    const std::optional<int64_t> dir = entry ? entry->TryAs<int64_t>() : std::nullopt;
    // The range is checked before the cast, so the result is one of the four enumerators that the
    // switch in HandleMove covers. An entry that does not read as an integer is rejected in the
    // same way as a missing one.
    if (!dir || *dir < 0 || *dir > static_cast<int64_t>(moveDirection::Right)) {
        engine::Log::Error("Notification had no move data.");
        return std::nullopt;
    }
    return static_cast<moveDirection>(*dir);
}

void Character::Start() {
    // Taken from the placed object, overwriting a value set in the field earlier.
    startingPosition = transform().position();
    NotificationCenter::defaultCenter().RegisterObserver(moveNotification, MoveListener());
}

void Character::OnDestroy() {
    // MoveListener builds the delegate anew from the same object and method, so it names the
    // registration made in Start.
    NotificationCenter::defaultCenter().RemoveObserver(moveNotification, MoveListener());
    // Cleared only when it points here, so that another cached character is kept.
    if (m_character.get() == this) m_character = nullptr;
}

void Character::OnEnable() {
    engine::ImmediateGui::AddPass({this, &Character::OnGUI});
}

void Character::OnDisable() {
    engine::ImmediateGui::RemovePass({this, &Character::OnGUI});
}

void Character::Reset() {
    transform().setPosition(startingPosition);
}

void Character::HandleMove(const Notification& notification) {
    const std::optional<moveDirection> dir = DirectionOf(notification);
    if (!dir) return;
    engine::Vec3 p = transform().position();
    switch (*dir) {
        case moveDirection::Forward:
            // With the default step of 2 and border of 95, z = 94 becomes 95 rather than 96, and
            // further steps forward leave it there.
            p.z = std::min(p.z + moveSpeed, border);
            break;
        case moveDirection::Backward:
            p.z = std::max(p.z - moveSpeed, -border);
            break;
        case moveDirection::Left:
            p.x = std::max(p.x - moveSpeed, -border);
            break;
        case moveDirection::Right:
            p.x = std::min(p.x + moveSpeed, border);
            break;
    }
    transform().setPosition(p);
}

// The ground from above: forward (+z) is up the screen, right (+x) to the right.
void Character::OnGUI() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float side = std::min(screen.x, screen.y) * 0.8f;
    const ImVec2 centre{screen.x * 0.5f, screen.y * 0.6f};
    // Pixels per world unit, with half the square's side standing for the border. In a 1000 by 800
    // window the side is 640, so a border of 95 gives 320 / 95, about 3.4 pixels. The lower limit
    // of 1 prevents a division by zero when the border is 0.
    const float scale = side * 0.5f / std::max(border, 1.f);
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const ImVec2 min{centre.x - side * 0.5f, centre.y - side * 0.5f};
    const ImVec2 max{centre.x + side * 0.5f, centre.y + side * 0.5f};
    // Square corners: a rounded fill this large is drawn as a fan of long triangles, several times
    // slower in the software renderer than a plain quad.
    draw->AddRectFilled(min, max, IM_COL32(58, 76, 64, 255));
    draw->AddRect(min, max, IM_COL32(170, 210, 180, 255), 0.f, 0, 3.f);
    // z is subtracted because ImGui's y grows downwards.
    const ImVec2 start{centre.x + startingPosition.x * scale, centre.y - startingPosition.z * scale};
    draw->AddCircle(start, 10.f, IM_COL32(255, 255, 255, 140), 0, 2.f);
    const engine::Vec3 p = transform().position();
    const ImVec2 at{centre.x + p.x * scale, centre.y - p.z * scale};
    draw->AddCircleFilled(at, 18.f, IM_COL32(255, 170, 60, 255));
    draw->AddCircle(at, 18.f, IM_COL32(120, 60, 10, 255), 0, 3.f);
}

}  // namespace hexfeast
