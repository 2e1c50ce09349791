// The game economy behind the actions, driven directly with a test clock.
#include "server/GameService.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/services/ReceiptSignature.h"

namespace hexfeast::server {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

// Given to the service as its receipt key and used by Paid to sign by default; the two must agree
// or the good receipts in the payment test would be refused.
constexpr const char* kReceiptKey = "test-receipt-key";

// Base fixture for the tests below, the draw and eating tests included. Each test gets its own
// service, reached only through Handle with a path and a JSON body, just as a client's request
// would name them. Start and Finish build request bodies without sending them, so a test can spoil
// a field first, while Ok, Login and Player send at once and record a failure if the service
// refuses.
class GameServiceTest : public ::testing::Test {
  protected:
    GameServiceTest() : service("", Options()) {}

    GameServiceOptions Options() {
        GameServiceOptions o;
        // Captures the fixture itself, so the service sees each change a test makes to `now`.
        // Options runs while the service member is being constructed, which is why `now` is
        // declared ahead of it.
        o.clock = [this] { return now; };
        o.receiptKey = kReceiptKey;
        return o;
    }

    ActionReply Call(const std::string& path, Json body) { return service.Handle(path, body); }
    Json Ok(const std::string& path, Json body) {
        ActionReply r = Call(path, std::move(body));
        // Not fatal, since ASSERT cannot be used in a function that returns a value; the path and
        // exception text in the message tell which step of a longer test went wrong.
        EXPECT_EQ(r.status, 0) << path << ": " << r.exception;
        return r.data;
    }
    std::string Login() {
        // Registering takes an empty body and returns a refresh id, which the login then trades
        // for an access token. Each call makes a new player, which the payment test uses to get a
        // second one.
        const Json reg = Ok("/player/actPlayerRegister", Json::object());
        return Ok("/player/actPlayerLogin",
                  {{"refresh_id", reg["refresh_id"]}, {"language_code", "en"}})["access_token"];
    }
    Json Player(const std::string& t) {
        // More than a plain read for some tests: hearts are reported as recovered up to the
        // current clock, and the eating test calls this as the client's reload, which ends a
        // dessert in progress.
        return Ok("/player/retPlayerProfile", {{"access_token", t}})["player"];
    }
    Json Start(const std::string& t, Json mascots = Json::array()) {
        return {{"access_token", t}, {"mascot", mascots}, {"tutorial", false}};
    }
    Json Finish(const std::string& t, int64_t score) {
        // Amounts well within the accepted range; tests that need another value overwrite that one
        // field and leave the rest valid.
        return {{"access_token", t}, {"score", score}, {"gold", 100}, {"exp", 10}, {"max_combo", 2}};
    }
    int64_t Status(const ActionReply& r) { return r.status; }

    TimePoint now = sys_days{year{2026} / 3 / 4} + hours{10};
    GameService service;
};

TEST_F(GameServiceTest, RoundsSpendHeartsWhichRecoverOverTime) {
    const std::string t = Login();
    // The clock does not move during the loop, so no heart can recover between rounds, and five
    // rounds take the count to exactly 0.
    for (int i = 0; i < 5; ++i) {
        Ok("/game/actGameStart", Start(t));
        Ok("/game/actGameFinish", Finish(t, 100));
    }
    EXPECT_EQ(Player(t)["heart_profile"]["heart"], 0);
    EXPECT_EQ(Call("/game/actGameStart", Start(t)).status,
              static_cast<int64_t>(ServerStatus::NotEnoughHearts));
    // Recovery counts from the first heart spent at full hearts.
    now += seconds(GameService::HeartRecoverSeconds);
    // All five hearts were spent at the same instant, so one recovery interval later exactly one
    // is back. The usage date is present as long as hearts are missing.
    const Json p = Player(t);
    EXPECT_EQ(p["heart_profile"]["heart"], 1);
    EXPECT_TRUE(p["heart_profile"].contains("usage_date"));
    now += hours(1);
    // The extra hour is enough for the remaining hearts, and the count stops at the maximum. Once
    // it is full, the usage date is left out of the profile altogether.
    EXPECT_EQ(Player(t)["heart_profile"]["heart"], GameService::MaxHearts);
    EXPECT_FALSE(Player(t)["heart_profile"].contains("usage_date"));
}

TEST_F(GameServiceTest, RefusedActionChangesNothing) {
    const std::string t = Login();
    // Accepting the whole inbox is what gives the player the two mascot_1 that the refused round
    // tries to spend; without it the quantity check below would have nothing to guard.
    const Json inbox = Ok("/reward/retRewardInbox", {{"access_token", t}})["reward"];
    for (const auto& r : inbox)
        Ok("/reward/actRewardAccept", {{"access_token", t}, {"reward_id", r["reward_id"]}});
    // The first mascot is owned and would be paid; the second is unknown, so the round is refused.
    const Json mascots = {{{"res_id", "mascot_1"}, {"res_qty", 2}}, {{"res_id", "mascot_9"}, {"res_qty", 1}}};
    EXPECT_EQ(Call("/game/actGameStart", Start(t, mascots)).status,
              static_cast<int64_t>(ServerStatus::UnknownItem));
    // The valid mascot comes first in the list, so a service that paid item by item would have
    // taken both before it met the unknown one. A quantity of 2 shows that the whole list is
    // checked before anything is spent.
    const Json inv = Ok("/inventory/retPlayerInventory", {{"access_token", t}});
    ASSERT_EQ(inv["mascot"].size(), 1u);
    EXPECT_EQ(inv["mascot"][0]["quantity"], 2);
    EXPECT_EQ(Player(t)["heart_profile"]["heart"], GameService::MaxHearts);
    // The refused start must not leave a round open either, or this finish would be accepted and
    // pay out.
    EXPECT_EQ(Call("/game/actGameFinish", Finish(t, 10)).status,
              static_cast<int64_t>(ServerStatus::NoGameInProgress));
}

TEST_F(GameServiceTest, InboxRewardsExpire) {
    const std::string t = Login();
    Json inbox = Ok("/reward/retRewardInbox", {{"access_token", t}})["reward"];
    ASSERT_EQ(inbox.size(), 3u);
    // The daily coins last one day; the others a week.
    now += hours(25);
    const Json later = Ok("/reward/retRewardInbox", {{"access_token", t}})["reward"];
    EXPECT_EQ(later.size(), 2u);
    // Goes through the list fetched before the clock moved, so that the expired reward's id is
    // tried as well; the later list no longer has it.
    for (const auto& r : inbox) {
        const ActionReply accepted =
            Call("/reward/actRewardAccept", {{"access_token", t}, {"reward_id", r["reward_id"]}});
        // In this inbox, type 1 is the daily coin reward, the one whose single day has passed
        // after 25 hours.
        const bool expired = r["gameResource"]["res_type"] == 1;
        EXPECT_EQ(accepted.status, expired ? static_cast<int64_t>(ServerStatus::RewardUnavailable) : 0)
            << r.dump();
    }
}

TEST_F(GameServiceTest, ResultIsRaisedOnceByVideo) {
    const std::string t = Login();
    Ok("/game/actGameStart", Start(t));
    const Json result = Ok("/game/actGameFinish", Finish(t, 500))["game_result"];
    // The result's own id is the link between the finish and the later raise. The same body is
    // sent twice below, so the second refusal can only come from the raise already made.
    const Json post = {{"access_token", t}, {"record_id", result["result_id"]}, {"video_combo", 1}};
    const Json raised = Ok("/game/actGamePostFinish", post)["game_result"];
    // Compares the two replies and not the wallet: the raised result must show more gold than the
    // first one did.
    EXPECT_GT(raised["gold"].get<int64_t>(), result["gold"].get<int64_t>());
    EXPECT_FALSE(raised.contains("max_combo"));
    EXPECT_EQ(Call("/game/actGamePostFinish", post).status,
              static_cast<int64_t>(ServerStatus::AlreadyRaised));
}

// The sample catalogue's score festival (10 %) and coin rain (20 %) are on.
TEST_F(GameServiceTest, EventsRaiseTheResultWithoutPosingAsMascotOrLevelBonuses) {
    const std::string t = Login();
    Ok("/game/actGameStart", Start(t));
    const Json result = Ok("/game/actGameFinish", Finish(t, 1000))["game_result"];
    // 1000 points with the 10 % festival: 1000 + 100 = 1100. The amplitude beside it carries the
    // percentage, not the points.
    EXPECT_EQ(result["score"], 1100);
    EXPECT_EQ(result["score_bonus_amplitude"], 10);
    // The result screen shows the score bonuses of the mascots (0) and the level (1) on lines of
    // their own and counts the rest of the score as the round's.
    EXPECT_EQ(result["score_bonus"], Json::array());
    std::vector<std::pair<int64_t, int64_t>> coinBonuses;
    // The pairs are gathered into a vector so that the comparison fixes the number of entries too:
    // a second bonus of any type would fail, not just a wrong percentage.
    for (const Json& b : result["gold_bonus"]) coinBonuses.push_back({b["bonus_type"], b["bonus"]});
    EXPECT_EQ(coinBonuses, (std::vector<std::pair<int64_t, int64_t>>{{4, 20}}))
        << "the coin rain comes from an event; a level-1 player has no level coin bonus";
}

TEST_F(GameServiceTest, ALevelUpRewardsTheGemsThatItsPopupShows) {
    const std::string t = Login();
    Ok("/game/actGameStart", Start(t));
    Json body = Finish(t, 100);
    // Enough experience to leave level 1 in a single round; the test does not fix which level is
    // reached, and works the expected gems out from the reply.
    body["exp"] = 5000;
    const Json result = Ok("/game/actGameFinish", body)["game_result"];
    ASSERT_TRUE(result["level_up"].get<bool>());
    int64_t gems = 0;
    // The reward list may hold other resources, so only the entries of type 2 are added up.
    for (const Json& r : result["level_up_reward"])
        if (r["res_type"] == 2) gems += r["res_qty"].get<int64_t>();
    // A new player is at level 1, so reaching level 4, for example, means three levels gained and
    // 3 * 3 = 9 gems.
    EXPECT_EQ(gems, 3 * (result["new_level"].get<int64_t>() - 1)) << "three for each level gained";
    // The gems are in the balance as soon as the round is finished, on top of the 20 a new player
    // has, with no inbox reward to accept in between.
    EXPECT_EQ(Player(t)["gem"], 20 + gems);
}

// The day's share earns the 10,000 coins its thanks names, once a day.
TEST_F(GameServiceTest, TheDaysShareEarnsTheCoinsItsThanksNames) {
    const std::string t = Login();
    const Json before = Player(t);
    Ok("/social/actDessertShare", {{"access_token", t}});
    const Json after = Player(t);
    EXPECT_EQ(after["gold"].get<int64_t>(), before["gold"].get<int64_t>() + 10000);
    // The share pays in coins alone, so the hearts must stay as they were.
    EXPECT_EQ(after["heart_profile"]["heart"], before["heart_profile"]["heart"]);
    // The clock has not moved, so this is the same day; any status but 0 will do, and the gold is
    // then read again to show that the refused share paid nothing.
    EXPECT_NE(Status(Call("/social/actDessertShare", {{"access_token", t}})), 0) << "once a day";
    EXPECT_EQ(Player(t)["gold"], after["gold"]);
}

TEST_F(GameServiceTest, OutOfRangeRoundResultIsRefusedAndChangesNothing) {
    const std::string t = Login();
    const int64_t gold = Player(t)["gold"];
    // A single round serves the whole test. No refused finish may close it, or the valid finish at
    // the end would find no round in progress.
    Ok("/game/actGameStart", Start(t));
    const struct {
        const char* key;
        Json value;
        ServerStatus status;
    } cases[] = {
        {"gold", std::numeric_limits<int64_t>::max(), ServerStatus::InvalidGameResult},
        {"gold", GameService::MaxRoundAmount + 1, ServerStatus::InvalidGameResult},
        {"gold", -1, ServerStatus::InvalidGameResult},
        {"gold", std::numeric_limits<uint64_t>::max(), ServerStatus::RequestMismatch},
        {"score", std::numeric_limits<int64_t>::max(), ServerStatus::InvalidGameResult},
        {"exp", std::numeric_limits<int64_t>::max(), ServerStatus::InvalidGameResult},
        {"max_combo", std::numeric_limits<int64_t>::max(), ServerStatus::InvalidGameResult},
    };
    // Each case starts from a valid body and replaces one field, so the status can be put down to
    // that field. The unsigned maximum does not fit a signed 64-bit integer and is refused as a
    // malformed request, whereas the signed values are read and then found out of range.
    for (const auto& c : cases) {
        Json body = Finish(t, 100);
        body[c.key] = c.value;
        EXPECT_EQ(Call("/game/actGameFinish", body).status, static_cast<int64_t>(c.status))
            << c.key << " " << c.value.dump();
    }
    EXPECT_EQ(Player(t)["gold"], gold);
    // The largest amounts themselves are a round like any other, with the level bonus on top.
    Json most = Finish(t, GameService::MaxRoundAmount);
    // The score is already at the limit through Finish, so three fields are at their largest
    // accepted value at once while the experience stays at 10.
    most["gold"] = most["max_combo"] = GameService::MaxRoundAmount;
    const Json result = Ok("/game/actGameFinish", most)["game_result"];
    // The limit holds for what the client reports, not for the result: bonuses are added
    // afterwards and may take the gold above it. The wallet must grow by the result's amount, not
    // by the reported one.
    EXPECT_GE(result["gold"].get<int64_t>(), GameService::MaxRoundAmount);
    EXPECT_EQ(Player(t)["gold"], gold + result["gold"].get<int64_t>());
}

// A store purchase as the desktop store signs it; `edit` changes its data before signing.
struct Purchase {
    // The signature covers the exact text of data.dump(), so a test that changes a field here has
    // to sign again, unless a broken signature is what it wants.
    Json data;
    std::string signature;
};
Purchase Paid(const std::string& orderId, const Json& sku, const Json& payload,
              const char* key = kReceiptKey) {
    // developerPayload carries the receipt token of the order being paid, which ties the receipt
    // to that order. The JSON type keeps its keys in insertion order, so later dumps of the same
    // data give the very text that was signed.
    Json data = {{"orderId", orderId},   {"packageName", "hexfeast.desktop"},
                 {"productId", sku},     {"purchaseTime", 1},
                 {"purchaseState", 0},   {"developerPayload", payload},
                 {"purchaseToken", "pt"}};
    return {data, engine::ReceiptSignature::Sign(key, data.dump())};
}

TEST_F(GameServiceTest, PaymentIsCreditedOncePerStoreOrderAndOnlyForSignedReceipts) {
    const std::string t = Login();
    const Json product = Ok("/iap/retIAPProduct", {{"access_token", t}, {"platform", 0}})["iap_product"][0];
    // A product has two ids: the store's receipt names the sku, while the purchase request names
    // product_id.
    const Json sku = product["sku_id"];
    // Opens an order and returns its receipt token. The event bonus is sent back as the product
    // list showed it.
    auto order = [&](const std::string& token) {
        return Ok("/iap/actIAPProductPurchase", {{"access_token", token},
                                                 {"platform", 0},
                                                 {"product_id", product["product_id"]},
                                                 {"event_bonus", product["event_bonus"]}})["receipt_token"];
    };
    // Takes the receipt as text and not as JSON, so a test can send data that does not match its
    // signature or does not parse at all.
    auto verify = [&](const Json& token, const std::string& data, const std::string& signature,
                      const std::string& player, int platform = 0) {
        return Call("/iap/actPaymentVerify", {{"access_token", player},
                                              {"platform", platform},
                                              {"receipt_data", data},
                                              {"receipt_token", token},
                                              {"signature", signature}});
    };
    const int64_t gems = Player(t)["gem"];
    // One purchase credits three parts, the base quantity, the bonus and the event bonus; the
    // totals below are multiples of this sum.
    const int64_t credited = product["res_qty"].get<int64_t>() + product["bonus"].get<int64_t>() +
                             product["event_bonus"].get<int64_t>();
    const Json token = order(t);

    // Receipts that prove no payment of this game are refused, and credit nothing.
    const Purchase good = Paid("GPA.7", sku, token);
    Purchase otherPackage = Paid("GPA.7", sku, token);
    otherPackage.data["packageName"] = "another.game";
    // Signed again after the change, so the signature is valid and the package name alone is the
    // reason for the refusal. The refunded receipt below is built the same way.
    otherPackage.signature = engine::ReceiptSignature::Sign(kReceiptKey, otherPackage.data.dump());
    Purchase refunded = Paid("GPA.7", sku, token);
    refunded.data["purchaseState"] = 1;
    refunded.signature = engine::ReceiptSignature::Sign(kReceiptKey, refunded.data.dump());
    // Each row departs from the good receipt in one respect. The deeply nested text is correctly
    // signed, so it gets past the signature and has to be turned down as a receipt. In the last
    // row the request still carries an open token, but the receipt names an unknown order, and the
    // receipt decides.
    const struct {
        const char* what;
        std::string data, signature;
        int platform;
        ServerStatus status;
    } refused[] = {
        {"no signature", good.data.dump(), "", 0, ServerStatus::ReceiptInvalid},
        {"signed with another key", good.data.dump(), Paid("GPA.7", sku, token, "guess").signature, 0,
         ServerStatus::ReceiptInvalid},
        {"data changed after signing", Paid("GPA.8", sku, token).data.dump(), good.signature, 0,
         ServerStatus::ReceiptInvalid},
        {"another store", good.data.dump(), good.signature, 1, ServerStatus::ReceiptInvalid},
        {"another game", otherPackage.data.dump(), otherPackage.signature, 0, ServerStatus::ReceiptInvalid},
        {"not completed", refunded.data.dump(), refunded.signature, 0, ServerStatus::ReceiptInvalid},
        {"another product", Paid("GPA.7", "another.sku", token).data.dump(),
         Paid("GPA.7", "another.sku", token).signature, 0, ServerStatus::ReceiptInvalid},
        {"nested beyond the bound", std::string(100000, '['),
         engine::ReceiptSignature::Sign(kReceiptKey, std::string(100000, '[')), 0,
         ServerStatus::ReceiptInvalid},
        {"an order nobody opened", Paid("GPA.9", sku, "no-such-order").data.dump(),
         Paid("GPA.9", sku, "no-such-order").signature, 0, ServerStatus::NoOpenOrder},
    };
    // All rows use the one open order, which has to survive them: the good receipt is credited
    // against it right afterwards.
    for (const auto& c : refused)
        EXPECT_EQ(verify(token, c.data, c.signature, t, c.platform).status, static_cast<int64_t>(c.status))
            << c.what;
    EXPECT_EQ(Player(t)["gem"], gems);

    // The signed receipt is credited once; the same store order again is a repeat that credits
    // nothing, whatever token comes with it, and no other player can claim it.
    const ActionReply first = verify(token, good.data.dump(), good.signature, t);
    ASSERT_EQ(first.status, 0) << first.exception;
    EXPECT_FALSE(first.data["iap_result"]["repeat"].get<bool>());
    EXPECT_EQ(first.data["iap_result"]["order_id"], "GPA.7");
    // A fresh token comes with the old receipt, so the repeat must be recognised by the store's
    // order id. It is answered with status 0 and an empty resource, not with an error.
    const ActionReply again = verify(order(t), good.data.dump(), good.signature, t);
    ASSERT_EQ(again.status, 0);
    EXPECT_TRUE(again.data["iap_result"]["repeat"].get<bool>());
    EXPECT_TRUE(again.data["iap_result"]["resource"].empty());
    // The second player sends the very receipt that was credited to the first, and gets a refusal
    // where the owner got a repeat.
    const std::string other = Login();
    EXPECT_EQ(verify(token, good.data.dump(), good.signature, other).status,
              static_cast<int64_t>(ServerStatus::ReceiptInvalid));
    EXPECT_EQ(Player(t)["gem"], gems + credited);

    // Two orders paid before either was verified: each receipt names its own order, so the one
    // token the request carries (the latest) credits neither twice; a cancel of the latest order
    // does not take back an older one that was paid.
    const Json older = order(t);
    const Json newer = order(t);
    // The cancel names no order. The newer one is credited below all the same once its signed
    // receipt arrives, so a cancel does not void a payment.
    Ok("/iap/actIAPPurchaseCancel", {{"access_token", t}, {"platform", 0}});
    for (const auto& [id, named] : {std::pair{"GPA.20", older}, std::pair{"GPA.21", newer}}) {
        const Purchase p = Paid(id, sku, named);
        EXPECT_EQ(verify(newer, p.data.dump(), p.signature, t).status, 0) << id;
    }
    // Three credits in all: one for GPA.7 and one each for GPA.20 and GPA.21.
    EXPECT_EQ(Player(t)["gem"], gems + 3 * credited);
}

TEST_F(GameServiceTest, UnknownTokenIsRefused) {
    // Makes sure a player exists, so the refusals below are not just those of an empty service. A
    // null token gets the same status as an unknown one, while an unknown refresh id has its own.
    Login();
    EXPECT_EQ(Call("/player/retPlayerProfile", {{"access_token", "not-a-token"}}).status,
              static_cast<int64_t>(ServerStatus::InvalidAccessToken));
    EXPECT_EQ(Call("/player/retPlayerProfile", {{"access_token", nullptr}}).status,
              static_cast<int64_t>(ServerStatus::InvalidAccessToken));
    EXPECT_EQ(Call("/player/actPlayerLogin", {{"refresh_id", "nobody"}, {"language_code", "en"}}).status,
              static_cast<int64_t>(ServerStatus::UnknownRefreshId));
}

// Prize draws: prices with the running discount, the currency spent, the desserts credited, and
// refused draws that change nothing.
class GameServiceDrawTest : public GameServiceTest {
  protected:
    // The combo of the general pool with this id, as the pool reply gives it.
    Json Combo(const std::string& t, const std::string& comboId) {
        // Asks the service on every call, so the discount returned is the one valid at the current
        // clock; a combo kept from earlier goes stale when the clock moves.
        const Json pools = Ok("/gacha/retGachaPool", {{"access_token", t}})["gacha_pool"];
        for (const auto& pool : pools)
            for (const auto& c : pool["gacha_combo"])
                if (pool["pool_id"] == "gacha_general" && c["combo_id"] == comboId) return c;
        ADD_FAILURE() << "no combo " << comboId;
        return Json::object();
    }
    ActionReply Draw(const std::string& t, const Json& combo) {
        // Sends back the discount held in the combo it was given, which lets a test draw with an
        // outdated price on purpose.
        return Call("/gacha/actGachaDraw", {{"access_token", t},
                                            {"pool_id", "gacha_general"},
                                            {"combo_id", combo["combo_id"]},
                                            {"event_discount", combo["event_discount"]}});
    }
    Json Wallet(const std::string& t) {
        const Json p = Player(t);
        return {p["gold"], p["gem"]};
    }
    int64_t Desserts(const std::string& t) {
        int64_t n = 0;
        const Json desserts = Ok("/inventory/retPlayerInventory", {{"access_token", t}})["dessert"];
        // Adds up quantities and not entries, so a second copy of a dessert already owned still
        // raises the total.
        for (const auto& d : desserts) n += d["quantity"].get<int64_t>();
        return n;
    }
};

TEST_F(GameServiceDrawTest, DrawsSpendTheShownPriceAndCreditTheDrawnDesserts) {
    const std::string t = Login();
    const Json start = Wallet(t);
    const int64_t owned = Desserts(t);
    // The running draw sale takes 10 % off the coin price; gems keep their list price.
    const Json coin = Combo(t, "combo_coin_1");
    EXPECT_EQ(coin["res_qty"], 1000);
    EXPECT_EQ(coin["event_discount"], 100);
    const ActionReply byCoin = Draw(t, coin);
    ASSERT_EQ(byCoin.status, 0) << byCoin.exception;
    EXPECT_EQ(byCoin.data["gacha_combo"]["cost"]["res_qty"], 900);
    ASSERT_EQ(byCoin.data["gacha_result"].size(), 1u);
    EXPECT_EQ(byCoin.data["gacha_result"][0]["res_type"], 4);

    const Json gem = Combo(t, "combo_gem_1");
    EXPECT_EQ(gem["event_discount"], 0);
    ASSERT_EQ(Draw(t, gem).status, 0);

    // Expected change: 1000 - 100 = 900 coins for one draw and 5 gems for the other.
    EXPECT_EQ(Wallet(t), Json({start[0].get<int64_t>() - 900, start[1].get<int64_t>() - 5}));
    EXPECT_EQ(Desserts(t), owned + 2);
    // Every drawn dessert is in the album from then on.
    const std::string drawn = byCoin.data["gacha_result"][0]["res_id"];
    // Starts as false, so a dessert missing from the album fails the test just like one listed but
    // not discovered.
    bool discovered = false;
    const Json album = Ok("/inventory/retPlayerDictionary", {{"access_token", t}})["publish_dessert"];
    for (const auto& d : album)
        if (d["dessert_id"] == drawn) discovered = d["discover"];
    EXPECT_TRUE(discovered);
}

TEST_F(GameServiceDrawTest, RefusedDrawsSpendNothing) {
    const std::string t = Login();
    const Json coin = Combo(t, "combo_coin_1");
    ASSERT_EQ(Draw(t, coin).status, 0);
    ASSERT_EQ(Draw(t, coin).status, 0);
    const Json before = Wallet(t);
    const int64_t owned = Desserts(t);
    // These preconditions give the next two refusals their meaning: with 900 coins or more the
    // third draw would simply succeed.
    ASSERT_LT(before[0].get<int64_t>(), 900);
    ASSERT_LT(before[1].get<int64_t>(), 45);

    EXPECT_EQ(Draw(t, coin).status, static_cast<int64_t>(ServerStatus::NotEnoughCoins));
    EXPECT_EQ(Draw(t, Combo(t, "combo_gem_10")).status, static_cast<int64_t>(ServerStatus::NotEnoughGems));
    // The sale ends: the discount the client still shows is refused as a changed price.
    now += days(400);
    Json stale = Combo(t, "combo_gem_1");
    // Fetched after the sale, the combo shows no discount; raising it to 1 is enough to be
    // refused, so the two sides must match exactly.
    stale["event_discount"] = 1;
    EXPECT_EQ(Draw(t, stale).status, static_cast<int64_t>(ServerStatus::DrawPriceChanged));
    EXPECT_EQ(Draw(t, coin).status, static_cast<int64_t>(ServerStatus::DrawPriceChanged));
    EXPECT_EQ(Combo(t, "combo_coin_1")["event_discount"], 0);

    // Compared with the readings taken after the two paid draws, so none of the four refused ones
    // may have cost or credited anything.
    EXPECT_EQ(Wallet(t), before);
    EXPECT_EQ(Desserts(t), owned);
}

// Eating: every dessert started counts towards the eating achievements once, whether its mascot is
// caught (a finish follows) or not (the client only reloads its profile); a resend of the start is
// free, a new start after the reload is charged.
TEST_F(GameServiceDrawTest, EveryDessertEatenCountsOnceCaughtOrNot) {
    const std::string t = Login();
    // Reads the progress of one eating achievement. If it is not in the list, the failure is
    // recorded and -1 returned, a value no expected count can match.
    auto eaten = [&] {
        const Json list = Ok("/achieve/retPlayerAchievement", {{"access_token", t}})["achievement"];
        for (const auto& a : list)
            if (a["achievementId"] == "achieve_eat_3") return a["progress"].get<int64_t>();
        ADD_FAILURE() << "no eating achievement";
        return int64_t{-1};
    };
    auto start = [&](const std::string& dessert) {
        return Call("/game/actDessertEnjoyStart", {{"access_token", t}, {"dessert_id", dessert}});
    };
    ASSERT_EQ(eaten(), 0);

    // The starter dessert, its mascot caught.
    const ActionReply caught = start("dessert_1");
    ASSERT_EQ(caught.status, 0) << caught.exception;
    // The start reply already names the hidden mascot and its quantity; the finish reports exactly
    // these as caught.
    const Json hidden = caught.data["dessert_enjoy_profile"]["mascot"][0];
    Ok("/game/actDessertEnjoyFinish",
       {{"access_token", t}, {"mascot", {{{"res_id", hidden["mascot_id"]}, {"res_qty", hidden["qty"]}}}}});
    // Called for its effect: the reload after a finish must not count the same dessert a second
    // time.
    Player(t);
    EXPECT_EQ(eaten(), 1);

    // A drawn dessert eaten to the end without a catch: no finish, only the reload.
    const ActionReply draw = Draw(t, Combo(t, "combo_coin_1"));
    ASSERT_EQ(draw.status, 0) << draw.exception;
    const std::string drawn = draw.data["gacha_result"][0]["res_id"];
    // Read after the draw and before the start, so the difference below is the price of eating
    // alone.
    const int64_t owned = Desserts(t);
    ASSERT_EQ(start(drawn).status, 0);
    EXPECT_EQ(start(drawn).status, 0) << "a resend of the start";
    EXPECT_EQ(Desserts(t), owned - 1) << "charged once";
    // With no finish sent, this reload is what ends the dessert, and only then is it checked as
    // the second one eaten.
    Player(t);
    EXPECT_EQ(eaten(), 2);
    EXPECT_EQ(start(drawn).status, static_cast<int64_t>(ServerStatus::DessertNotOwned))
        << "after the reload a start is a new dessert, and none is left";
    // The refused start must not count as a dessert eaten either.
    EXPECT_EQ(eaten(), 2);
}

}  // namespace
}  // namespace hexfeast::server
