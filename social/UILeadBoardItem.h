#pragma once
// One row of the friends leaderboard: the rank with its medal, the friend's picture, name and
// weekly best, and a heart button that gives the friend one heart of this period through the
// server. The row's object container holds its FriendEntity; a rank that changes fades over.
#include <string>

#include "engine/core/Object.h"
#include "engine/geometry/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "frame/ObjectContainer.h"
#include "frame/ui/OwnWaitingPopup.h"
#include "net/FriendEntity.h"

namespace hexfeast {

class Notification;

class UILeadBoardItem : public UISetter {
  public:
    static constexpr const char* NOTIFICATION_HEART_GIVEAWAY = "NOTIFICATION_HEART_GIVEAWAY";
    // A row whose own picture has not come is asked for again this often, this many times in all.
    static constexpr float PictureRetrySeconds = 20.f;
    static constexpr int MaxPictureRequests = 4;

    engine::Ref<engine::UILabel> rankLabel;
    engine::Ref<engine::UISprite> medalSprite;
    engine::Ref<engine::UITexture> pictureTexture;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> scoreLabel;
    engine::Ref<engine::SceneObject> heartButton;
    engine::Ref<engine::UISprite> heartIcon;
    engine::Ref<engine::UISprite> heartFrame;
    engine::Color activeColour = engine::Color::White();
    engine::Color givenColour{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color rankInk{0.30f, 0.18f, 0.10f, 1.f};

    // The rank's text, and with apply the medal's sprite and the label's text. Ranks 1 to 3 are
    // the medal texts "&N;": the medal carries the number, so the label itself stays clear.
    std::string SetRankLabel(int64_t rank, bool apply);
    static std::string RankText(int64_t rank);
    bool IsRankChanged(int64_t rank) const;

    void Init() override;
    void OnClickHeartGiveaway();

    bool hasEntry() const { return hasEntry_; }
    const FriendEntity& entry() const { return entry_; }
    bool pictureReceived() const { return pictureReceived_; }
    // Whether a heart can be given from this row now.
    bool CanGiveHeart() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnProfilePicFetched(const Notification& n);
    void OnHeartGiveawayResponse(const Notification& n);
    void ColourHeart(engine::Color colour);
    void RequestPicture();

    FriendEntity entry_;
    bool hasEntry_ = false;
    bool pictureReceived_ = false;
    bool awake_ = false;
    bool awaitingHeart_ = false;
    int pictureRequests_ = 0;
    float sincePictureRequest_ = 0.f;
    OwnWaitingPopup waitingPopup_;
};

}  // namespace hexfeast
