#pragma once
// A developer scene that exercises the transport by hand: logs in with the refresh id in its
// label (the stored one by default), shows the outcome with the token masked, and offers two more
// development checks. No screen of the game leads here; it opens with --scene TestSendRequest.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "frame/Notification.h"

namespace hexfeast {

class TestSendRequest : public engine::Component {
  public:
    static constexpr const char* kSceneName = "TestSendRequest";

    // The most recently created screen.
    static TestSendRequest* instance();

    engine::Ref<engine::UILabel> refreshIdLabel;
    std::string defaultRefreshId;
    engine::Ref<engine::UILabel> resultLabel;
    engine::Ref<engine::UIButton> actionButton;
    // The token of the last login reply; none when it carried a failure.
    std::optional<std::string> accessToken;

    // A token as the screen shows it: its length, never its characters.
    static std::string Masked(const std::optional<std::string>& token);

    void SendLogin();
    void OnLoginSuccessful(const Notification& n);
    void OnRegisterSuccessful(const Notification& n);
    // Reads a store receipt the way the payment verification does, and sends nothing.
    void SendReceiptVerifyRequest(const nlohmann::json& receipt);
    void SendCustomRequest();

    void Awake() override;
    void OnDestroy() override;

    static void RegisterScene();
};

}  // namespace hexfeast
