/*
 * Shows the title and carries one tap on start through a chain of requests until the player is
 * logged in. LoginToMainMenu asks for the language build, then come the app check and register or
 * login, with a download in between where files are needed. Each link starts a request or
 * download, and the next begins in the handler of its notification, so the handlers are registered
 * in Awake. Two download flags tell Update whose progress to show. Declining a download retry or
 * failing to log in returns the title to idle.
 */
#include "frame/UISplashScreen.h"

#include <algorithm>
#include <utility>

#include "content/DLCManager.h"
#include "content/LangManager.h"
#include "content/LanguageSettingPopup.h"
#include "content/LocalizationSetter.h"
#include "content/RetryDLCPopup.h"
#include "content/RetryLangPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/storage/Config.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/SoundController.h"
#include "frame/Utilities.h"
#include "frame/ui/AlphaFade.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/TouchBlockerPopup.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/RetryRequestPopup.h"
#include "net/actAppVerify.h"
#include "net/actPlayerRegister.h"
#include "net/retLatestLangBuild.h"
#include "profile/ProfileManager.h"

namespace hexfeast {
namespace {

void DecorateAllPopups() {
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance()) setter->AddButtonEffectToAllPopup();
}

// Blocker popups that other components opened give way to what the title shows next.
void CloseBlockerPopup() {
    PopupManager* popups = PopupManager::Instance();
    // One that is already closing is left to finish.
    if (TouchBlockerPopup* blocker = popups->GetToppestPopup<TouchBlockerPopup>();
        blocker && !blocker->isClosing())
        blocker->Destroy();
}

void OpenWebPage(const std::string& path) {
    engine::Services::WebBrowser().OpenURL(engine::Config::Instance().GetString("hosts.web", "") + path);
}

void LoadDessertData() {
    if (ProfileManager* profile = ProfileManager::instance()) profile->LoadDessertData();
}

// English stands in when there is no localization setter.
std::string CurrentLanguageName() {
    const LocalizationSetter* setter = LocalizationSetter::instance();
    return GameLanguageName(setter ? setter->gameLanguage() : GameLanguage::en);
}

}  // namespace

UISplashScreen::UISplashScreen() {
    // Invoke names the method by this string, so it must match the one in InvokeRegisterOrLogin.
    DeclareMessage("RegisterOrLogin", &UISplashScreen::RegisterOrLogin);
}

void UISplashScreen::Awake() {
    engine::Engine::Get().targetFrameRate = 60;
    Observe(true);
}

void UISplashScreen::OnDestroy() {
    Observe(false);
    // A waiting retry and the forced-update observer are not in Observe's table, so each is taken
    // off separately.
    DropPendingRetry();
    NotificationCenter::defaultCenter().RemoveObserver(
        ConfirmPopup::CONFIRM_POPUP_NOTIFICATION,
        notificationDelegate(this, &UISplashScreen::OnForceUpdateConfirmed));
}

void UISplashScreen::Observe(bool on) {
    using S = UISplashScreen;
    // One table serves both directions, so a handler added here is also removed in OnDestroy.
    const std::pair<std::string, void (S::*)(const Notification&)> observers[] = {
        {NetworkController::NOTIFICATION_LOGIN_COMPLETE, &S::OnLoginComplete},
        {NetworkController::NOTIFICATION_LOGIN_FAIL, &S::OnLoginFail},
        {actAppVerifyRequest::getNotificationName(), &S::OnAppVerifyResponse},
        {DLCManager::NOTIFICATION_DLC_DOWNLOAD_COMPLETE, &S::OnBundleDownloadComplete},
        {DLCManager::NOTIFICATION_DLC_DOWNLOAD_FAIL, &S::OnBundleDownloadFail},
        {actPlayerRegisterRequest::getNotificationName(), &S::OnRegisterResponse},
        {retLatestLangBuildRequest::getNotificationName(), &S::OnLangBuildResponse},
        {LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE, &S::OnLangDownloadComplete},
        {LangManager::NOTIFICATION_LANG_DOWNLOAD_FAIL, &S::OnLangDownloadFail},
    };
    ObserveTable(this, observers, on);
}

// While the title shows, a language change fades only the title's logo.
void UISplashScreen::OnEnable() {
    if (LocalizationSetter* setter = LocalizationSetter::instance()) setter->setIsLogined(false);
}

void UISplashScreen::OnDisable() {
    if (LocalizationSetter* setter = LocalizationSetter::instance()) setter->setIsLogined(true);
}

void UISplashScreen::Start() {
    StartCoroutine(PlaySplash(), "PlaySplash");
    if (versionLabel) versionLabel->setText("v" + engine::Device::AppVersion());
    if (SoundController* sound = SoundController::Instance()) sound->playBgm(TitleMusic, 0.f);
    const ProfileManager* profile = ProfileManager::instance();
    // -1 stands for no player id and leaves the label blank.
    const int64_t playerId = profile ? profile->getPlayerID() : -1;
    if (playerIdLabel) playerIdLabel->setText(playerId == -1 ? "" : "ID: " + std::to_string(playerId));
}

engine::Task UISplashScreen::PlaySplash() {
    if (logoTexture) logoTexture->setAlpha(0.f);
    if (coverSprite) coverSprite->setAlpha(1.f);
    // The logo takes 2 seconds to appear and 1 to go, then the cover fades for 1 more, so the
    // title is clear after about 4 seconds.
    AlphaFade(logoTexture.get(), 1.f, 2.f);
    co_await engine::WaitForSeconds(2.f);
    AlphaFade(logoTexture.get(), 0.f, 1.f);
    co_await engine::WaitForSeconds(1.f);
    // The cover may be gone after the waits; the callback below holds a Ref and checks it for the
    // same reason.
    if (!coverSprite) co_return;
    engine::Ref<engine::SceneObject> cover(coverSprite->gameObject());
    AlphaFade(coverSprite.get(), 0.f, 1.f)->OnComplete([cover] {
        if (cover) engine::DestroyImmediate(cover.get());
    });
}

// The status: the idle widgets give way to the text, and the blocker keeps touches off the title.

void UISplashScreen::ShowStatusLabel(const std::string& text) {
    AlphaFade(idleWidgetA.get(), 0.f, StatusFadeSeconds);
    AlphaFade(statusLabel.get(), 1.f, StatusFadeSeconds);
    AlphaFade(idleWidgetB.get(), 0.f, StatusFadeSeconds);
    if (statusLabel) statusLabel->setText(text);
    if (touchBlocker) touchBlocker->SetActive(true);
}

void UISplashScreen::HiddenStatusLabel() {
    AlphaFade(idleWidgetA.get(), 1.f, StatusFadeSeconds);
    AlphaFade(statusLabel.get(), 0.f, StatusFadeSeconds);
    AlphaFade(idleWidgetB.get(), 1.f, StatusFadeSeconds);
    if (touchBlocker) touchBlocker->SetActive(false);
    if (progressBar) progressBar->gameObject()->SetActive(false);
}

void UISplashScreen::Update() {
    // The handler of a Yes clears retryNotification_, so a popup that is closing or gone while the
    // name is still set was declined.
    if (retryNotification_ && (!retryPopup_ || retryPopup_->isClosing())) {
        // The retry popup went without its Yes: the player declined, and the title waits for a start.
        DropPendingRetry();
        HiddenStatusLabel();
    }
    if (isDownloadingContent) {
        if (const DLCManager* dlc = DLCManager::Instance())
            ShowProgress("Downloading...", dlc->getCurrentDownloadCount(), dlc->getTotalDownloadCount(),
                         dlc->getDownloadProgress());
    } else if (isDownloadingLanguage) {
        if (const LangManager* lang = LangManager::Instance())
            ShowProgress("Language pack...", lang->getCurrentDownloadCount(), lang->getTotalDownloadCount(),
                         lang->getDownloadProgress());
    }
}

void UISplashScreen::ShowProgress(const char* prefix, int current, int total, float progress) {
    const int percent = static_cast<int>(progress * 100.f);
    ShowStatusLabel(prefix + std::to_string(current) + "/" + std::to_string(total) + " " +
                    std::to_string(percent) + "%");
    if (!progressBar) return;
    progressBar->gameObject()->SetActive(true);
    // The whole walk: the bundles done and the share of the one in transfer.
    const float done =
        total > 0 ? (static_cast<float>(current - 1) + progress) / static_cast<float>(total) : 0.f;
    // With bundle 2 of 4 half done, the text says 2/4 50% while the bar stands at (2 - 1 + 0.5) /
    // 4 = 0.375. A count of 0 with no progress would give a negative share, which the clamp turns
    // into 0.
    progressBar->setValue(std::clamp(done, 0.f, 1.f));
}

// Buttons.

void UISplashScreen::LoginToMainMenu() {
    // Once logged in, a later tap skips the chain and sends the same click as OnLoginComplete.
    if (isLoginComplete) {
        LoadDessertData();
        Utilities::sendOnClickToTarget(gameObject());
        return;
    }
    // Kept until the reply comes, so the announcement is accepted for the language that was asked
    // for, even if the setting has changed since.
    languageCode = CurrentLanguageName();
    if (touchBlocker) touchBlocker->SetActive(true);
    const LangManager* lang = LangManager::Instance();
    // A saved version of 0, also used when there is no manager, goes out as "init"; version 12
    // goes out as "12".
    const int64_t saved = lang ? lang->getSavedLatestBundleVersion(languageCode) : 0;
    if (NetworkController* session = NetworkController::Instance())
        session->RetLangBuild(saved == 0 ? "init" : std::to_string(saved), languageCode);
    ShowStatusLabel("Loading...");
}

void UISplashScreen::ShowPrivatePolicy() {
    OpenWebPage(PrivacyPage);
}

void UISplashScreen::ShowLanguageSetting() {
    PopupManager::Instance()->Add<LanguageSettingPopup>();
    DecorateAllPopups();
}

void UISplashScreen::OpenRetryRequestPopup(int64_t errorCode) {
    CloseBlockerPopup();
    if (RetryRequestPopup* popup = PopupManager::Instance()->Add<RetryRequestPopup>())
        popup->SetLocalize(std::to_string(errorCode));
    DecorateAllPopups();
}

// The chain.

void UISplashScreen::OnLangBuildResponse(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<retLatestLangBuildResponse>(n);
    // A notification that carries no reply of this type is ignored.
    if (!reply) return;
    if (reply->hasException()) {
        OpenRetryRequestPopup(reply->getException()->errorCode);
        return;
    }
    LangManager* lang = LangManager::Instance();
    const BundleDownloader::Paths links = reply->assetLink.value_or(BundleDownloader::Paths{});
    // With no links and nothing left to fetch, the chain goes straight on. Files still due from
    // before keep the download step even when the links are empty.
    if (!lang || (links.empty() && !lang->isNeedDownloadAsset())) {
        RequestAppVerify();
        return;
    }
    lang->acceptAnnouncement(reply->assetHost, reply->latest_lang_build, links, languageCode);
    // Asked again, because the announcement just accepted may need no download.
    if (!lang->isNeedDownloadAsset()) {
        RequestAppVerify();
        return;
    }
    // Set before the start, so that a completion posted during startDownload would still clear it.
    isDownloadingLanguage = true;
    lang->startDownload();
}

void UISplashScreen::OnLangDownloadComplete(const Notification&) {
    isDownloadingLanguage = false;
    RequestAppVerify();
}

void UISplashScreen::OnLangDownloadFail(const Notification&) {
    CloseBlockerPopup();
    // Cleared so that Update stops writing progress while the retry popup is open.
    isDownloadingLanguage = false;
    AwaitRetry(PopupManager::Instance()->Add<RetryLangPopup>(), RetryLangPopup::NOTIFICATION_RETRY_LANG_POPUP,
               &UISplashScreen::OnRetryLang);
}

void UISplashScreen::OnRetryLang(const Notification&) {
    // The observer was registered for one call, so forgetting the popup and the name is enough. It
    // also keeps Update from taking the Yes for a refusal.
    retryPopup_.reset();
    retryNotification_ = nullptr;
    LangManager* lang = LangManager::Instance();
    if (!lang || !lang->isNeedDownloadAsset()) return;
    isDownloadingLanguage = true;
    lang->startDownload();
}

void UISplashScreen::RequestAppVerify() {
    const DLCManager* dlc = DLCManager::Instance();
    // Here a missing version is sent as "0", unlike the "init" of the language request.
    const int64_t saved = dlc ? dlc->getSavedLatestBundleVersion() : 0;
    if (NetworkController* session = NetworkController::Instance())
        session->ActAppVerify(engine::Device::AppVersion(), std::to_string(saved));
}

void UISplashScreen::OnAppVerifyResponse(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actAppVerifyResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        OpenRetryRequestPopup(reply->getException()->errorCode);
        return;
    }
    // A forced update ends the chain: no content is fetched and no login follows. The title's
    // blocker is lifted, and the popup's confirmation opens the download page.
    if (reply->isForceUpdate) {
        CloseBlockerPopup();
        if (touchBlocker) touchBlocker->SetActive(false);
        if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>())
            popup->SetLocalize("OnAppVerifyResponseForceUpdate");
        auto& center = NotificationCenter::defaultCenter();
        const notificationDelegate confirmed(this, &UISplashScreen::OnForceUpdateConfirmed);
        // Removed first, so that a second forced-update reply does not leave two observers that
        // each open the page.
        center.RemoveObserver(ConfirmPopup::CONFIRM_POPUP_NOTIFICATION, confirmed);
        center.RegisterObserverOnce(ConfirmPopup::CONFIRM_POPUP_NOTIFICATION, confirmed);
        DecorateAllPopups();
        return;
    }
    DLCManager* dlc = DLCManager::Instance();
    // Accepted before isNeedDownloadAsset is asked, so the answer takes the announced build and
    // links into account. Without a manager the chain goes on to the login.
    if (dlc)
        dlc->acceptAnnouncement(reply->assetHost, reply->lastestAppBuild,
                                reply->assetLink.value_or(BundleDownloader::Paths{}));
    if (dlc && dlc->isNeedDownloadAsset()) {
        isDownloadingContent = true;
        dlc->startDownload();
        return;
    }
    InvokeRegisterOrLogin();
}

void UISplashScreen::OnForceUpdateConfirmed(const Notification&) {
    OpenWebPage(DownloadPage);
}

void UISplashScreen::OnBundleDownloadComplete(const Notification&) {
    isDownloadingContent = false;
    InvokeRegisterOrLogin();
}

void UISplashScreen::OnBundleDownloadFail(const Notification&) {
    CloseBlockerPopup();
    isDownloadingContent = false;
    AwaitRetry(PopupManager::Instance()->Add<RetryDLCPopup>(), RetryDLCPopup::NOTIFICATION_RETRY_DLC_POPUP,
               &UISplashScreen::OnRetryBundle);
}

void UISplashScreen::OnRetryBundle(const Notification&) {
    retryPopup_.reset();
    retryNotification_ = nullptr;
    DLCManager* dlc = DLCManager::Instance();
    if (!dlc || !dlc->isNeedDownloadAsset()) return;
    isDownloadingContent = true;
    dlc->startDownload();
}

void UISplashScreen::AwaitRetry(BasePopup* popup, const char* notification,
                                void (UISplashScreen::*handler)(const Notification&)) {
    // Ends an earlier wait first, so at most one retry is pending. If popup is null, the next
    // Update takes it for a refusal and returns the title to idle.
    DropPendingRetry();
    retryPopup_ = popup;
    retryNotification_ = notification;
    retryHandler_ = handler;
    NotificationCenter::defaultCenter().RegisterObserverOnce(notification,
                                                             notificationDelegate(this, handler));
    DecorateAllPopups();
}

void UISplashScreen::DropPendingRetry() {
    // Removal needs the handler that was registered, which is why retryHandler_ is kept beside the
    // name.
    if (retryNotification_)
        NotificationCenter::defaultCenter().RemoveObserver(retryNotification_,
                                                           notificationDelegate(this, retryHandler_));
    retryPopup_.reset();
    retryNotification_ = nullptr;
}

void UISplashScreen::InvokeRegisterOrLogin() {
    // A call that is already waiting is not doubled, so two triggers close together lead to one
    // login.
    if (!IsInvoking("RegisterOrLogin")) Invoke("RegisterOrLogin", RegisterOrLoginDelay);
}

void UISplashScreen::RegisterOrLogin() {
    NetworkController* session = NetworkController::Instance();
    const ProfileManager* profile = ProfileManager::instance();
    if (!session) return;
    // Without a stored refresh id the player is registered first; with one, the login goes out
    // directly.
    if (!profile || profile->getRefresh_id().empty()) {
        ShowStatusLabel("Registering...");
        session->Register();
        return;
    }
    ShowStatusLabel("Login...");
    session->Login(CurrentLanguageName());
}

void UISplashScreen::OnRegisterResponse(const Notification& n) {
    auto reply = NetworkManager::ReplyOf(n);
    // Only an exception brings back the idle title. Otherwise just the text changes, and the chain
    // goes on when OnLoginComplete or OnLoginFail is called.
    if (reply && reply->hasException())
        HiddenStatusLabel();
    else
        ShowStatusLabel("Login...");
}

void UISplashScreen::OnLoginFail(const Notification&) {
    // Lifts the blocker as well, so the player can tap start and run the chain again.
    HiddenStatusLabel();
}

void UISplashScreen::OnLoginComplete(const Notification&) {
    isLoginComplete = true;
    CloseBlockerPopup();
    // Loaded before the click goes out, in the same order as in LoginToMainMenu.
    LoadDessertData();
    Utilities::sendOnClickToTarget(gameObject());
}

}  // namespace hexfeast
