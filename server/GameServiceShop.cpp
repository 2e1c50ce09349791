// The two shops: game-currency products settled here, and real-money products ordered, checked
// against the store's receipt and credited once per store order.
#include "engine/services/ReceiptSignature.h"
#include "engine/storage/BoundedJson.h"
#include "server/GameService.h"

namespace hexfeast::server {

namespace {
// The platform number IapProductList sends with each product, and the only one PaymentVerify
// accepts.
constexpr std::int64_t PlatformGoogle = 0;
}  // namespace

// Only gem products earn an event bonus; other types get 0. IapProductList quotes this value and
// IapProductPurchase computes it again to check the quote, so both must keep using this method.
std::int64_t GameService::IapEventBonus(std::int64_t resType, std::int64_t qty) {
    return resType == Wire(ResourceType::Gem) ? Percent(qty, EventAmplitude(EffectType::IAP_GEM)) : 0;
}

// Products outside their sale dates are listed too, with the dates in the answer; ProductPurchase
// is where the dates are enforced. A product_type without products gives an empty list.
GameService::Json GameService::GameProductList(const Json& body) {
    Authenticate(body);
    const std::int64_t type = Field::RequiredInt(body, "product_type");
    Json products = Json::array();
    auto st = db_.Prepare(
        "SELECT product_id, name, cost_type, cost_qty, content_type, content_id, content_qty, start_date, "
        "end_date, "
        "bonus FROM game_product WHERE product_type = ? ORDER BY sort",
        type);
    while (st.Step()) {
        products.push_back({{"product_id", st.Text(0)},
                            {"name", st.Text(1)},
                            {"cost", ResourceJson({st.Int(2), std::nullopt, st.Int(3)})},
                            {"content", ResourceJson({st.Int(4), st.OptionalText(5), st.Int(6)})},
                            {"status", 0},
                            {"start_date", st.Text(7)},
                            {"end_date", st.Text(8)},
                            {"bonus", st.Int(9)},
                            {"event_bonus", 0}});
    }
    return {{"game_product", products}};
}

// Settles the purchase in one request: find the product, take the cost, add the content, save. The
// price and content come from the database, and the client supplies only the product id and the
// bonus it was shown.
GameService::Json GameService::ProductPurchase(const Json& body) {
    Player p = Authenticate(body);
    const std::string productId = Field::RequiredText(body, "product_id");
    const std::int64_t eventBonus = Field::RequiredInt(body, "event_bonus");
    const std::string now = NowText();
    // The sale period includes its start and excludes its end, so of two periods that meet at one
    // moment only the later one applies at that moment.
    auto st = db_.Prepare(
        "SELECT cost_type, cost_qty, content_type, content_id, content_qty, bonus FROM game_product "
        "WHERE product_id = ? AND start_date <= ? AND end_date > ?",
        productId, now, now);
    if (!st.Step()) throw ActionError{ServerStatus::UnknownItem, "no such product on sale"};
    // GameProductList quotes an event_bonus of 0 for these products, so any other value does not
    // match what was offered.
    if (eventBonus != 0) throw ActionError{ServerStatus::PriceChanged, "the product has changed"};
    // The cost is taken before the content is added, so it is met from what the player already
    // held.
    Spend(p, st.Int(0), st.Int(1));
    // Content and bonus are credited and reported as one amount: 100 with a bonus of 20 gives 120.
    const Resource got{st.Int(2), st.OptionalText(3), st.Int(4) + st.Int(5)};
    Credit(p, got);
    SavePlayer(p);
    return {{"game_product_result", {{"resource", Json::array({ResourceJson(got)})}}}};
}

GameService::Json GameService::IapProductList(const Json& body) {
    Authenticate(body);
    Json products = Json::array();
    auto st = db_.Prepare(
        "SELECT res_type, res_id, res_qty, product_id, name, sku_id, start_date, end_date, bonus FROM "
        "iap_product "
        "ORDER BY sort");
    while (st.Step()) {
        Json j = {{"res_type", st.Int(0)}};
        // The res_id key is left out altogether when the product has none, rather than sent as
        // null.
        if (!st.IsNull(1)) j["res_id"] = st.Text(1);
        j.update(Json{{"res_qty", st.Int(2)},
                      {"product_id", st.Text(3)},
                      {"name", st.Text(4)},
                      {"status", 0},
                      {"platform", PlatformGoogle},
                      {"sku_id", st.Text(5)},
                      {"start_date", st.Text(6)},
                      {"end_date", st.Text(7)},
                      {"bonus", st.Int(8)},
                      {"event_bonus", IapEventBonus(st.Int(0), st.Int(2))}});
        products.push_back(j);
    }
    return {{"iap_product", products}};
}

// The first half of a real-money purchase: it records an open order and returns its token, and
// nothing is credited until PaymentVerify finds that order again.
GameService::Json GameService::IapProductPurchase(const Json& body) {
    const Player p = Authenticate(body);
    const std::string productId = Field::RequiredText(body, "product_id");
    const std::int64_t eventBonus = Field::RequiredInt(body, "event_bonus");
    auto st = db_.Prepare("SELECT res_type, res_qty FROM iap_product WHERE product_id = ?", productId);
    if (!st.Step()) throw ActionError{ServerStatus::UnknownItem, "unknown product"};
    // The bonus the client saw must equal the one in force now. If an event began or ended since
    // the list was fetched and changed the bonus, the client gets PriceChanged and no order is
    // opened.
    if (eventBonus != IapEventBonus(st.Int(0), st.Int(1))) {
        throw ActionError{ServerStatus::PriceChanged, "the product has changed"};
    }
    const std::string token = RandomId();
    // The agreed bonus is stored with the order, so a payment that arrives after the event has
    // ended is still credited with what the player was promised.
    db_.Run(
        "INSERT INTO iap_order (receipt_token, player_id, product_id, event_bonus, state) VALUES (?, ?, ?, "
        "?, 'open')",
        token, p.id, productId, eventBonus);
    return {{"receipt_token", token}};
}

// The steps run from the receipt to the order: signature, contents, earlier use of the store
// order, the matching order, and only then the credit. Each check throws before anything is
// credited or the order is changed.
GameService::Json GameService::PaymentVerify(const Json& body) {
    Player p = Authenticate(body);
    const std::int64_t platform = Field::RequiredInt(body, "platform");
    const std::string receiptData = Field::RequiredText(body, "receipt_data");
    const std::string receiptToken = Field::RequiredText(body, "receipt_token");
    const std::string signature = Field::OptionalText(body, "signature").value_or("");

    // Only a purchase the store signed is money taken: its signature under the store's receipt key
    // is checked before anything of it is believed. Receipts of other stores cannot be checked here.
    if (platform != PlatformGoogle)
        throw ActionError{ServerStatus::ReceiptInvalid, "receipts of this store cannot be checked"};
    if (!engine::ReceiptSignature::Verify(options_.receiptKey, receiptData, signature))
        throw ActionError{ServerStatus::ReceiptInvalid, "the receipt's signature does not verify"};
    // A receipt that does not parse within the limits becomes a null value. The helper below then
    // returns empty texts for it, and the orderId test rejects it.
    const Json purchase =
        engine::BoundedJson::ParseOrdered(receiptData, nullptr, {8, 16 * 1024}).value_or(Json());
    // A missing key, a value that is not a text and a receipt that is not an object all read as an
    // empty text, so the checks below need to handle only that one case.
    auto text = [&](const char* key) {
        return purchase.is_object() && purchase.contains(key) && purchase[key].is_string()
                   ? purchase[key].get<std::string>()
                   : std::string();
    };
    const std::string storeOrderId = text("orderId");
    // The order of the tests matters. An empty orderId stops a receipt that is not an object
    // before contains() is asked, and contains() guards the lookup after it, since reading a
    // missing key of a const object is undefined.
    if (storeOrderId.empty() || text("productId").empty() || text("packageName") != options_.storePackage ||
        !purchase.contains("purchaseState") || purchase["purchaseState"] != 0)
        throw ActionError{ServerStatus::ReceiptInvalid,
                          "the receipt is not a completed purchase of this game"};

    // A store order is credited once: a receipt verified before is answered as a repeat, with
    // nothing credited, so the client can confirm it to the store.
    auto seen = db_.Prepare("SELECT player_id FROM iap_order WHERE store_order_id = ? AND state = 'verified'",
                            storeOrderId);
    // This has to come before the search for an open order: after the first credit the order is
    // 'verified', and a repeated receipt would otherwise end in NoOpenOrder.
    if (seen.Step()) {
        if (seen.Int(0) != p.id)
            throw ActionError{ServerStatus::ReceiptInvalid, "the receipt belongs to another player"};
        return {{"iap_result", {{"order_id", storeOrderId}, {"repeat", true}, {"resource", Json::array()}}}};
    }

    // The purchase names the order it paid for (the token the store carried as its payload); the
    // request's token serves receipts without one. A paid order that was cancelled meanwhile is
    // still paid.
    const std::string payloadToken = text("developerPayload");
    const std::string token = payloadToken.empty() ? receiptToken : payloadToken;
    auto order = db_.Prepare(
        "SELECT o.event_bonus, i.sku_id, i.res_type, i.res_id, i.res_qty, i.bonus FROM iap_order o "
        "JOIN iap_product i ON i.product_id = o.product_id WHERE o.receipt_token = ? AND o.player_id = ? "
        "AND o.state IN ('open', 'cancelled')",
        token, p.id);
    // The query leaves out verified orders, so one token cannot be settled twice, even by receipts
    // with different store order ids. It also requires the order to belong to the player asking.
    if (!order.Step())
        throw ActionError{ServerStatus::NoOpenOrder, "no open purchase order for this receipt"};
    // The receipt names the store's product, which is sku_id here and not our product_id. A
    // payment for one product thus cannot settle an order for another.
    if (text("productId") != order.Text(1))
        throw ActionError{ServerStatus::ReceiptInvalid, "the receipt does not match the order"};

    // Quantity, product bonus and the order's event bonus are added up: 100, 20 and 15 give 135.
    // The event bonus comes from the order, while the other two are read from the product as it
    // stands now.
    const Resource got{order.Int(2), order.OptionalText(3),
                       Sum(Sum(order.Int(4), order.Int(5)), order.Int(0))};
    Credit(p, got);
    SavePlayer(p);
    // Storing the store's order id together with the 'verified' state is what lets the repeat
    // check above recognise this receipt next time.
    db_.Run("UPDATE iap_order SET state = 'verified', store_order_id = ? WHERE receipt_token = ?",
            storeOrderId, token);
    return {
        {"iap_result",
         {{"order_id", storeOrderId}, {"repeat", false}, {"resource", Json::array({ResourceJson(got)})}}}};
}

// The order is only marked, not deleted, because PaymentVerify still accepts a cancelled one.
// Without an open order max(rowid) is NULL, which matches no row, and the call succeeds without
// any change.
GameService::Json GameService::IapPurchaseCancel(const Json& body) {
    const Player p = Authenticate(body);
    // The store refused the latest order; older open orders may still be paid for.
    db_.Run(
        "UPDATE iap_order SET state = 'cancelled' WHERE rowid = (SELECT max(rowid) FROM iap_order WHERE "
        "player_id = ? AND state = 'open')",
        p.id);
    return Json::object();
}

}  // namespace hexfeast::server
