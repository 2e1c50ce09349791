#pragma once
// The eating screen: set up from the enjoy-start reply (or the tutorial's dessert), it shows the
// dessert's number, name and description while the player taps through the dessert. When the
// last step ends the dessert counts as eaten on the device; a caught mascot is then reported to
// the server, and the player data set is reloaded before the screen is left. A share of the
// screen is rewarded once per entitlement.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/Notification.h"

namespace hexfeast {

class GetMascotInDessert;
class SkeletonDessertController;

class EatDessertController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_EAT_DESSERT = "NOTIFICATION_EAT_DESSERT";
    static constexpr const char* NOTIFICATION_TUTORIAL_EAT_DESSERT = "NOTIFICATION_TUTORIAL_EAT_DESSERT";
    static constexpr const char* NOTIFICATION_TUTORIAL_END_EXIT = "NOTIFICATION_TUTORIAL_END_EXIT";
    static constexpr const char* NOTIFICATION_TUTORIAL_RESUME = "NOTIFICATION_TUTORIAL_RESUME";
    static constexpr int32_t shareRewardAmount = 10000;

    engine::Ref<SkeletonDessertController> dessertView;
    engine::Ref<engine::UILabel> numberLabel, nameLabel, descriptionLabel;
    // Shown exactly when the dessert cannot be skipped; its parent is what the back key clicks.
    engine::Ref<engine::UISprite> lockSprite;
    engine::Ref<engine::SceneObject> shareButton;
    // The screen's own tap trigger, whose click handlers leave the screen.
    engine::Ref<engine::UIEventTrigger> exitTrigger;
    bool shareEntitled = false;
    bool tutorialMode = false;
    std::string currentDessertId;
    bool initialised = false;

    // The last step of the dessert ended.
    void OnAteDessert(GetMascotInDessert* mascotInDessert);
    const std::string& GetCurrentDessertId() const { return currentDessertId; }
    void OnClickBackButton();
    void ExitScreen(const Notification& notification);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnEatDessert(const Notification& notification);
    void OnTutorialEatDessert(const Notification& notification);
    void OnDessertEnjoyFinishResponse(const Notification& notification);
    void OnDessertShareEntitleResponse(const Notification& notification);
    void OnDessertShareResponse(const Notification& notification);
    void OnNativeShare(const Notification& notification);
    void OnPlayerDatasetReloaded(const Notification& notification);
    // Builds the dessert and fills the labels; null when it is not in the catalogue.
    GetMascotInDessert* ShowDessert(const std::string& dessertId);
    void ReloadDatasetThenLeave();
    void Leave();
    void Observe(bool on);
    void ShowShareButton(bool show);

    engine::Ref<GetMascotInDessert> mascots_;
};

}  // namespace hexfeast
