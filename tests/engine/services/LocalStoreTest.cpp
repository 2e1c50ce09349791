// The desktop store: products from its catalogue, every answer on a later frame, scripted or
// dialog-chosen outcomes, signed receipts, and paid purchases kept until confirmed, across runs.
#include "engine/services/LocalStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/services/ReceiptSignature.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Input.h"
#include "tests/EngineFixture.h"
#include "tests/TestFolder.h"

namespace hexfeast::testing {
namespace {

using engine::PurchaseFailureReason;
using engine::PurchaseProcessingResult;

// Writes each callback as one short line into heard, in order of arrival, so a test can compare a
// whole exchange with one vector. It derives from engine::Object as well as StoreListener because
// Initialize below is handed the same object twice, once in each role.
class Listener : public engine::Object, public engine::StoreListener {
  public:
    void OnInitialized(engine::StoreController* c, engine::StoreExtensions*) override {
        controller = c;
        heard.push_back("initialized");
    }
    void OnInitializeFailed(engine::InitializationFailureReason reason) override {
        heard.push_back(std::string("init failed ") + engine::NameOf(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const engine::StoreProduct& purchase) override {
        // A copy is kept, so the receipt and transaction ID can still be compared long after the
        // callback has returned.
        purchases.push_back(purchase);
        heard.push_back("paid " + purchase.definition.storeSpecificId);
        return answer;
    }
    void OnPurchaseFailed(const engine::StoreProduct& product, PurchaseFailureReason reason) override {
        heard.push_back("failed " + product.definition.storeSpecificId + " " + engine::NameOf(reason));
    }
    engine::StoreController* controller = nullptr;
    std::vector<std::string> heard;
    std::vector<engine::StoreProduct> purchases;
    // Pending leaves the purchase in the store's pending list until ConfirmPendingPurchase names
    // it; Complete settles it at once. Set this before Initialize, because kept purchases are
    // delivered during the Step that follows.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

class LocalStoreTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The running test's name is part of the path, so the tests of this fixture never share a
        // catalogue or a pending file.
        folder = ProcessFolder("store") / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that was cut short may have left files here, and an old pending file would bring
        // purchases the test did not make.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetOverride(folder / "data");
        // The temporary stream closes at the end of this statement, so the catalogue is complete
        // on disk before the store is configured. Its last two entries, a bare string and an
        // object without an id, must be passed over without making initialisation fail.
        std::ofstream(folder / "catalogue.json") << R"({"products": [
            {"id": "gem.60", "title": "60 Gems", "price": "US$0.99", "currency": "USD"},
            {"id": "gem.sold.out", "title": "Sold out", "price": "US$9.99", "available": false},
            "not a product", {"title": "no id"}]})";
        auto& config = engine::Config::Instance();
        config.Set("store.catalogue", (folder / "catalogue.json").string());
        // Receipts are signed with this key; the receipt test passes the same text to
        // ReceiptSignature::Verify.
        config.Set("store.receiptKey", "key");
        store.Configure(nlohmann::json::object());
    }
    void TearDown() override {
        engine::Input::Clear();
        engine::Config::Instance().Clear();
        engine::DataFolder::SetOverride({});
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }
    // A new run of the game: a store configured afresh, initialised with the game's products.
    void Initialize(Listener& who) {
        // Three products are asked for but the catalogue knows two of them, so gem.unknown stays
        // unavailable through the controller. The Step is needed because the listener is answered
        // on a later frame.
        store.Initialize({Def("gem.60"), Def("gem.sold.out"), Def("gem.unknown")}, &who, &who);
        Step();
    }
    static engine::ProductDefinition Def(const std::string& id) {
        return {id, id, engine::ProductType::Consumable};
    }
    // Only the definition is filled in. There is no Step here, so a test can put several purchases
    // into one frame or choose when the answer arrives.
    void Buy(const std::string& id, const std::string& payload = "order-token") {
        engine::StoreProduct p;
        p.definition = Def(id);
        store.InitiatePurchase(p, payload);
    }

    std::filesystem::path folder;
    engine::LocalStore store;
    Listener listener;
};

TEST_F(LocalStoreTest, TheCatalogueSaysWhatIsKnownPricedAndForSale) {
    Initialize(listener);
    ASSERT_EQ(listener.heard, std::vector<std::string>{"initialized"});
    // WithID gives a pointer that is null for a product the catalogue does not list. A listed
    // product that is not for sale is still found, with availableToPurchase false.
    const engine::StoreProduct* gems = listener.controller->WithID("gem.60");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->localizedPriceString, "US$0.99");
    EXPECT_TRUE(gems->availableToPurchase);
    EXPECT_FALSE(listener.controller->WithID("gem.sold.out")->availableToPurchase);
    EXPECT_EQ(listener.controller->WithID("gem.unknown"), nullptr);

    // Refusals, each answered on a later frame: unknown, not for sale, one purchase at a time.
    store.QueueOutcome(engine::LocalStore::Outcome::Success);
    // One Success is queued for four requests. The first two are refused without using it up, the
    // third takes it, and the fourth is refused because the third has not been answered yet. All
    // four answers arrive in the order of the calls.
    Buy("gem.unknown");
    Buy("gem.sold.out");
    Buy("gem.60");
    Buy("gem.60");
    // The single entry is the earlier "initialized"; the four requests have added nothing yet.
    EXPECT_EQ(listener.heard.size(), 1u) << "never inside the call";
    Step();
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"initialized", "failed gem.unknown ProductUnavailable",
                                        "failed gem.sold.out ProductUnavailable", "paid gem.60",
                                        "failed gem.60 ExistingPurchasePending"}));
}

TEST_F(LocalStoreTest, WithoutAKnownProductOrWhenScriptedInitialisationFails) {
    // Opening the stream truncates the file, so this replaces the catalogue that SetUp wrote.
    std::ofstream(folder / "catalogue.json") << R"({"products": []})";
    Initialize(listener);
    ASSERT_TRUE(store.Configure(nlohmann::json::parse(R"({"initialize": "fail"})")));
    // A product for sale is put back, so the second failure can come only from the script and not
    // from an empty catalogue.
    std::ofstream(folder / "catalogue.json") << R"({"products": [{"id": "gem.60"}]})";
    Initialize(listener);
    // Asking to buy after a failed initialisation is still answered, with PurchasingUnavailable,
    // so the game is not left waiting.
    Buy("gem.60");
    Step();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"init failed NoProductsAvailable",
                                                        "init failed PurchasingUnavailable",
                                                        "failed gem.60 PurchasingUnavailable"}));
    // An outcome name the store does not know makes Configure return false.
    EXPECT_FALSE(store.Configure(nlohmann::json::parse(R"({"purchases": ["refund"]})")));
}

TEST_F(LocalStoreTest, ScriptedOutcomesComeInOrderThenTheDialogAsks) {
    // The first two purchases use up these outcomes in order; the third finds none left and opens
    // the dialog.
    ASSERT_TRUE(store.Configure(nlohmann::json::parse(R"({"purchases": ["cancel", "declined"]})")));
    Initialize(listener);
    Buy("gem.60");
    Step();
    // The Step before this call matters: while the first purchase was unanswered, a second would
    // fail with ExistingPurchasePending.
    Buy("gem.60");
    Step();
    Buy("gem.60");
    // Three frames pass and heard still has three entries: an open dialog keeps the purchase
    // waiting instead of answering it.
    Step(3);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized", "failed gem.60 UserCancelled",
                                                        "failed gem.60 PaymentDeclined"}));
    ASSERT_TRUE(store.IsDialogShowing());
    // The dialog's Buy button, where a player presses it (the card's lower left).
    const engine::Vec2 buy{360.f - 125.f, 640.f + 170.f};
    // The press lands at x 360 - 125 = 235 and y 640 + 170 = 810. Down and up are both queued
    // before any frame runs, and the steps that follow turn them into a click.
    engine::Input::QueuePointerDown(buy);
    engine::Input::QueuePointerUp(buy);
    Step(3);
    EXPECT_FALSE(store.IsDialogShowing());
    EXPECT_EQ(listener.heard.back(), "paid gem.60");
    Buy("gem.60");
    Step();
    // Answers the dialog without pointer input, and the listener hears the same UserCancelled as
    // from a scripted cancel.
    store.PressCancel();
    Step(2);
    EXPECT_EQ(listener.heard.back(), "failed gem.60 UserCancelled");
}

TEST_F(LocalStoreTest, APaidPurchaseCarriesASignedReceiptAndStaysUntilConfirmedAcrossRuns) {
    store.QueueOutcome(engine::LocalStore::Outcome::Success);
    store.QueueOutcome(engine::LocalStore::Outcome::Success);
    Initialize(listener);
    Buy("gem.60", "token-1");
    Step();
    Buy("gem.60", "token-2");
    Step();
    ASSERT_EQ(listener.purchases.size(), 2u);
    // This reference into the vector stays valid because the later runs use listeners of their
    // own, so nothing more is added to listener.purchases.
    const engine::StoreProduct& paid = listener.purchases[0];
    // The receipt is JSON nested in strings: Payload is text holding an object, whose "json"
    // member is again text. The signature covers exactly that inner text, so it is verified before
    // being parsed; text written out again from the parsed object could differ.
    const auto receipt = engine::BoundedJson::Parse(paid.receipt);
    ASSERT_TRUE(receipt);
    EXPECT_EQ((*receipt)["Store"], "GooglePlay");
    EXPECT_EQ((*receipt)["TransactionID"], paid.transactionID);
    const auto payload = engine::BoundedJson::Parse((*receipt)["Payload"].get<std::string>());
    const std::string data = (*payload)["json"];
    EXPECT_TRUE(engine::ReceiptSignature::Verify("key", data, (*payload)["signature"].get<std::string>()));
    const auto purchase = engine::BoundedJson::Parse(data);
    EXPECT_EQ((*purchase)["productId"], "gem.60");
    EXPECT_EQ((*purchase)["developerPayload"], "token-1");
    EXPECT_EQ((*purchase)["orderId"], paid.transactionID);
    EXPECT_NE(listener.purchases[1].transactionID, paid.transactionID);
    // The first purchase was answered Pending and did not block the second, so both are kept.
    EXPECT_EQ(store.PendingPurchases().size(), 2u);

    // The game stops here; at the next run both come again, in order, until one is confirmed.
    store.Configure(nlohmann::json::object());
    // A new listener with an empty script: whatever it receives comes from the kept purchases, not
    // from a queued outcome.
    Listener nextRun;
    Initialize(nextRun);
    ASSERT_EQ(nextRun.purchases.size(), 2u);
    EXPECT_EQ(nextRun.purchases[0].transactionID, paid.transactionID);
    EXPECT_EQ(nextRun.purchases[0].receipt, paid.receipt);
    // Confirming removes just the purchase named, here the older of the two; token-2's stays.
    nextRun.controller->ConfirmPendingPurchase(nextRun.purchases[0]);
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    EXPECT_EQ(store.PendingPurchases()[0].transactionID, listener.purchases[1].transactionID);

    // A listener that answers Complete confirms at once; a pending file that is not JSON is kept
    // aside and counts as empty.
    Listener completes;
    // Must be set before Initialize, whose Step delivers the one purchase still kept.
    completes.answer = PurchaseProcessingResult::Complete;
    Initialize(completes);
    EXPECT_TRUE(store.PendingPurchases().empty());
    std::ofstream(engine::LocalStore::PendingFile()) << "{not json";
    Listener afterDamage;
    Initialize(afterDamage);
    EXPECT_TRUE(afterDamage.purchases.empty());
    EXPECT_TRUE(std::filesystem::exists(engine::LocalStore::PendingFile().string() + ".bad"));
}

TEST_F(LocalStoreTest, AListenerThatIsGoneHearsNothing) {
    store.QueueOutcome(engine::LocalStore::Outcome::Success);
    {
        Listener shortLived;
        Initialize(shortLived);
        // The block ends before the Step, so the listener is destroyed while its purchase is still
        // unanswered. The answer must then skip the listener yet keep the payment.
        Buy("gem.60");
    }
    Step();
    EXPECT_EQ(store.PendingPurchases().size(), 1u) << "the payment is kept for whoever listens next";
}

}  // namespace
}  // namespace hexfeast::testing
