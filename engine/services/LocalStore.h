#pragma once
// The desktop stand-in for the store's in-app purchase service.
//
// Products, prices and availability come from a catalogue file: the configuration key
// "store.catalogue" (a path relative to the working folder, or absolute; default
// assets/config/store.json):
//   {"products": [{"id": "hexfeast.gem.60", "title": "60 Gems", "price": "US$0.99",
//                  "currency": "USD", "available": true}]}
// A product the game registers that the catalogue lacks is unknown to the store; when it knows
// none of them, initialisation fails.
//
// A started purchase shows the store's own confirmation dialog in the window (product, price,
// Buy and Cancel) unless the services script's "store" section scripts its outcome:
//   {"initialize": "fail", "purchases": ["success", "cancel", "declined"]}
// Each started purchase takes the next entry of "purchases"; once the list is used up the person
// at the window decides. A paid purchase gets a synthesised receipt in the Google Play form whose
// purchase data is signed with the setting "store.receiptKey" (ReceiptSignature).
//
// Purchases that were paid but not confirmed are kept in "store/pending.json" in the data folder,
// written before the game hears of the payment, and delivered again after every initialisation:
// a game stopped between payment and confirmation loses nothing.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/ServiceCalls.h"
#include "engine/services/Store.h"

namespace engine {

class StorePaymentDialog;

class LocalStore : public Store, public StoreController, public StoreExtensions {
  public:
    enum class Outcome { Success, Cancel, Decline, Person };
    static constexpr std::size_t MaxCatalogueBytes = 256 * 1024;
    static constexpr std::size_t MaxPendingBytes = 512 * 1024;
    static constexpr std::size_t MaxProducts = 200;
    static constexpr std::size_t MaxPending = 64;
    static constexpr std::size_t MaxText = 200;

    // Back to the script's section: nothing recorded, not initialised, no dialog, no outcome
    // queued (the pending file stays: it belongs to the data folder). False (logged) when the
    // section is not a valid script; it is then ignored.
    bool Configure(const nlohmann::json& script, std::string* error = nullptr);

    void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener,
                    Ref<Object> owner) override;
    const StoreProduct* WithID(const std::string& storeId) const override;
    void InitiatePurchase(const StoreProduct& product, const std::string& developerPayload) override;
    void ConfirmPendingPurchase(const StoreProduct& purchase) override;
    // Not an Apple store: answers false.
    void RestoreTransactions(std::function<void(bool)> done) override;

    // Test controls.
    void QueueOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    void FailNextInitialize() { failInitialize_ = true; }
    bool IsDialogShowing() const;
    // The dialog's two buttons; nothing when no dialog shows.
    void PressBuy();
    void PressCancel();
    // The purchases paid and not confirmed, as the pending file holds them.
    std::vector<StoreProduct> PendingPurchases() const;
    static std::filesystem::path PendingFile();
    static std::filesystem::path CatalogueFile();

    // Every call; "Initialize", "InitiatePurchase" (store id, payload), "ConfirmPendingPurchase"
    // (transaction id), and the answers "OnInitialized", "OnInitializeFailed", "ProcessPurchase"
    // (store id, transaction id), "OnPurchaseFailed" (store id, reason).
    ServiceCalls calls;

  private:
    friend class StorePaymentDialog;
    struct Listing {
        std::string title, price, currency;
        bool available = true;
    };
    std::map<std::string, Listing> ReadCatalogue() const;
    std::vector<StoreProduct> ReadPending() const;
    bool WritePending(const std::vector<StoreProduct>& pending) const;
    void AnswerInitialize(std::vector<ProductDefinition> products);
    void Pay(const std::string& storeId, const std::string& payload);
    void Fail(const std::string& storeId, PurchaseFailureReason reason);
    void Deliver(const StoreProduct& purchase);
    bool ListenerAlive() const;
    std::string SynthesiseReceipt(const std::string& storeId, const std::string& payload,
                                  std::string* transactionId) const;

    StoreListener* listener_ = nullptr;
    Ref<Object> owner_;
    bool initialized_ = false;
    bool failInitialize_ = false;
    std::vector<StoreProduct> products_;
    std::deque<Outcome> outcomes_;
    // The purchase started and not yet answered: one at a time.
    bool purchasing_ = false;
    Ref<StorePaymentDialog> dialog_;
};

}  // namespace engine
