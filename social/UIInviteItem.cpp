/*
 * Fills an invitation row from the user in its object container and sends the invitation when its
 * button is pressed. Picture and invitation answers arrive as notifications that reach all rows,
 * so each handler first checks whether the answer concerns this one: pictures by user id,
 * invitations by awaitingReply_. A successful invitation ends with the parent panel removing the
 * row.
 */
#include "social/UIInviteItem.h"

#include "engine/ui/Localization.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/Utilities.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actFriendInvite.h"
#include "profile/CollectionReplies.h"
#include "social/FacebookManager.h"
#include "social/InviteController.h"

namespace hexfeast {

void UIInviteItem::Observe(bool on) {
    using C = UIInviteItem;
    const std::pair<std::string, void (C::*)(const Notification&)> observers[] = {
        {FacebookManager::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION, &C::OnProfilePicFetched},
        {actFriendInviteRequest::getNotificationName(), &C::OnFriendInviteResponse},
    };
    ObserveTable(this, observers, on);
}

void UIInviteItem::Awake() {
    Observe(true);
}

void UIInviteItem::OnDestroy() {
    Observe(false);
    // A row may go while its request is still running; its waiting popup must not stay behind.
    waitingPopup_.Close();
}

void UIInviteItem::Init() {
    // The user is taken from the container once. Later calls keep it and only set the name and ask
    // for the picture again.
    if (!user_) {
        auto* container = GetComponent<ObjectContainer>();
        const FacebookUserPtr* stored = container ? container->Get<FacebookUserPtr>() : nullptr;
        if (!stored || !*stored) return;
        user_ = *stored;
    }
    if (engine::UILabel* label = nameLabel.get()) label->setText(user_->name);
    if (FacebookManager* manager = FacebookManager::Instance()) manager->doLoadProfilePic(user_, true);
}

void UIInviteItem::OnProfilePicFetched(const Notification& n) {
    if (!user_ || !n.data || n.data->GetOr<std::string>("fbid", "") != user_->id) return;
    const engine::Value* texture = n.data->Find("texture");
    const ProfilePicturePtr picture =
        texture ? texture->TryAs<ProfilePicturePtr>().value_or(nullptr) : nullptr;
    if (picture && !picture->file.empty())
        if (engine::UITexture* t = pictureTexture.get()) t->mainTexture = picture->file;
}

void UIInviteItem::OnClickInvite() {
    NetworkController* session = NetworkController::Instance();
    if (!user_ || awaitingReply_ || !session) return;
    // Set before the request goes out, so a second press is ignored and a reply that comes at once
    // is accepted.
    awaitingReply_ = true;
    waitingPopup_.Open();
    session->ActFriendInvite(user_->id);
}

void UIInviteItem::OnFriendInviteResponse(const Notification& n) {
    if (!awaitingReply_) return;
    waitingPopup_.Close();
    auto reply = NetworkManager::ReplyAs<actFriendInviteResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        // An error frees the row for another try. After a success the flag stays set, so no second
        // invitation goes out while the row is being removed.
        awaitingReply_ = false;
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        return;
    }
    if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>())
        popup->SetContent(
            Utilities::FormatText(engine::Localization::Get("OnInviteResponseSuccessOld"), {user_->name}));
    CollectionReplies::ApplyButtonEffects();
    // This comes last because it gives up the row's own object; nothing of the row is touched
    // afterwards.
    if (InviteController* panel = gameObject()->GetComponentInParent<InviteController>())
        panel->DestroyInvitedItem(gameObject());
}

}  // namespace hexfeast
