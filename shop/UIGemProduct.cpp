/*
 * Fills one row of the gem shop and runs the first leg of its purchase. A click opens the
 * purchaser's waiting popup and asks the server for an order; the reply's receipt token goes into
 * the profile, and a notification then hands the product over for payment. Prices arrive
 * separately, in notifications that the row matches by skuId. The purchaser is found through the
 * page above the row, and the popup calls are skipped when there is none.
 */
#include "shop/UIGemProduct.h"

#include <string>

#include "frame/NotificationCenter.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actIAPProductPurchase.h"
#include "profile/CollectionReplies.h"
#include "profile/ProfileManager.h"
#include "shop/GemProductController.h"
#include "shop/Purchaser.h"
#include "shop/ShopIcons.h"

namespace hexfeast {
namespace {

// Missing data, a missing key and a value that is not text all give an empty string, so callers
// need no checks of their own.
std::string TextOf(const Notification& n, const char* key) {
    const engine::Value* v = n.data ? n.data->Find(key) : nullptr;
    return v ? v->TryAs<std::string>().value_or("") : std::string();
}

}  // namespace

void UIGemProduct::Awake() {
    ListenForPrices();
}

void UIGemProduct::ListenForPrices() {
    // A row made while its page is being shown wakes only after the page has asked for the prices,
    // so filling the row listens too; once, whichever comes first.
    if (listening_) return;
    listening_ = true;
    // A lasting observer, unlike the one-time observer of a purchase: prices of different products
    // come under the same name, so the first one heard may belong to another row.
    NotificationCenter::defaultCenter().RegisterObserver(
        IAP::Purchaser::IAP_PRODUCT_METADATA_NOTIFICATION,
        notificationDelegate(this, &UIGemProduct::OnProductMetadata));
}

void UIGemProduct::OnDestroy() {
    // The price observer stays for the row's whole life and the purchase one may still be waiting
    // for its reply, so both have to go before the row does.
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(IAP::Purchaser::IAP_PRODUCT_METADATA_NOTIFICATION,
                          notificationDelegate(this, &UIGemProduct::OnProductMetadata));
    center.RemoveObserver(actIAPProductPurchaseRequest::getNotificationName(),
                          notificationDelegate(this, &UIGemProduct::OnIapPurchaseResponse));
}

void UIGemProduct::Init() {
    ListenForPrices();
    // The product is copied on the first fill that finds one. Until then price notifications and
    // clicks are ignored.
    if (!hasProduct_) {
        auto* container = GetComponent<ObjectContainer>();
        const IapProductEntity* stored = container ? container->Get<IapProductEntity>() : nullptr;
        if (!stored) return;
        product = *stored;
        hasProduct_ = true;
    }
    gameObject()->setName(product.name.value_or(""));
    ShopIcons::Show(contentIcon.get(), static_cast<int32_t>(product.resourceType), ShopIcons::Place::Content);
    // The ribbon follows the sum of both bonuses: 50 and 0 show "Bonus+ 50", while 0 and 0 switch
    // the label's object off.
    const int64_t bonus = product.bonus + product.event_bonus;
    if (engine::UILabel* label = quantityLabel.get())
        label->setText("x" + std::to_string(product.resourceQty + bonus));
    if (engine::UILabel* label = bonusLabel.get()) {
        label->gameObject()->SetActive(bonus > 0);
        if (bonus > 0) label->setText("Bonus+ " + std::to_string(bonus));
    }
}

void UIGemProduct::OnProductMetadata(const Notification& n) {
    // Rows hear the prices of other products too, so each takes only the message that carries its
    // own skuId.
    if (!hasProduct_ || TextOf(n, "skuId") != product.skuId.value_or("")) return;
    if (engine::UILabel* label = currencyCodeLabel.get()) label->setText(TextOf(n, "isoCurrencyCode"));
    // The store's localized text is shown as it comes; nothing here formats or converts an amount.
    if (engine::UILabel* label = priceLabel.get()) label->setText(TextOf(n, "localizedPriceString"));
}

void UIGemProduct::OnClickPurchase() {
    if (!hasProduct_) return;
    NetworkController* session = NetworkController::Instance();
    if (!session) return;
    const GemProductController* page = gameObject()->GetComponentInParent<GemProductController>();
    // The popup belongs to the purchaser and not to this row, because it has to outlast the
    // server's reply and cover the payment that follows.
    if (IAP::Purchaser* purchaser = page ? page->purchaser.get() : nullptr) purchaser->OpenWaitingPopup();
    // Registered before the request goes out, so that the reply finds the row listening.
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        actIAPProductPurchaseRequest::getNotificationName(),
        notificationDelegate(this, &UIGemProduct::OnIapPurchaseResponse));
    session->ActIAPProductPurchase(product.productId.value_or(""), static_cast<int32_t>(product.event_bonus));
}

void UIGemProduct::OnIapPurchaseResponse(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actIAPProductPurchaseResponse>(n);
    if (!reply) return;
    const GemProductController* page = gameObject()->GetComponentInParent<GemProductController>();
    IAP::Purchaser* purchaser = page ? page->purchaser.get() : nullptr;
    // A refusal ends the purchase here: no token is stored and no payment is started. The popup
    // therefore has to be closed now, since no later step of this purchase would do it.
    if (reply->hasException()) {
        if (purchaser) purchaser->CloseWaitingPopup();
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        NotificationCenter::defaultCenter().PostNotification(
            this, GemProductController::NOTIFICATION_UPDATE_IAP_PRODUCT_LIST);
        return;
    }
    // Kept before the store's payment starts; only a verified payment clears it.
    if (ProfileManager* profile = ProfileManager::instance())
        profile->setIAPReceiptToken(reply->receiptToken.value_or(""), true);
    // The waiting popup stays open through the store's payment.
    NotificationCenter::defaultCenter().PostNotification(
        this, IAP::Purchaser::IAP_BUY_PRODUCT_NOTIFICATION,
        engine::Table::Make(
            {{"productId", product.productId.value_or("")}, {"skuId", product.skuId.value_or("")}}));
}

}  // namespace hexfeast
