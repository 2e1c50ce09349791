#pragma once
// Turns WASD and the arrow keys into move notifications, records them with their times on the
// game clock, and plays a recording back by posting the same moves at the same offsets. Because
// it records the very notifications that move the character, a playback walks the character
// through the same steps at the same times. Its buttons (drawn with the immediate-mode
// interface) call the public functions below.
#include <vector>

#include "engine/core/Component.h"
#include "frame/Notification.h"
#include "frame/ui/Character.h"

namespace hexfeast {

class InputController : public engine::Component {
  public:
    enum class InputState { Recording = 0, Playing = 1, None = 2 };
    struct InputData {
        float time = 0.f;  // seconds since the recording started
        Character::moveDirection dir = Character::moveDirection::Forward;
    };

    InputState inputState = InputState::None;
    float startTime = 0.f;
    float startPlayback = 0.f;
    int playbackIndex = 0;
    std::vector<InputData> inputData;
    bool removeOnDisable = false;

    // "Start Recording", "Stop Recording" (the character goes back to its start), "Playback"
    // (only with something recorded) and "Stop Playback" (back to the start as well).
    void StartRecording();
    void StopRecording();
    void StartPlayback();
    void StopPlayback();

    void RecordMove(const Notification& notification);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PostMove(Character::moveDirection dir);
    void OnGUI();
    notificationDelegate RecordListener() { return {this, &InputController::RecordMove}; }
};

}  // namespace hexfeast
