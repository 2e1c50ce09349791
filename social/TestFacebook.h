#pragma once
// A developer scene that runs the social-network wrapper's chain by itself: initialise, log in,
// own profile, own picture; and buttons for the picture again, the app-score list, the
// invitable friends and the app-request dialog. Each step is written to the log and to the
// screen's own list. No screen of the game leads here; it opens with --scene TestFacebook.
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"
#include "frame/Notification.h"
#include "social/FacebookManager.h"

namespace hexfeast {

class TestFacebook : public engine::Component {
  public:
    static constexpr const char* kSceneName = "TestFacebook";
    static constexpr std::size_t MaxLines = 12;

    static void RegisterScene();

    engine::Ref<FacebookManager> facebookManager;
    FacebookUserPtr profile;
    engine::Ref<engine::UILabel> logLabel;
    std::deque<std::string> lines;

    void loadPicAgain();
    void loadLeaderBoard();
    void loadInvitableFriend();
    void doNativeShare();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnInitSuccess(const Notification&);
    void OnLoginSuccess(const Notification&);
    void OnPlayerProfileLoad(const Notification& n);
    void OnFetchPicSuccess(const Notification&);
    void Observe(bool on);
    void Write(const std::string& line);
};

}  // namespace hexfeast
