// The coin shop against the local server: hearts and coins bought with gems after a yes, the
// server's credit and price on the top bar, and the server's refusals shown with the list fetched
// again; the list itself: on sale, in its window, ordered by the ids' numbers.
#include "frame/ui/ScreenDirector.h"
#include "net/ConstantsDefinition.h"
#include "shop/ConfirmPurchasePopup.h"
#include "shop/ShopList.h"
#include "tests/shop/ShopFixture.h"

namespace hexfeast::testing {
namespace {

using CD = ConstantsDefinition;

class CoinShopTest : public ShopTest {
  protected:
    // The row's buy button, the question's answer, then frames until the purchase is settled.
    void Buy(const std::string& productId, bool yes = true) {
        UIGameProduct* row = RowOf<UIGameProduct>(productId);
        ASSERT_NE(row, nullptr) << productId;
        row->OnClickPurchase();
        Step(30);
        auto* question = PopupManager::Instance()->GetToppestPopup<ConfirmPurchasePopup>();
        ASSERT_NE(question, nullptr);
        if (yes)
            question->OnClickButtonYes();
        else
            question->OnClickBg();
        Settle();
    }
    // How often the event went to the second analytics service.
    static std::size_t Recorded(const std::string& event) {
        std::size_t n = 0;
        for (const engine::ServiceCall& c : engine::Services::LocalEventAnalytics().calls.all())
            n += c.name == "LogEvent" && !c.args.empty() && c.args[0] == event;
        return n;
    }
    static const PlayerEntity& Player() {
        return *NetworkController::Instance()->playerProfileResponse->playerEntity;
    }
};

TEST_F(CoinShopTest, ThePageShowsTheProductsOnSaleInTheOrderOfTheirIds) {
    LogIn();
    EXPECT_TRUE(engine::FindObjectsOfType<UIGameProduct>().empty()) << "built when first shown";
    Press(MainPanelController::CoinShop);
    EXPECT_EQ(Shown<UIGameProduct>(),
              (std::vector<std::string>{"shop_heart_2", "shop_heart_5", "shop_coin_1000", "shop_coin_5000"}));
    UIGameProduct* coins = RowOf<UIGameProduct>("shop_coin_1000");
    EXPECT_EQ(coins->costIcon->spriteName, "icon_gem01");
    EXPECT_EQ(coins->costLabel->text(), "10");
    EXPECT_EQ(coins->contentIcon->spriteName, "icon_coin_glow01");
    EXPECT_EQ(coins->quantityLabel->text(), "x1100");
    EXPECT_EQ(coins->bonusLabel->text(), "Bonus+ 100");
    EXPECT_FALSE(RowOf<UIGameProduct>("shop_heart_5")->bonusLabel->gameObject()->activeSelf());
    EXPECT_EQ(RowOf<UIGameProduct>("shop_heart_2")->costIcon->spriteName, "icon_coin_glow01");

    // Shown again with the same cached list: nothing is rebuilt, the page view is recorded (not on
    // the showing that built it).
    EXPECT_EQ(Recorded("openHeartPage"), 0u);
    engine::FindObjectOfType<ScreenDirector>()->OnClickBackButton();
    Step(60);
    EXPECT_TRUE(MenuShown());
    Press(MainPanelController::CoinShop);
    EXPECT_EQ(RowOf<UIGameProduct>("shop_coin_1000"), coins);
    EXPECT_EQ(Recorded("openHeartPage"), 1u);
}

TEST_F(CoinShopTest, CoinsAndHeartsBoughtWithGemsReachTheTopBarAndTheServersRefusalsShow) {
    LogIn();
    Press(MainPanelController::CoinShop);
    const int64_t gems = Player().gem;
    const int64_t coins = Player().gold;
    const int64_t hearts = Player().heart;
    game->ClearRecords();

    // No, or the background, sends nothing and records nothing.
    Buy("shop_coin_1000", false);
    EXPECT_TRUE(ReceivedPaths().empty());
    EXPECT_EQ(Recorded("purchaseHeart"), 0u);

    Buy("shop_coin_1000");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Thank you! Your purchase has been added."});
    CloseAllPopups();
    Buy("shop_heart_5");
    CloseAllPopups();
    Step(60);
    EXPECT_EQ(Player().gem, gems - 10 - 5);
    EXPECT_EQ(Player().gold, coins + 1100);
    EXPECT_EQ(Player().heart, hearts + 5);
    UITopPanel* bar = UITopPanel::Instance();
    EXPECT_EQ(bar->Gem(), gems - 15);
    EXPECT_EQ(bar->Coin(), coins + 1100);
    EXPECT_EQ(bar->Heart(), hearts + 5);

    // What the server refuses: too few gems for the chest. The message is its code's entry and
    // the page asks for its list again; the refused purchase was recorded all the same.
    game->ClearRecords();
    Buy("shop_coin_5000");
    EXPECT_EQ(Messages(), std::vector<std::string>{"You do not have enough gems."});
    EXPECT_EQ(ReceivedPaths(), (std::vector<std::string>{std::string(CD::API_ProductPurchase),
                                                         std::string(CD::API_RetGameProduct)}));
    EXPECT_EQ(Player().gem, gems - 15);
    EXPECT_EQ(Recorded("purchaseHeart"), 3u);
    CloseAllPopups();

    // A changed product (another event bonus than the server's) is refused as well.
    RowOf<UIGameProduct>("shop_coin_1000")->product.event_bonus = 5;
    Buy("shop_coin_1000");
    EXPECT_EQ(Messages(), std::vector<std::string>{"The price has changed. Please check it again."});
    EXPECT_EQ(Player().gem, gems - 15);
    EXPECT_EQ(engine::FindObjectOfType<MascotLoadingPopup>(), nullptr) << "no waiting popup is left";
    EXPECT_TRUE(game->StrictViolations().empty());
}

TEST(ShopListTest, OnSaleInTheWindowOrderedByTheNumberEndingTheId) {
    using namespace std::chrono;
    const DateTime now = sys_days{year{2026} / 3 / 4} + hours{10};
    struct P {
        std::optional<std::string> productId;
        int64_t status = 0;
        std::optional<std::string> startDate, endDate;
    };
    const std::vector<P> products = {
        {"shop_coin_30", 0, "2026-03-01 00:00:00.000", "2026-03-05 00:00:00.000"},
        {"shop_open_20", 0, std::nullopt, "2026-03-01 00:00:00"},  // no start: always on sale
        {"shop_ends_now_1", 0, "2026-03-01 00:00:00", "2026-03-04 10:00:00.5"},
        {"shop_starts_now_4", 0, "2026-03-04 10:00:00.9", "2026-04-01 00:00:00"},
        {"shop_off_2", 1, std::nullopt, std::nullopt},
        {"shop_later_3", 0, "2026-03-05 00:00:00", "2026-04-01 00:00:00"},
        {"shop_bad_5", 0, "not a date", "2026-04-01 00:00:00"},
        {"7", 0, std::nullopt, std::nullopt},            // no "_": the whole id is the number
        {"shop_word_x", 0, std::nullopt, std::nullopt},  // no number: listed last
    };
    std::vector<std::string> ids;
    for (const P& p : ShopList::Retain(products, now)) ids.push_back(*p.productId);
    EXPECT_EQ(ids, (std::vector<std::string>{"shop_starts_now_4", "7", "shop_open_20", "shop_coin_30",
                                             "shop_word_x"}));
    EXPECT_EQ(ShopList::CompareID("a_2", "b_10"), -1);
    EXPECT_EQ(ShopList::CompareID("a_10", "b_10"), 0);
    EXPECT_EQ(ShopList::CompareID("a_10", "2"), 1);
}

}  // namespace
}  // namespace hexfeast::testing
