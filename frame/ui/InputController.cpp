/*
 * Runs a small state machine with the states None, Recording and Playing, which the buttons in
 * OnGUI switch. While recording, Update posts a move for each held direction, and the notification
 * comes back to RecordMove, which stores it with its offset. While playing, Update posts the
 * stored moves as their offsets fall due. Both ways of moving the character go through PostMove.
 */
#include "frame/ui/InputController.h"

#include <imgui.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Input.h"
#include "frame/NotificationCenter.h"

namespace hexfeast {

namespace {

using Dir = Character::moveDirection;
using engine::KeyCode;

struct MoveKeys {
    Dir dir;
    KeyCode letter, arrow;
};
// Checked in this order each frame; several can post in one frame.
constexpr MoveKeys kMoveKeys[] = {{Dir::Forward, KeyCode::W, KeyCode::Up},
                                  {Dir::Backward, KeyCode::S, KeyCode::Down},
                                  {Dir::Left, KeyCode::A, KeyCode::Left},
                                  {Dir::Right, KeyCode::D, KeyCode::Right}};

bool Pressed(KeyCode key) {
    return engine::Input::GetKey(key) || engine::Input::GetKeyDown(key);
}

// Equal within float rounding, so a move recorded at t plays at the frame whose offset is t.
bool Approximately(float a, float b) {
    // The absolute bound of 1e-5 rules up to values of about 10; above that the relative one takes
    // over, for example 1e-4 at 100 seconds.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

void ResetCharacter() {
    if (Character* c = Character::Instance()) c->Reset();
}

}  // namespace

void InputController::Start() {
    inputData.clear();
}

void InputController::OnEnable() {
    engine::ImmediateGui::AddPass({this, &InputController::OnGUI});
}

void InputController::OnDisable() {
    engine::ImmediateGui::RemovePass({this, &InputController::OnGUI});
    // Disabling in the middle of a recording must take the listener away as well, or moves would
    // still reach RecordMove. Unlike StopRecording, this leaves the character where it is.
    if (removeOnDisable)
        NotificationCenter::defaultCenter().RemoveObserver(Character::moveNotification, RecordListener());
    inputState = InputState::None;
}

void InputController::StartRecording() {
    inputState = InputState::Recording;
    NotificationCenter::defaultCenter().RegisterObserver(Character::moveNotification, RecordListener());
    removeOnDisable = true;
    inputData.clear();
    // Offsets count from here: a move at clock time 12.5 in a recording started at 10 is stored as
    // 2.5.
    startTime = engine::Time::time();
}

void InputController::StopRecording() {
    inputState = InputState::None;
    NotificationCenter::defaultCenter().RemoveObserver(Character::moveNotification, RecordListener());
    removeOnDisable = false;
    ResetCharacter();
}

void InputController::StartPlayback() {
    // With nothing recorded, Update would end the playback at once and reset the character.
    if (inputData.empty()) return;
    inputState = InputState::Playing;
    startPlayback = engine::Time::time();
    playbackIndex = 0;
}

void InputController::StopPlayback() {
    inputState = InputState::None;
    ResetCharacter();
}

void InputController::PostMove(Dir dir) {
    // The direction travels as an int32 under moveDirectionKey; RecordMove gets it back through
    // DirectionOf and skips a notification that yields none.
    auto data = engine::Table::Make({{Character::moveDirectionKey, static_cast<int32_t>(dir)}});
    NotificationCenter::defaultCenter().PostNotification(this, Character::moveNotification, std::move(data));
}

void InputController::RecordMove(const Notification& notification) {
    if (std::optional<Dir> dir = Character::DirectionOf(notification))
        inputData.push_back({engine::Time::time() - startTime, *dir});
}

void InputController::Update() {
    if (inputState == InputState::Recording) {
        for (const MoveKeys& keys : kMoveKeys)
            if (Pressed(keys.letter) || Pressed(keys.arrow)) PostMove(keys.dir);
        return;
    }
    if (inputState != InputState::Playing) return;
    const float t = engine::Time::time() - startPlayback;
    // Entries are in time order, so the first one not yet due ends the search. A slow frame
    // catches up: with moves at 0.50, 0.51 and 0.52 and t at 0.52, all three are posted in this
    // frame.
    while (playbackIndex < static_cast<int>(inputData.size())) {
        const InputData& entry = inputData[static_cast<size_t>(playbackIndex)];
        if (!(t > entry.time || Approximately(t, entry.time))) return;
        PostMove(entry.dir);
        ++playbackIndex;
    }
    // Reached once the last entry is posted, so the reset follows the last move within the same
    // frame.
    inputState = InputState::None;
    ResetCharacter();
}

void InputController::OnGUI() {
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_AlwaysAutoResize;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({16.f, 16.f});
    // Equal minimum and maximum widths fix the width, while the height may grow to 30 percent of
    // the screen.
    ImGui::SetNextWindowSizeConstraints({screen.x - 32.f, 0.f}, {screen.x - 32.f, screen.y * 0.3f});
    ImGui::Begin("##inputController", nullptr, kFlags);
    ImGui::TextWrapped(
        "In record mode, use WASD or the arrow keys to move. Once input data is recorded, you can playback "
        "the data.");
    // The state is read once here, so a click that changes it brings up the other buttons on the
    // next pass.
    switch (inputState) {
        case InputState::None:
            if (ImGui::Button("Start Recording")) StartRecording();
            if (!inputData.empty()) {
                ImGui::SameLine();
                if (ImGui::Button("Playback")) StartPlayback();
            }
            break;
        case InputState::Recording:
            if (ImGui::Button("Stop Recording")) StopRecording();
            break;
        case InputState::Playing:
            if (ImGui::Button("Stop Playback")) StopPlayback();
            break;
    }
    ImGui::End();
}

}  // namespace hexfeast
