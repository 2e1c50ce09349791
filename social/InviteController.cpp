/*
 * Switches between a login prompt and the invite content as notifications arrive, and carries an
 * invitation from button to bonus. The button asks FacebookManager for the dialog; the chosen ids
 * come back as a notification, are kept in invitedIds and go to the server under a waiting popup.
 * The server's reply closes that popup and shows the result. The later steps run in handlers that
 * Awake registers and OnDestroy removes.
 */
#include "social/InviteController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Localization.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/Utilities.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actFriendInviteAll.h"
#include "profile/CollectionReplies.h"
#include "social/FacebookController.h"
#include "social/FacebookManager.h"

namespace hexfeast {

void InviteController::Observe(bool on) {
    using C = InviteController;
    using FM = FacebookManager;
    // One table serves both adding and removing, so a handler listed here is also taken off in
    // OnDestroy.
    const std::pair<std::string, void (C::*)(const Notification&)> observers[] = {
        {FM::INVITE_CONTROLLER_INIT_NOTIFICATION, &C::Init},
        {FM::GET_MY_PROFILE_SUCCESS_NOTIFICATION, &C::OnMyProfileLoaded},
        {FM::NOTIFICATION_NATIVE_INVITED_FRIEND, &C::OnNativeInvitedFriends},
        {actFriendInviteAllRequest::getNotificationName(), &C::OnFriendInviteAllResponse},
    };
    ObserveTable(this, observers, on);
}

void InviteController::Awake() {
    if (!initialised_) {
        if (contentRoot) contentRoot->SetActive(false);
        if (loginPrompt) loginPrompt->SetActive(true);
    }
    if (!grid && scrollView) grid = scrollView->gameObject()->GetComponentInChildren<engine::UIGrid>(true);
    // The handlers go in before the cached data is asked for, since the answer can be posted
    // during that call and would be missed otherwise.
    Observe(true);
    if (FacebookController* social = FacebookController::Instance())
        social->fetchCachedInviteControllerData();
}

void InviteController::OnDestroy() {
    Observe(false);
}

void InviteController::ShowContent() {
    if (contentRoot) contentRoot->SetActive(true);
    if (loginPrompt) loginPrompt->SetActive(false);
}

void InviteController::Init(const Notification&) {
    initialised_ = true;
    ShowContent();
}

void InviteController::OnMyProfileLoaded(const Notification&) {
    ShowContent();
}

void InviteController::NativeInviteFriendsFB() {
    if (FacebookManager* manager = FacebookManager::Instance())
        manager->NativeInviteFriendsFB(engine::Localization::Get("FB_Invite_Friend_Message"),
                                       engine::Localization::Get("FB_Invite_Friend_Title"), {});
}

void InviteController::OnNativeInvitedFriends(const Notification& n) {
    invitedIds.clear();
    // Data that is missing or of another type leaves the list empty, and entries that are not
    // strings are skipped; the request still goes out with what remains.
    if (n.data)
        if (const engine::Value* ids = n.data->Find("invitedFriends"))
            if (auto list = ids->TryAs<std::shared_ptr<engine::ValueList>>(); list && *list)
                for (const engine::Value& id : **list)
                    if (auto text = id.TryAs<std::string>()) invitedIds.push_back(*text);
    NetworkController* session = NetworkController::Instance();
    // Without a session no request is sent, so no reply would come to close the popup; hence the
    // return before it opens.
    if (!session) return;
    waitingPopup_.Open();
    session->ActFriendInviteAll(invitedIds);
}

// For 3 friends the numbers put in are 3 and 3 * 10000 = 30000; zero or less takes the text
// without a bonus.
std::string InviteController::InviteResultText(int64_t count) {
    if (count <= 0) return engine::Localization::Get("OnInviteResponseSuccessWithoutBonus");
    return Utilities::FormatText(
        engine::Localization::Get("OnInviteResponseSuccess"),
        {std::to_string(count), Utilities::AddCommaToLong(count * InviteBonusPerFriend)});
}

void InviteController::OnFriendInviteAllResponse(const Notification& n) {
    // The waiting popup this panel opened, whatever has opened above it since.
    waitingPopup_.Close();
    auto reply = NetworkManager::ReplyAs<actFriendInviteAllResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        return;
    }
    if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>())
        popup->SetContent(InviteResultText(reply->count));
    // The bonus waits in the inbox.
    if (reply->count > 0)
        if (NetworkController* session = NetworkController::Instance()) session->RetRewardInbox();
    CollectionReplies::ApplyButtonEffects();
}

void InviteController::DestroyInvitedItem(engine::SceneObject* row) {
    if (!row) return;
    engine::Destroy(row);
    StartCoroutine(Reposition());
}

engine::Task InviteController::Reposition() {
    // The layout waits for the next fixed update instead of running in the call that destroys the
    // row, so the grid is checked afterwards.
    co_await engine::WaitForFixedUpdate{};
    if (grid) grid->Reposition();
}

}  // namespace hexfeast
