// The desktop store's two files: its catalogue and the purchases it keeps until confirmed. Input:
// one byte choosing the file (even: the catalogue, odd: the pending purchases), then the file's
// bytes. Initialising must never fail hard; what it delivers must be whole purchases (a product,
// a transaction and a receipt), no more than it keeps, and a confirmed purchase must leave the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/LocalStore.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Config.h"
#include "fuzz/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

class Listener : public engine::Object, public engine::StoreListener {
  public:
    void OnInitialized(engine::StoreController* c, engine::StoreExtensions*) override { controller = c; }
    void OnInitializeFailed(engine::InitializationFailureReason) override {}
    engine::PurchaseProcessingResult ProcessPurchase(const engine::StoreProduct& purchase) override {
        if (!controller || purchase.transactionID.empty() || purchase.receipt.empty() ||
            purchase.definition.storeSpecificId.empty())
            std::abort();
        purchases.push_back(purchase);
        return engine::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const engine::StoreProduct&, engine::PurchaseFailureReason) override {}
    engine::StoreController* controller = nullptr;
    std::vector<engine::StoreProduct> purchases;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& scratch = hexfeast::fuzzing::ScratchFolder("hexfeast-fuzz-store-files-");
    if (size == 0) return 0;
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const fs::path catalogue = scratch / "catalogue.json";
    engine::Config::Instance().Set("store.catalogue", catalogue.string());
    if (data[0] % 2 == 0) {
        if (!engine::AtomicFile::Write(catalogue, bytes)) return 0;
    } else {
        std::ofstream(catalogue) << R"({"products": [{"id": "gem.60", "price": "$1"}, {"id": "gem.330"}]})";
        if (!engine::AtomicFile::Write(engine::LocalStore::PendingFile(), bytes)) return 0;
    }
    engine::LocalStore store;
    store.Configure(nlohmann::json::object());
    Listener listener;
    store.Initialize({{"gem.60", "gem.60", engine::ProductType::Consumable},
                      {"gem.330", "gem.330", engine::ProductType::Consumable}},
                     &listener, &listener);
    engine::Engine::Get().RunFrames(1, 1.f / 60.f);
    if (listener.purchases.size() > engine::LocalStore::MaxPending) std::abort();
    if (!listener.purchases.empty()) {
        const std::size_t kept = store.PendingPurchases().size();
        listener.controller->ConfirmPendingPurchase(listener.purchases.front());
        if (store.PendingPurchases().size() >= kept) std::abort();
    }
    engine::Engine::Reset();
    return 0;
}
