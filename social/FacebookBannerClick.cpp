/*
 * Builds the login button and guards it with one flag. A click raises loginBusy and hands over to
 * FacebookManager; its cancel notification, which stands for a failure too, lowers the flag and
 * shows a toast.
 */
#include "social/FacebookBannerClick.h"

#include <utility>

#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ObserveTable.h"
#include "frame/ui/NotificationPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "social/FacebookManager.h"

namespace hexfeast {

using PT = PopupTemplates;

engine::SceneObject* FacebookBannerClick::AddButton(engine::SceneObject* parent, float x, float y) {
    engine::SceneObject* button = PT::AddButton(parent, "LoginButton", x, y, "Log in with friends");
    button->GetComponent<engine::UISprite>()->SetDimensions(420, 110);
    button->Find("Label")->GetComponent<engine::UILabel>()->SetDimensions(390, 80);
    PT::Localize(button, "Label", "txt_social_login");
    auto* click = button->AddComponent<FacebookBannerClick>();
    PT::WireClick(button, engine::Callback<>(click, &FacebookBannerClick::OnClick));
    return button;
}

void FacebookBannerClick::Awake() {
    Observe(true);
}

void FacebookBannerClick::OnDestroy() {
    Observe(false);
}

void FacebookBannerClick::Observe(bool on) {
    // A login that succeeds leaves the button inert: only its cancel is heard.
    const std::pair<const char*, void (FacebookBannerClick::*)(const Notification&)> observers[] = {
        {FacebookManager::FB_LOGIN_CANCEL_NOTIFICATION, &FacebookBannerClick::OnLoginCancel},
    };
    // One table serves both directions, so whatever Awake registers OnDestroy takes off again.
    ObserveTable(this, observers, on);
}

void FacebookBannerClick::OnClick() {
    if (loginBusy) return;
    FacebookManager* manager = FacebookManager::Instance();
    // Leaves before the flag is raised, so a later click can try again.
    if (!manager) return;
    // Raised before the call: a cancel posted from within LoginFB would otherwise be ignored by
    // OnLoginCancel, and the flag set afterwards would keep the button blocked.
    loginBusy = true;
    manager->LoginFB();
}

void FacebookBannerClick::OnLoginCancel(const Notification&) {
    // Only the button that started the login speaks of its end.
    if (!loginBusy) return;
    loginBusy = false;
    if (auto* toast = PopupManager::Instance()->Add<NotificationPopup>())
        toast->SetContent(engine::Localization::Get("txt_login_cancelled"));
}

}  // namespace hexfeast
