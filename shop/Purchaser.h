#pragma once
// The bridge to the store's in-app purchase service. A purchase has four legs: the game server
// opens an order and hands out a receipt token (UIGemProduct), the store takes the payment, the
// server verifies the store's receipt and credits the resources, and only then is the purchase
// confirmed to the store. The client checks no receipt itself.
//
// The store is initialised once per scene with the whole real-money list: when the login
// completes, when the menu starts after login, or at the shop page's first build; while it
// initialises, no second initialisation starts. Paid purchases the store delivers (new ones, and
// those an earlier run never confirmed) wait in a queue and are verified one at a time; the
// purchase confirmed is the one whose verification answered. A refused verification queues the
// retry popup, whose Yes sends that verification again; the purchase stays unconfirmed in the
// store meanwhile, so a game stopped anywhere between payment and confirmation delivers it again
// at its next start, and the server credits each store order once.
//
// Every failure of the flow posts "IAP_PAYMENT_VERIFY_FAIL_NOTIFICATION"; every failure after the
// server opened an order and before the store took payment sends the order's cancellation.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/Store.h"
#include "frame/Notification.h"
#include "frame/ui/OwnWaitingPopup.h"
#include "net/IapProductEntity.h"

namespace hexfeast::IAP {

class Purchaser : public engine::Component, public engine::StoreListener {
  public:
    static constexpr const char* GET_IAP_PRODUCT_METADATA_NOTIFICATION =
        "GET_IAP_PRODUCT_METADATA_NOTIFICATION";
    static constexpr const char* IAP_PRODUCT_METADATA_NOTIFICATION = "IAP_PRODUCT_METADATA_NOTIFICATION";
    static constexpr const char* IAP_BUY_PRODUCT_NOTIFICATION = "IAP_BUY_PRODUCT_NOTIFICATION";
    static constexpr const char* IAP_PAYMENT_VERIFY_FAIL_NOTIFICATION =
        "IAP_PAYMENT_VERIFY_FAIL_NOTIFICATION";

    // Both present once the store service is initialised.
    engine::StoreController* m_StoreController = nullptr;
    engine::StoreExtensions* m_StoreExtensionProvider = nullptr;
    // The list the store service was initialised with.
    std::vector<IapProductEntity> m_productList;
    // The paid purchases waiting for the server's verification, oldest first; the first is the
    // one being verified.
    std::deque<engine::StoreProduct> pendingProducts;
    // A price request came before the store service was initialised.
    bool WaitStoreInitToGetMetaData = false;

    // Only while the store is not initialised: keeps the list and initialises the store with it.
    void Init(const std::vector<IapProductEntity>& productList);
    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    bool IsInitializing() const { return initializing_; }
    // Offered for a control; on this platform the store has nothing to restore.
    void RestorePurchases();

    // The waiting popup of the purchase under way: opened when none of ours is open, closed by
    // reference (a popup opened above it stays).
    void OpenWaitingPopup();
    void CloseWaitingPopup();

    void GetIAPProductMetaData(const Notification& n);
    void BuyProductID(const Notification& n);
    void OnPaymentVerifyResponse(const Notification& n);
    void OnIAPPurchaseCancel(const Notification& n);

    void OnInitialized(engine::StoreController* controller, engine::StoreExtensions* extensions) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::StoreProduct& purchase) override;
    void OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnLoginComplete(const Notification& n);
    void InitFromSession();
    void VerifyFirstPending();
    void Fail();
    void Observe(bool on);

    bool initializing_ = false;
    // A verification of the first pending purchase is out (or waits for its retry).
    bool verifying_ = false;
    OwnWaitingPopup waiting_;
};

}  // namespace hexfeast::IAP
