// Start-up road and the player's data set: control actions, registration, login, profile,
// inventory, album, events, notices.
#include "server/GameService.h"

#include <charconv>

namespace hexfeast::server {

namespace {

std::int64_t BuildNumber(const std::string& text) {
    std::int64_t n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? n : 0;
}

}  // namespace

GameService::Json GameService::AppVerify(const Json& body) {
    const std::int64_t clientBuild = BuildNumber(Field::RequiredText(body, "app_build"));
    Field::RequiredInt(body, "platform");
    const auto& pack = options_.packs.Content();
    return {{"latest_app_version", options_.appVersion},
            {"is_optional_update", false},
            {"is_force_update", false},
            {"download_link", options_.downloadLink},
            {"latest_app_build", std::to_string(pack.build)},
            {"is_lack_asset", clientBuild < pack.build},
            {"asset_host", assetHost_},
            {"asset_link", pack.files}};
}

GameService::Json GameService::LatestLangBuild(const Json& body) {
    const std::string lang = Field::RequiredText(body, "lang_code");
    const std::string saved = Field::RequiredText(body, "lang_build");
    const std::int64_t clientBuild = saved == "init" ? 0 : BuildNumber(saved);
    const auto& pack = options_.packs.Language(lang);
    return {{"latest_lang_build", std::to_string(pack.build)},
            {"is_lack_asset", clientBuild < pack.build},
            {"asset_host", assetHost_},
            {"asset_link", pack.files}};
}

GameService::Json GameService::ServerStatusQuery(const Json&) {
    return {{"server_status", 0},
            {"maintenance", {{"reason", nullptr}, {"start_date", nullptr}, {"end_date", nullptr}}}};
}

GameService::Json GameService::PlayerRegister(const Json&) {
    const std::string refreshId = RandomId();
    db_.Run(
        "INSERT INTO player (refresh_id, level, exp, gold, gem, heart, week_key) VALUES (?, 1, 0, 2000, 20, "
        "?, ?)",
        refreshId, MaxHearts, DateText::WeekKey(Now()));
    const std::int64_t id = db_.LastInsertId();
    // A starter dessert to eat in the tutorial, and a welcome in the inbox.
    AddInventory(id, Wire(ResourceType::Dessert), "dessert_1", 1);
    AddInboxReward(id, {2, std::nullopt, 10}, "Welcome gift", std::chrono::hours(24 * 7));
    AddInboxReward(id, {1, std::nullopt, 500}, "Daily coins", std::chrono::hours(24));
    AddInboxReward(id, {3, "mascot_1", 2}, "A mascot friend", std::chrono::hours(24 * 7));
    const auto p = LoadPlayerById(id);
    return {{"player", PlayerJson(*p)}, {"refresh_id", refreshId}};
}

GameService::Json GameService::PlayerLogin(const Json& body) {
    const auto refreshId = Field::OptionalText(body, "refresh_id");
    const std::string language = Field::RequiredText(body, "language_code");
    std::optional<Player> p;
    if (refreshId && !refreshId->empty()) p = LoadPlayer("refresh_id", *refreshId);
    if (!p) throw ActionError{ServerStatus::UnknownRefreshId, "unknown refresh id"};
    // One session per player: a new login ends the previous token.
    const std::string token = RandomId();
    db_.Run("UPDATE player SET access_token = ?, language = ? WHERE id = ?", token, language, p->id);
    return {{"access_token", token}};
}

GameService::Json GameService::PlayerProfile(const Json& body) {
    Player p = Authenticate(body);
    // A read that only looks needs no write; recovered hearts are stored as they are counted.
    bool changed = p.heartsRefreshed;
    Json reply = {{"player", PlayerJson(p)}, {"server_date", NowText()}};
    // The client reloads its profile once a dessert is eaten to the end, so a dessert still marked as
    // being eaten had no catch to report (or was left when the app closed). The reply shows it this
    // once; ending the mark lets the next start of the same dessert be charged and counted rather
    // than taken for a resend of this one.
    if (p.enjoyDessert) {
        p.enjoyDessert.reset();
        changed = true;
    }
    if (changed) SavePlayer(p);
    return reply;
}

GameService::Json GameService::PlayerInventory(const Json& body) {
    const Player p = Authenticate(body);
    Json desserts = Json::array(), mascots = Json::array();
    auto st = db_.Prepare(
        "SELECT kind, item_id, qty FROM inventory WHERE player_id = ? AND qty > 0 ORDER BY kind, item_id",
        p.id);
    while (st.Step()) {
        if (st.Int(0) == 4) {
            desserts.push_back({{"dessert_id", st.Text(1)}, {"quantity", st.Int(2)}});
        } else {
            mascots.push_back({{"mascot_id", st.Text(1)}, {"quantity", st.Int(2)}});
        }
    }
    return {{"dessert", desserts}, {"mascot", mascots}};
}

GameService::Json GameService::PlayerDictionary(const Json& body) {
    const Player p = Authenticate(body);
    auto list = [&](const char* table, std::int64_t kind, const char* key) {
        Json out = Json::array();
        const std::string sql = std::string("SELECT t.id, a.item_id IS NOT NULL FROM ") + table +
                                " t LEFT JOIN album a ON a.player_id = ? AND a.kind = ? AND a.item_id = t.id "
                                "ORDER BY t.rowid";
        auto st = db_.Prepare(sql, p.id, kind);
        while (st.Step()) out.push_back({{key, st.Text(0)}, {"discover", st.Bool(1)}});
        return out;
    };
    return {{"publish_dessert", list("dessert", Wire(ResourceType::Dessert), "dessert_id")},
            {"publish_mascot", list("mascot", Wire(ResourceType::Mascot), "mascot_id")}};
}

GameService::Json GameService::EventList(const Json& body) {
    Authenticate(body);
    Json events = Json::array();
    auto st = db_.Prepare(
        "SELECT name, event_id, amplitude, start_date, end_date, effect_type, entitle FROM event ORDER BY "
        "sort");
    while (st.Step()) {
        events.push_back({{"name", st.Text(0)},
                          {"event_id", st.Text(1)},
                          {"amplitude", st.Int(2)},
                          {"start_date", st.Text(3)},
                          {"end_date", st.Text(4)},
                          {"effect_type", st.Int(5)},
                          {"entitle", st.Bool(6)}});
    }
    return {{"event", events}};
}

GameService::Json GameService::NoticeList(const Json& body) {
    Authenticate(body);
    Field::RequiredText(body, "language_code");
    Json notices = Json::array();
    for (const auto& e : ActiveEvents()) {
        notices.push_back({{"name", e.name},
                           {"cover_image_link", nullptr},
                           {"content_link", nullptr},
                           {"start_date", e.startDate},
                           {"end_date", e.endDate}});
    }
    return {{"notice", notices}};
}

GameService::Json GameService::StickerNotice(const Json& body) {
    const std::int64_t type = Field::RequiredInt(body, "sticker_type");
    Field::RequiredText(body, "language_code");
    Json notice = {{"sticker_type", type}};
    // A link that is a path is a page of this server.
    std::string link = options_.stickerLink;
    if (link.starts_with("/") && !assetHost_.empty())
        link = assetHost_.substr(0, assetHost_.size() - (assetHost_.ends_with("/") ? 1 : 0)) + link;
    notice["link_address"] = link.empty() ? Json(nullptr) : Json(link);
    notice["enable"] = !options_.stickerLink.empty();
    return {{"sticker_notice", notice}};
}

}  // namespace hexfeast::server
