#pragma once
// One mascot slot of the game set-up screen: the player picks a level from 0 to 10 with the plus
// and minus buttons; the slot shows the copies left after paying for it (red when short) and the
// skill the mascot lends the round at that level. Refreshed from the session's cached inventory and
// skill table each time it is enabled, when its mascot is in the inventory.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/MascotSkillInfoEntity.h"

namespace hexfeast {

class UIGameSetupItem : public engine::Component {
  public:
    static constexpr int CostDivisor = 2;
    static constexpr int BaseCost = 1;
    static constexpr int MaxLevel = 10;

    std::string mascotId = "choco_fox";
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::UILabel> levelLabel;
    engine::Ref<engine::UILabel> copiesLabel;
    engine::Ref<engine::UILabel> effectLabel;
    std::string effectSuffix;
    int level = 0;
    int ownedCopies = 0;
    std::string currentAnimation = "back";
    bool available = true;
    std::optional<MascotSkillInfoEntity> skillInfo;
    // The picture the player sees; it follows the skeleton's animation (turned away, hopping, idle).
    engine::Ref<engine::UISprite> picture;

    // The copies level L costs, by the rule.
    static int LevelCost(int level);

    void AddMascotLV();
    void ReduceMascotLV();
    int GetMascotLV() const { return level; }
    bool IsAvailable() const { return available; }
    void Refresh();

    UIGameSetupItem();
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void UpdateCost();
    void UpdateAnimation();
    void WriteLevel();
    void OnAnimationComplete(engine::TrackEntry* entry);
    void ShowPose();
    engine::Ref<engine::SkeletonAnimation> subscribed_;
};

}  // namespace hexfeast
