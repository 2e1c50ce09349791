// The prize draw screen without a server: the prices and discount labels Init shows from a pool
// list, and a price that changed while the confirmation was open.
#include <gtest/gtest.h>

#include "engine/ui/UILocalize.h"
#include "frame/ui/ConfirmPopup.h"
#include "profile/ConfirmGachaPopup.h"
#include "profile/GachaController.h"
#include "tests/profile/DrawFixture.h"

namespace hexfeast {
namespace {

using RT = ResourceEntity::ResourceType;

// Feeds the draw screen made-up pools and reads back its labels and popups. A combo carries its
// list price and its discount apart, and the price shown is the first less the second. Show puts
// the pools into the screen and runs Init, while a counter listening for the pool-update
// notification tells whether the screen asked for fresh pools. To change a price under an open
// confirmation, a test calls Show a second time before it answers.
GachaCombo Combo(RT type, int64_t listPrice, int64_t discount) {
    GachaCombo c;
    c.comboId = type == RT::Coin ? "coin" : "gem";
    c.cost.resourceType = type;
    c.cost.resourceQuantity = listPrice;
    c.eventDiscount = discount;
    return c;
}

GachaPoolEntity Pool(const std::string& id, std::vector<GachaCombo> combos) {
    GachaPoolEntity p;
    p.poolID = id;
    p.comboList = std::move(combos);
    return p;
}

class GachaControllerTest : public testing::DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Configured before it wakes, as a screen built from its template is.
        engine::SceneObject* screen = engine::SceneObject::New("GachaScreen", uiRoot);
        screen->SetActive(false);
        gacha = screen->AddComponent<GachaController>();
        // The loop goes over the addresses of the four fields, so each pass sets the field itself
        // and not a copy of the pointer.
        for (auto* label : {&gacha->coinPriceLabel, &gacha->coinDiscountLabel, &gacha->gemPriceLabel,
                            &gacha->gemDiscountLabel})
            *label = engine::SceneObject::New("Label", screen)->AddComponent<engine::UILabel>();
        screen->SetActive(true);
        recorder = engine::SceneObject::New("Updates")->AddComponent<Counter>();
        NotificationCenter::defaultCenter().RegisterObserver(GachaController::NOTIFICATION_UPDATE_GACHA_POOL,
                                                             notificationDelegate(recorder, &Counter::On));
    }
    // The count is never reset, so a test compares it with a value read earlier.
    struct Counter : engine::Component {
        void On(const Notification&) { ++count; }
        int count = 0;
    };
    // The other pool comes first and asks 1 for either currency, so a screen that simply took the
    // first pool would show "1".
    void Show(std::vector<GachaCombo> general) {
        gacha->poolList = {Pool("gacha_other", {Combo(RT::Coin, 1, 0), Combo(RT::Gem, 1, 0)}),
                           Pool("gacha_general", std::move(general))};
        gacha->Init();
    }
    GachaController* gacha = nullptr;
    Counter* recorder = nullptr;
};

TEST_F(GachaControllerTest, PricesAndDiscountsComeFromTheGeneralPool) {
    EXPECT_EQ(gacha->coinPriceLabel->text(), "250") << "the default before any pool arrives";
    // The percentage is rounded up: 100 off 300 is 33.3 and reads 34% OFF. A discount of zero or
    // less hides the label but still counts in the price, so 1000 less -10 gives 1,010. A list
    // price of 0 leaves nothing to take a percentage of and shows no label either.
    const struct {
        int64_t list, discount;
        const char* price;
        const char* off;  // null: the label is hidden
    } cases[] = {
        {250, 50, "200", "20% OFF"},   {300, 100, "200", "34% OFF"}, {1500, 0, "1,500", nullptr},
        {1000, -10, "1,010", nullptr}, {0, 0, "0", nullptr},
    };
    for (const auto& c : cases) {
        // The gem combo stands before the coin one and a second coin combo follows, so the screen
        // has to choose by currency and keep the first match.
        Show({Combo(RT::Gem, 25, 0), Combo(RT::Coin, c.list, c.discount), Combo(RT::Coin, 9, 9)});
        EXPECT_EQ(gacha->coinPriceLabel->text(), c.price) << c.list << "/" << c.discount;
        EXPECT_EQ(gacha->coinDiscountLabel->gameObject()->activeSelf(), c.off != nullptr) << c.list;
        if (c.off) {
            EXPECT_EQ(gacha->coinDiscountLabel->text(), c.off);
        }
        EXPECT_EQ(gacha->gemPriceLabel->text(), "25");
    }
    // Because of the rounding up, a result a hair above 20 would become 21.
    EXPECT_EQ(GachaController::DiscountPercent(250, 50), 20) << "single precision gives 20, not 21";
}

TEST_F(GachaControllerTest, APriceChangedWhileConfirmingIsNeverPaid) {
    // No is paired with a sale that has ended (900 becomes 1,000), Yes with a price that stayed at
    // 900.
    for (bool answer : {false, true}) {
        Show({Combo(RT::Coin, 1000, 100), Combo(RT::Gem, 5, 0)});
        gacha->OnClickCoinGacha();
        auto* confirm = TopPopup<ConfirmGachaPopup>();
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->price, 900);
        EXPECT_EQ(confirm->m_content->text(), "900");
        // The sale ends while the player decides.
        Show({Combo(RT::Coin, 1000, answer ? 100 : 0), Combo(RT::Gem, 5, 0)});
        // Read after the second Show, so that only what the answer itself posts is counted.
        const int before = recorder->count;
        answer ? confirm->OnClickButtonYes() : confirm->OnClickButtonNo();
        if (!answer) {
            EXPECT_EQ(recorder->count, before + 1) << "the pools are fetched again even after No";
            auto* message = TopPopup<ConfirmPopup>();
            ASSERT_TRUE(message);
            EXPECT_EQ(message->m_content->GetComponent<engine::UILocalize>()->key, "27005");
            message->OnClickButton();
        } else {
            EXPECT_EQ(recorder->count, before) << "an unchanged price draws, and refreshes nothing";
        }
        // Gives the closed popups time to go before the next pass looks for its own.
        Step(30);
    }
}

}  // namespace
}  // namespace hexfeast
