/*
 * Fills one row of the coin shop and carries its purchase through two answers, first the popup's
 * and then the server's. Init copies the product out of the row's container, and the later steps
 * all work from that copy. A click asks the question, a yes sends the request, and the reply
 * either updates the top bar or reports the refusal. Each step registers its one-time observer
 * before it starts what will answer it.
 */
#include "shop/UIGameProduct.h"

#include <string>

#include "frame/NotificationCenter.h"
#include "frame/UITopPanel.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actProductPurchase.h"
#include "profile/CollectionReplies.h"
#include "shop/AnalyticsRecorder.h"
#include "shop/ConfirmPurchasePopup.h"
#include "shop/GameProductController.h"
#include "shop/ShopIcons.h"

namespace hexfeast {
void UIGameProduct::OnDestroy() {
    // The page destroys and remakes its rows whenever it fills the grid, possibly while an answer
    // is still out. Removing both observers keeps the center from calling a row that is gone.
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(ConfirmPurchasePopup::NOTIFICATION_CONFIRM_PURCHASE_POPUP,
                          notificationDelegate(this, &UIGameProduct::OnConfirmPurchaseCallback));
    center.RemoveObserver(actProductPurchaseRequest::getNotificationName(),
                          notificationDelegate(this, &UIGameProduct::OnProductPurchaseResponse));
}

void UIGameProduct::Init() {
    // The container is read until it yields a product; later calls refill the labels from the
    // copy. Without a product the row keeps its template's look and clicks do nothing.
    if (!hasProduct_) {
        auto* container = GetComponent<ObjectContainer>();
        const GameProductEntity* stored = container ? container->Get<GameProductEntity>() : nullptr;
        if (!stored) return;
        product = *stored;
        hasProduct_ = true;
    }
    gameObject()->setName(product.name.value_or(""));
    ShopIcons::Show(costIcon.get(), static_cast<int64_t>(product.cost.resourceType), ShopIcons::Place::Cost);
    ShopIcons::Show(contentIcon.get(), static_cast<int64_t>(product.content.resourceType),
                    ShopIcons::Place::Content);
    if (engine::UILabel* label = costLabel.get())
        label->setText(std::to_string(product.cost.resourceQuantity));
    // Both bonuses count towards the quantity: 100 with bonuses of 20 and 5 shows "x125" and
    // "Bonus+ 25".
    const int64_t bonus = product.bonus + product.event_bonus;
    if (engine::UILabel* label = quantityLabel.get())
        label->setText("x" + std::to_string(product.content.resourceQuantity + bonus));
    if (engine::UILabel* label = bonusLabel.get()) {
        label->gameObject()->SetActive(bonus > 0);
        if (bonus > 0) label->setText("Bonus+ " + std::to_string(bonus));
    }
}

void UIGameProduct::OnClickPurchase() {
    if (!hasProduct_) return;
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        ConfirmPurchasePopup::NOTIFICATION_CONFIRM_PURCHASE_POPUP,
        notificationDelegate(this, &UIGameProduct::OnConfirmPurchaseCallback));
    PopupManager::Instance()->Add<ConfirmPurchasePopup>();
    CollectionReplies::ApplyButtonEffects();
}

void UIGameProduct::OnConfirmPurchaseCallback(const Notification& n) {
    // Missing data, a missing "result" or one that is not a bool all count as a no.
    const engine::Value* result = n.data ? n.data->Find("result") : nullptr;
    if (!result || !result->TryAs<bool>().value_or(false)) return;
    NetworkController* session = NetworkController::Instance();
    if (!session) return;
    // Opened only once there is a session to send through, so the early returns above leave no
    // popup waiting for a reply.
    waiting_.Open();
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        actProductPurchaseRequest::getNotificationName(),
        notificationDelegate(this, &UIGameProduct::OnProductPurchaseResponse));
    const std::string productId = product.productId.value_or("");
    session->ActProductPurchase(productId, static_cast<int32_t>(product.event_bonus));
    // Recorded for every confirmed purchase, before the server has answered.
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance()) recorder->purchaseHeart(productId);
}

void UIGameProduct::OnProductPurchaseResponse(const Notification& n) {
    // Closed before the reply is examined, so that each way out below leaves the screen free.
    waiting_.Close();
    auto reply = NetworkManager::ReplyAs<actProductPurchaseResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        NotificationCenter::defaultCenter().PostNotification(
            this, GameProductController::NOTIFICATION_UPDATE_GAME_PRODUCT_LIST);
        return;
    }
    // A reply without a resource list is passed on as an empty one, still together with the price
    // paid.
    if (UITopPanel* bar = UITopPanel::Instance())
        bar->updateValueByResourceEntity(reply->resourceList.value_or(std::vector<ResourceEntity>{}),
                                         &product.cost);
    CollectionReplies::ShowMessage("OnProductPurchaseSuccess");
}

}  // namespace hexfeast
