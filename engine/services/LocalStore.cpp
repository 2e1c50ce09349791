#include "engine/services/LocalStore.h"

#include <chrono>
#include <random>
#include <system_error>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/OverlayParts.h"
#include "engine/services/ReceiptSignature.h"
#include "engine/services/ServiceQueue.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"

namespace engine {

const char* NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

const char* NameOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            break;
    }
    return "AppNotKnown";
}

// The store's own payment question for one purchase: what is bought, for how much, Buy or Cancel.
class StorePaymentDialog : public Component {
  public:
    // The stand-in lives for the whole process.
    LocalStore* owner = nullptr;
    std::string storeId;
    std::string payload;

    void OnBuy() { Answer(true); }
    void OnCancel() { Answer(false); }

  private:
    void Answer(bool buy) {
        if (answered_) return;
        answered_ = true;
        Destroy(gameObject());
        if (!owner) return;
        // The answer reaches the game on the next frame, as every store answer does.
        ServiceQueue::Post([store = owner, id = storeId, pay = payload, buy] {
            if (buy)
                store->Pay(id, pay);
            else
                store->Fail(id, PurchaseFailureReason::UserCancelled);
        });
    }
    bool answered_ = false;
};

namespace {

std::string Cut(std::string text) {
    if (text.size() > LocalStore::MaxText) text.resize(LocalStore::MaxText);
    return text;
}

std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? Cut(it->get<std::string>()) : std::string();
}

// The file as JSON within its bounds, or null (logged; a file that is there but does not decode is
// kept aside, never overwritten).
std::optional<nlohmann::json> ReadBounded(const std::filesystem::path& path, std::size_t maxBytes,
                                          bool keepAsideBad) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) {
        Log::Error("store: ", path.string(), " is larger than ", maxBytes, " bytes; ignored");
        return std::nullopt;
    }
    const std::optional<std::string> text = AtomicFile::Read(path);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<nlohmann::json> value = BoundedJson::Parse(*text, &error, {8, maxBytes});
    if (!value || !value->is_object()) {
        Log::Error("store: ", path.string(), " is not a JSON object (", error, ")");
        if (keepAsideBad) AtomicFile::KeepAside(path);
        return std::nullopt;
    }
    return value;
}

std::string RandomHex(int bytes) {
    static std::mt19937_64 random{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        const auto b = static_cast<unsigned>(random() & 0xff);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The dialog in the window: the store's white card over the dimmed game.
StorePaymentDialog* BuildDialog(const StoreProduct& product) {
    using namespace OverlayParts;
    const Color ink = Color::FromBytes(60, 48, 40);
    SceneObject* root = Root("StorePaymentDialog", Color{0.05f, 0.04f, 0.08f, 0.7f});
    auto* dialog = root->AddComponent<StorePaymentDialog>();
    SceneObject* card = Child(root, "Card", 0.f, 0.f);
    Sprite(card, "panel", 580, 560, 1, Color::White());
    Label(Child(card, "Header", 0.f, 205.f), "Desktop Store", 36, 500, 56, 3, Color::White());
    Sprite(Child(card, "Rule", 0.f, 160.f), "white", 480, 4, 2, Color::FromBytes(222, 206, 186));
    auto* title =
        Label(Child(card, "Product", 0.f, 95.f),
              product.localizedTitle.empty() ? product.definition.storeSpecificId : product.localizedTitle,
              40, 500, 60, 3, ink);
    title->setEffect(UILabel::Effect::None, ink, 0);
    auto* price = Label(Child(card, "Price", 0.f, 20.f), product.localizedPriceString, 54, 500, 72, 3,
                        Color::FromBytes(232, 122, 40));
    price->setEffect(UILabel::Effect::Outline, Color::FromBytes(120, 50, 10), 3);
    auto* note = Label(Child(card, "Note", 0.f, -55.f), "Pay with the desktop account?", 26, 500, 40, 3, ink);
    note->setEffect(UILabel::Effect::None, ink, 0);
    Button(card, "BuyButton", -125.f, -170.f, 220, 100, "button_primary", "Buy", 4,
           Callback<>(dialog, &StorePaymentDialog::OnBuy));
    Button(card, "CancelButton", 125.f, -170.f, 220, 100, "button_secondary", "Cancel", 4,
           Callback<>(dialog, &StorePaymentDialog::OnCancel));
    return dialog;
}

}  // namespace

std::filesystem::path LocalStore::PendingFile() {
    return DataFolder::Path() / "store" / "pending.json";
}

std::filesystem::path LocalStore::CatalogueFile() {
    const std::string configured = Config::Instance().GetString("store.catalogue", "");
    if (!configured.empty()) return configured;
    return Config::DefaultFile().parent_path() / "store.json";
}

bool LocalStore::Configure(const nlohmann::json& script, std::string* error) {
    calls.Clear();
    outcomes_.clear();
    listener_ = nullptr;
    owner_.reset();
    initialized_ = false;
    failInitialize_ = false;
    purchasing_ = false;
    products_.clear();
    if (StorePaymentDialog* dialog = dialog_.get()) DestroyImmediate(dialog->gameObject());
    dialog_.reset();
    auto fail = [&](const std::string& why) {
        Log::Error("store script: " + why + "; ignored");
        if (error) *error = why;
        return false;
    };
    if (!script.is_object()) return fail("not an object");
    std::deque<Outcome> outcomes;
    if (auto it = script.find("purchases"); it != script.end()) {
        if (!it->is_array()) return fail("\"purchases\" is not a list");
        for (const auto& p : *it) {
            const std::string name = p.is_string() ? p.get<std::string>() : "";
            if (name == "success")
                outcomes.push_back(Outcome::Success);
            else if (name == "cancel")
                outcomes.push_back(Outcome::Cancel);
            else if (name == "declined")
                outcomes.push_back(Outcome::Decline);
            else
                return fail("unknown purchase outcome " + p.dump());
        }
    }
    bool failInitialize = false;
    if (auto it = script.find("initialize"); it != script.end()) {
        if (!it->is_string() || (*it != "ok" && *it != "fail"))
            return fail("\"initialize\" is not ok or fail");
        failInitialize = *it == "fail";
    }
    outcomes_ = std::move(outcomes);
    failInitialize_ = failInitialize;
    return true;
}

std::map<std::string, LocalStore::Listing> LocalStore::ReadCatalogue() const {
    std::map<std::string, Listing> out;
    const std::optional<nlohmann::json> catalogue = ReadBounded(CatalogueFile(), MaxCatalogueBytes, false);
    if (!catalogue) return out;
    const auto products = catalogue->find("products");
    if (products == catalogue->end() || !products->is_array()) return out;
    for (const auto& p : *products) {
        if (out.size() >= MaxProducts) break;
        if (!p.is_object()) continue;
        const std::string id = TextOf(p, "id");
        if (id.empty()) continue;
        Listing listing{TextOf(p, "title"), TextOf(p, "price"), TextOf(p, "currency"), true};
        if (auto a = p.find("available"); a != p.end() && a->is_boolean()) listing.available = a->get<bool>();
        out[id] = listing;
    }
    return out;
}

void LocalStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener,
                            Ref<Object> owner) {
    calls.Add("Initialize", {std::to_string(products.size())});
    listener_ = listener;
    owner_ = std::move(owner);
    ServiceQueue::Post([this, products] { AnswerInitialize(products); });
}

void LocalStore::AnswerInitialize(std::vector<ProductDefinition> products) {
    if (!ListenerAlive()) return;
    const std::map<std::string, Listing> catalogue = ReadCatalogue();
    std::vector<StoreProduct> known;
    for (const ProductDefinition& d : products) {
        auto it = catalogue.find(d.storeSpecificId);
        if (it == catalogue.end()) continue;
        StoreProduct p;
        p.definition = d;
        p.availableToPurchase = it->second.available;
        p.localizedTitle = it->second.title;
        p.localizedPriceString = it->second.price;
        p.isoCurrencyCode = it->second.currency;
        known.push_back(std::move(p));
    }
    if (failInitialize_ || known.empty()) {
        const InitializationFailureReason reason = failInitialize_
                                                       ? InitializationFailureReason::PurchasingUnavailable
                                                       : InitializationFailureReason::NoProductsAvailable;
        failInitialize_ = false;
        calls.Add("OnInitializeFailed", {NameOf(reason)});
        listener_->OnInitializeFailed(reason);
        return;
    }
    products_ = std::move(known);
    initialized_ = true;
    calls.Add("OnInitialized");
    listener_->OnInitialized(this, this);
    // What an earlier run paid and never confirmed comes again, oldest first.
    for (const StoreProduct& purchase : ReadPending()) {
        if (!ListenerAlive()) return;
        Deliver(purchase);
    }
}

const StoreProduct* LocalStore::WithID(const std::string& storeId) const {
    for (const StoreProduct& p : products_)
        if (p.definition.storeSpecificId == storeId || p.definition.id == storeId) return &p;
    return nullptr;
}

void LocalStore::InitiatePurchase(const StoreProduct& product, const std::string& developerPayload) {
    const std::string storeId = product.definition.storeSpecificId;
    calls.Add("InitiatePurchase", {storeId, developerPayload});
    const StoreProduct* known = initialized_ ? WithID(storeId) : nullptr;
    PurchaseFailureReason refusal = PurchaseFailureReason::Unknown;
    if (!initialized_)
        refusal = PurchaseFailureReason::PurchasingUnavailable;
    else if (!known || !known->availableToPurchase)
        refusal = PurchaseFailureReason::ProductUnavailable;
    else if (purchasing_)
        refusal = PurchaseFailureReason::ExistingPurchasePending;
    if (refusal != PurchaseFailureReason::Unknown) {
        ServiceQueue::Post([this, storeId, refusal] { Fail(storeId, refusal); });
        return;
    }
    purchasing_ = true;
    const Outcome outcome = outcomes_.empty() ? Outcome::Person : outcomes_.front();
    if (!outcomes_.empty()) outcomes_.pop_front();
    switch (outcome) {
        case Outcome::Person: {
            StorePaymentDialog* dialog = BuildDialog(*known);
            dialog->owner = this;
            dialog->storeId = storeId;
            dialog->payload = developerPayload;
            dialog_ = dialog;
            return;
        }
        case Outcome::Success:
            ServiceQueue::Post([this, storeId, developerPayload] { Pay(storeId, developerPayload); });
            return;
        case Outcome::Cancel:
            ServiceQueue::Post([this, storeId] { Fail(storeId, PurchaseFailureReason::UserCancelled); });
            return;
        case Outcome::Decline:
            ServiceQueue::Post([this, storeId] { Fail(storeId, PurchaseFailureReason::PaymentDeclined); });
            return;
    }
}

std::string LocalStore::SynthesiseReceipt(const std::string& storeId, const std::string& payload,
                                          std::string* transactionId) const {
    using namespace std::chrono;
    const std::string orderId = "GPA.LOCAL-" + RandomHex(8);
    *transactionId = orderId;
    nlohmann::ordered_json data = {
        {"orderId", orderId},
        {"packageName", Config::Instance().GetString("store.packageName", "hexfeast.desktop")},
        {"productId", storeId},
        {"purchaseTime", duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()},
        {"purchaseState", 0},
        {"developerPayload", payload},
        {"purchaseToken", RandomHex(16)}};
    const std::string json = data.dump();
    const std::string signature =
        ReceiptSignature::Sign(Config::Instance().GetString("store.receiptKey", ""), json);
    const nlohmann::ordered_json signedPayload = {{"json", json}, {"signature", signature}};
    const nlohmann::ordered_json receipt = {
        {"Store", "GooglePlay"}, {"TransactionID", orderId}, {"Payload", signedPayload.dump()}};
    return receipt.dump();
}

void LocalStore::Pay(const std::string& storeId, const std::string& payload) {
    purchasing_ = false;
    const StoreProduct* known = WithID(storeId);
    if (!known) return Fail(storeId, PurchaseFailureReason::ProductUnavailable);
    StoreProduct purchase = *known;
    purchase.receipt = SynthesiseReceipt(storeId, payload, &purchase.transactionID);
    // Kept before the game hears of it: a stop from here on loses nothing.
    std::vector<StoreProduct> pending = ReadPending();
    if (pending.size() >= MaxPending) return Fail(storeId, PurchaseFailureReason::ExistingPurchasePending);
    pending.push_back(purchase);
    if (!WritePending(pending)) return Fail(storeId, PurchaseFailureReason::Unknown);
    Deliver(purchase);
}

void LocalStore::Deliver(const StoreProduct& purchase) {
    if (!ListenerAlive()) return;
    calls.Add("ProcessPurchase", {purchase.definition.storeSpecificId, purchase.transactionID});
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase);
}

void LocalStore::Fail(const std::string& storeId, PurchaseFailureReason reason) {
    purchasing_ = false;
    if (!ListenerAlive()) return;
    StoreProduct product;
    if (const StoreProduct* known = WithID(storeId))
        product = *known;
    else
        product.definition = {storeId, storeId, ProductType::Consumable};
    calls.Add("OnPurchaseFailed", {storeId, NameOf(reason)});
    listener_->OnPurchaseFailed(product, reason);
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& purchase) {
    calls.Add("ConfirmPendingPurchase", {purchase.transactionID});
    std::vector<StoreProduct> pending = ReadPending();
    std::erase_if(pending, [&](const StoreProduct& p) { return p.transactionID == purchase.transactionID; });
    if (!WritePending(pending)) Log::Error("store: the confirmed purchase stays in ", PendingFile().string());
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    calls.Add("RestoreTransactions");
    if (done) ServiceQueue::Post([done = std::move(done)] { done(false); });
}

std::vector<StoreProduct> LocalStore::ReadPending() const {
    std::vector<StoreProduct> out;
    const std::optional<nlohmann::json> file = ReadBounded(PendingFile(), MaxPendingBytes, true);
    if (!file) return out;
    const auto purchases = file->find("purchases");
    if (purchases == file->end() || !purchases->is_array()) return out;
    for (const auto& p : *purchases) {
        if (out.size() >= MaxPending) break;
        if (!p.is_object()) continue;
        StoreProduct purchase;
        const std::string id = TextOf(p, "productId");
        if (const StoreProduct* known = WithID(id)) purchase = *known;
        purchase.definition.id = purchase.definition.storeSpecificId = id;
        purchase.transactionID = TextOf(p, "transactionId");
        // A receipt is longer than the other texts; the file's own bound holds it.
        if (auto r = p.find("receipt"); r != p.end() && r->is_string())
            purchase.receipt = r->get<std::string>();
        if (id.empty() || purchase.transactionID.empty() || purchase.receipt.empty()) continue;
        out.push_back(std::move(purchase));
    }
    return out;
}

bool LocalStore::WritePending(const std::vector<StoreProduct>& pending) const {
    nlohmann::json list = nlohmann::json::array();
    for (const StoreProduct& p : pending)
        list.push_back({{"productId", p.definition.storeSpecificId},
                        {"transactionId", p.transactionID},
                        {"receipt", p.receipt}});
    return AtomicFile::Write(PendingFile(), nlohmann::json{{"purchases", list}}.dump(1));
}

std::vector<StoreProduct> LocalStore::PendingPurchases() const {
    return ReadPending();
}

bool LocalStore::ListenerAlive() const {
    return listener_ && owner_;
}

bool LocalStore::IsDialogShowing() const {
    const StorePaymentDialog* dialog = dialog_.get();
    return dialog && !dialog->gameObject()->isBeingDestroyed();
}

void LocalStore::PressBuy() {
    if (IsDialogShowing()) dialog_->OnBuy();
}

void LocalStore::PressCancel() {
    if (IsDialogShowing()) dialog_->OnCancel();
}

}  // namespace engine
