/*
 * Wraps the social kit: a call sends a request, a guarded callback checks the answer, and the
 * outcome leaves as a notification instead of a return value. FacebookController listens for the
 * login, profile and friends outcomes and decides what comes next. Pictures take a path of their
 * own: the file cache, then the address from a Graph request, then a download with retries.
 * Invitations go out in batches, one dialog after another. Friends, scores and invitable friends
 * are kept in shared lists that are refilled in place and posted by pointer.
 */
#include "social/FacebookManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Manager.h"
#include "engine/core/Time.h"
#include "engine/services/Clock.h"
#include "engine/services/Services.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/DataFolder.h"
#include "frame/NotificationCenter.h"

namespace hexfeast {
namespace {

namespace fs = std::filesystem;
using engine::Table;
using engine::Value;
using Json = nlohmann::json;

// Kit answers are outside input: small and shallow.
constexpr engine::JsonBounds KitReplyBounds{16, 1u << 20};

engine::SocialNetwork& Kit() {
    return engine::Services::Social();
}

// Gives nothing for text that is malformed or beyond the bounds. It only logs; what a bad reply
// means is left to the caller.
std::optional<Json> ParseReply(const std::string& raw) {
    std::string error;
    auto json = engine::BoundedJson::Parse(raw, &error, KitReplyBounds);
    if (!json) engine::Log::Warning("social network: a reply that is not JSON: ", error);
    return json;
}

// A Graph reply whose "data" is a list: the reply, or nothing with why in *error (the kit's error,
// empty for a plain cancel).
std::optional<Json> ListReply(const engine::SocialNetwork::Result& result, std::string* error) {
    *error = result.error;
    // A cancel leaves *error empty, and the callers post it as it is. The controller then ends its
    // chain without an error popup.
    if (!result.error.empty() || result.cancelled) return std::nullopt;
    std::optional<Json> reply = ParseReply(result.raw);
    // The order of the tests matters: [] is used only once the reply is known to be an object that
    // has the key.
    if (!reply || !reply->is_object() || !reply->contains("data") || !(*reply)["data"].is_array()) {
        *error = "the reply holds no list";
        return std::nullopt;
    }
    return reply;
}

// A member as text: texts as they are, numbers in decimal, anything else none.
std::string TextOf(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // 42 becomes "42", so an id or a count reads the same whether it was sent as a number or as
    // text. A fraction, a boolean or a null gives the empty text.
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}

// Decides which ids may become part of a file name: "12345" passes, while an empty id, "12/3" or
// more than 32 digits do not.
bool AllDigits(const std::string& s) {
    return !s.empty() && s.size() <= 32 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Puts the manager in front of the kit's own arguments, so a lambda taking (m, result) fits a
// callback that delivers only the result. The wrapper is mutable because some callbacks move their
// captures out when they run.
template <typename F>
auto Guarded(FacebookManager* self, F f) {
    // The kit may answer after the manager is gone; such an answer is dropped.
    return [ref = engine::Ref<FacebookManager>(self), f = std::move(f)](auto&&... args) mutable {
        if (FacebookManager* m = ref.get()) f(m, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

// Checks only the leading bytes. Empty data and an error page fail, but a picture cut short
// further on still passes.
bool ProfilePicture::LooksLikeImage(const std::string& bytes) {
    static const std::string png("\x89PNG\r\n\x1a\n", 8);
    return bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with(png);
}

FacebookManager* FacebookManager::Instance() {
    return engine::Manager<FacebookManager>::FindSurviving();
}

void FacebookManager::Awake() {
    if (!engine::Manager<FacebookManager>::Find()) engine::Manager<FacebookManager>::Remember(this);
}

void FacebookManager::OnDestroy() {
    engine::Manager<FacebookManager>::Forget(this);
}

void FacebookManager::Post(const std::string& name, engine::TablePtr data) {
    NotificationCenter::defaultCenter().PostNotification(this, name, std::move(data));
}

// An empty text is posted too: it tells listeners that the request is over without giving them
// anything to show.
void FacebookManager::PostError(const std::string& error) {
    Post(FB_ERROR_NOTIFICATION, Table::Make({{"error", error}}));
}

// Initialisation and login.

void FacebookManager::InitFB() {
    // A kit that is already up is not initialised twice. Success is posted within the call, so the
    // caller's listeners must be registered before InitFB.
    if (Kit().IsInitialized()) {
        Kit().ActivateApp();
        Post(FB_INIT_SUCCESS_NOTIFICATION);
        return;
    }
    Kit().Init(Guarded(this, [](FacebookManager* m) { m->OnInitComplete(); }),
               Guarded(this, [](FacebookManager* m, bool shown) { m->OnGameVisibilityChanged(shown); }));
}

void FacebookManager::OnInitComplete() {
    // The callback carries no result, so the outcome is read from the kit's state.
    Post(Kit().IsInitialized() ? FB_INIT_SUCCESS_NOTIFICATION : FB_INIT_FAIL_NOTIFICATION);
}

void FacebookManager::OnGameVisibilityChanged(bool shown) {
    // The kit's own screens cover the game; the game stands still under them.
    engine::Time::setTimeScale(shown ? 1.f : 0.f);
}

void FacebookManager::LoginFB() {
    // No dialog opens for a player who is already logged in; the success post comes within the
    // call and sets the login chain going.
    if (Kit().IsLoggedIn()) {
        Post(FB_LOGIN_SUCCESS_NOTIFICATION);
        return;
    }
    Kit().ActivateApp();
    Kit().LogInWithReadPermissions(
        readPermissions, Guarded(this, [](FacebookManager* m, const Result& r) { m->OnLoginResult(r); }));
}

void FacebookManager::OnLoginResult(const Result&) {
    // A cancel and a failure alike leave the player logged out.
    Post(Kit().IsLoggedIn() ? FB_LOGIN_SUCCESS_NOTIFICATION : FB_LOGIN_CANCEL_NOTIFICATION);
}

void FacebookManager::LogoutFB() {
    Kit().LogOut();
    // Emptied in place, not replaced: a listener that still holds a posted friends list sees it
    // become empty as well.
    scoreEntries->clear();
    invitableFriends->clear();
    friends->clear();
}

// The own profile and the friends who play.

void FacebookManager::LoadPlayerProfile() {
    Kit().GraphGet("me", Guarded(this, [](FacebookManager* m, const Result& r) { m->OnMyProfileResult(r); }));
}

void FacebookManager::OnMyProfileResult(const Result& result) {
    std::optional<Json> reply;
    if (result.error.empty() && !result.cancelled) reply = ParseReply(result.raw);
    if (!reply || !reply->is_object()) {
        // The login chain goes on without social data.
        if (!result.error.empty()) engine::Log::Warning("social network: own profile failed: ", result.error);
        // Logged out so that the kit does not count as logged in without a profile. The next press
        // of the login button then opens the dialog instead of passing straight to success.
        Kit().LogOut();
        // Sent by the manager and not the controller; by that sender OnFacebookReady knows to set
        // its chain to Idle.
        Post(NOTIFICATION_FACEBOOK_READY);
        return;
    }
    auto user = std::make_shared<FacebookUserInfo>();
    // On a JSON object that can be changed, [] adds a missing key as null, which is no string, so
    // the field just stays empty. This relies on the is_object test above.
    if ((*reply)["id"].is_string()) user->id = (*reply)["id"].get<std::string>();
    if ((*reply)["name"].is_string()) user->name = (*reply)["name"].get<std::string>();
    Post(INVITE_CONTROLLER_INIT_NOTIFICATION);
    Post(GET_MY_PROFILE_SUCCESS_NOTIFICATION, Table::Make({{"profile", Value::Of(user)}}));
}

void FacebookManager::GetFriendsInfo() {
    // The controller copies the ids out of the posted list, so emptying it here does not touch the
    // ids it sends to the server.
    friends->clear();
    Kit().GraphGet("me/friends",
                   Guarded(this, [](FacebookManager* m, const Result& r) { m->OnFriendsResult(r); }));
}

void FacebookManager::OnFriendsResult(const Result& result) {
    std::string error;
    std::optional<Json> reply = ListReply(result, &error);
    if (!reply) {
        // The list stays empty after this. A controller waiting at the friends step ends its chain
        // on the error post, even when the text is empty.
        PostError(error);
        return;
    }
    for (const Json& element : (*reply)["data"]) {
        auto user = std::make_shared<FacebookUserInfo>();
        user->id = TextOf(element, "id");
        user->name = TextOf(element, "name");
        friends->push_back(std::move(user));
    }
    // Without a summary the total is posted as an empty text, which still satisfies the
    // controller's check for a text.
    std::string total;
    if (auto summary = reply->find("summary"); summary != reply->end())
        total = TextOf(*summary, "total_count");
    Post(GET_ALL_FRIEND_LIST_SUCCESS_NOTIFICATION,
         Table::Make({{"installedFriendlist", Value::Of(friends)}, {"totalFriend", total}}));
}

// Profile pictures: a file cache of one day, then the kit's download.

std::string FacebookManager::PictureCachePath(const std::string& id) {
    // An empty path means "not cacheable": both the cache lookup and the save then step aside, and
    // the picture is downloaded each time.
    if (!AllDigits(id)) return {};
    return (engine::DataFolder::Path() / "facebook" / (PicturePrefix + id + PictureExtension)).string();
}

// Tries the cheapest source first: a fresh cache file, then an address the user entry already
// holds, and last a Graph request for the address. Success is told by
// FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION; a failure is only logged.
void FacebookManager::doLoadProfilePic(const FacebookUserPtr& user, bool save) {
    if (!user) return;
    if (TryLoadCachedProfilePic(user)) return;
    if (!user->pictureUrl.empty()) {
        LoadFPicRoutine(user, save, 1);
        return;
    }
    // With redirect=false the reply is JSON holding the picture's address, not the picture itself,
    // so it can go through ParseReply.
    const std::string path = "/" + user->id + "/picture?g&width=256&height=256&redirect=false";
    Kit().GraphGet(path, Guarded(this, [user, save](FacebookManager* m, const Result& r) {
                       std::optional<Json> reply;
                       if (r.error.empty()) reply = ParseReply(r.raw);
                       std::string url;
                       if (reply && reply->is_object() && reply->contains("data"))
                           url = TextOf((*reply)["data"], "url");
                       if (url.empty()) {
                           // A missing picture is no error the player must hear of.
                           engine::Log::Warning("social network: no picture address for ", user->id, ": ",
                                                r.error.empty() ? "no url in the reply" : r.error);
                           return;
                       }
                       // Kept in the shared user entry, so the next load for the same entry skips
                       // this request.
                       user->pictureUrl = url;
                       m->LoadFPicRoutine(user, save, 1);
                   }));
}

bool FacebookManager::TryLoadCachedProfilePic(const FacebookUserPtr& user) {
    const std::string file = PictureCachePath(user->id);
    if (file.empty()) return false;
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    if (ec) return false;
    // The file clock has its own epoch, so the time is turned into system time before it is
    // compared with Unix seconds.
    const auto writtenUnix = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::file_clock::to_sys(written).time_since_epoch())
                                 .count();
    // A file written 12 hours ago has the age 0.5 and is used; at 36 hours it is 1.5 and the
    // picture is loaded anew. A time in the future gives a negative age and counts as fresh.
    const double ageDays =
        static_cast<double>(engine::Clock::UtcNow().ToUnixSeconds() - writtenUnix) / (24.0 * 60 * 60);
    if (ageDays > 1.0) return false;
    std::optional<std::string> bytes = engine::AtomicFile::Read(file);
    // A damaged file counts as a miss, so the caller goes on to the download, which overwrites it
    // when saving is on.
    if (!bytes || !ProfilePicture::LooksLikeImage(*bytes)) return false;
    auto picture = std::make_shared<ProfilePicture>();
    picture->bytes = std::move(*bytes);
    picture->file = file;
    Post(FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION,
         Table::Make({{"texture", Value::Of(picture)}, {"fbid", user->id}}));
    return true;
}

void FacebookManager::LoadFPicRoutine(const FacebookUserPtr& user, bool save, int attempt) {
    Kit().LoadPicture(
        user->pictureUrl,
        Guarded(this, [user, save, attempt](FacebookManager* m, std::optional<std::string> bytes) {
            m->OnProfilePicDownloaded(user, std::move(bytes), save, attempt);
        }));
}

void FacebookManager::OnProfilePicDownloaded(const FacebookUserPtr& user, std::optional<std::string> bytes,
                                             bool save, int attempt) {
    if (!bytes || !ProfilePicture::LooksLikeImage(*bytes)) {
        // Attempts count from 1, so MaxPictureDownloads is the number of downloads in all, the
        // first one included. Bytes that are no image are retried just like a failed download.
        if (attempt < MaxPictureDownloads) {
            LoadFPicRoutine(user, save, attempt + 1);
        } else {
            engine::Log::Warning("social network: gave up the picture of ", user->id, " after ", attempt,
                                 " downloads");
        }
        return;
    }
    auto picture = std::make_shared<ProfilePicture>();
    picture->bytes = std::move(*bytes);
    // Saved first, so that the posted picture names its cache file for the rows to show.
    if (save) SaveProfilePic(user, *picture);
    Post(FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION,
         Table::Make({{"texture", Value::Of(picture)}, {"fbid", user->id}}));
}

void FacebookManager::SaveProfilePic(const FacebookUserPtr& user, ProfilePicture& picture) {
    const std::string file = PictureCachePath(user->id);
    if (file.empty()) return;
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the write below fails and
    // is logged. picture.file is set only after a good write, and the picture is posted from its
    // bytes either way.
    fs::create_directories(fs::path(file).parent_path(), ec);
    if (engine::AtomicFile::Write(file, picture.bytes))
        picture.file = file;
    else
        engine::Log::Warning("social network: the picture of ", user->id, " was not cached");
}

// Invitations.

void FacebookManager::NativeInviteFriendsFB(const std::string& message, const std::string& title,
                                            const std::vector<std::string>& excludeIds) {
    Kit().AppRequestDialog(
        {message, title, {}, excludeIds},
        Guarded(this, [](FacebookManager* m, const Result& r) { m->OnAppRequestResult(r); }));
}

void FacebookManager::OnAppRequestResult(const Result& result) {
    // A cancel arrives with an empty error, so closing the dialog posts an empty text and no popup
    // follows.
    if (!result.error.empty() || result.cancelled) {
        PostError(result.error);
        return;
    }
    std::optional<Json> reply = ParseReply(result.raw);
    if (!reply || !reply->is_object() || !(*reply)["to"].is_string()) {
        // Nobody was invited: the same as closing the dialog.
        PostError("");
        return;
    }
    engine::ValueList ids;
    const std::string to = (*reply)["to"].get<std::string>();
    // Splits at commas and drops empty parts. For "12,,34" the steps start at 0, 3 and 4 and give
    // "12", nothing and "34"; the next start, 7, is past the size 6 and ends the loop. A missing
    // comma counts as the end of the text, so the last id is taken too.
    for (size_t start = 0; start <= to.size();) {
        const size_t comma = std::min(to.find(',', start), to.size());
        if (comma > start) ids.emplace_back(to.substr(start, comma - start));
        start = comma + 1;
    }
    Post(NOTIFICATION_NATIVE_INVITED_FRIEND, Table::Make({{"invitedFriends", std::move(ids)}}));
}

void FacebookManager::SendInvites(const FacebookUserList& users) {
    std::vector<std::string> ids;
    for (const auto& u : users)
        if (u) ids.push_back(u->id);
    // Rounds up, so a last batch that is not full is sent as well: were the batch size 10, 25 ids
    // would give 34 / 10 = 3 batches. No ids give 0, and CallInvites then opens no dialog.
    const int batches = static_cast<int>((ids.size() + InviteBatchSize - 1) / InviteBatchSize);
    CallInvites(std::move(ids), batches);
}

void FacebookManager::CallInvites(std::vector<std::string> ids, int batches) {
    if (batches <= 0) return;
    const size_t n = std::min<size_t>(InviteBatchSize, ids.size());
    // The first n ids are copied for this dialog and then erased, so what is left in ids is
    // exactly what later batches still have to send.
    std::vector<std::string> to(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n));
    ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n));
    Kit().AppRequestDialog(
        {"Come and play with me!", "Hexfeast", std::move(to), {}},
        Guarded(this, [rest = std::move(ids), batches](FacebookManager* m, const Result&) mutable {
            // The next dialog opens only once this one has been answered, so two never overlap.
            // The result is not looked at: a cancelled batch does not stop the ones after it.
            if (batches > 1) m->CallInvites(std::move(rest), batches - 1);
        }));
}

// The dormant lists.

void FacebookManager::LoadLeaderboard() {
    scoreEntries->clear();
    Kit().GraphGet("app/scores", Guarded(this, [](FacebookManager* m, const Result& r) {
                       std::string error;
                       std::optional<Json> reply = ListReply(r, &error);
                       if (!reply) {
                           m->PostError(error);
                           return;
                       }
                       // Places follow the order of the reply, from 1 up; the scores themselves
                       // are not compared, and equal ones get different places.
                       int32_t place = 0;
                       for (const Json& element : (*reply)["data"]) {
                           FacebookScoreEntry entry;
                           entry.scoreText = TextOf(element, "score");
                           // An entry without a readable score still takes a place and shows as
                           // "0".
                           if (entry.scoreText.empty()) entry.scoreText = "0";
                           if (element.is_object() && element.contains("user")) {
                               entry.user->id = TextOf(element["user"], "id");
                               entry.user->name = TextOf(element["user"], "name");
                           }
                           entry.place = ++place;
                           m->scoreEntries->push_back(std::move(entry));
                       }
                       m->Post(GET_LEADERBOARD_SUCCESS_NOTIFICATION,
                               Table::Make({{"list", Value::Of(m->scoreEntries)}}));
                   }));
}

void FacebookManager::LoadInvitableFriends() {
    invitableFriends->clear();
    Kit().GraphGet("me/invitable_friends", Guarded(this, [](FacebookManager* m, const Result& r) {
                       std::string error;
                       std::optional<Json> reply = ListReply(r, &error);
                       if (!reply) {
                           m->PostError(error);
                           return;
                       }
                       for (const Json& element : (*reply)["data"]) {
                           auto user = std::make_shared<FacebookUserInfo>();
                           user->id = TextOf(element, "id");
                           user->name = TextOf(element, "name");
                           // The address sits two levels down, and each level is tested before the
                           // next is opened. With it stored, doLoadProfilePic can go straight to
                           // the download; without it, it asks for the address first.
                           if (element.is_object() && element.contains("picture") &&
                               element["picture"].is_object() && element["picture"].contains("data"))
                               user->pictureUrl = TextOf(element["picture"]["data"], "url");
                           m->invitableFriends->push_back(std::move(user));
                       }
                       m->Post(GET_INVITABLE_FD_SUCCESS_NOTIFICATION,
                               Table::Make({{"list", Value::Of(m->invitableFriends)}}));
                   }));
}

}  // namespace hexfeast
