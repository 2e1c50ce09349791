/*
 * Imitates a social network from a script: its players, login state, failures and dialog choices.
 * Configure fills the members, and the requests read them. Init, login, graph requests, dialogs
 * and pictures are recorded at once but answered through ServiceQueue, so their outcome follows
 * the state at delivery, not at the call. The queued closures hold this object by plain pointer,
 * so it must outlive them. Failure supplies the scripted errors and cancellations for login,
 * dialogs and graph paths.
 */
#include "engine/services/LocalSocialNetwork.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/ServiceQueue.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// PictureUrl puts this in front of a player id and LoadPicture takes it off again, so both must
// use the same text.
constexpr const char* PicturePrefix = "local-picture://";

// A missing key or a value that is not a string reads as empty, so callers need no separate check.
// Longer text is cut to MaxText bytes.
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return {};
    std::string s = it->get<std::string>();
    if (s.size() > LocalSocialNetwork::MaxText) s.resize(LocalSocialNetwork::MaxText);
    return s;
}

bool Flag(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

// A number with a fraction, such as 3.5, is not an integer to the JSON library and gives the
// fallback instead of being rounded.
int64_t Number(const nlohmann::json& j, const char* key, int64_t fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

LocalSocialNetwork::Player ReadPlayer(const nlohmann::json& j, const std::filesystem::path& folder) {
    LocalSocialNetwork::Player p;
    // The blank player has an empty id, which ReadPlayers drops and Configure replaces with
    // default values for the own player.
    if (!j.is_object()) return p;
    p.id = Text(j, "id");
    p.name = Text(j, "name");
    p.score = Number(j, "score", 0);
    if (const std::string picture = Text(j, "picture"); !picture.empty()) {
        const std::filesystem::path file(picture);
        // A relative picture path is taken from the given folder: "a.png" with folder "data"
        // becomes "data/a.png". Without a folder it stays as written.
        p.picture = file.is_absolute() || folder.empty() ? file : folder / file;
    }
    return p;
}

std::vector<LocalSocialNetwork::Player> ReadPlayers(const nlohmann::json& script, const char* key,
                                                    const std::filesystem::path& folder) {
    std::vector<LocalSocialNetwork::Player> out;
    auto it = script.find(key);
    if (it == script.end() || !it->is_array()) return out;
    for (const auto& j : *it) {
        // The limit counts players kept, so entries skipped below for lack of an id do not use it
        // up.
        if (out.size() >= LocalSocialNetwork::MaxPlayers) {
            Log::Warning("services script: only the first ", LocalSocialNetwork::MaxPlayers, " ", key,
                         " are kept");
            break;
        }
        LocalSocialNetwork::Player p = ReadPlayer(j, folder);
        if (!p.id.empty()) out.push_back(std::move(p));
    }
    return out;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) out += (out.empty() ? "" : ",") + t;
    return out;
}

}  // namespace

LocalSocialNetwork::LocalSocialNetwork() {
    // An empty script sets every default, so a new object and one configured with nothing start
    // alike.
    Configure(nlohmann::json::object());
}

std::string LocalSocialNetwork::PictureUrl(const std::string& id) {
    return PicturePrefix + id;
}

// Replaces the whole scripted state and clears the record. Requests already in ServiceQueue are
// not withdrawn; they are answered from the new state.
void LocalSocialNetwork::Configure(const nlohmann::json& script, const std::filesystem::path& folder) {
    calls.Clear();
    initialised_ = Flag(script, "initialised");
    initFails_ = Flag(script, "initFails");
    loggedIn_ = Flag(script, "loggedIn");
    loginCancels_ = Flag(script, "loginCancels");
    noTo_ = Flag(script, "noTo");
    // Clamped before the cast to int, so a huge number cannot overflow it: 5000 becomes 1000 and
    // -3 becomes 0.
    pictureFailures_ = static_cast<int>(std::clamp<int64_t>(Number(script, "pictureFailures", 0), 0, 1000));
    permissions_ =
        loggedIn_ ? std::vector<std::string>{"public_profile", "user_friends"} : std::vector<std::string>{};
    me_ = ReadPlayer(script.value("me", nlohmann::json::object()), folder);
    if (me_.id.empty()) me_.id = "100000000000001";
    if (me_.name.empty()) me_.name = "Desktop Player";
    friends_ = ReadPlayers(script, "friends", folder);
    invitable_ = ReadPlayers(script, "invitable", folder);
    // Must follow the two lists, whose sizes make the default: 3 friends and 2 invitable give 5. A
    // script may name another total, which is reported without changing the lists.
    totalFriends_ = Number(script, "totalFriends", static_cast<int64_t>(friends_.size() + invitable_.size()));
    // The keys are those passed to Failure: "login", "dialog", or a graph path without its query,
    // such as "me/friends". The cancel list below uses the same keys.
    errors_.clear();
    if (auto it = script.find("errors"); it != script.end() && it->is_object())
        for (const auto& [key, value] : it->items())
            if (value.is_string() && errors_.size() < MaxPlayers) errors_[key] = Text(*it, key.c_str());
    cancels_.clear();
    if (auto it = script.find("cancel"); it != script.end() && it->is_array())
        for (const auto& v : *it)
            if (v.is_string() && cancels_.size() < MaxPlayers) cancels_.push_back(v.get<std::string>());
    dialogTo_.clear();
    // Tells an empty list in the script, where the player picks nobody, from no list at all, where
    // everybody is picked.
    dialogToSet_ = false;
    if (auto it = script.find("dialogTo"); it != script.end() && it->is_array()) {
        dialogToSet_ = true;
        for (const auto& v : *it)
            if (v.is_string() && dialogTo_.size() < MaxPlayers) dialogTo_.push_back(v.get<std::string>());
    }
}

bool LocalSocialNetwork::IsInitialized() const {
    // Recording changes calls inside a const method. The cast is valid as long as the object
    // itself was not created const.
    const_cast<ServiceCalls&>(calls).Add("IsInitialized");
    return initialised_;
}

void LocalSocialNetwork::Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) {
    calls.Add("Init");
    (void)onVisibility;  // the desktop's network has no screens of its own that cover the game
    ServiceQueue::Post([this, done = std::move(onInitComplete)] {
        // The callback runs even when initialising fails and carries no result, so the caller has
        // to ask IsInitialized afterwards.
        initialised_ = !initFails_;
        if (done) done();
    });
}

void LocalSocialNetwork::ActivateApp() {
    calls.Add("ActivateApp");
}

bool LocalSocialNetwork::IsLoggedIn() const {
    const_cast<ServiceCalls&>(calls).Add("IsLoggedIn");
    return loggedIn_;
}

std::vector<std::string> LocalSocialNetwork::Permissions() const {
    const_cast<ServiceCalls&>(calls).Add("Permissions");
    return permissions_;
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  ResultCallback callback) {
    calls.Add("LogInWithReadPermissions", {Joined(permissions)});
    ServiceQueue::Post([this, permissions, cb = std::move(callback)] {
        // A login can be cancelled by the "cancel" list or by loginCancels; either one, like an
        // error, leaves the login state and permissions as they were.
        Result r = Failure("login");
        if (loginCancels_) r.cancelled = true;
        if (r.error.empty() && !r.cancelled) {
            loggedIn_ = true;
            // The permissions asked for replace the earlier ones; they are not added to them.
            permissions_ = permissions;
            r.raw = nlohmann::json{{"user_id", me_.id}}.dump();
        }
        if (cb) cb(r);
    });
}

void LocalSocialNetwork::LogOut() {
    calls.Add("LogOut");
    // Takes effect at once, unlike the login. A login still waiting in the queue logs the player
    // in again when it is delivered.
    loggedIn_ = false;
    permissions_.clear();
}

// Looks up the scripted outcome for one key. A key in neither list gives a result with no error
// and no cancellation, which callers take as leave to go on; both may also be set at once, so both
// are checked.
LocalSocialNetwork::Result LocalSocialNetwork::Failure(const std::string& key) const {
    Result r;
    if (auto it = errors_.find(key); it != errors_.end()) r.error = it->second;
    r.cancelled = std::find(cancels_.begin(), cancels_.end(), key) != cancels_.end();
    return r;
}

// Searches the own player, then friends, then invitable players, and the first match wins when an
// id occurs twice. The pointer leads into the members, so it must not be kept past the next
// Configure.
const LocalSocialNetwork::Player* LocalSocialNetwork::FindPlayer(const std::string& id) const {
    if (id == me_.id) return &me_;
    for (const auto* list : {&friends_, &invitable_})
        for (const Player& p : *list)
            if (p.id == id) return &p;
    return nullptr;
}

LocalSocialNetwork::Result LocalSocialNetwork::Answer(const std::string& path) const {
    // The query is cut off, so "me/friends?limit=5" is handled as "me/friends" and its limit has
    // no effect. Without a question mark, find gives npos and the whole path is kept.
    const std::string bare = path.substr(0, path.find('?'));
    // Scripted failures come before the login check, so they show even when nobody is logged in.
    Result r = Failure(bare);
    if (!r.error.empty() || r.cancelled) return r;
    if (!loggedIn_) {
        r.error = "not logged in";
        return r;
    }
    using nlohmann::json;
    auto user = [](const Player& p) { return json{{"id", p.id}, {"name", p.name}}; };
    if (bare == "me") {
        r.raw = user(me_).dump();
    } else if (bare == "me/friends") {
        json data = json::array();
        for (const Player& p : friends_) data.push_back(user(p));
        // The total comes from totalFriends_ and may differ from the number of entries in data.
        r.raw = json{{"data", data}, {"summary", {{"total_count", totalFriends_}}}}.dump();
    } else if (bare == "me/invitable_friends") {
        json data = json::array();
        for (const Player& p : invitable_) {
            json u = user(p);
            // Only invitable players carry a picture address in their list; it can be given to
            // LoadPicture as it is.
            u["picture"] = {{"data", {{"url", PictureUrl(p.id)}}}};
            data.push_back(u);
        }
        r.raw = json{{"data", data}}.dump();
    } else if (bare == "app/scores") {
        json data = json::array();
        for (const Player& p : friends_) data.push_back({{"score", p.score}, {"user", user(p)}});
        r.raw = json{{"data", data}}.dump();
    } else if (bare.size() > 9 && bare.front() == '/' && bare.ends_with("/picture")) {
        // The leading slash and "/picture" take 9 characters, and the rest is the id:
        // "/42/picture" has 11, so 2 characters from position 1 give "42". The size test above
        // ensures that the id is not empty.
        const std::string id = bare.substr(1, bare.size() - 9);
        // The width and height are fixed in the answer and not read from the picture file.
        if (FindPlayer(id))
            r.raw = json{{"data", {{"url", PictureUrl(id)}, {"width", 256}, {"height", 256}}}}.dump();
        else
            r.error = "unknown user " + id;
    } else {
        r.error = "unsupported path " + bare;
    }
    return r;
}

void LocalSocialNetwork::GraphGet(const std::string& path, ResultCallback callback) {
    calls.Add("GraphGet", {path});
    // The answer is made when it is delivered, so a script changed in between counts.
    ServiceQueue::Post([this, path, cb = std::move(callback)] {
        if (cb) cb(Answer(path));
    });
}

void LocalSocialNetwork::AppRequestDialog(const AppRequest& request, ResultCallback callback) {
    calls.Add("AppRequestDialog",
              {request.message, request.title, Joined(request.to), Joined(request.excludeIds)});
    ServiceQueue::Post([this, request, cb = std::move(callback)] {
        Result r = Failure("dialog");
        if (r.error.empty() && !r.cancelled) {
            // Recipients named by the request are taken as they are; the exclusions below apply
            // only when the dialog does the choosing.
            std::vector<std::string> to = request.to;
            if (to.empty()) {
                if (dialogToSet_) {
                    to = dialogTo_;
                } else {
                    // With no scripted choice, every friend and then every invitable player is
                    // picked.
                    for (const auto* list : {&friends_, &invitable_})
                        for (const Player& p : *list) to.push_back(p.id);
                }
                std::erase_if(to, [&](const std::string& id) {
                    return std::find(request.excludeIds.begin(), request.excludeIds.end(), id) !=
                           request.excludeIds.end();
                });
            }
            nlohmann::json result = {
                {"request", "local-request-" + std::to_string(calls.Count("AppRequestDialog"))}};
            // With noTo set, the request still succeeds, but its answer lacks the recipients, so
            // callers can be tried against that form.
            if (!noTo_) result["to"] = Joined(to);
            r.raw = result.dump();
        }
        if (cb) cb(r);
    });
}

void LocalSocialNetwork::LoadPicture(const std::string& url, PictureCallback callback) {
    calls.Add("LoadPicture", {url});
    ServiceQueue::Post([this, url, cb = std::move(callback)] {
        std::optional<std::string> bytes;
        // An address without the prefix finds no player, and the callback then gets an empty
        // result; nothing is fetched from a network.
        const Player* p = url.starts_with(PicturePrefix)
                              ? FindPlayer(url.substr(std::string(PicturePrefix).size()))
                              : nullptr;
        // Scripted failures are used up first, whatever the address: with pictureFailures 2, two
        // loads deliver nothing and the third reads the file.
        if (pictureFailures_ > 0) {
            --pictureFailures_;
        } else if (p && !p->picture.empty()) {
            std::error_code ec;
            // The size is checked before reading, so an oversized picture is never loaded into
            // memory. The error code form keeps a missing file from throwing.
            const auto size = std::filesystem::file_size(p->picture, ec);
            if (!ec && size <= MaxPictureBytes) bytes = AtomicFile::Read(p->picture);
            if (!bytes)
                Log::Warning("social stand-in: no picture file for ", p->id, " at ", p->picture.string());
        }
        if (cb) cb(std::move(bytes));
    });
}

}  // namespace engine
