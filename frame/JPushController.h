#pragma once
// Links the game to the phone's push service: starts it, and keeps the device's tags in step with
// the player (once after the first profile reply of the run, and whenever the settings switch push
// on or off). One lives for the whole run: a later scene's copy gives way to the first.
#include <string>

#include "engine/core/Component.h"
#include "frame/Notification.h"

namespace hexfeast {

class JPushController : public engine::Component {
  public:
    void setTag(const std::string& tags);
    void SetTagByNotification(const Notification& n);
    void OnRetPlayerProfileResponse(const Notification& n);
    std::string getRegistrationId() const;
    // Called by the service through the object's name; the game does nothing with its messages.
    void recvMessage(const std::string& /*json*/) {}
    void recvNotification(const std::string& /*json*/) {}
    void openNotification(const std::string& /*json*/) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Tells the push service that the application quits.
    void OnApplicationQuit() override;

  private:
    bool observing_ = false;
};

}  // namespace hexfeast
