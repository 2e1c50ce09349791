// One round: mascot skill table, start (hearts and mascot copies paid, bonuses handed out),
// finish (experience, levels, coins and score with their bonuses) and the video raise.
#include "server/GameService.h"

namespace hexfeast::server {

namespace {
// Bonus sources. The result screen picks 0 (the mascots) and 1 (the player's level) from the score
// bonuses and 3 (the coin bonus of the player's level, the one its coin popup shows) from the coin
// bonuses; 2 is a video raise. An event is a source of its own, which the screen shows no line for.
constexpr std::int64_t BonusFromEvent = 4;
constexpr std::int64_t BonusFromVideo = 2;
constexpr std::int64_t BonusCoin = 3;
constexpr std::int64_t MaxLevel = 99;
constexpr std::int64_t EventRewardScore = 10000;
constexpr std::int64_t LevelUpGems = 3;

nlohmann::ordered_json Bonus(const std::string& id, std::int64_t type, std::int64_t effect,
                             std::int64_t amplitude, std::int64_t bonus) {
    return {{"bonus_id", id},
            {"bonus_type", type},
            {"effect_type", effect},
            {"amplitude", amplitude},
            {"bonus", bonus}};
}

std::int64_t LevelCoinAmplitude(std::int64_t level) {
    return 2 * (level - 1);
}
}  // namespace

GameService::Json GameService::MainGameMascot(const Json& body) {
    Authenticate(body);
    Json mascots = Json::array();
    auto st = db_.Prepare("SELECT id, amplitude FROM mascot ORDER BY sort");
    while (st.Step()) {
        Json skill = Json::array();
        skill.push_back({{"amplitude", Json::parse(st.Text(1))}});
        mascots.push_back({{"mascot_id", st.Text(0)}, {"skill", skill}});
    }
    return {{"mascot", mascots}};
}

GameService::Json GameService::GameStart(const Json& body) {
    Player p = Authenticate(body);
    const Json& taken = Field::RequiredArray(body, "mascot");
    const bool tutorial = Field::RequiredBool(body, "tutorial");
    if (tutorial && !taken.empty())
        throw ActionError{ServerStatus::UnknownItem, "the tutorial round takes no mascots"};

    Json skills = Json::array();
    for (const Json& m : taken) {
        const std::string id = Field::RequiredText(m, "res_id");
        const std::int64_t qty = Field::RequiredInt(m, "res_qty");
        const std::int64_t level = QtyToLevel(qty);
        auto st = db_.Prepare("SELECT skill_type, amplitude FROM mascot WHERE id = ?", id);
        if (!st.Step() || qty < 1 || level == 0)
            throw ActionError{ServerStatus::UnknownItem, "unknown mascot " + id};
        if (InventoryQty(p.id, Wire(ResourceType::Mascot), id) < qty)
            throw ActionError{ServerStatus::NotEnoughMascots, "not enough " + id};
        AddInventory(p.id, Wire(ResourceType::Mascot), id, -qty);
        const Json amplitudes = Json::parse(st.Text(1));
        skills.push_back({{"mascot_id", id},
                          {"skill_type", st.Int(0)},
                          {"level", level},
                          {"amplitude", amplitudes.at(static_cast<std::size_t>(level - 1))}});
    }
    // The scripted tutorial round is free.
    if (!tutorial) Spend(p, Wire(ResourceType::Heart), 1);

    Json bonuses = Json::array();
    for (const auto& e : ActiveEvents()) {
        const bool forTheRound = e.effectType == Wire(EffectType::BONUS_SCORE) ||
                                 e.effectType == Wire(EffectType::BONUS_GOLD) ||
                                 e.effectType == Wire(EffectType::GAME_TIME);
        if (!e.entitle || !forTheRound) continue;
        bonuses.push_back(Bonus(e.id, BonusFromEvent, e.effectType, e.amplitude, 0));
    }
    p.gameInProgress = true;
    SavePlayer(p);
    return {{"game_start_result", {{"event_bonus", bonuses}, {"mascot_skill", skills}}}};
}

GameService::Json GameService::GameFinish(const Json& body) {
    // Checks: the round's amounts are bounded, and a round must have been started.
    Player p = Authenticate(body);
    auto amount = [&](const char* key) {
        return Amount(body, key, 0, MaxRoundAmount, ServerStatus::InvalidGameResult);
    };
    const std::int64_t score = amount("score");
    const std::int64_t gold = amount("gold");
    const std::int64_t exp = amount("exp");
    const std::int64_t maxCombo = amount("max_combo");
    if (!p.gameInProgress) throw ActionError{ServerStatus::NoGameInProgress, "no game was started"};

    const auto events = ActiveEvents();
    const RoundTotals totals = RoundBonuses(p, score, gold, events);
    const std::int64_t oldLevel = p.level, oldExp = p.exp;
    const Json levelUpReward = LevelUps(p, exp);
    const Bests bests = RecordBests(p, totals.score);
    p.gold = Sum(p.gold, totals.gold);
    p.gameInProgress = false;
    ++p.gamesPlayed;
    const Json eventReward = EventRewards(events, totals.score);
    // The tickets are kept in the inbox, where the player opens the event's page with them.
    for (const Json& ticket : eventReward) {
        const std::string eventId = ticket["eventId"].get<std::string>();
        AddInboxReward(p.id,
                       {Wire(ResourceType::Event_Ticket), options_.eventLink + eventId,
                        ticket["res_qty"].get<std::int64_t>()},
                       "Event tickets", std::chrono::hours(24 * 7));
    }

    // The reply, kept with the round's own coins for a later video raise.
    const std::string resultId = RandomId();
    Json result = {{"result_id", resultId},
                   {"exp", exp},
                   {"old_level", oldLevel},
                   {"old_exp", oldExp},
                   {"old_exp_total", ExpToNextLevel(oldLevel)},
                   {"new_level", p.level},
                   {"new_exp", p.exp},
                   {"new_exp_total", ExpToNextLevel(p.level)},
                   {"gold", totals.gold},
                   {"gold_bonus_amplitude", totals.goldAmplitude},
                   {"score", totals.score},
                   {"score_bonus_amplitude", totals.scoreAmplitude},
                   {"new_level_bonus_amplitude", LevelCoinAmplitude(p.level)},
                   {"max_combo", maxCombo},
                   {"score_bonus", totals.scoreBonus},
                   {"gold_bonus", totals.goldBonus},
                   {"level_up_reward", levelUpReward},
                   {"level_up", p.level > oldLevel},
                   {"highscore", bests.lifetime},
                   {"weekly_highscore", bests.weekly},
                   {"event_reward", eventReward}};
    db_.Run("INSERT INTO game_result (result_id, player_id, result, base_gold) VALUES (?, ?, ?, ?)", resultId,
            p.id, result.dump(), gold);
    SavePlayer(p);
    return {{"game_result", result}};
}

// Score and coin events add their share of the round's own amounts; the player's level adds a
// share of the coins.
GameService::RoundTotals GameService::RoundBonuses(const Player& p, std::int64_t score, std::int64_t gold,
                                                   const std::vector<Event>& events) {
    RoundTotals t;
    t.score = score;
    t.gold = gold;
    for (const auto& e : events) {
        if (!e.entitle) continue;
        if (e.effectType == Wire(EffectType::BONUS_SCORE)) {
            // Not listed: the result screen counts the score less every listed bonus as the round's
            // own and adds back only the mascot and level lines, so an event's share stays in it.
            const std::int64_t add = Percent(score, e.amplitude);
            t.scoreAmplitude = Sum(t.scoreAmplitude, e.amplitude);
            t.score = Sum(t.score, add);
        } else if (e.effectType == Wire(EffectType::BONUS_GOLD)) {
            const std::int64_t add = Percent(gold, e.amplitude);
            t.goldBonus.push_back(Bonus(e.id, BonusFromEvent, e.effectType, e.amplitude, add));
            t.goldAmplitude = Sum(t.goldAmplitude, e.amplitude);
            t.gold = Sum(t.gold, add);
        }
    }
    if (const std::int64_t amp = LevelCoinAmplitude(p.level); amp > 0) {
        const std::int64_t add = Percent(gold, amp);
        t.goldBonus.push_back(Bonus("level_bonus", BonusCoin, Wire(EffectType::BONUS_GOLD), amp, add));
        t.goldAmplitude = Sum(t.goldAmplitude, amp);
        t.gold = Sum(t.gold, add);
    }
    return t;
}

GameService::Json GameService::LevelUps(Player& p, std::int64_t exp) {
    p.exp = Sum(p.exp, exp);
    Json levelUpReward = Json::array();
    while (p.level < MaxLevel && p.exp >= ExpToNextLevel(p.level)) {
        p.exp -= ExpToNextLevel(p.level);
        ++p.level;
        // The gems are what the level-up popup shows.
        for (const Resource& r : {Resource{Wire(ResourceType::Coin), std::nullopt, 100 * p.level},
                                  Resource{Wire(ResourceType::Heart), std::nullopt, 1},
                                  Resource{Wire(ResourceType::Gem), std::nullopt, LevelUpGems}}) {
            Credit(p, r);
            levelUpReward.push_back(ResourceJson(r));
        }
    }
    if (p.level == MaxLevel) p.exp = std::min(p.exp, ExpToNextLevel(p.level));
    return levelUpReward;
}

// The weekly best starts again in a new week.
GameService::Bests GameService::RecordBests(Player& p, std::int64_t score) const {
    const std::string week = DateText::WeekKey(Now());
    if (p.weekKey != week) {
        p.weekKey = week;
        p.weeklyHighscore = 0;
    }
    const Bests bests{score > p.lifetimeHighscore, score > p.weeklyHighscore};
    p.lifetimeHighscore = std::max(p.lifetimeHighscore, score);
    p.weeklyHighscore = std::max(p.weeklyHighscore, score);
    return bests;
}

// A high enough score earns each custom event's tickets.
GameService::Json GameService::EventRewards(const std::vector<Event>& events, std::int64_t score) {
    Json eventReward = Json::array();
    if (score < EventRewardScore) return eventReward;
    for (const auto& e : events) {
        if (e.entitle && e.effectType == Wire(EffectType::CUSTOM_EVENT)) {
            eventReward.push_back({{"eventId", e.id},
                                   {"res_type", Wire(ResourceType::Event_Ticket)},
                                   {"res_qty", e.amplitude}});
        }
    }
    return eventReward;
}

GameService::Json GameService::GamePostFinish(const Json& body) {
    Player p = Authenticate(body);
    const std::string recordId = Field::RequiredText(body, "record_id");
    const std::int64_t videoCombo = Field::RequiredInt(body, "video_combo");
    auto st =
        db_.Prepare("SELECT result, base_gold, raised FROM game_result WHERE result_id = ? AND player_id = ?",
                    recordId, p.id);
    if (!st.Step()) throw ActionError{ServerStatus::UnknownItem, "unknown game result"};
    if (st.Bool(2)) throw ActionError{ServerStatus::AlreadyRaised, "this result was raised already"};
    if (videoCombo < 1) throw ActionError{ServerStatus::InvalidGameResult, "no video bonus"};
    Json result = Json::parse(st.Text(0));
    const std::int64_t amplitude = 20 * std::min<std::int64_t>(5, videoCombo);
    const std::int64_t add = Percent(st.Int(1), amplitude);
    result["gold"] = Sum(result["gold"].get<std::int64_t>(), add);
    result["gold_bonus_amplitude"] = Sum(result["gold_bonus_amplitude"].get<std::int64_t>(), amplitude);
    result["gold_bonus"].push_back(
        Bonus("video_bonus", BonusFromVideo, Wire(EffectType::BONUS_GOLD), amplitude, add));
    p.gold = Sum(p.gold, add);
    db_.Run("UPDATE game_result SET raised = 1, result = ? WHERE result_id = ?", result.dump(), recordId);
    SavePlayer(p);

    Json raised = Json::object();
    for (const char* key :
         {"result_id", "exp", "old_level", "old_exp", "old_exp_total", "new_level", "new_exp",
          "new_exp_total", "gold", "gold_bonus_amplitude", "score", "score_bonus_amplitude", "score_bonus",
          "gold_bonus", "level_up", "highscore", "weekly_highscore"}) {
        raised[key] = result[key];
    }
    return {{"game_result", raised}};
}

}  // namespace hexfeast::server
