#pragma once
// The record-and-playback scene's character: moved only by move notifications, a step of
// `moveSpeed` along one world axis, kept within ±`border` on x and z. Seen from above in the
// window, as a dot on its square of ground.
#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"
#include "frame/Notification.h"

namespace hexfeast {

class Character : public engine::Component {
  public:
    enum class moveDirection { Forward = 0, Backward = 1, Left = 2, Right = 3 };
    static constexpr const char* moveNotification = "MoveNotification";
    static constexpr const char* moveDirectionKey = "MoveDirection";

    float moveSpeed = 2.f;
    engine::Vec3 startingPosition;
    float border = 95.f;

    // The cached character, else the first found in the loaded scenes; null when there is none.
    static Character* Instance();
    // The move named by the notification's "MoveDirection" entry; absent (and an error logged)
    // when the entry is missing or not a direction.
    static std::optional<moveDirection> DirectionOf(const Notification& notification);

    void Reset();
    void HandleMove(const Notification& notification);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnGUI();
    notificationDelegate MoveListener() { return {this, &Character::HandleMove}; }
    static engine::Ref<Character> m_character;
};

}  // namespace hexfeast
