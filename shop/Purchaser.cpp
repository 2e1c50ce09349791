/*
 * Carries a purchase from the store to the server and back. Initialization gives the store the
 * product ids, and the controller it returns is needed for both prices and purchases. A paid
 * purchase joins the pendingProducts queue, whose front is sent to the server; a good reply
 * removes it, updates the top bar, confirms it to the store and starts the next. verifying_ guards
 * this chain: it is set when a verification goes out and stays set through refusals until one
 * succeeds. A purchase that cannot start or that fails in the store takes another way out: the
 * fail notification and a cancel of the server's order.
 */
#include "shop/Purchaser.h"

#include <string>

#include "engine/services/Services.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/UITopPanel.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/RetryRequestPopup.h"
#include "net/actIAPPurchaseCancel.h"
#include "net/actPaymentVerify.h"
#include "profile/CollectionReplies.h"
#include "profile/ProfileManager.h"

namespace hexfeast::IAP {
namespace {

// Gives an empty text when the notification has no data, lacks the key or holds something other
// than a string there.
std::string TextOf(const Notification& n, const char* key) {
    const engine::Value* v = n.data ? n.data->Find(key) : nullptr;
    return v ? v->TryAs<std::string>().value_or("") : std::string();
}

void PostFail(Purchaser* sender) {
    NotificationCenter::defaultCenter().PostNotification(sender,
                                                         Purchaser::IAP_PAYMENT_VERIFY_FAIL_NOTIFICATION);
}

// The retry popup for a refused reply: its Yes sends that very request again (the transport keeps
// the request whose reply failed last, which is the one being answered).
RetryRequestPopup* ShowRetry(RetryRequestPopup* popup, int64_t code) {
    if (!popup) return nullptr;
    if (const std::shared_ptr<BaseRequest>& failed = NetworkManager::Instance()->lastFailedRequest())
        popup->requests = {failed};
    // The code's decimal digits serve as the text key, so code 42 asks for the text "42".
    popup->SetLocalize(std::to_string(code));
    CollectionReplies::ApplyButtonEffects();
    return popup;
}

}  // namespace

void Purchaser::Awake() {
    Observe(true);
}

void Purchaser::OnDestroy() {
    Observe(false);
    // The waiting popup is closed here because no later reply will reach this object to close it.
    CloseWaitingPopup();
}

void Purchaser::Observe(bool on) {
    using P = Purchaser;
    // The same table registers and removes the observers, so a handler added here is also taken
    // off again in OnDestroy.
    const std::pair<std::string, void (P::*)(const Notification&)> observers[] = {
        {GET_IAP_PRODUCT_METADATA_NOTIFICATION, &P::GetIAPProductMetaData},
        {IAP_BUY_PRODUCT_NOTIFICATION, &P::BuyProductID},
        {actPaymentVerifyRequest::getNotificationName(), &P::OnPaymentVerifyResponse},
        {actIAPPurchaseCancelRequest::getNotificationName(), &P::OnIAPPurchaseCancel},
        {NetworkController::NOTIFICATION_LOGIN_COMPLETE, &P::OnLoginComplete},
    };
    ObserveTable(this, observers, on);
}

void Purchaser::Start() {
    // The menu after a game, or a scene started after login: what an earlier run left unconfirmed
    // is verified now, not only once the shop is opened.
    InitFromSession();
}

void Purchaser::OnLoginComplete(const Notification&) {
    InitFromSession();
}

// Start and the login notification both come here, since either can be the first moment when login
// is done and the product list is cached. A call that is too early returns without a trace.
void Purchaser::InitFromSession() {
    const NetworkController* session = NetworkController::Instance();
    if (!session || !session->loginSuccessful || !session->iapProductResponse) return;
    Init(session->iapProductResponse->productList.value_or(std::vector<IapProductEntity>{}));
}

void Purchaser::Init(const std::vector<IapProductEntity>& productList) {
    // Until the store has handed over its controller, a call replaces the list and may start
    // another attempt, as after a failed one. Afterwards it does nothing, so the shop page can
    // call it on each rebuild.
    if (m_StoreController) return;
    m_productList = productList;
    InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized() || initializing_) return;
    std::vector<engine::ProductDefinition> products;
    // Products without a sku are left out, because the store could not look them up. The sku
    // serves as both the game's and the store's id.
    for (const IapProductEntity& p : m_productList)
        if (p.skuId && !p.skuId->empty())
            products.push_back({*p.skuId, *p.skuId, engine::ProductType::Consumable});
    // Set before the call, since the store may answer from within it. Set afterwards, the flag
    // would overwrite the reset in the callback and block later attempts.
    initializing_ = true;
    engine::Services::Purchases().Initialize(products, this, this);
}

void Purchaser::OnInitialized(engine::StoreController* controller, engine::StoreExtensions* extensions) {
    initializing_ = false;
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
    // A request for prices came before the store was ready; it is served now, with the controller
    // already stored above.
    if (WaitStoreInitToGetMetaData)
        GetIAPProductMetaData(Notification(this, GET_IAP_PRODUCT_METADATA_NOTIFICATION, nullptr));
}

void Purchaser::OnInitializeFailed(engine::InitializationFailureReason) {
    // Nothing the player sees: the next build of the page tries again.
    initializing_ = false;
}

void Purchaser::RestorePurchases() {
    // Only the Apple stores restore transactions; restored purchases would come through
    // ProcessPurchase like new ones.
}

void Purchaser::GetIAPProductMetaData(const Notification&) {
    // Prices need the controller, so an early request is only noted here and OnInitialized picks
    // it up.
    if (!IsInitialized()) {
        WaitStoreInitToGetMetaData = true;
        return;
    }
    for (const IapProductEntity& p : m_productList) {
        const std::string sku = p.skuId.value_or("");
        // A product the store does not know has no price to show.
        const engine::StoreProduct* product = m_StoreController->WithID(sku);
        if (!product) continue;
        // One notification goes out per product; the skuId in it tells a receiver which product
        // the price belongs to.
        NotificationCenter::defaultCenter().PostNotification(
            this, IAP_PRODUCT_METADATA_NOTIFICATION,
            engine::Table::Make({{"skuId", sku},
                                 {"isoCurrencyCode", std::string()},
                                 {"localizedPriceString", product->localizedPriceString}}));
    }
}

void Purchaser::OpenWaitingPopup() {
    if (!waiting_.IsOpen()) waiting_.Open();
}

void Purchaser::CloseWaitingPopup() {
    waiting_.Close();
}

void Purchaser::BuyProductID(const Notification& n) {
    const std::string sku = TextOf(n, "skuId");
    // The result is null both when the store is not ready and when it does not know the sku.
    // Either case, like a known product that is not available, falls through to the failure path
    // below.
    const engine::StoreProduct* product = IsInitialized() ? m_StoreController->WithID(sku) : nullptr;
    if (product && product->availableToPurchase) {
        // The order's token travels with the payment, so its verification names this order even
        // when several purchases wait.
        const ProfileManager* profile = ProfileManager::instance();
        m_StoreController->InitiatePurchase(*product,
                                            profile ? profile->getIAPReceiptToken() : std::string());
        return;
    }
    CloseWaitingPopup();
    if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>()) {
        popup->SetContent(IsInitialized()
                              ? "BuyProductID: FAIL. Not purchasing product, either is not found or is "
                                "not available for purchase " +
                                    sku
                              : std::string("ERROR:BuyProductID FAIL. Not initialized."));
    }
    // Tells listeners that the purchase is over, although no payment was ever verified.
    PostFail(this);
    CollectionReplies::ApplyButtonEffects();
    // The server opened an order the store will never pay.
    if (NetworkController* session = NetworkController::Instance()) session->ActIAPPurchaseCancel();
}

engine::PurchaseProcessingResult Purchaser::ProcessPurchase(const engine::StoreProduct& purchase) {
    // The store may deliver a transaction again while it is still queued. It is recognised by its
    // transactionID, so one payment is not queued for verification twice.
    for (const engine::StoreProduct& queued : pendingProducts)
        if (queued.transactionID == purchase.transactionID) return engine::PurchaseProcessingResult::Pending;
    pendingProducts.push_back(purchase);
    // One verification runs at a time. If B arrives while A is being verified, B just waits in the
    // queue; the good reply for A removes A and then sends B.
    if (!verifying_) VerifyFirstPending();
    // Confirmed to the store only once the server has credited it.
    return engine::PurchaseProcessingResult::Pending;
}

void Purchaser::VerifyFirstPending() {
    NetworkController* session = NetworkController::Instance();
    // Without a session the queue is kept and verifying_ stays false, so the next delivered
    // purchase tries again, beginning with the oldest.
    if (pendingProducts.empty() || !session) return;
    OpenWaitingPopup();
    // Set before the request, because OnPaymentVerifyResponse ignores replies while it is false.
    verifying_ = true;
    session->ActPaymentVerify(pendingProducts.front().receipt);
}

void Purchaser::OnPaymentVerifyResponse(const Notification& n) {
    // Only the answer to this bridge's own verification.
    if (!verifying_ || pendingProducts.empty()) return;
    auto reply = NetworkManager::ReplyAs<actPaymentVerifyResponse>(n);
    if (!reply) return;
    CloseWaitingPopup();
    // verifying_ stays true on this path. The retry's reply is therefore accepted as this
    // purchase's answer, and purchases arriving meanwhile queue up without starting a second
    // verification.
    if (reply->hasException()) {
        // The purchase stays first and unconfirmed; the retry sends its verification again.
        ShowRetry(PopupManager::Instance()->Queue<RetryRequestPopup>(), reply->getException()->errorCode);
        PostFail(this);
        return;
    }
    verifying_ = false;
    // A copy, not a reference: pop_front destroys the queued element, and the store still needs
    // the product for the confirmation below.
    const engine::StoreProduct verified = pendingProducts.front();
    pendingProducts.pop_front();
    if (ProfileManager* profile = ProfileManager::instance()) profile->setIAPReceiptToken("", true);
    // The amounts come from the server's reply; nothing is added up on the device.
    if (UITopPanel* bar = UITopPanel::Instance())
        bar->updateValueByResourceEntity(reply->resourcesList.value_or(std::vector<ResourceEntity>{}),
                                         nullptr);
    if (ConfirmPopup* popup = PopupManager::Instance()->Queue<ConfirmPopup>())
        popup->SetLocalize("OnPaymentVerifySuccessful");
    CollectionReplies::ApplyButtonEffects();
    // Follows the server's credit. Should the run end before this point, the purchase is still
    // unconfirmed in the store and can be taken up by a later run.
    if (m_StoreController) m_StoreController->ConfirmPendingPurchase(verified);
    // The finished purchase has left the queue, so this sends the next one, or does nothing when
    // the queue is empty.
    VerifyFirstPending();
}

void Purchaser::OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) {
    CloseWaitingPopup();
    std::string reasonName = engine::NameOf(reason);
    std::string lower = reasonName;
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The comparison ignores case, so a reason named "UserCancelled" gets its own text key. Other
    // reasons produce a message with the store's product id and the reason's name.
    const std::string key = lower == "usercancelled"
                                ? std::string("purchaseFailureReason_usercancelled")
                                : "OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
                                      "', PurchaseFailureReason: " + reasonName;
    if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>())
        popup->SetLocalize(key, "Purchase Cancelled.", nullptr, "");
    PostFail(this);
    // The server opened an order for this purchase, which has to be withdrawn now that no payment
    // will follow.
    if (NetworkController* session = NetworkController::Instance()) session->ActIAPPurchaseCancel();
    CollectionReplies::ApplyButtonEffects();
}

void Purchaser::OnIAPPurchaseCancel(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actIAPPurchaseCancelResponse>(n);
    // An accepted cancel needs no word to the player; the failure was already reported when the
    // purchase failed.
    if (!reply || !reply->hasException()) return;
    // The token stays stored: the next purchase order replaces it.
    ShowRetry(PopupManager::Instance()->Add<RetryRequestPopup>(), reply->getException()->errorCode);
    // The failed purchase posted this once already, so listeners must cope with receiving it more
    // than once for the same purchase.
    PostFail(this);
}

}  // namespace hexfeast::IAP
