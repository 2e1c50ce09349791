// The gem shop against the desktop store and the local server: every way a purchase can go, the
// gems credited once, the purchase confirmed to the store only after the server's credit, and
// nothing lost when the game stops between payment and confirmation.
#include <thread>

#include "net/ConstantsDefinition.h"
#include "tests/shop/ShopFixture.h"

namespace hexfeast::testing {
namespace {

using CD = ConstantsDefinition;
using Outcome = engine::LocalStore::Outcome;
const std::string kSmall = "iap_gem_60";
const std::string kSku = "hexfeast.gem.60";
// The small product's gems: 60, its bonus 0 and the running gem event's 10 %.
constexpr int64_t kSmallGems = 66;
// The large one's: 300, its bonus 30 and the event's 30.
constexpr int64_t kLargeGems = 360;

class GemShopTest : public ShopTest {
  protected:
    // The buy button, then frames until the purchase has run its course: no waiting popup and
    // nothing in flight.
    void Buy(const std::string& productId = kSmall) {
        UIGemProduct* row = RowOf<UIGemProduct>(productId);
        ASSERT_NE(row, nullptr) << productId;
        row->OnClickPurchase();
        ASSERT_TRUE(Pump([] {
            return engine::FindObjectOfType<MascotLoadingPopup>() == nullptr &&
                   engine::CurlHttpClient::Shared().running() == 0;
        }));
        Settle();
    }
    // The queued popups come one after the other as the earlier ones close.
    std::vector<std::string> ReadAndCloseMessages() {
        std::vector<std::string> seen;
        for (int i = 0; i < 5; ++i) {
            for (const std::string& m : Messages()) seen.push_back(m);
            CloseAllPopups();
        }
        return seen;
    }
};

TEST_F(GemShopTest, ThePageListsTheServersProductsWithTheStoresPrices) {
    LogIn();
    Press(MainPanelController::GemShop);
    EXPECT_EQ(Shown<UIGemProduct>(), (std::vector<std::string>{"iap_gem_60", "iap_gem_330"}));
    UIGemProduct* row = RowOf<UIGemProduct>(kSmall);
    EXPECT_EQ(row->priceLabel->text(), "US$1.99");
    EXPECT_EQ(row->currencyCodeLabel->text(), "");
    EXPECT_EQ(row->quantityLabel->text(), "x66");
    EXPECT_EQ(row->bonusLabel->text(), "Bonus+ 6");
}

TEST_F(GemShopTest, TheStoreIsInitialisedOnceAtLoginAndNotAgainWhileItInitialises) {
    LogIn();
    EXPECT_EQ(Store().calls.Count("Initialize"), 1u) << "at the login, before the shop is opened";
    Press(MainPanelController::GemShop);
    EXPECT_EQ(Store().calls.Count("Initialize"), 1u) << "the page's build finds it initialised";
    // A bridge of its own, asked three times within one frame, starts one initialisation.
    auto* bridge = engine::SceneObject::New("bridge")->AddComponent<IAP::Purchaser>();
    const std::vector<IapProductEntity> list =
        *NetworkController::Instance()->iapProductResponse->productList;
    bridge->Init(list);
    bridge->Init(list);
    bridge->InitializePurchasing();
    EXPECT_TRUE(bridge->IsInitializing());
    Step();
    EXPECT_EQ(Store().calls.Count("Initialize"), 2u);
    EXPECT_TRUE(bridge->IsInitialized());
}

TEST_F(GemShopTest, PurchaseTable) {
    const std::vector<std::string> both = {"hexfeast.gem.60", "hexfeast.gem.330"};
    struct Case {
        const char* name;
        std::vector<std::string> catalogue;  // what the store knows
        std::optional<Outcome> outcome;      // of the store's payment
        std::string message;                 // the popup the player reads at the end
        int64_t gems;                        // credited
        bool cancelSent;
        bool confirmed;  // the store's purchase was confirmed
    };
    const Case cases[] = {
        {"success", both, Outcome::Success, "Payment confirmed. Your gems have been added!", kSmallGems,
         false, true},
        {"user cancel", both, Outcome::Cancel, "Purchase cancelled.", 0, true, false},
        {"payment declined", both, Outcome::Decline, "Purchase Cancelled.", 0, true, false},
        {"store not initialised",
         {},
         std::nullopt,
         "ERROR:BuyProductID FAIL. Not initialized.",
         0,
         true,
         false},
        {"product unknown to the store",
         {"hexfeast.gem.330"},
         std::nullopt,
         "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase " +
             kSku,
         0,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCatalogue(c.catalogue);
        FreshProcess([this] { BeforeLoad(); });
        if (c.outcome) Store().QueueOutcome(*c.outcome);
        LogIn();
        Press(MainPanelController::GemShop);
        const int64_t gems = CachedGems();
        game->ClearRecords();
        Buy();
        EXPECT_EQ(ReadAndCloseMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(CachedGems(), gems + c.gems);
        EXPECT_EQ(UITopPanel::Instance()->Gem(), gems + c.gems) << "the top bar";
        EXPECT_EQ(Count(CD::API_IAPPurchaseCancel), c.cancelSent ? 1u : 0u);
        EXPECT_EQ(Store().calls.Count("ConfirmPendingPurchase"), c.confirmed ? 1u : 0u);
        EXPECT_EQ(failures->posted.size(), c.confirmed ? 0u : 1u) << "the flow's failure is announced once";
        EXPECT_TRUE(Store().PendingPurchases().empty());
        EXPECT_EQ(engine::FindObjectOfType<MascotLoadingPopup>(), nullptr) << "no waiting popup is left";
        if (c.confirmed) {
            EXPECT_EQ(ProfileManager::instance()->getIAPReceiptToken(), "");
        }
        EXPECT_TRUE(game->StrictViolations().empty());
    }
}

TEST_F(GemShopTest, ARefusedVerificationIsSentAgainByItsRetryAndCreditedOnce) {
    LogIn();
    Press(MainPanelController::GemShop);
    const int64_t gems = CachedGems();
    game->ScriptFault(std::string(CD::API_PaymentVerify), server::ServerFault::Status(24001, "not yet"));
    Store().QueueOutcome(Outcome::Success);
    Buy();
    auto* retry = PopupManager::Instance()->GetToppestPopup<RetryRequestPopup>();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(TextOf(retry), "The purchase receipt could not be verified.");
    EXPECT_EQ(failures->posted.size(), 1u);
    EXPECT_EQ(Store().PendingPurchases().size(), 1u) << "unconfirmed while the server has not credited it";
    EXPECT_EQ(CachedGems(), gems);
    // Another request goes out and fails before the player answers: Yes still sends the
    // verification.
    game->ScriptFault(std::string(CD::API_RetPlayerInventory), server::ServerFault::Status(10000, "busy"));
    NetworkController::Instance()->RetPlayerInventory();
    Settle();
    ASSERT_EQ(NetworkManager::Instance()->lastFailedRequest()->getAPIPath(), CD::API_RetPlayerInventory);
    retry->OnClickButtonYes();
    // (A refused request never reaches the server's actions, so the server counts the resend alone.)
    ASSERT_TRUE(Pump([&] { return Count(CD::API_PaymentVerify) == 1; }));
    Settle();
    EXPECT_EQ(CachedGems(), gems + kSmallGems);
    EXPECT_EQ(Store().calls.Count("ConfirmPendingPurchase"), 1u);
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(GemShopTest, TwoPurchasesLeftUnverifiedAreDeliveredAtTheNextStartAndEachCreditedOnce) {
    LogIn();
    Press(MainPanelController::GemShop);
    const int64_t gems = CachedGems();
    // The first purchase's verification is refused; a second is paid while the first waits.
    game->ScriptFault(std::string(CD::API_PaymentVerify), server::ServerFault::Status(24001, "not yet"));
    Store().QueueOutcome(Outcome::Success);
    Store().QueueOutcome(Outcome::Success);
    Buy(kSmall);
    CloseAllPopups();
    // (A player could not press the row behind the retry popup; the store holds both all the same.)
    RowOf<UIGemProduct>("iap_gem_330")->OnClickPurchase();
    ASSERT_TRUE(Pump([] { return Store().calls.Count("ProcessPurchase") == 2; }));
    Settle();
    CloseAllPopups();
    EXPECT_EQ(Store().PendingPurchases().size(), 2u);
    EXPECT_EQ(Count(CD::API_PaymentVerify), 0u) << "one verification at a time, and the first was refused";

    // The game stops here. At the next start both come again, are verified one after the other
    // and confirmed; the server credits each once.
    FreshProcess([this] { BeforeLoad(); });
    game->ClearRecords();
    LogIn();
    ASSERT_TRUE(Pump([] { return Store().calls.Count("ConfirmPendingPurchase") == 2; }));
    Settle();
    EXPECT_EQ(Count(CD::API_PaymentVerify), 2u);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_EQ(CachedGems(), gems + kSmallGems + kLargeGems);
    EXPECT_EQ(UITopPanel::Instance()->Gem(), CachedGems());
}

TEST_F(GemShopTest, AGameStoppedBetweenPaymentAndConfirmationLosesNothingAndIsCreditedOnce) {
    LogIn();
    Press(MainPanelController::GemShop);
    const int64_t gems = CachedGems();
    // The server credits the purchase, and its answer never reaches the game.
    game->ScriptFault(
        std::string(CD::API_PaymentVerify),
        server::ServerFault::Wait(server::ServerFault::Kind::Stall, std::chrono::milliseconds(1500)));
    Store().QueueOutcome(Outcome::Success);
    RowOf<UIGemProduct>(kSmall)->OnClickPurchase();
    ASSERT_TRUE(Pump([&] { return Count(CD::API_PaymentVerify) == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Store().PendingPurchases().size(), 1u);

    FreshProcess([this] { BeforeLoad(); });
    LogIn();
    EXPECT_EQ(CachedGems(), gems + kSmallGems) << "the server credited it before the stop";
    ASSERT_TRUE(Pump([] { return Store().calls.Count("ConfirmPendingPurchase") == 1; }));
    Settle();
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_EQ(CachedGems(), gems + kSmallGems) << "verified again as a repeat, credited nothing more";
    EXPECT_EQ(UITopPanel::Instance()->Gem(), gems + kSmallGems);
    EXPECT_EQ(Count(CD::API_PaymentVerify), 2u);
}

}  // namespace
}  // namespace hexfeast::testing
