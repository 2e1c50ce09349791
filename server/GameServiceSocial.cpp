// Social game: binding the social-network id, the friends leaderboard and weekly ranking,
// hearts given to friends, invitations.
#include "server/GameService.h"

#include <algorithm>

namespace hexfeast::server {

namespace {
// What the game tells the player each newly invited friend brings.
constexpr std::int64_t InviteBonusCoins = 10000;
// The limit GiveHeart applies to the receiver's hearts when it adds one.
constexpr std::int64_t MaxGiftedHearts = 99;
}  // namespace

GameService::Json GameService::FacebookUpdate(const Json& body) {
    Player p = Authenticate(body);
    const std::string facebookId = Field::RequiredText(body, "facebook_id");
    const auto nickname = Field::OptionalText(body, "nickname");
    if (facebookId.empty()) throw ActionError{ServerStatus::RequestMismatch, "empty social-network id"};
    // A friend seen before only by this id becomes this player; a real player keeps their own.
    if (auto other = LoadPlayer("facebook_id", facebookId); other && other->id != p.id) {
        // A refreshId tells a player with a login from a row FriendsOf created, which is inserted
        // without one. Only the latter may be deleted.
        if (other->refreshId)
            throw ActionError{ServerStatus::UnknownItem, "the social-network id belongs to another player"};
        // The old row goes before SavePlayer writes the id to p, so two player rows do not hold
        // the same id.
        db_.Run("DELETE FROM player WHERE id = ?", other->id);
    }
    p.facebookId = facebookId;
    // The nickname is replaced even when the request has none, which clears the stored one.
    p.nickname = nickname;
    SavePlayer(p);
    return {{"social_profile", {{"facebook_id", facebookId}, {"nickname", TextOrNull(nickname)}}}};
}

// The pointer leads into options_.socialPlayers and holds only as long as that list is not
// changed. An id that is not listed gives nullptr.
const SocialPlayer* GameService::KnownSocialPlayer(const std::string& facebookId) const {
    for (const SocialPlayer& p : options_.socialPlayers)
        if (p.facebookId == facebookId) return &p;
    return nullptr;
}

// Turns social-network ids into players, in the order of the request. It also writes: unknown ids
// get a player row, and every friend returned is linked to self. GiveHeart depends on those links,
// so a friend must have passed through here before a heart can be given.
std::vector<GameService::Player> GameService::FriendsOf(Player& self, const Json& facebookIds) {
    std::vector<Player> friends;
    for (const Json& v : facebookIds) {
        if (!v.is_string())
            throw ActionError{ServerStatus::RequestMismatch, "\"facebook_id\" must hold texts"};
        const std::string id = v.get<std::string>();
        // Empty ids and the player's own id are skipped without an error, so self is not among the
        // friends. PlayerFriend adds self on its own.
        if (id.empty() || (self.facebookId && id == *self.facebookId)) continue;
        auto f = LoadPlayer("facebook_id", id);
        if (!f) {
            // Someone known only by the social network: a player of their own, without a login.
            const auto h = std::hash<std::string>{}(id);
            const SocialPlayer* known = KnownSocialPlayer(id);
            // Level and high score come from the hash of the id: level 1 to 30, score 40000 to
            // 99999. A hash of 1000 gives level 11 (1000 % 30 is 10) and score 40003 (1000 >> 8 is
            // 3). Without a known nickname the last four characters serve, so "123456789" becomes
            // "Friend 6789", and a shorter id is used whole.
            db_.Run(
                "INSERT INTO player (facebook_id, nickname, level, lifetime_highscore) VALUES (?, ?, ?, ?)",
                id,
                known && !known->nickname.empty() ? known->nickname
                                                  : "Friend " + id.substr(id.size() > 4 ? id.size() - 4 : 0),
                static_cast<std::int64_t>(1 + h % 30), static_cast<std::int64_t>(40000 + (h >> 8) % 60000));
            // Reading the row back supplies the id the database assigned, which the link below
            // needs.
            f = LoadPlayer("facebook_id", id);
        }
        // The link runs from self to the friend only. A link already there is left as it is, so
        // its heart_date survives.
        db_.Run("INSERT OR IGNORE INTO friend (player_id, friend_id) VALUES (?, ?)", self.id, f->id);
        // An id repeated in the request must not put the same friend in the ranking twice.
        if (std::none_of(friends.begin(), friends.end(), [&](const Player& x) { return x.id == f->id; })) {
            friends.push_back(*f);
        }
    }
    return friends;
}

GameService::Json GameService::PlayerFriend(const Json& body) {
    Player self = Authenticate(body);
    std::vector<Player> rows = FriendsOf(self, Field::RequiredArray(body, "facebook_id"));
    rows.insert(rows.begin(), self);
    // Self was inserted at the front and the sort is stable, so self comes before friends with an
    // equal score. With self and one friend both at 500, self is rank 1 and the friend rank 2.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Player& a, const Player& b) { return WeeklyScore(a) > WeeklyScore(b); });
    Json list = Json::array();
    std::int64_t rank = 0;
    for (const Player& f : rows) {
        Json row = {{"player_id", f.id}, {"level", f.level}, {"rank", ++rank}};
        if (f.facebookId)
            row["social_profile"] = {{"facebook_id", *f.facebookId}, {"nickname", TextOrNull(f.nickname)}};
        // The lifetime score is shown as no lower than the weekly one: 40000 stored and 52000 this
        // week gives 52000.
        row["game_profile"] = {{"lifetime_highscore", std::max(f.lifetimeHighscore, WeeklyScore(f))},
                               {"weekly_highscore", WeeklyScore(f)}};
        if (f.id != self.id) {
            auto st = db_.Prepare("SELECT heart_date FROM friend WHERE player_id = ? AND friend_id = ?",
                                  self.id, f.id);
            // The first ten characters of the stored time are its day. The date is sent only if a
            // heart was given today, the same test by which GiveHeart refuses a second one.
            if (st.Step() && !st.IsNull(0) && st.Text(0).substr(0, 10) == DateText::DayKey(Now())) {
                row["heart_giveaway_date"] = st.Text(0);
            }
        }
        row["self"] = f.id == self.id;
        list.push_back(row);
    }
    // The ranking resets when the next week starts, seven days after the start of this one.
    return {{"friend", list},
            {"rank_reset_date", DateText::Format(DateText::WeekStart(Now()) + std::chrono::days{7})}};
}

GameService::Json GameService::PlayerRanking(const Json& body) {
    Player self = Authenticate(body);
    const std::vector<Player> friends = FriendsOf(self, Field::RequiredArray(body, "facebook_id"));
    const std::int64_t mine = WeeklyScore(self);
    std::int64_t rank = 1;
    for (const Player& f : friends) {
        // Only strictly higher scores push the player down, so a tie costs no place. This matches
        // the rank PlayerFriend gives self for the same ids.
        if (WeeklyScore(f) > mine) ++rank;
    }
    const bool eligible = mine > 0;
    const bool enoughFriends = !friends.empty();
    // With a score of 300 against friends at 500, 400 and 300 the rank is 3, which earns the gems.
    // One more friend ahead makes it 4, which earns the coins. A score of 0 or an empty friends
    // list earns neither.
    const bool reward = eligible && enoughFriends && rank <= 3;
    const bool consolation = eligible && enoughFriends;
    Json result = {{"player_id", self.id},
                   {"rank", rank},
                   {"can_get_reward", reward},
                   {"can_get_consolation", consolation}};
    if (consolation) {
        const Resource prize = reward ? Resource{Wire(ResourceType::Gem), std::nullopt, 10}
                                      : Resource{Wire(ResourceType::Coin), std::nullopt, 200};
        result["reward"] = ResourceJson(prize);
        // The prize reaches the inbox once a week.
        db_.Run("INSERT OR IGNORE INTO rank_claim (player_id, week_key) VALUES (?, ?)", self.id,
                DateText::WeekKey(Now()));
        // The insert changes no row if this week was already claimed, so Changes() must be read
        // right after it. Later calls in the week still report a prize but add nothing to the
        // inbox, even if the rank has changed since.
        if (db_.Changes() > 0)
            AddInboxReward(self.id, prize, "Weekly ranking prize", std::chrono::hours(24 * 7));
    }
    result["eligible"] = eligible;
    result["enough_friend"] = enoughFriends;
    return {{"rank_result", result}};
}

// Gives at most one heart per friend and day. If one was already given today, skipGivenToday
// decides between returning quietly, as the give-to-all call needs, and an error. A missing friend
// link is an error either way.
void GameService::GiveHeart(const Player& p, std::int64_t friendId, bool skipGivenToday) {
    auto st =
        db_.Prepare("SELECT heart_date FROM friend WHERE player_id = ? AND friend_id = ?", p.id, friendId);
    if (!st.Step()) throw ActionError{ServerStatus::NotAFriend, "not a friend"};
    if (!st.IsNull(0) && st.Text(0).substr(0, 10) == DateText::DayKey(Now())) {
        if (skipGivenToday) return;
        throw ActionError{ServerStatus::HeartAlreadyGiven, "a heart was given to this friend today"};
    }
    db_.Run("UPDATE friend SET heart_date = ? WHERE player_id = ? AND friend_id = ?", NowText(), p.id,
            friendId);
    // The receiver's row is updated directly in the database, with the limit applied in the same
    // statement: 98 becomes 99, and 99 stays 99.
    db_.Run("UPDATE player SET heart = min(heart + 1, ?) WHERE id = ?", MaxGiftedHearts, friendId);
}

GameService::Json GameService::HeartGiveaway(const Json& body) {
    const Player p = Authenticate(body);
    GiveHeart(p, Field::RequiredInt(body, "friend_id"), false);
    return Json::object();
}

GameService::Json GameService::HeartGiveawayAll(const Json& body) {
    const Player p = Authenticate(body);
    for (const Json& id : Field::RequiredArray(body, "friend_id")) {
        if (!id.is_number_integer())
            throw ActionError{ServerStatus::RequestMismatch, "\"friend_id\" must hold integers"};
        // Friends already served today are passed over, and so is an id listed twice, as the first
        // pass has set its heart_date. An id that is not a friend still ends the request with
        // NotAFriend.
        GiveHeart(p, id.get<std::int64_t>(), true);
    }
    return Json::object();
}

// Inviting the same friend again renews the invite date and brings no bonus. A friend invited here
// is no longer new to FriendInviteAll.
GameService::Json GameService::FriendInvite(const Json& body) {
    const Player p = Authenticate(body);
    db_.Run("INSERT OR REPLACE INTO invite (player_id, facebook_id, invite_date) VALUES (?, ?, ?)", p.id,
            Field::RequiredText(body, "facebook_id"), NowText());
    return Json::object();
}

GameService::Json GameService::FriendInviteAll(const Json& body) {
    const Player p = Authenticate(body);
    std::int64_t count = 0;
    for (const Json& id : Field::RequiredArray(body, "facebook_id")) {
        if (!id.is_string())
            throw ActionError{ServerStatus::RequestMismatch, "\"facebook_id\" must hold texts"};
        db_.Run("INSERT OR IGNORE INTO invite (player_id, facebook_id, invite_date) VALUES (?, ?, ?)", p.id,
                id.get<std::string>(), NowText());
        // An ignored insert changes no row and adds 0, so earlier invitations and ids repeated in
        // the request do not count.
        count += db_.Changes();
    }
    // Only friends invited for the first time earn the bonus, and it waits in the inbox.
    Json resources = Json::array();
    // Three new friends make one inbox reward of 30000 coins that lasts seven days. The answer
    // names the bonus, but the coins are credited only when the reward is accepted. With no new
    // friend the resource list stays empty.
    if (count > 0) {
        const Resource bonus{Wire(ResourceType::Coin), std::nullopt, InviteBonusCoins * count};
        AddInboxReward(p.id, bonus, "Thanks for inviting a friend", std::chrono::hours(24 * 7));
        resources.push_back(ResourceJson(bonus));
    }
    return {{"friend_invite_result", {{"count", count}, {"resource", resources}}}};
}

GameService::Json GameService::FriendInviteRecord(const Json& body) {
    const Player p = Authenticate(body);
    Json records = Json::array();
    auto st = db_.Prepare(
        "SELECT facebook_id, invite_date FROM invite WHERE player_id = ? ORDER BY invite_date", p.id);
    while (st.Step()) {
        // The end date is not stored but worked out as seven days after the invitation. If the
        // stored date cannot be parsed, its text is sent as both start and end.
        const auto start = DateText::Parse(st.Text(1));
        records.push_back({{"start_date", st.Text(1)},
                           {"end_date", start ? DateText::Format(*start + std::chrono::days{7}) : st.Text(1)},
                           {"receiver", st.Text(0)}});
    }
    return {{"friend_invite_record", records}};
}

}  // namespace hexfeast::server
