// The reward inbox (rewards expire) and achievements (progress from the player's counters).
#include "server/GameService.h"

namespace hexfeast::server {

// Lists only what AcceptReward would still hand out: rows not yet accepted and not expired, the
// soonest to expire first and ties in rowid order. The expiry test compares texts, so expiry_date
// must be stored in the form NowText() writes, and that form must sort in time order.
GameService::Json GameService::RewardInbox(const Json& body) {
    const Player p = Authenticate(body);
    Json rewards = Json::array();
    auto st = db_.Prepare(
        "SELECT reward_id, res_type, res_id, res_qty, description, expiry_date FROM reward "
        "WHERE player_id = ? AND accepted = 0 AND expiry_date > ? ORDER BY expiry_date, rowid",
        p.id, NowText());
    while (st.Step()) {
        rewards.push_back({{"reward_id", st.Text(0)},
                           {"description", TextOrNull(st.OptionalText(4))},
                           {"expiry_date", st.Text(5)},
                           {"gameResource", ResourceJson({st.Int(1), st.OptionalText(2), st.Int(3)})}});
    }
    return {{"reward", rewards}};
}

// The one path by which an inbox reward is taken, shared by RewardAccept and RewardAcceptAll. It
// gives nullopt, with nothing changed, for a reward that is unknown, another player's, already
// accepted or expired. The credit goes to the caller's p, so the caller must call SavePlayer
// afterwards.
std::optional<GameService::Resource> GameService::AcceptReward(Player& p, const std::string& rewardId,
                                                               bool allowTicket) {
    auto st = db_.Prepare(
        "SELECT res_type, res_id, res_qty FROM reward WHERE reward_id = ? AND player_id = ? AND accepted = 0 "
        "AND "
        "expiry_date > ?",
        rewardId, p.id, NowText());
    if (!st.Step()) return std::nullopt;
    const Resource r{st.Int(0), st.OptionalText(1), st.Int(2)};
    // This test stands before the update, so a ticket that is passed over stays unaccepted and can
    // still be taken by RewardAccept.
    if (r.type == Wire(ResourceType::Event_Ticket) && !allowTicket) return std::nullopt;
    // Once the flag is set, the lookup above no longer finds the row. An id listed twice in one
    // RewardAcceptAll request is therefore credited once.
    db_.Run("UPDATE reward SET accepted = 1 WHERE reward_id = ?", rewardId);
    Credit(p, r);
    return r;
}

GameService::Json GameService::RewardAccept(const Json& body) {
    Player p = Authenticate(body);
    const auto r = AcceptReward(p, Field::RequiredText(body, "reward_id"), true);
    // A single reward that cannot be taken is an error, where RewardAcceptAll just leaves it out
    // of its answer.
    if (!r) throw ActionError{ServerStatus::RewardUnavailable, "the reward is gone or has expired"};
    SavePlayer(p);
    return {{"reward_result", {{"resource", Json::array({ResourceJson(*r)})}}}};
}

GameService::Json GameService::RewardAcceptAll(const Json& body) {
    Player p = Authenticate(body);
    Json resources = Json::array();
    // Expired, accepted and ticket rewards are passed over: the rest is still worth taking.
    for (const Json& id : Field::RequiredArray(body, "reward_id")) {
        if (!id.is_string())
            throw ActionError{ServerStatus::RequestMismatch, "\"reward_id\" must hold texts"};
        if (const auto r = AcceptReward(p, id.get<std::string>(), false))
            resources.push_back(ResourceJson(*r));
    }
    // The credits of the whole loop add up in the same p, so one save after the loop covers them.
    SavePlayer(p);
    return {{"reward_result", {{"resource", resources}}}};
}

// Both the achievement list and the accept call measure progress here, so they agree on when an
// achievement is complete. An objective type without a case counts as 0 and stays incomplete for
// any positive require_qty.
std::int64_t GameService::AchievementProgress(const Player& p, std::int64_t objectiveType) {
    switch (objectiveType) {
        case 1:
            return p.gamesPlayed;
        case 2:
            return p.draws;
        case 3:
            return p.dessertsEaten;
        case 4:
            return p.level;
        case 5:
            return p.lifetimeHighscore;
        default:
            return 0;
    }
}

// The left join keeps achievements for which the player has no state row yet. Listing also writes:
// the first listing that finds an achievement complete stores its completion date.
GameService::Json GameService::PlayerAchievement(const Json& body) {
    const Player p = Authenticate(body);
    Json list = Json::array();
    auto st = db_.Prepare(
        "SELECT a.achievement_id, a.objective_type, a.require_qty, a.res_type, a.res_id, a.res_qty, "
        "a.start_date, "
        "a.end_date, s.complete_date, coalesce(s.accepted, 0) FROM achievement a LEFT JOIN achievement_state "
        "s "
        "ON s.player_id = ? AND s.achievement_id = a.achievement_id ORDER BY a.sort",
        p.id);
    while (st.Step()) {
        const std::string id = st.Text(0);
        const std::int64_t require = st.Int(2);
        // Progress is capped for display: with 50 required, 73 games played show as 50 and 20 show
        // as 20. The cap does not disturb the completeness test, as the capped value equals the
        // requirement once it is reached.
        const std::int64_t progress = std::min(require, AchievementProgress(p, st.Int(1)));
        const bool complete = progress >= require;
        std::optional<std::string> completeDate = st.OptionalText(8);
        // A date already stored is kept, so later listings do not move it. The upsert also fills
        // in a state row that exists without a date, and leaves its accepted flag alone.
        if (complete && !completeDate) {
            completeDate = NowText();
            db_.Run(
                "INSERT INTO achievement_state (player_id, achievement_id, complete_date) VALUES (?, ?, ?) "
                "ON CONFLICT (player_id, achievement_id) DO UPDATE SET complete_date = "
                "excluded.complete_date",
                p.id, id, *completeDate);
        }
        // The id joins achievement and player, for example "a1@7" for player 7.
        // AcceptAchievementReward takes it apart again, so the two must change together.
        Json j = {{"progressId", id + "@" + std::to_string(p.id)},
                  {"achievementId", id},
                  {"reward", Json::array({ResourceJson({st.Int(3), st.OptionalText(4), st.Int(5)})})},
                  {"objectiveType", st.Int(1)},
                  {"start_date", st.Text(6)},
                  {"end_date", st.Text(7)},
                  {"progress", progress},
                  {"complete", complete}};
        if (completeDate) j["complete_date"] = *completeDate;
        j["accept"] = st.Bool(9);
        j["require_qty"] = require;
        list.push_back(j);
    }
    return {{"achievement", list}};
}

GameService::Json GameService::AcceptAchievementReward(const Json& body) {
    Player p = Authenticate(body);
    const std::string progressId = Field::RequiredText(body, "progress_id");
    // The player id after the separator holds no '@', so searching from the end works even if the
    // achievement id contains one: "a@b@7" splits into "a@b" and "7".
    const auto at = progressId.rfind('@');
    // The npos test must come first: npos + 1 wraps to 0, and a bare "7" without a separator would
    // then match player 7.
    if (at == std::string::npos || progressId.substr(at + 1) != std::to_string(p.id)) {
        throw ActionError{ServerStatus::UnknownItem, "unknown achievement progress"};
    }
    const std::string id = progressId.substr(0, at);
    auto st = db_.Prepare(
        "SELECT a.objective_type, a.require_qty, a.res_type, a.res_id, a.res_qty, coalesce(s.accepted, 0) "
        "FROM achievement a LEFT JOIN achievement_state s ON s.player_id = ? AND s.achievement_id = "
        "a.achievement_id "
        "WHERE a.achievement_id = ?",
        p.id, id);
    if (!st.Step()) throw ActionError{ServerStatus::UnknownItem, "unknown achievement"};
    // Completion is worked out again from the counters rather than read from complete_date, so the
    // reward can be taken without listing the achievements first.
    if (st.Bool(5) || AchievementProgress(p, st.Int(0)) < st.Int(1)) {
        throw ActionError{ServerStatus::AchievementNotReady,
                          "the achievement is not complete or was accepted"};
    }
    const Resource r{st.Int(2), st.OptionalText(3), st.Int(4)};
    const std::string now = NowText();
    // An achievement never listed gets its completion date and the accepted flag in one row. If a
    // row exists, only the flag changes and the earlier date stays.
    db_.Run(
        "INSERT INTO achievement_state (player_id, achievement_id, complete_date, accepted) VALUES (?, ?, ?, "
        "1) "
        "ON CONFLICT (player_id, achievement_id) DO UPDATE SET accepted = 1",
        p.id, id, now);
    Credit(p, r);
    SavePlayer(p);
    // The answer has the shape of an inbox reward, but the resource was credited directly and no
    // inbox row exists. Hence the progress id stands in as reward_id and there is no expiry date.
    Json reward = {{"reward_id", progressId},
                   {"description", id},
                   {"expiry_date", nullptr},
                   {"gameResource", ResourceJson(r)}};
    return {{"reward", Json::array({reward})}};
}

}  // namespace hexfeast::server
