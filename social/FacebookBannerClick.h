#pragma once
// The social login button: one login at a time. A login that ends without the player logged in
// (cancelled or failed) frees the button again and says so in a toast; after a login the button
// stays inert, and the panel that shows it turns to its content through the social session.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "frame/Notification.h"

namespace hexfeast {

class FacebookBannerClick : public engine::Component {
  public:
    // The button "LoginButton" under the parent, its click wired to OnClick.
    static engine::SceneObject* AddButton(engine::SceneObject* parent, float x, float y);

    bool loginBusy = false;

    void OnClick();

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnLoginCancel(const Notification&);
    void Observe(bool on);
};

}  // namespace hexfeast
