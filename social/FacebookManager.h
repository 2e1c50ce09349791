#pragma once
// The only component that talks to the social-network kit. It keeps no game state: every result
// is posted on the message bus, and the kit's own state (initialised, logged in) is asked each
// time. Cross-scene; the start-up loader adds it and Instance never makes one.
//
// Outcomes: InitFB ends in FB_INIT_SUCCESS or FB_INIT_FAIL; LoginFB in FB_LOGIN_SUCCESS or
// FB_LOGIN_CANCEL; LoadPlayerProfile in INVITE_CONTROLLER_INIT then GET_MY_PROFILE_SUCCESS, or (after
// logging out of the kit) NOTIFICATION_FACEBOOK_READY; GetFriendsInfo in
// GET_ALL_FRIEND_LIST_SUCCESS or FB_ERROR; NativeInviteFriendsFB in NOTIFICATION_NATIVE_INVITED_FRIEND
// or FB_ERROR (a result without recipients counts as a cancel); doLoadProfilePic in
// FETCH_PROFILE_PIC_SUCCESS, or nothing once its downloads are spent (logged).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "engine/services/SocialNetwork.h"
#include "social/FacebookUserInfo.h"

namespace hexfeast {

class FacebookManager : public engine::Component {
  public:
    static constexpr const char* FB_INIT_SUCCESS_NOTIFICATION = "FB_INIT_SUCCESS_NOTIFICATION";
    static constexpr const char* FB_INIT_FAIL_NOTIFICATION = "FB_INIT_FAIL_NOTIFICATION";
    static constexpr const char* FB_LOGIN_SUCCESS_NOTIFICATION = "FB_LOGIN_SUCCESS_NOTIFICATION";
    static constexpr const char* FB_LOGIN_CANCEL_NOTIFICATION = "FB_LOGIN_CANCEL_NOTIFICATION";
    static constexpr const char* FB_ERROR_NOTIFICATION = "FB_ERROR_NOTIFICATION";
    static constexpr const char* INVITE_CONTROLLER_INIT_NOTIFICATION = "INVITE_CONTROLLER_INIT_NOTIFICATION";
    static constexpr const char* GET_MY_PROFILE_SUCCESS_NOTIFICATION = "GET_MY_PROFILE_SUCCESS_NOTIFICATION";
    static constexpr const char* NOTIFICATION_FACEBOOK_READY = "NOTIFICATION_FACEBOOK_READY";
    static constexpr const char* GET_ALL_FRIEND_LIST_SUCCESS_NOTIFICATION =
        "GET_ALL_FRIEND_LIST_SUCCESS_NOTIFICATION";
    static constexpr const char* FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION =
        "FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION";
    static constexpr const char* NOTIFICATION_NATIVE_INVITED_FRIEND = "NOTIFICATION_NATIVE_INVITED_FRIEND";
    static constexpr const char* GET_LEADERBOARD_SUCCESS_NOTIFICATION =
        "GET_LEADERBOARD_SUCCESS_NOTIFICATION";
    static constexpr const char* GET_INVITABLE_FD_SUCCESS_NOTIFICATION =
        "GET_INVITABLE_FD_SUCCESS_NOTIFICATION";

    static constexpr const char* PicturePrefix = "fbPic_";
    static constexpr const char* PictureExtension = ".jpg";
    // Downloads of one picture request before it gives up.
    static constexpr int MaxPictureDownloads = 3;
    static constexpr int InviteBatchSize = 50;

    static FacebookManager* Instance();

    std::vector<std::string> readPermissions{"public_profile", "user_friends"};
    std::vector<std::string> publishPermissions{"publish_actions"};
    // The friends who play, from the last friends request; the same list object is posted.
    std::shared_ptr<FacebookUserList> friends = std::make_shared<FacebookUserList>();
    std::shared_ptr<FacebookUserList> invitableFriends = std::make_shared<FacebookUserList>();
    std::shared_ptr<std::vector<FacebookScoreEntry>> scoreEntries =
        std::make_shared<std::vector<FacebookScoreEntry>>();

    void InitFB();
    void LoginFB();
    void LoadPlayerProfile();
    void GetFriendsInfo();
    void doLoadProfilePic(const FacebookUserPtr& user, bool save);
    void NativeInviteFriendsFB(const std::string& message, const std::string& title,
                               const std::vector<std::string>& excludeIds);

    // Reached from the social test screen only.
    void LoadLeaderboard();
    void LoadInvitableFriends();
    void SendInvites(const FacebookUserList& users);
    void CallInvites(std::vector<std::string> ids, int batches);
    void LogoutFB();

    // The cache file of a user's picture; empty when the id is not all digits (nothing is cached
    // for it, so an id can never name a path outside the cache folder).
    static std::string PictureCachePath(const std::string& id);

    void Awake() override;
    void OnDestroy() override;

  private:
    using Result = engine::SocialNetwork::Result;
    void OnInitComplete();
    void OnGameVisibilityChanged(bool shown);
    void OnLoginResult(const Result& result);
    void OnMyProfileResult(const Result& result);
    void OnFriendsResult(const Result& result);
    void OnAppRequestResult(const Result& result);
    bool TryLoadCachedProfilePic(const FacebookUserPtr& user);
    void LoadFPicRoutine(const FacebookUserPtr& user, bool save, int attempt);
    void OnProfilePicDownloaded(const FacebookUserPtr& user, std::optional<std::string> bytes, bool save,
                                int attempt);
    void SaveProfilePic(const FacebookUserPtr& user, ProfilePicture& picture);
    void PostError(const std::string& error);
    void Post(const std::string& name, engine::TablePtr data = nullptr);
};

}  // namespace hexfeast
