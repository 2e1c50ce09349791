// The collection game: draw pool and draws, eating a dessert and catching its mascot, sharing.
#include "server/GameService.h"

#include <random>

namespace hexfeast::server {

namespace {

// The coins one share a day earns, as the game's thanks for it says.
constexpr std::int64_t ShareRewardCoins = 10000;

// Returns the amount taken off, not the price left. The division drops fractions: 10 per cent of
// 45 is 4, and 10 per cent of 5 is 0. The cap at the list price keeps a percentage above 100 from
// pushing the price below zero.
std::int64_t Discount(std::int64_t listPrice, std::int64_t percent) {
    return std::min(listPrice, listPrice * percent / 100);
}

}  // namespace

GameService::Json GameService::GachaPool(const Json& body) {
    Authenticate(body);
    // Both percentages are read once before the loop, so all combos in one reply are priced alike.
    const std::int64_t coinOff = EventAmplitude(EffectType::GACHA_DISCOUNT_GOLD);
    const std::int64_t gemOff = EventAmplitude(EffectType::GACHA_DISCOUNT_GEM);
    Json pools = Json::array();
    auto st = db_.Prepare("SELECT pool_id, name FROM gacha_pool ORDER BY sort");
    while (st.Step()) {
        const std::string poolId = st.Text(0);
        Json combos = Json::array();
        auto cs = db_.Prepare(
            "SELECT combo_id, name, draw, res_type, res_qty FROM gacha_combo WHERE pool_id = ? ORDER BY sort",
            poolId);
        while (cs.Step()) {
            const std::int64_t type = cs.Int(3), qty = cs.Int(4);
            // The discount goes out as an amount in the combo's own currency. The client sends it
            // back to GachaDraw, which works it out again, so both places must use the same rule.
            combos.push_back({{"combo_id", cs.Text(0)},
                              {"name", cs.Text(1)},
                              {"draw", cs.Int(2)},
                              {"res_type", type},
                              {"res_id", nullptr},
                              {"res_qty", qty},
                              {"event_discount", Discount(qty, type == Wire(ResourceType::Coin)  ? coinOff
                                                               : type == Wire(ResourceType::Gem) ? gemOff
                                                                                                 : 0)}});
        }
        Json groups = Json::array();
        // Sorting by group name first keeps each group's rows together, which the grouping below
        // depends on. Descending order puts "rare" ahead of "common".
        auto gs = db_.Prepare(
            "SELECT group_name, res_type, res_id, res_qty FROM gacha_unit WHERE pool_id = ? ORDER BY "
            "group_name DESC, "
            "sort",
            poolId);
        while (gs.Step()) {
            const std::string name = gs.Text(0);
            // A change of name opens a new group. The empty test must come first, since back() on
            // an empty array is not allowed.
            if (groups.empty() || groups.back()["name"] != name) {
                groups.push_back({{"name", name}, {"gacha_unit", Json::array()}});
            }
            groups.back()["gacha_unit"].push_back(ResourceJson({gs.Int(1), gs.OptionalText(2), gs.Int(3)}));
        }
        pools.push_back({{"pool_id", poolId},
                         {"name", st.Text(1)},
                         {"gacha_combo", combos},
                         {"gacha_selection", groups}});
    }
    return {{"gacha_pool", pools}};
}

GameService::Json GameService::GachaDraw(const Json& body) {
    Player p = Authenticate(body);
    const std::string poolId = Field::RequiredText(body, "pool_id");
    const std::string comboId = Field::RequiredText(body, "combo_id");
    const std::int64_t sentDiscount = Field::RequiredInt(body, "event_discount");
    auto cs =
        db_.Prepare("SELECT draw, res_type, res_qty FROM gacha_combo WHERE combo_id = ? AND pool_id = ?",
                    comboId, poolId);
    // The query matches both ids, so a combo can't be used to draw from a pool it does not belong
    // to.
    if (!cs.Step()) throw ActionError{ServerStatus::UnknownItem, "unknown pool or combo"};
    const std::int64_t draws = cs.Int(0), type = cs.Int(1), listPrice = cs.Int(2);
    // Worked out afresh from the events running now; the amount the client sent is only compared
    // with it and never sets the price.
    const std::int64_t discount =
        Discount(listPrice, type == Wire(ResourceType::Coin) ? EventAmplitude(EffectType::GACHA_DISCOUNT_GOLD)
                            : type == Wire(ResourceType::Gem) ? EventAmplitude(EffectType::GACHA_DISCOUNT_GEM)
                                                              : 0);
    // The client pays the price it was shown; a discount that ended meanwhile is a changed price.
    if (sentDiscount != discount)
        throw ActionError{ServerStatus::DrawPriceChanged, "the draw price has changed"};
    const std::int64_t price = listPrice - discount;
    Spend(p, type, price);

    struct Unit {
        Resource r;
        std::int64_t weight;
    };
    // Read once for all draws of the request. Drawn units stay in the list, so the odds do not
    // change between draws and one dessert can come up several times.
    std::vector<Unit> units;
    std::int64_t total = 0;
    auto us = db_.Prepare(
        "SELECT res_type, res_id, res_qty, weight FROM gacha_unit WHERE pool_id = ? ORDER BY sort", poolId);
    while (us.Step()) {
        units.push_back({{us.Int(0), us.OptionalText(1), us.Int(2)}, us.Int(3)});
        total += us.Int(3);
    }
    // A total of zero would give the distribution below the range 0 to -1, which is not valid.
    if (units.empty() || total <= 0) throw ActionError{ServerStatus::UnknownItem, "the pool is empty"};
    // Each thread seeds its own generator once and keeps it between requests, so draws need no
    // lock.
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    Json drawn = Json::array();
    for (std::int64_t i = 0; i < draws; ++i) {
        // Both ends of the distribution are inclusive, hence total - 1.
        std::int64_t pick = std::uniform_int_distribution<std::int64_t>(0, total - 1)(rng);
        // Walks the weights until the pick falls inside one. With the seeded pool, a pick of 47
        // loses 20 twice and the remaining 7 is below 20, giving dessert_3. A pick of 85 loses 80
        // over the four common desserts, then 5 for dessert_5, and the 0 left gives dessert_6.
        for (const auto& u : units) {
            if (pick < u.weight) {
                Credit(p, u.r);
                drawn.push_back(ResourceJson(u.r));
                break;
            }
            pick -= u.weight;
        }
    }
    // Counts single draws, not requests: a ten-draw combo adds 10.
    p.draws += draws;
    SavePlayer(p);
    return {{"gacha_combo",
             {{"cost", ResourceJson({type, std::nullopt, price})}, {"draw", draws}, {"combo_id", comboId}}},
            {"gacha_result", drawn}};
}

GameService::Json GameService::DessertEnjoyStart(const Json& body) {
    Player p = Authenticate(body);
    const std::string dessertId = Field::RequiredText(body, "dessert_id");
    {
        auto st = db_.Prepare("SELECT 1 FROM dessert WHERE id = ?", dessertId);
        if (!st.Step()) throw ActionError{ServerStatus::UnknownItem, "unknown dessert " + dessertId};
    }
    // Starting the same dessert again (after a lost reply) is not charged or counted twice. A started
    // dessert counts as eaten here: the eating screen is left only at its end, and an end without a
    // catch sends no finish.
    if (p.enjoyDessert != dessertId) {
        if (InventoryQty(p.id, Wire(ResourceType::Dessert), dessertId) < 1)
            throw ActionError{ServerStatus::DessertNotOwned, "dessert not owned"};
        AddInventory(p.id, Wire(ResourceType::Dessert), dessertId, -1);
        // The mark that makes a resend recognisable. DessertEnjoyFinish and PlayerProfile clear
        // it, and starting a different dessert replaces it.
        p.enjoyDessert = dessertId;
        ++p.dessertsEaten;
        SavePlayer(p);
    }
    return {{"dessert_enjoy_profile", DessertProfileJson(dessertId)}};
}

// Settles the catch for the dessert marked by DessertEnjoyStart. The copy of the dessert was
// already taken there, so only the mascot is credited here.
GameService::Json GameService::DessertEnjoyFinish(const Json& body) {
    Player p = Authenticate(body);
    const Json& list = Field::RequiredArray(body, "mascot");
    if (list.size() != 1) throw ActionError{ServerStatus::RequestMismatch, "\"mascot\" must hold one mascot"};
    const auto mascotId = Field::OptionalText(list[0], "res_id");
    const std::int64_t qty = Field::RequiredInt(list[0], "res_qty");
    if (!p.enjoyDessert) throw ActionError{ServerStatus::NoDessertInProgress, "no dessert is being eaten"};
    auto st = db_.Prepare("SELECT hidden_mascot, hidden_qty FROM dessert WHERE id = ?", *p.enjoyDessert);
    // Step has to run before the column is looked at; the && keeps that order.
    const bool hides = st.Step() && !st.IsNull(0);
    if (hides) {
        // A missing res_id equals no stored id, so it is refused here even with a quantity of 0.
        // With the right id, 0 is accepted and means nothing was caught.
        if (mascotId != st.Text(0) || qty < 0 || qty > st.Int(1)) {
            throw ActionError{ServerStatus::UnknownItem, "that mascot is not in this dessert"};
        }
        if (qty > 0) Credit(p, {3, mascotId, qty});
    } else if (qty != 0) {
        throw ActionError{ServerStatus::UnknownItem, "this dessert hides no mascot"};
    }
    // Reached only after the checks, so a refused report leaves the mark in place and can be sent
    // again. Once it is cleared, a repeated finish gets NoDessertInProgress instead of a second
    // credit.
    p.enjoyDessert.reset();
    SavePlayer(p);
    return Json::object();
}

GameService::Json GameService::DessertShareEntitle(const Json& body) {
    const Player p = Authenticate(body);
    // The first ten characters of the stored time are its day, so the right to share returns when
    // the date changes, not 24 hours after the last share.
    const bool entitled = !p.lastShareDate || p.lastShareDate->substr(0, 10) != DateText::DayKey(Now());
    Json j = {{"is_entitle", entitled}};
    if (p.lastShareDate) j["latest_share_date"] = *p.lastShareDate;
    return j;
}

GameService::Json GameService::DessertShare(const Json& body) {
    Player p = Authenticate(body);
    // The same test as in DessertShareEntitle, made again because that reply reserves nothing and
    // a client may call this without asking first.
    if (p.lastShareDate && p.lastShareDate->substr(0, 10) == DateText::DayKey(Now())) {
        throw ActionError{ServerStatus::ShareNotEntitled, "shared already today"};
    }
    p.lastShareDate = NowText();
    Credit(p, {Wire(ResourceType::Coin), std::nullopt, ShareRewardCoins});
    SavePlayer(p);
    return Json::object();
}

}  // namespace hexfeast::server
