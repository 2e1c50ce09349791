#pragma once
// The celebration of a new level after a game: the level, the level's bonus percentage and the
// gems it gave, with a bouncing star and the level-up jingle while the music waits. Only its
// close answers: "NOTIFICATION_LEVEL_UP_POPUP" with "result" false.
#include <cstdint>

#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class LevelUpPopup : public YesNoPopup {
  public:
    static constexpr const char* ClassName = "LevelUpPopup";
    static constexpr const char* NOTIFICATION_LEVEL_UP_POPUP = "NOTIFICATION_LEVEL_UP_POPUP";
    static constexpr const char* LevelUpSound = "Sound/sfx/level_up";

    static void RegisterTemplate();

    engine::Ref<engine::UIPanel> panel;
    engine::Ref<engine::SceneObject> particle;
    engine::Ref<engine::SceneObject> bounceObject;
    engine::Ref<engine::UILabel> levelLabel;
    engine::Ref<engine::UILabel> bonusLabel;
    engine::Ref<engine::UILabel> gemLabel;

    void SetContent(int32_t level, int32_t bonusPercent, int32_t gems);
    void OnClickButtonYes() override;
    void OnClickButtonNo() override;
    void OnClickBg() override;

    void Awake() override;
    void OnDestroy() override;

  private:
    void PostClosed();
    engine::TweenPtr bounce_;
};

}  // namespace hexfeast
