// The social-network wrapper against the desktop's social network: what it posts, what it asks
// the kit, and its picture cache of one day.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "frame/ui/PopupManager.h"
#include "net/RetryRequestPopup.h"
#include "tests/social/SocialFixture.h"

namespace hexfeast {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The space after \xE0 ends the hex escape; an "a" directly behind it would be read as another hex
// digit.
const std::string Jpeg = "\xFF\xD8\xFF\xE0 a small picture";

// The tests script the desktop's social network, call the manager, let frames pass and then
// compare the notifications heard with the calls the kit recorded.
class FacebookManagerTest : public testing::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        manager = engine::SceneObject::New("FacebookManager")->AddComponent<FacebookManager>();
    }
    // A world of the player and two friends, logged in, with picture files.
    void LoggedIn(json extra = json::object()) {
        // Both friends share this one file, so a picture's bytes do not tell whose it is; the
        // tests check the posted id for that.
        std::ofstream(folder / "ann.jpg", std::ios::binary) << Jpeg;
        json script = {{"initialised", true},
                       {"loggedIn", true},
                       {"me", {{"id", "1001"}, {"name", "Me"}}},
                       {"friends",
                        {{{"id", "1002"}, {"name", "Ann"}, {"picture", "ann.jpg"}},
                         {{"id", "bob"}, {"name", "Bob"}, {"picture", "ann.jpg"}}}}};
        // The merge replaces whole top-level keys: an extra "totalFriends" is added beside the
        // rest, while an extra "friends" would replace both friends.
        script.update(extra);
        Script(script);
    }
    // An empty address makes the manager ask the network for it first; a filled one lets it go
    // straight to the download.
    static FacebookUserPtr User(const std::string& id, const std::string& url = {}) {
        auto u = std::make_shared<FacebookUserInfo>();
        u->id = id;
        u->pictureUrl = url;
        return u;
    }
    void Frames(int n = 3) { Step(n); }

    FacebookManager* manager = nullptr;
};

TEST_F(FacebookManagerTest, InitAndLoginOnAReadyKitAnswerBeforeTheyReturn) {
    LoggedIn();
    manager->InitFB();
    // No frame is stepped between the call and this check, so an answer that came a frame later
    // would fail here.
    EXPECT_EQ(listener->Count(FM::FB_INIT_SUCCESS_NOTIFICATION), 1u);
    manager->LoginFB();
    EXPECT_EQ(listener->Count(FM::FB_LOGIN_SUCCESS_NOTIFICATION), 1u);
    EXPECT_EQ(Kit().calls.Count("Init"), 0u);
    EXPECT_EQ(Kit().calls.Count("LogInWithReadPermissions"), 0u);
    EXPECT_EQ(Kit().calls.Count("ActivateApp"), 1u);

    // A fresh kit answers on a later frame; a cancelled login says so.
    Script({{"initFails", true}, {"loginCancels", true}});
    manager->InitFB();
    manager->LoginFB();
    // Still zero although both calls were made: the scripted failure must not be posted from
    // inside InitFB.
    EXPECT_EQ(listener->Count(FM::FB_INIT_FAIL_NOTIFICATION), 0u);
    Frames();
    EXPECT_EQ(listener->Count(FM::FB_INIT_FAIL_NOTIFICATION), 1u);
    EXPECT_EQ(listener->Count(FM::FB_LOGIN_CANCEL_NOTIFICATION), 1u);
    EXPECT_EQ(Kit().calls.Last("LogInWithReadPermissions")->args[0], "public_profile,user_friends");
}

TEST_F(FacebookManagerTest, OwnProfileComesAfterTheInvitationPanelsCueAndAFailureLogsOut) {
    LoggedIn();
    manager->LoadPlayerProfile();
    Frames();
    // The whole list is compared, so an additional notification or a swapped order fails as well.
    ASSERT_EQ(listener->Names(), (std::vector<std::string>{"invite_controller_init_notification",
                                                           "get_my_profile_success_notification"}));
    auto profile =
        listener->Last(FM::GET_MY_PROFILE_SUCCESS_NOTIFICATION)->data->Get<FacebookUserPtr>("profile");
    EXPECT_EQ((*profile)->id, "1001");
    EXPECT_EQ((*profile)->name, "Me");

    Script({{"loggedIn", true}, {"errors", {{"me", "session expired"}}}});
    manager->LoadPlayerProfile();
    Frames();
    EXPECT_FALSE(Kit().IsLoggedIn());
    // The listener was not cleared, so this count covers the successful load and the failed one
    // together.
    EXPECT_EQ(listener->Count(FM::NOTIFICATION_FACEBOOK_READY), 1u);
    EXPECT_EQ(listener->Count(FM::FB_ERROR_NOTIFICATION), 0u);
}

TEST_F(FacebookManagerTest, FriendsArePostedAsTheManagersOwnList) {
    LoggedIn({{"totalFriends", 12}});
    manager->GetFriendsInfo();
    Frames();
    const Notification* n = listener->Last(FM::GET_ALL_FRIEND_LIST_SUCCESS_NOTIFICATION);
    ASSERT_TRUE(n);
    // This compares the pointers, not the contents: a receiver holds the very list the manager
    // keeps.
    EXPECT_EQ(n->data->Get<std::shared_ptr<FacebookUserList>>("installedFriendlist"), manager->friends);
    // The total is the network's own figure, sent as text, and is independent of the two friends
    // actually listed.
    EXPECT_EQ(n->data->Get<std::string>("totalFriend"), "12");
    ASSERT_EQ(manager->friends->size(), 2u);
    EXPECT_EQ((*manager->friends)[1]->name, "Bob");

    Script({{"loggedIn", true}, {"errors", {{"me/friends", "rate limited"}}}});
    manager->GetFriendsInfo();
    // Checked before any frame passes, so the old friends are gone even though the request is
    // about to fail.
    EXPECT_TRUE(manager->friends->empty()) << "cleared when asked";
    Frames();
    EXPECT_EQ(listener->Last(FM::FB_ERROR_NOTIFICATION)->data->Get<std::string>("error"), "rate limited");
}

TEST_F(FacebookManagerTest, PictureCacheLastsOneDay) {
    LoggedIn();
    const fs::path cached = FacebookManager::PictureCachePath("1002");
    // The ages of 23 and 25 hours lie on either side of the one-day limit. The two cases without a
    // file show that the save flag decides whether a file is written, not whether the picture is
    // delivered.
    const struct {
        const char* name;
        int ageHours;  // of the cache file; negative: none
        bool save;
        bool downloads;
        bool fileAfter;
    } cases[] = {
        {"fresh file", 23, true, false, true},
        {"stale file, saved again", 25, true, true, true},
        {"no file, not saved", -1, false, true, false},
        {"no file, saved", -1, true, true, true},
    };
    for (const auto& c : cases) {
        // Removes what the previous case saved, or the cases without a file would find a fresh
        // one.
        fs::remove_all(folder / "facebook");
        if (c.ageHours >= 0) {
            fs::create_directories(cached.parent_path());
            // The temporary stream closes at the end of this statement, so its write cannot move
            // the file time set on the next line.
            std::ofstream(cached, std::ios::binary) << Jpeg;
            fs::last_write_time(cached, fs::file_time_type::clock::now() - std::chrono::hours(c.ageHours));
        }
        // Read back from the file instead of reusing the computed time, as the file system may
        // store it more coarsely.
        const auto before = c.ageHours >= 0 ? fs::last_write_time(cached) : fs::file_time_type{};
        Kit().calls.Clear();
        listener->heard.clear();
        manager->doLoadProfilePic(User("1002"), c.save);
        Frames();
        EXPECT_EQ(Kit().calls.Count("LoadPicture") > 0, c.downloads) << c.name;
        EXPECT_EQ(listener->Count(FM::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION), 1u) << c.name;
        const Notification* n = listener->Last(FM::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION);
        EXPECT_EQ(n->data->Get<std::string>("fbid"), "1002");
        // Cached and downloaded bytes are identical here, so this proves delivery; the LoadPicture
        // count above tells the source.
        EXPECT_EQ((*n->data->Get<ProfilePicturePtr>("texture"))->bytes, Jpeg) << c.name;
        EXPECT_EQ(fs::exists(cached), c.fileAfter) << c.name;
        if (c.ageHours > 24) {
            EXPECT_GT(fs::last_write_time(cached), before) << "rewritten";
        }
    }
}

TEST_F(FacebookManagerTest, PictureRequestsStayQuietAndBounded) {
    LoggedIn({{"pictureFailures", 100}});
    // An address already known skips the address request; downloads stop after a few tries.
    manager->doLoadProfilePic(User("1002", engine::LocalSocialNetwork::PictureUrl("1002")), true);
    // With 100 scripted failures no try can succeed within these frames, so it is the manager's
    // own limit that ends the downloads.
    Step(20);
    EXPECT_EQ(Kit().calls.Count("GraphGet"), 0u);
    EXPECT_EQ(Kit().calls.Count("LoadPicture"), static_cast<size_t>(FacebookManager::MaxPictureDownloads));
    EXPECT_EQ(listener->Count(FM::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION), 0u);

    // A user the network does not know: the failed address is logged, never shown to the player.
    manager->doLoadProfilePic(User("9999"), true);
    Frames();
    EXPECT_EQ(Kit().calls.Last("GraphGet")->args[0], "/9999/picture?g&width=256&height=256&redirect=false");
    EXPECT_EQ(listener->Count(FM::FB_ERROR_NOTIFICATION), 0u);

    // An id that is not all digits is fetched but never names a file.
    Script({{"loggedIn", true}, {"friends", {{{"id", "../../evil"}, {"picture", "ann.jpg"}}}}});
    std::ofstream(folder / "ann.jpg", std::ios::binary) << Jpeg;
    // Kept in a variable because the manager writes the address it obtains into this same object,
    // which is read below.
    auto user = User("../../evil");
    manager->doLoadProfilePic(user, true);
    Frames();
    EXPECT_EQ(user->pictureUrl, engine::LocalSocialNetwork::PictureUrl("../../evil")) << "filled in place";
    EXPECT_EQ(listener->Count(FM::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION), 1u);
    // All three requests asked for saving, yet the folder was never made: the first two obtained
    // no picture and the third has an id that may not name a file.
    EXPECT_FALSE(fs::exists(folder / "facebook"));
}

TEST_F(FacebookManagerTest, InvitationDialogResults) {
    auto* controller = engine::SceneObject::New("FacebookController")->AddComponent<FacebookController>();
    (void)controller;
    // A null error and an empty one differ: null means that no error is posted, while "" expects a
    // posted error without text, as after a cancel or a dialog without recipients.
    const struct {
        const char* name;
        json script;
        std::vector<std::string> invited;  // empty: no invitation posted
        const char* error;                 // nullptr: no error posted
    } cases[] = {
        {"two ids in order", {{"dialogTo", {"1003", "1002"}}}, {"1003", "1002"}, nullptr},
        {"cancelled", {{"cancel", {"dialog"}}}, {}, ""},
        {"no recipients", {{"noTo", true}}, {}, ""},
        {"failed", {{"errors", {{"dialog", "dialog broke"}}}}, {}, "dialog broke"},
    };
    for (const auto& c : cases) {
        json script = c.script;
        script["loggedIn"] = true;
        Script(script);
        listener->heard.clear();
        // The id 1004 is merely what the dialog is opened with. The invited ids come from the
        // dialog's result, so the first case reports 1003 and 1002 and not 1004.
        manager->NativeInviteFriendsFB("Play with me", "Hexfeast", {"1004"});
        Frames();
        EXPECT_EQ(Kit().calls.Last("AppRequestDialog")->args[3], "1004") << c.name;
        const Notification* invited = listener->Last(FM::NOTIFICATION_NATIVE_INVITED_FRIEND);
        ASSERT_EQ(invited != nullptr, !c.invited.empty()) << c.name;
        if (invited) {
            std::vector<std::string> ids;
            // A missing list falls back to a null pointer, which the next line reports before the
            // loop would dereference it.
            const auto list = invited->data->GetOr<std::shared_ptr<engine::ValueList>>("invitedFriends", {});
            ASSERT_TRUE(list);
            for (const auto& v : *list) ids.push_back(v.As<std::string>());
            EXPECT_EQ(ids, c.invited) << c.name;
        }
        const Notification* error = listener->Last(FM::FB_ERROR_NOTIFICATION);
        ASSERT_EQ(error != nullptr, c.error != nullptr) << c.name;
        if (error) {
            EXPECT_EQ(error->data->Get<std::string>("error"), c.error) << c.name;
        }
        // Only an error with a text shows the player anything.
        RetryRequestPopup* popup = PopupManager::Instance()->GetToppestPopup<RetryRequestPopup>();
        // True for a text that is neither null nor empty: "dialog broke" needs an open popup, ""
        // must not have one.
        EXPECT_EQ(popup != nullptr && !popup->isClosing(), c.error && *c.error) << c.name;
        if (popup) {
            EXPECT_FALSE(popup->HasYes());
            // A popup left open would be found as the topmost one by a case that follows.
            popup->Destroy();
            Frames();
        }
    }
}

TEST_F(FacebookManagerTest, InvitesGoOutInBatchesOfFifty) {
    LoggedIn();
    FacebookUserList users;
    // The ids run from 5000 to 5119, all four digits long, so the start of a batch can be read
    // from its first four characters.
    for (int i = 0; i < 120; ++i) users.push_back(User(std::to_string(5000 + i)));
    manager->SendInvites(users);
    Step(5);
    std::vector<size_t> batches;
    // The recipients are one comma-separated argument, so a batch holds one id more than it has
    // commas: 49 commas make 50 ids.
    for (const auto& call : Kit().calls.all())
        if (call.name == "AppRequestDialog")
            batches.push_back(
                static_cast<size_t>(std::count(call.args[2].begin(), call.args[2].end(), ',') + 1));
    EXPECT_EQ(batches, (std::vector<size_t>{50, 50, 20}));
    // The third batch starts at index 100, hence 5100: nothing is skipped or sent twice at the
    // boundary. The dialog must also be the last call the kit recorded.
    EXPECT_EQ(Kit().calls.all().back().args[2].substr(0, 4), "5100");
}

}  // namespace
}  // namespace hexfeast
