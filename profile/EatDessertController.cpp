/*
 * Runs the eating screen through notifications, from its opening to its exit. ShowDessert fills
 * the view for the id that the enjoy-start reply or the tutorial supplies. When the dessert is
 * finished, OnAteDessert either hands control back to the tutorial, reports a caught mascot or
 * goes straight to the data set reload; a successful report leads to the same reload, whose
 * notification triggers Leave. Sharing runs beside this: the entitlement reply shows the button,
 * the share sheet's answer sends the claim, and a successful claim hides the button and shows the
 * reward.
 */
#include "profile/EatDessertController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILocalize.h"
#include "frame/NotificationCenter.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actDessertEnjoyFinish.h"
#include "net/actDessertEnjoyStart.h"
#include "net/actDessertShare.h"
#include "net/retDessertShareEntitle.h"
#include "profile/CollectionReplies.h"
#include "profile/DrawPopups.h"
#include "profile/GachaDessertController.h"
#include "profile/GetMascotInDessert.h"
#include "profile/ProfileManager.h"
#include "profile/SkeletonDessertController.h"
#include "social/NativeShare.h"

namespace hexfeast {

namespace {

using C = EatDessertController;

NetworkController* Session() {
    return NetworkController::Instance();
}

}  // namespace

// One table serves both registering in Awake and removing in OnDestroy, so the two cannot drift
// apart. Disabling the screen removes nothing, so handlers can also run while it is off.
void EatDessertController::Observe(bool on) {
    CollectionReplies::Observe<C>(
        this, on,
        {
            {NOTIFICATION_EAT_DESSERT, &C::OnEatDessert},
            {NOTIFICATION_TUTORIAL_EAT_DESSERT, &C::OnTutorialEatDessert},
            {NOTIFICATION_TUTORIAL_END_EXIT, &C::ExitScreen},
            {actDessertEnjoyFinishRequest::getNotificationName(), &C::OnDessertEnjoyFinishResponse},
            {retDessertShareEntitleRequest::getNotificationName(), &C::OnDessertShareEntitleResponse},
            {actDessertShareRequest::getNotificationName(), &C::OnDessertShareResponse},
            {NativeShare::NOTIFICATION_NATIVE_SHARE, &C::OnNativeShare},
        });
}

void EatDessertController::Awake() {
    Observe(true);
}

void EatDessertController::OnDestroy() {
    Observe(false);
}

GetMascotInDessert* EatDessertController::ShowDessert(const std::string& dessertId) {
    // Stored before the lookup, so the id names the requested dessert even when the catalogue
    // lacks it and null is returned.
    currentDessertId = dessertId;
    ProfileManager* profile = ProfileManager::instance();
    const std::optional<DessertData> dessert = profile ? profile->getDessertData(dessertId) : std::nullopt;
    if (!dessert) {
        engine::Log::Error("eating: dessert ", dessertId, " is not in the catalogue");
        return nullptr;
    }
    GetMascotInDessert* mascots = dessertView ? dessertView->SetDessert(*dessert) : nullptr;
    mascots_ = mascots;
    if (numberLabel) numberLabel->setText(DessertData::NumberText(dessert->number()));
    if (nameLabel) PopupTemplates::Localize(nameLabel.get(), dessertId + "_name");
    // The table may hold a dictionary key or the text itself; a key shows its entry.
    if (descriptionLabel) {
        PopupTemplates::KeepText(descriptionLabel.get());
        descriptionLabel->setText(dessert->description());
        PopupTemplates::Localize(descriptionLabel.get(), dessert->description());
    }
    // A missing label, or one without a UILocalize, gives null here and is skipped.
    for (engine::UILabel* label : {nameLabel.get(), descriptionLabel.get()})
        if (auto* localize = label ? label->GetComponent<engine::UILocalize>() : nullptr) localize->Refresh();
    return mascots;
}

void EatDessertController::OnEatDessert(const Notification& notification) {
    // Mode and music are set before the reply is checked, so they change even when the reply has
    // no dessert to show.
    tutorialMode = false;
    GachaDessertController::SwitchToDessertMusic();
    auto reply = NetworkManager::ReplyAs<actDessertEnjoyStartResponse>(notification);
    if (!reply || !reply->dessert || !reply->dessert->dessertId) return;
    if (GetMascotInDessert* mascots = ShowDessert(*reply->dessert->dessertId))
        mascots->SetMasscots(reply->dessert->mascots);
    ProfileManager* profile = ProfileManager::instance();
    // Without a profile nothing can confirm that skipping is allowed, so the lock is shown.
    if (lockSprite)
        lockSprite->gameObject()->SetActive(!profile || !profile->canSkipEatDessert(currentDessertId));
}

void EatDessertController::OnTutorialEatDessert(const Notification& notification) {
    tutorialMode = true;
    GachaDessertController::SwitchToDessertMusic();
    const std::string id =
        notification.data ? notification.data->GetOr<std::string>("tutorialDessertId", {}) : std::string();
    // The tutorial brings no mascot list from the server, so the view sets up its own.
    if (GetMascotInDessert* mascots = ShowDessert(id)) mascots->SetTutorialMasscots();
}

void EatDessertController::OnAteDessert(GetMascotInDessert* mascotInDessert) {
    // Counting comes before the tutorial branch, so a tutorial dessert also raises the count and
    // is marked as eaten.
    if (ProfileManager* profile = ProfileManager::instance()) {
        profile->setEatDessertTimes(profile->getEatDessertTimes() + 1, true);
        profile->setAteDessertId(currentDessertId, true);
    }
    if (tutorialMode) {
        NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_TUTORIAL_RESUME);
        return;
    }
    // A dessert without a mascot, or one not caught, reports nothing.
    if (!mascotInDessert || !mascotInDessert->AnyCaught() || mascotInDessert->GetMasscots().empty()) {
        // There is no finish request to wait for here, so the reload starts at once.
        ReloadDatasetThenLeave();
        return;
    }
    NetworkController* session = Session();
    if (!session) return;
    CollectionReplies::OpenWaitingPopup();
    // front() needs a non-empty list, which the check above ensures; the first mascot is the one
    // reported.
    session->ActDessertEnjoyFinish(mascotInDessert->GetMasscots().front());
    // Set as soon as the request is sent, without waiting for its reply.
    session->needAchievementRefreshEat = true;
}

void EatDessertController::OnDessertEnjoyFinishResponse(const Notification& notification) {
    // Closed before any return, so neither an unusable reply nor an error leaves the waiting popup
    // up.
    CollectionReplies::CloseWaitingPopup();
    auto reply = NetworkManager::ReplyAs<actDessertEnjoyFinishResponse>(notification);
    if (!reply) return;
    if (reply->hasException()) {
        // On an error the screen stays open, and the reply to a repeated request arrives in this
        // handler again.
        DrawPopups::ShowRetry(reply->getException()->errorCode);
        return;
    }
    ReloadDatasetThenLeave();
}

void EatDessertController::ReloadDatasetThenLeave() {
    NetworkController* session = Session();
    if (!session) return;
    // The observer is registered before the request, so the answer cannot come unnoticed. It is
    // registered for one notification only, so a later reload started elsewhere does not make this
    // screen leave.
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        NetworkController::NOTIFICATION_RELOAD_PLAYER_DATASET,
        notificationDelegate(this, &EatDessertController::OnPlayerDatasetReloaded));
    session->RetPlayerDataset();
}

void EatDessertController::OnPlayerDatasetReloaded(const Notification&) {
    Leave();
}

void EatDessertController::ExitScreen(const Notification&) {
    Leave();
}

void EatDessertController::Leave() {
    // Leaving consists of running the trigger's click handlers; without a trigger the screen
    // stays.
    if (engine::UIEventTrigger* trigger = exitTrigger.get())
        engine::UIEventDelegate::Execute(trigger->onClick);
}

void EatDessertController::ShowShareButton(bool show) {
    engine::SceneObject* button = shareButton.get();
    if (!button) return;
    // A button that starts no share stays hidden.
    auto* ui = button->GetComponent<engine::UIButton>();
    button->SetActive(show && ui && !ui->onClick.empty());
}

void EatDessertController::OnEnable() {
    // Tells OnDisable that the screen has been enabled at least once and has something to clear.
    initialised = true;
    ShowShareButton(shareEntitled);
    // The scene's loading enables the screen once before any login; nothing is asked then.
    NetworkController* session = Session();
    // An entitlement already held is not asked for again; it lasts until a share succeeds.
    if (!shareEntitled && session && !session->accessToken.empty()) session->RetDessertShareEntitle();
}

void EatDessertController::OnDessertShareEntitleResponse(const Notification& notification) {
    auto reply = NetworkManager::ReplyAs<retDessertShareEntitleResponse>(notification);
    // A failed entitlement query shows no popup and leaves the flag and the button as they were.
    if (!reply || reply->hasException()) return;
    shareEntitled = reply->isEntitle;
    ShowShareButton(shareEntitled);
}

void EatDessertController::OnNativeShare(const Notification&) {
    // Only the screen on show takes the share sheet's answer.
    if (!shareEntitled || !isActiveAndEnabled()) return;
    NetworkController* session = Session();
    if (!session) return;
    CollectionReplies::OpenWaitingPopup();
    session->ActDessertShare();
}

void EatDessertController::OnDessertShareResponse(const Notification& notification) {
    CollectionReplies::CloseWaitingPopup();
    auto reply = NetworkManager::ReplyAs<actDessertShareResponse>(notification);
    if (!reply) return;
    if (reply->hasException()) {
        DrawPopups::ShowRetry(reply->getException()->errorCode);
        return;
    }
    // Clearing the flag also makes the next OnEnable ask the server for a new entitlement.
    shareEntitled = false;
    ShowShareButton(false);
    if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>()) {
        std::string text = engine::Localization::Get("OnDessertShareSuccess");
        // Only the first "{0}" is replaced, its three characters giving way to "10000"; a text
        // without it is shown as it stands.
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(shareRewardAmount));
        popup->SetContent(text);
    }
    CollectionReplies::ApplyButtonEffects();
}

void EatDessertController::Update() {
    // During the tutorial the back key does nothing, so the player cannot leave its sequence this
    // way.
    if (engine::Input::backKeyPressed() && !tutorialMode) OnClickBackButton();
}

void EatDessertController::OnClickBackButton() {
    // While a popup is open, the back key must not act on the screen beneath it.
    if (DrawPopups::AnyPopupOpen()) return;
    engine::UISprite* lock = lockSprite.get();
    engine::SceneObject* holder = lock ? lock->gameObject()->parent() : nullptr;
    // The lock's parent is clicked as if tapped; without a lock or a parent the back key has no
    // effect.
    if (holder) Utilities::sendOnClickToTarget(holder);
}

void EatDessertController::OnDisable() {
    if (!initialised) return;
    // The dessert's objects are destroyed before the unload, because assets they still use would
    // not count as unused. ShowDessert builds the view again for the next dessert.
    if (SkeletonDessertController* view = dessertView.get())
        Utilities::destroyAllChildByGameObject(view->gameObject());
    Utilities::UnloadUnusedAssets();
}

}  // namespace hexfeast
