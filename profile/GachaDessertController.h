#pragma once
// The draw reveal: plays the draw animation, then presents the drawn dessert with its number and
// name and offers to eat it now (the server starts it, then the eating screen opens) or to go
// back, which leaves it in the storage (a notice says so the first time). A tutorial variant
// shows a fixed dessert and talks to the tutorial instead of the server.
#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "frame/Notification.h"
#include "net/ResourceEntity.h"
#include "profile/DessertData.h"

namespace hexfeast {

class SkeletonDessertController;

class GachaDessertController : public engine::Component {
  public:
    static constexpr const char* GachaMusic = "Sound/bgm/gacha";
    static constexpr float SkipToSeconds = 4.5f;
    static constexpr float SkipMusicToSeconds = 4.f;
    static constexpr float DessertMusicDelay = 1.4f;

    engine::Ref<engine::SkeletonAnimation> gachaSkeleton;
    engine::Ref<engine::UILabel> numberLabel, nameLabel;
    engine::Ref<SkeletonDessertController> dessertView;
    engine::Ref<engine::UIEventTrigger> toEatingTrigger;
    // The way back, set in the screen's configuration.
    engine::Ref<engine::UIEventTrigger> backTrigger;
    engine::Ref<engine::SceneObject> skipButton, eatButton, backButton, dessertCard;
    std::optional<DessertData> currentDessert;
    bool initialised = false;
    bool tutorialMode = false;
    std::string tutorialDessertId = "dessert_7";
    bool busy = true;

    // Unless a dessert-scene music plays already, one of the three starts from its beginning.
    static void SwitchToDessertMusic();

    // The first drawn resource names the dessert.
    void SetDessert(const std::vector<ResourceEntity>& drawResource);
    void SetTutorialDessert();
    void SetTutorialEnjoyDessert();
    void OnClickSkipAnimation();
    void OnClickEatCurrentDessert();
    void OnClickBack();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowDessert(const std::string& dessertId, bool tutorial);
    void OnGachaAnimationComplete(engine::TrackEntry* entry);
    void DessertEnjoyStartCallback(const Notification& notification);
    void OnPlayerDatasetReloaded(const Notification& notification);
    void OnConfirmPopupCallback(const Notification& notification);
    void Observe(bool on);
    void PlayDrawAnimation();
    static void Show(const engine::Ref<engine::SceneObject>& object, bool show);

    engine::Callback<engine::TrackEntry*> completeListener_{
        this, &GachaDessertController::OnGachaAnimationComplete};
};

}  // namespace hexfeast
