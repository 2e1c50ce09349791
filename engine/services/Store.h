#pragma once
// The in-app purchase service of the phone's store. The game initialises it once with the
// products it sells (by store id and kind) and a listener; every answer reaches the listener on
// the frame loop, never inside the call that asked:
//   - initialisation ends in exactly one of OnInitialized (with the controller and the
//     extensions) or OnInitializeFailed;
//   - a started purchase ends in exactly one of ProcessPurchase (paid: the product carries its
//     receipt) or OnPurchaseFailed (with the reason).
// A purchase that ProcessPurchase answers Pending stays unconfirmed in the store until
// ConfirmPendingPurchase; the store keeps it across runs and delivers it again through
// ProcessPurchase after each initialisation.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    // The game's id of the product and the id the store knows it by (the same here).
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

// One product as the store shows it; a purchased one also carries its receipt.
struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    // The store's unified receipt (JSON text: "Store", "TransactionID", "Payload") of a purchase;
    // empty on a product that is not a purchase.
    std::string receipt;
    std::string transactionID;
    bool hasReceipt() const { return !receipt.empty(); }
};

enum class PurchaseProcessingResult { Complete, Pending };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// The reasons' names, as the listeners compare and show them ("UserCancelled").
const char* NameOf(PurchaseFailureReason reason);
const char* NameOf(InitializationFailureReason reason);

// What the store hands over once initialised.
class StoreController {
  public:
    virtual ~StoreController() = default;
    // The product the store knows under that id, or null.
    virtual const StoreProduct* WithID(const std::string& storeId) const = 0;
    // Starts the purchase; the store shows its own payment dialog. The developer payload travels
    // inside the purchase's signed receipt data.
    virtual void InitiatePurchase(const StoreProduct& product, const std::string& developerPayload) = 0;
    // Confirms a purchase that ProcessPurchase left pending (named by its transaction id).
    virtual void ConfirmPendingPurchase(const StoreProduct& purchase) = 0;
};

// The Apple store's extension; other stores answer its operations with false.
class StoreExtensions {
  public:
    virtual ~StoreExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController* controller, StoreExtensions* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class Store {
  public:
    virtual ~Store() = default;
    // The listener is called only while `owner` lives; a new initialisation replaces the listener.
    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener,
                            Ref<Object> owner) = 0;
};

}  // namespace engine
