// The schema and the built-in catalogue: mascots, desserts, the draw pool, products, events and
// achievements. Seeded once; a database that already holds them keeps its own values.
#include "server/GameService.h"

namespace hexfeast::server {

// Each statement carries IF NOT EXISTS, so the script can run again on a filled database without
// touching its rows. For the same reason, a column added here does not reach a table that already
// exists.
void GameService::CreateSchema() {
    // Column order matters in the catalogue tables, because most inserts in SeedCatalogue name no
    // columns: adding or moving one here means changing the matching VALUES list too. Quantities
    // live in inventory and discoveries in album, so using up the last copy of an item need not
    // remove it from the player's dictionary.
    db_.Exec(R"sql(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS player (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  refresh_id TEXT UNIQUE, access_token TEXT UNIQUE, language TEXT,
  level INTEGER NOT NULL DEFAULT 1, exp INTEGER NOT NULL DEFAULT 0,
  gold INTEGER NOT NULL DEFAULT 0, gem INTEGER NOT NULL DEFAULT 0,
  heart INTEGER NOT NULL DEFAULT 0, unlimited_heart INTEGER NOT NULL DEFAULT 0, usage_date TEXT,
  lifetime_highscore INTEGER NOT NULL DEFAULT 0, weekly_highscore INTEGER NOT NULL DEFAULT 0,
  week_key TEXT NOT NULL DEFAULT '',
  facebook_id TEXT UNIQUE, nickname TEXT,
  enjoy_dessert TEXT,
  games_played INTEGER NOT NULL DEFAULT 0, desserts_eaten INTEGER NOT NULL DEFAULT 0,
  draws INTEGER NOT NULL DEFAULT 0, game_in_progress INTEGER NOT NULL DEFAULT 0,
  last_share_date TEXT);
CREATE TABLE IF NOT EXISTS inventory (
  player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE, kind INTEGER NOT NULL,
  item_id TEXT NOT NULL, qty INTEGER NOT NULL, PRIMARY KEY (player_id, kind, item_id));
CREATE TABLE IF NOT EXISTS album (
  player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE, kind INTEGER NOT NULL,
  item_id TEXT NOT NULL, PRIMARY KEY (player_id, kind, item_id));
CREATE TABLE IF NOT EXISTS reward (
  reward_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE,
  res_type INTEGER NOT NULL, res_id TEXT, res_qty INTEGER NOT NULL, description TEXT,
  expiry_date TEXT NOT NULL, accepted INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS achievement_state (
  player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE, achievement_id TEXT NOT NULL,
  complete_date TEXT, accepted INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player_id, achievement_id));
CREATE TABLE IF NOT EXISTS game_result (
  result_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE,
  result TEXT NOT NULL, base_gold INTEGER NOT NULL, raised INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS iap_order (
  receipt_token TEXT PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE,
  product_id TEXT NOT NULL, event_bonus INTEGER NOT NULL, state TEXT NOT NULL, store_order_id TEXT);
CREATE TABLE IF NOT EXISTS friend (
  player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE,
  friend_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE,
  heart_date TEXT, PRIMARY KEY (player_id, friend_id));
CREATE TABLE IF NOT EXISTS invite (
  player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE, facebook_id TEXT NOT NULL,
  invite_date TEXT NOT NULL, PRIMARY KEY (player_id, facebook_id));
CREATE TABLE IF NOT EXISTS rank_claim (
  player_id INTEGER NOT NULL REFERENCES player(id) ON DELETE CASCADE, week_key TEXT NOT NULL,
  PRIMARY KEY (player_id, week_key));

CREATE TABLE IF NOT EXISTS mascot (
  id TEXT PRIMARY KEY, skill_type INTEGER NOT NULL, amplitude TEXT NOT NULL, sort INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS dessert (
  id TEXT PRIMARY KEY, number INTEGER NOT NULL, hidden_mascot TEXT, hidden_qty INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS gacha_pool (pool_id TEXT PRIMARY KEY, name TEXT NOT NULL, sort INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS gacha_combo (
  combo_id TEXT PRIMARY KEY, pool_id TEXT NOT NULL REFERENCES gacha_pool(pool_id), name TEXT NOT NULL,
  draw INTEGER NOT NULL, res_type INTEGER NOT NULL, res_qty INTEGER NOT NULL, sort INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS gacha_unit (
  pool_id TEXT NOT NULL REFERENCES gacha_pool(pool_id), group_name TEXT NOT NULL, res_type INTEGER NOT NULL,
  res_id TEXT, res_qty INTEGER NOT NULL, weight INTEGER NOT NULL, sort INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS game_product (
  product_id TEXT PRIMARY KEY, name TEXT NOT NULL, product_type INTEGER NOT NULL,
  cost_type INTEGER NOT NULL, cost_qty INTEGER NOT NULL, content_type INTEGER NOT NULL, content_id TEXT,
  content_qty INTEGER NOT NULL, bonus INTEGER NOT NULL, start_date TEXT NOT NULL, end_date TEXT NOT NULL,
  sort INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS iap_product (
  product_id TEXT PRIMARY KEY, name TEXT NOT NULL, sku_id TEXT NOT NULL, res_type INTEGER NOT NULL,
  res_id TEXT, res_qty INTEGER NOT NULL, bonus INTEGER NOT NULL, start_date TEXT NOT NULL,
  end_date TEXT NOT NULL, sort INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS event (
  event_id TEXT PRIMARY KEY, name TEXT NOT NULL, effect_type INTEGER NOT NULL, amplitude INTEGER NOT NULL,
  start_date TEXT NOT NULL, end_date TEXT NOT NULL, entitle INTEGER NOT NULL, sort INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS achievement (
  achievement_id TEXT PRIMARY KEY, objective_type INTEGER NOT NULL, require_qty INTEGER NOT NULL,
  res_type INTEGER NOT NULL, res_id TEXT, res_qty INTEGER NOT NULL, start_date TEXT NOT NULL,
  end_date TEXT NOT NULL, sort INTEGER NOT NULL);
)sql");
}

// Needs the tables of CreateSchema, since its first step reads meta. All rows and the 'seeded'
// marker go into one transaction, so the marker is not stored without the catalogue it stands for.
void GameService::SeedCatalogue() {
    {
        // The inner block ends the life of this statement before the transaction below begins.
        auto st = db_.Prepare("SELECT value FROM meta WHERE key = 'seeded'");
        // Only the presence of the row counts, not its value. Deleting it from a filled database
        // would send the inserts into primary keys that are already taken, such as mascot_1.
        if (st.Step()) return;
    }
    using namespace std::chrono;
    const TimePoint now = Now();
    // The day is rounded down before one is taken off, so offers and events have already opened
    // when the seed runs: seeded on 10 March at 15:00, they open on 9 March at 00:00.
    const std::string opened = DateText::Format(floor<days>(now) - days{1});
    // Counted from the start of the seeding day and then stored as fixed text. Later starts return
    // early above, so they do not move this date.
    const std::string closes = DateText::Format(floor<days>(now) + days{365});
    db_.Exec("BEGIN");

    // Skill types: 0 extra seconds, 1 score per cent, 2 coins per cent, 3 a further factor.
    const struct {
        const char* id;
        int skill;
        // JSON text that GameStart parses and indexes with level - 1. Ten entries serve levels 1
        // to 10, and a shorter list would make its at() throw for the higher levels. For mascot_3,
        // level 3 reads index 2 and gives 9.
        const char* amplitude;
    } mascots[] = {
        {"mascot_1", 0, "[1,2,3,4,5,6,7,8,9,10]"},
        {"mascot_2", 1, "[2,4,6,8,10,12,14,16,18,20]"},
        {"mascot_3", 2, "[3,6,9,12,15,18,21,24,27,30]"},
        {"mascot_4", 3, "[1,2,3,4,5,6,7,8,9,10]"},
    };
    // Raised before use, so the first row gets 1. MainGameMascot lists the mascots in this order.
    int sort = 0;
    for (const auto& m : mascots)
        db_.Run("INSERT INTO mascot VALUES (?, ?, ?, ?)", m.id, m.skill, m.amplitude, ++sort);

    // Every dessert but each fourth hides copies of one mascot.
    db_.Run("INSERT INTO gacha_pool VALUES ('gacha_general', 'General', 1)");
    for (int n = 1; n <= 12; ++n) {
        const std::string id = "dessert_" + std::to_string(n);
        std::optional<std::string> hidden;
        // Cycles with n: dessert_5 gives 4 % 4 + 1 = 1 and hides mascot_1, dessert_7 gives 6 % 4 +
        // 1 = 3 and hides mascot_3. As mascot_4 would need an n that is divisible by 4, no seeded
        // dessert hides it.
        if (n % 4 != 0) hidden = "mascot_" + std::to_string((n - 1) % 4 + 1);
        // A hiding dessert holds 1 to 3 copies: n = 3 gives 1, n = 4 is skipped, n = 5 gives 3.
        // DessertEnjoyFinish takes this number as the most a player may report as caught. Without
        // a mascot it is 0, as the column does not accept NULL.
        db_.Run("INSERT INTO dessert VALUES (?, ?, ?, ?)", id, n, hidden, hidden ? 1 + n % 3 : 0);
        // Weights are relative, not percentages. Four desserts at 20 and eight at 5 add up to 120,
        // so a given common dessert comes up once in 6 draws on average and a given rare one once
        // in 24.
        const int weight = n <= 4 ? 20 : 5;
        // The literal 4 is the resource type of a dessert, the same number PlayerInventory tests
        // for. The group name only sorts the units for display; GachaDraw goes by weight alone.
        db_.Run("INSERT INTO gacha_unit VALUES ('gacha_general', ?, 4, ?, 1, ?, ?)",
                n <= 4 ? "common" : "rare", id, weight, n);
    }
    // The last four numbers are the draw count, the resource type paid with, the list price and
    // the sort position: one draw for 1000 coins.
    db_.Run("INSERT INTO gacha_combo VALUES ('combo_coin_1', 'gacha_general', 'One draw', 1, 1, 1000, 1)");
    db_.Run("INSERT INTO gacha_combo VALUES ('combo_gem_1', 'gacha_general', 'One draw', 1, 2, 5, 2)");
    // Ten single gem draws would cost 50, so this combo saves 5 gems before any event discount.
    db_.Run("INSERT INTO gacha_combo VALUES ('combo_gem_10', 'gacha_general', 'Ten draws', 10, 2, 45, 3)");

    // After the name come product type, cost type and amount, then content type, id, amount and
    // bonus. Here 5 gems buy 5 hearts, and the NULL id is for content that is not a particular
    // item.
    db_.Run(
        "INSERT INTO game_product VALUES ('shop_heart_5', 'Five hearts', 0, 2, 5, 0, NULL, 5, 0, ?, ?, 1)",
        opened, closes);
    db_.Run(
        "INSERT INTO game_product VALUES ('shop_coin_1000', 'Coin pouch', 0, 2, 10, 1, NULL, 1000, 100, ?, "
        "?, 2)",
        opened, closes);
    db_.Run(
        "INSERT INTO game_product VALUES ('shop_coin_5000', 'Coin chest', 0, 2, 45, 1, NULL, 5000, 750, ?, "
        "?, 3)",
        opened, closes);
    // Cost type 1 is coins, so this is the one seeded shop product that is not paid in gems.
    db_.Run(
        "INSERT INTO game_product VALUES ('shop_heart_2', 'Two hearts', 0, 1, 600, 0, NULL, 2, 0, ?, ?, 4)",
        opened, closes);
    db_.Run(
        "INSERT INTO iap_product VALUES ('iap_gem_60', 'Gem handful', 'hexfeast.gem.60', 2, NULL, 60, 0, ?, "
        "?, 1)",
        opened, closes);
    // The amount and the bonus are kept apart: 300 gems plus 30 make the 330 in the product id.
    db_.Run(
        "INSERT INTO iap_product VALUES ('iap_gem_330', 'Gem bag', 'hexfeast.gem.330', 2, NULL, 300, 30, ?, "
        "?, 2)",
        opened, closes);

    // A custom event hands out tickets for a high enough score.
    const struct {
        const char* id;
        const char* name;
        EffectType effect;
        // The unit depends on the effect. RoundBonuses takes it as a percentage of the round's
        // score or coins, GachaDraw as a percentage off the price, and EventRewards as the number
        // of tickets.
        int amplitude;
    } events[] = {
        {"event_score_up", "Score festival", EffectType::BONUS_SCORE, 10},
        {"event_coin_up", "Coin rain", EffectType::BONUS_GOLD, 20},
        {"event_more_time", "Extra time", EffectType::GAME_TIME, 5},
        {"event_gacha_coin", "Draw sale", EffectType::GACHA_DISCOUNT_GOLD, 10},
        {"event_gem_plus", "Gem bonus", EffectType::IAP_GEM, 10},
        {"event_ticket", "Sweet hunt", EffectType::CUSTOM_EVENT, 1},
    };
    sort = 0;
    for (const auto& e : events) {
        // The literal 1 switches entitle on. GameStart, RoundBonuses and EventRewards pass over
        // events where it is off.
        db_.Run("INSERT INTO event VALUES (?, ?, ?, ?, ?, ?, 1, ?)", e.id, e.name, Wire(e.effect),
                e.amplitude, opened, closes, ++sort);
    }

    // Objective types: 1 games played, 2 draws, 3 desserts eaten, 4 level, 5 lifetime high score.
    const struct {
        const char* id;
        int objective;
        int require;
        ResourceType resType;
        // Null for rewards that are a plain amount, such as coins or gems; set where the reward is
        // a particular item.
        const char* resId;
        int qty;
    } achievements[] = {
        {"achieve_first_game", 1, 1, ResourceType::Coin, nullptr, 500},
        {"achieve_first_dessert", 3, 1, ResourceType::Gem, nullptr, 5},
        {"achieve_games_10", 1, 10, ResourceType::Gem, nullptr, 10},
        {"achieve_draws_5", 2, 5, ResourceType::Gem, nullptr, 10},
        {"achieve_eat_3", 3, 3, ResourceType::Mascot, "mascot_2", 2},
        {"achieve_level_5", 4, 5, ResourceType::Heart, nullptr, 5},
        {"achieve_score_50000", 5, 50000, ResourceType::Gem, nullptr, 20},
    };
    sort = 0;
    for (const auto& a : achievements) {
        // A null resId becomes an empty optional first, because building a std::string from a null
        // pointer is undefined behaviour.
        db_.Run("INSERT INTO achievement VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", a.id, a.objective, a.require,
                Wire(a.resType), a.resId ? std::optional<std::string>(a.resId) : std::nullopt, a.qty, opened,
                closes, ++sort);
    }
    // Written as the last row before the commit, so that a later start finds it only together with
    // the rows above.
    db_.Run("INSERT INTO meta VALUES ('seeded', ?)", DateText::Format(now));
    db_.Exec("COMMIT");
}

}  // namespace hexfeast::server
