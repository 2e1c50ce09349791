#pragma once
// The title screen, the one driver of the start-up road. It plays the logo fade, shows the app's
// version and the player id, and when the start button is pressed walks the chain in which each
// step waits for the notification of the one before: the language-pack check and download, the
// app verification (a forced update, or the content check and download), registration or login,
// and the wait for the login's completion, after which it hands over to the menu by clicking its
// own object (a screen switch set up with the scene answers that click).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "frame/Notification.h"

namespace hexfeast {

class BasePopup;

class UISplashScreen : public engine::Component {
  public:
    static constexpr const char* TitleMusic = "Sound/bgm/title";
    static constexpr const char* PrivacyPage = "/privacy/";
    static constexpr const char* DownloadPage = "/static/#/download";
    static constexpr float RegisterOrLoginDelay = 0.1f;
    static constexpr float StatusFadeSeconds = 0.1f;

    engine::Ref<engine::UISprite> coverSprite;
    engine::Ref<engine::UIWidget> logoTexture;
    engine::Ref<engine::UILabel> versionLabel;
    engine::Ref<engine::UILabel> playerIdLabel;
    engine::Ref<engine::UIWidget> idleWidgetA;
    engine::Ref<engine::UILabel> statusLabel;
    engine::Ref<engine::UIWidget> idleWidgetB;
    // Active while the chain works, so the title takes no touches.
    engine::Ref<engine::SceneObject> touchBlocker;
    // Shown under the status while a download runs.
    engine::Ref<engine::UIProgressBar> progressBar;

    bool isLoginComplete = false;
    bool isDownloadingContent = false;
    bool isDownloadingLanguage = false;
    std::string languageCode;

    UISplashScreen();

    // Buttons.
    void LoginToMainMenu();
    void ShowPrivatePolicy();
    void ShowLanguageSetting();

    void RegisterOrLogin();
    engine::Task PlaySplash();
    void ShowStatusLabel(const std::string& text);
    void HiddenStatusLabel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnLoginComplete(const Notification& n);
    void OnLoginFail(const Notification& n);
    void OnAppVerifyResponse(const Notification& n);
    void OnBundleDownloadComplete(const Notification& n);
    void OnBundleDownloadFail(const Notification& n);
    void OnRegisterResponse(const Notification& n);
    void OnLangBuildResponse(const Notification& n);
    void OnLangDownloadComplete(const Notification& n);
    void OnLangDownloadFail(const Notification& n);
    void OnRetryLang(const Notification& n);
    void OnRetryBundle(const Notification& n);
    void OnForceUpdateConfirmed(const Notification& n);

    void RequestAppVerify();
    void InvokeRegisterOrLogin();
    void OpenRetryRequestPopup(int64_t errorCode);
    // Waits for the answer of a download's retry popup: Yes calls the handler once; a popup
    // closed without it (declined) hides the status and the blocker.
    void AwaitRetry(BasePopup* popup, const char* notification,
                    void (UISplashScreen::*handler)(const Notification&));
    void DropPendingRetry();
    void ShowProgress(const char* prefix, int current, int total, float progress);
    void Observe(bool on);

    engine::Ref<BasePopup> retryPopup_;
    const char* retryNotification_ = nullptr;
    void (UISplashScreen::*retryHandler_)(const Notification&) = nullptr;
};

}  // namespace hexfeast
