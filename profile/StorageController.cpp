/*
 * Fills a grid with one row per dessert of the session's cached inventory and carries an eating
 * request from confirmation to reply. OnEnable compares the cached reply with rendered_ and
 * rebuilds the rows when it is a different object. A confirmed popup leads to a server request
 * under a waiting popup; the reply closes that popup and either offers a retry popup or posts
 * NOTIFICATION_EAT_DESSERT.
 */
#include "profile/StorageController.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "frame/ObjectContainer.h"
#include "frame/Utilities.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/RetryRequestPopup.h"
#include "net/actDessertEnjoyStart.h"
#include "profile/CollectionReplies.h"
#include "profile/ConfirmEatDessertPopup.h"
#include "profile/DessertOrder.h"

namespace hexfeast {

// Subscribing and unsubscribing go through the same table, so a handler added here is also removed
// in OnDestroy.
void StorageController::Observe(bool on) {
    CollectionReplies::Observe<StorageController>(
        this, on,
        {{ConfirmEatDessertPopup::NOTIFICATION_CONFIRM_EAT_DESSERT_POPUP,
          &StorageController::OnConfirmPopupCallback},
         {actDessertEnjoyStartRequest::getNotificationName(),
          &StorageController::DessertEnjoyStartCallback}});
}

void StorageController::Awake() {
    if (!grid && scrollView) grid = scrollView->gameObject()->GetComponentInChildren<engine::UIGrid>(true);
    Observe(true);
}

void StorageController::OnDestroy() {
    Observe(false);
}

void StorageController::OnEnable() {
    NetworkController* session = CollectionReplies::Session();
    // The test is on the pointer, not the contents: showing the screen again with the same reply
    // object keeps the rows, while changes made inside that object do not rebuild them.
    if (!session || !session->playerInventoryResponse || session->playerInventoryResponse == rendered_)
        return;
    rendered_ = session->playerInventoryResponse;
    Rebuild();
}

void StorageController::Rebuild() {
    if (!grid || !itemTemplate) return;
    Utilities::destroyAllChildByGameObject(grid->gameObject());
    if (!rendered_->dessertList) return;
    auto& desserts = *rendered_->dessertList;
    // This sorts the list inside the session's cached reply, not a copy, so other readers of that
    // reply see the new order too. Desserts that compare equal keep their relative order.
    std::stable_sort(desserts.begin(), desserts.end(),
                     [](const DessertInventoryEntity& a, const DessertInventoryEntity& b) {
                         return DessertOrder::CompareDessertNumber(a.dessertId.value_or(""),
                                                                   b.dessertId.value_or(""));
                     });
    ButtonEffectSetter* effects = ButtonEffectSetter::Instance();
    for (const DessertInventoryEntity& dessert : desserts) {
        engine::SceneObject* row = engine::Instantiate(itemTemplate, grid->gameObject());
        auto* container = row->GetComponent<ObjectContainer>();
        if (!container) container = row->AddComponent<ObjectContainer>();
        container->Set(dessert, true);
        if (effects) effects->AddButtonEffectByTag(row);
    }
    grid->Reposition();
}

void StorageController::OnConfirmPopupCallback(const Notification& n) {
    // Without data, or without a true "result", the answer counts as a refusal and nothing is
    // sent.
    if (!n.data || !n.data->GetOr<bool>("result", false)) return;
    // The dessert to eat is read from the popup that sent the notification, so a different sender
    // ends the handling here.
    auto* popup = dynamic_cast<ConfirmEatDessertPopup*>(n.sender.get());
    NetworkController* session = CollectionReplies::Session();
    if (!popup || !session) return;
    CollectionReplies::OpenWaitingPopup();
    session->ActDessertEnjoyStart(popup->GetDessert().dessertId.value_or(""));
}

void StorageController::DessertEnjoyStartCallback(const Notification& n) {
    // The draw reveal answers the same reply while storage is hidden.
    if (!gameObject()->activeInHierarchy()) return;
    // Closed before the reply is examined, so that neither a missing reply nor a server error
    // leaves the waiting popup up.
    CollectionReplies::CloseWaitingPopup();
    auto reply = CollectionReplies::ReplyOf<actDessertEnjoyStartResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        if (auto* popup = PopupManager::Instance()->Add<RetryRequestPopup>())
            popup->SetLocalize(std::to_string(reply->getException()->errorCode));
        CollectionReplies::ApplyButtonEffects();
        return;
    }
    // The reply is passed on as a BaseResponse pointer, so a listener has to cast it down to reach
    // the fields of the eating reply.
    NotificationCenter::defaultCenter().PostNotification(
        this, NOTIFICATION_EAT_DESSERT,
        engine::Table::Make({{"data", engine::Value::Of(std::shared_ptr<BaseResponse>(reply))}}));
    Utilities::sendOnClickToTarget(gameObject());
}

}  // namespace hexfeast
