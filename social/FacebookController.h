#pragma once
// The social session: turns a social-network login into the game's social data. The chain runs
// from the kit's initialisation through the own profile, binding it to the game account, the
// friends who play, the friends leaderboard and the weekly ranking result, and caches the last two
// for the leaderboard and invitation panels. Cross-scene; the start-up loader adds it.
//
// Every chain ends in exactly one NOTIFICATION_FACEBOOK_READY, on which the session controller
// completes the login: not logged in, a failed kit initialisation, a failed own profile, a failed
// binding, a failed friends request, a dropped friend-list or ranking reply, a friend list that
// never links the own social profile, or the first ranking result. A dropped step means the game
// goes on without social data.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "frame/Notification.h"
#include "frame/ui/OwnWaitingPopup.h"
#include "net/actPlayerRanking.h"
#include "net/retPlayerFriend.h"
#include "social/FacebookUserInfo.h"

namespace hexfeast {

class FacebookController : public engine::Component {
  public:
    static constexpr const char* LEADBOARD_CONTROLLER_INIT_NOTIFICATION =
        "LEADBOARD_CONTROLLER_INIT_NOTIFICATION";
    static constexpr const char* LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION =
        "LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION";
    // A friend list whose own row has no social profile yet is asked for again after this delay,
    // this many times at most.
    static constexpr float FriendListResendDelay = 1.f;
    static constexpr int MaxFriendListResends = 5;

    static FacebookController* Instance();
    // What the completed login data set starts: the kit's initialisation, whose chain ends in
    // NOTIFICATION_FACEBOOK_READY. Without the social managers in the scene there is no social data,
    // and the readiness is posted at once.
    static void StartSocialLogin();

    bool isFacebookLogin() const;
    bool getReadyToLogin() const { return readyToLogin; }
    void fetchCachedInviteControllerData();
    void fetchCachedLeaderBoardControllerData();
    void clearRankingRespCache() { rankingCache.reset(); }
    // After a game: once the weekly ranking has been reset, asks for the friend list again.
    void updateFacebookCacheWhenEndGame();
    void testUpdateFacebookCacheWhenEndGame();

    bool readyToLogin = false;
    FacebookUserPtr myProfile;
    std::vector<std::string> friendIds;
    std::shared_ptr<retPlayerFriendResponse> friendListCache;
    std::shared_ptr<actPlayerRankingResponse> rankingCache;

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnFacebookInitSuccess(const Notification& n);
    void OnFacebookInitFail(const Notification& n);
    void OnFacebookLoginSuccess(const Notification& n);
    void OnMyProfileLoaded(const Notification& n);
    void OnAllFriendListLoaded(const Notification& n);
    void OnFacebookError(const Notification& n);
    void OnFacebookUpdateResponse(const Notification& n);
    void OnLeadboardDataReady(const Notification& n);
    void OnPlayerRankingResponse(const Notification& n);
    void OnFacebookReady(const Notification& n);
    void Observe(bool on);

    // The chain's steps that wait for an answer.
    enum class Chain { Idle, Profile, Binding, Friends, FriendList, Ranking };
    void Begin(Chain step);
    // Ends a running chain with its one readiness post; nothing when none runs.
    void EndChain();
    void CloseWaitingPopup();
    engine::Task ResendFriendList();
    void Post(const std::string& name, engine::TablePtr data = nullptr);

    Chain chain_ = Chain::Idle;
    int friendListResends_ = 0;
    OwnWaitingPopup waitingPopup_;
};

}  // namespace hexfeast
