// Prize draws against the service: prices with the running discount, the currency spent, the
// desserts credited, and refused draws that change nothing.
#include <gtest/gtest.h>

#include "server/GameService.h"

namespace hexfeast::server {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

// Drives a fresh service in each test through its request paths, on a clock that stands still
// until the test moves `now`. Login yields the access token that the other helpers send along.
// Combo reads an offer, Draw buys it at the discount the offer showed, and Wallet and Desserts
// measure the effect, so a test compares readings taken before and after its draws.
class GameServiceDrawTest : public ::testing::Test {
  protected:
    GameServiceDrawTest() : service("", Options()) {}

    GameServiceOptions Options() {
        GameServiceOptions o;
        // The lambda holds the fixture and not a time, so a test that moves `now` moves the
        // service's clock as well.
        o.clock = [this] { return now; };
        return o;
    }
    ActionReply Call(const std::string& path, Json body) { return service.Handle(path, body); }
    Json Ok(const std::string& path, Json body) {
        ActionReply r = Call(path, std::move(body));
        // EXPECT and not ASSERT, because the fatal macros need a function that returns void; after
        // a refusal the failure is recorded and the data is still returned.
        EXPECT_EQ(r.status, 0) << path << ": " << r.exception;
        return r.data;
    }
    std::string Login() {
        const Json reg = Ok("/player/actPlayerRegister", Json::object());
        return Ok("/player/actPlayerLogin",
                  {{"refresh_id", reg["refresh_id"]}, {"language_code", "en"}})["access_token"];
    }
    // The combo of the general pool with this id, as the pool reply gives it.
    Json Combo(const std::string& t, const std::string& comboId) {
        const Json pools = Ok("/gacha/retGachaPool", {{"access_token", t}})["gacha_pool"];
        for (const auto& pool : pools)
            for (const auto& c : pool["gacha_combo"])
                if (pool["pool_id"] == "gacha_general" && c["combo_id"] == comboId) return c;
        ADD_FAILURE() << "no combo " << comboId;
        return Json::object();
    }
    ActionReply Draw(const std::string& t, const Json& combo) {
        return Call("/gacha/actGachaDraw", {{"access_token", t},
                                            {"pool_id", "gacha_general"},
                                            {"combo_id", combo["combo_id"]},
                                            {"event_discount", combo["event_discount"]}});
    }
    Json Wallet(const std::string& t) {
        const Json p = Ok("/player/retPlayerProfile", {{"access_token", t}})["player"];
        // Two numbers in braces make a JSON array, so index 0 is the gold and index 1 the gems.
        return {p["gold"], p["gem"]};
    }
    int64_t Desserts(const std::string& t) {
        int64_t n = 0;
        const Json desserts = Ok("/inventory/retPlayerInventory", {{"access_token", t}})["dessert"];
        for (const auto& d : desserts) n += d["quantity"].get<int64_t>();
        return n;
    }

    // Must stay declared before the service: members are built in this order, and the clock handed
    // to the service reads this one.
    TimePoint now = sys_days{year{2026} / 3 / 4} + hours{10};
    GameService service;
};

TEST_F(GameServiceDrawTest, DrawsSpendTheShownPriceAndCreditTheDrawnDesserts) {
    const std::string t = Login();
    const Json start = Wallet(t);
    const int64_t owned = Desserts(t);
    // The running draw sale takes 10 % off the coin price; gems keep their list price.
    const Json coin = Combo(t, "combo_coin_1");
    EXPECT_EQ(coin["res_qty"], 1000);
    // The discount is an amount of coins, not a percentage: 1000 - 100 gives the 900 charged
    // below.
    EXPECT_EQ(coin["event_discount"], 100);
    const ActionReply byCoin = Draw(t, coin);
    ASSERT_EQ(byCoin.status, 0) << byCoin.exception;
    EXPECT_EQ(byCoin.data["gacha_combo"]["cost"]["res_qty"], 900);
    ASSERT_EQ(byCoin.data["gacha_result"].size(), 1u);
    EXPECT_EQ(byCoin.data["gacha_result"][0]["res_type"], 4);

    const Json gem = Combo(t, "combo_gem_1");
    EXPECT_EQ(gem["event_discount"], 0);
    ASSERT_EQ(Draw(t, gem).status, 0);

    // One comparison covers both currencies, so a coin draw that also touched the gems, or the
    // reverse, would fail here.
    EXPECT_EQ(Wallet(t), Json({start[0].get<int64_t>() - 900, start[1].get<int64_t>() - 5}));
    EXPECT_EQ(Desserts(t), owned + 2);
    // Every drawn dessert is in the album from then on.
    const std::string drawn = byCoin.data["gacha_result"][0]["res_id"];
    bool discovered = false;
    const Json album = Ok("/inventory/retPlayerDictionary", {{"access_token", t}})["publish_dessert"];
    for (const auto& d : album)
        if (d["dessert_id"] == drawn) discovered = d["discover"];
    EXPECT_TRUE(discovered);
}

TEST_F(GameServiceDrawTest, RefusedDrawsSpendNothing) {
    const std::string t = Login();
    const Json coin = Combo(t, "combo_coin_1");
    // Two draws at 900 coins use up 1800; the asserts below confirm that the balances left are too
    // low, without which the first two refusals would prove nothing.
    ASSERT_EQ(Draw(t, coin).status, 0);
    ASSERT_EQ(Draw(t, coin).status, 0);
    const Json before = Wallet(t);
    const int64_t owned = Desserts(t);
    ASSERT_LT(before[0].get<int64_t>(), 900);
    ASSERT_LT(before[1].get<int64_t>(), 45);

    EXPECT_EQ(Draw(t, coin).status, static_cast<int64_t>(ServerStatus::NotEnoughCoins));
    EXPECT_EQ(Draw(t, Combo(t, "combo_gem_10")).status, static_cast<int64_t>(ServerStatus::NotEnoughGems));
    // The sale ends: the discount the client still shows is refused as a changed price.
    now += days(400);
    Json stale = Combo(t, "combo_gem_1");
    stale["event_discount"] = 1;
    EXPECT_EQ(Draw(t, stale).status, static_cast<int64_t>(ServerStatus::DrawPriceChanged));
    // The balance is below 900 here too, yet the answer is the changed price: the discount is
    // judged before the player's coins.
    EXPECT_EQ(Draw(t, coin).status, static_cast<int64_t>(ServerStatus::DrawPriceChanged));
    EXPECT_EQ(Combo(t, "combo_coin_1")["event_discount"], 0);

    EXPECT_EQ(Wallet(t), before);
    EXPECT_EQ(Desserts(t), owned);
}

}  // namespace
}  // namespace hexfeast::server
