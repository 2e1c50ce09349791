#pragma once
// One cell of the board. It knows its grid position and type, answers the board's two geometric
// questions (where a neighbour lies, whether another jewel is one), and drives every visual part
// of the cell: its kind's animated picture, the selection highlight and line, the bursts, the
// combo jewel with its number and countdown ring, the combo prompt, the mascot-help mark and the
// floating score. The rules belong to the round engine; the jewel tells it what happened through
// notifications and its finish event, and the engine changes it through the operations below.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/JewelTypes.h"

namespace engine {
class SkeletonAnimation;
class UILabel;
class UISprite;
}  // namespace engine

namespace hexfeast {

class Notification;
class JewelObject;
using OnJewelFinishDelegate = engine::Callback<JewelObject*>;

class JewelObject : public engine::Component {
  public:
    static constexpr const char* JEWEL_REQUEST_RANDOM_FROM_ALL_NOTIFICATION =
        "JEWEL_REQUEST_RANDOM_FROM_ALL_NOTIFICATION";
    static constexpr const char* JEWEL_REQUEST_RANDOM_FROM_NEAR_NOTIFICATION =
        "JEWEL_REQUEST_RANDOM_FROM_NEAR_NOTIFICATION";
    static constexpr const char* BOMB_JEWEL_EXPLODE_NOTIFICATION = "BOMB_JEWEL_EXPLODE_NOTIFICATION";
    static constexpr const char* TIME_JEWEL_EXPLODE_NOTIFICATION = "TIME_JEWEL_EXPLODE_NOTIFICATION";
    static constexpr const char* TURNON_NEARBY_PROMPT_NOTIFICATION = "TURNON_NEARBY_PROMPT_NOTIFICATION";
    static constexpr const char* TURNOFF_NEARBY_PROMPT_NOTIFICATION = "TURNOFF_NEARBY_PROMPT_NOTIFICATION";
    static constexpr const char* kPickSfx = "Sound/sfx/fx_jewelPick";
    static constexpr float kRegenDelay = 0.3f;
    // Percent of plain refills that take a neighbour's colour.
    static constexpr int kRegenNearPercent = 30;

    // --- Parts set by the template -----------------------------------------------------------
    engine::Vec3 m_gridPos;
    engine::Ref<engine::SceneObject> m_selectEffect;
    engine::Ref<engine::SceneObject> m_comboPromptGlow;
    engine::Ref<engine::SceneObject> m_comboPrompt;
    engine::Ref<engine::SceneObject> m_mascotHelpMark;
    engine::Ref<engine::SceneObject> m_comboDot;
    engine::Ref<engine::SceneObject> m_selectLine;
    engine::Ref<engine::SceneObject> m_comboMark;
    engine::Ref<engine::SceneObject> m_chainText;
    engine::Ref<engine::SkeletonAnimation> m_burstNormal;
    engine::Ref<engine::SkeletonAnimation> m_burstWild;
    engine::Ref<engine::SkeletonAnimation> m_burstBomb;
    engine::Ref<engine::SkeletonAnimation> m_burstTime;
    std::array<engine::Ref<engine::SkeletonAnimation>, kJewelTypeCount> m_typeSkins;

    // Called when the disappearance delay ends.
    engine::Event<JewelObject*> OnJewelFinishDelegate;

    bool m_firstInSwipe = false;
    bool m_lastInSwipe = false;

    // --- Geometry and reads --------------------------------------------------------------------
    engine::Vec3 getDirectionGridPosition(HexDirection direction) const;
    engine::Vec3 getDirectionGridPosition(int direction) const {
        return getDirectionGridPosition(static_cast<HexDirection>(direction));
    }
    bool isAdjacentTo(const JewelObject* other) const;
    JewelType getJewelType() const { return m_jewelType; }
    JewelState getState() const { return m_state; }
    bool isSpecial() const { return IsSpecialType(m_jewelType); }
    int getStoredCombo() const { return m_storedCombo; }
    bool hasPendingSpecial() const { return m_hasPendingSpecial; }
    JewelType pendingSpecialType() const { return m_pendingSpecialType; }
    bool isForceCombo() const { return m_forceCombo; }
    bool isMascotHelpPending() const { return static_cast<bool>(m_mascotHelpSequence); }

    // --- Interface parts handed over by the engine --------------------------------------------
    void setGridLightCombo(engine::UISprite* sprite);
    void setComboUILabel(engine::UILabel* label);
    void setScoreNumberLabel(engine::UILabel* label);
    engine::UISprite* gridLightCombo() const;
    engine::UILabel* comboUILabel() const;
    engine::UILabel* scoreNumberLabel() const;

    // --- Changes ---------------------------------------------------------------------------------
    void setJewelType(JewelType type);
    void setJewelState(JewelState state);
    void setSpecialJewel(JewelType type);
    void setShouldRegen(bool flag) { m_shouldRegen = flag; }
    void setForceCombo(bool flag) { m_forceCombo = flag; }
    void setStoredCombo(int count);
    void setDisappear(float delay, bool becomeCombo, float comboTime);
    void resetDisappear();
    void resetFromComboToNormal();
    void setMascotHelp(float delay);
    void cancelMascotHelp();
    void turnOnComboPrompt();
    void turnOffComboPrompt();
    void enableSelectLine(HexDirection direction);
    void enableConnectSelectLine(HexDirection direction) { enableSelectLine(direction); }
    void enableComboSelectLine(HexDirection direction) { enableSelectLine(direction); }
    void enableComboDot();
    void disableComboDot();
    void setChainTextOn();
    void setChainTextOff();
    void showScoreNumberLabel(int64_t score);
    void hideScoreNumberLabel();

    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowTypeSkin();
    // A jewel of the chain under the finger sits a little larger and higher than its neighbours.
    void LiftSkin(bool lifted);
    void ShowCombo(float duration);
    void SetComboFill(float amount);
    void OnComboTimeUp();
    void OnDisappearDone();
    void Regenerate();
    void RequestRandomFromAll();
    void RequestRandomFromNear();
    void SetScoreLabelAlpha(float alpha);
    void finishMascotHelp();
    void OnPauseStart(const Notification& n);
    void OnPauseEnd(const Notification& n);
    void PlayBurst(engine::SkeletonAnimation* burst, const char* animation, float skip);
    float PromptAlpha() const;
    void SetPromptAlpha(float alpha);
    void Post(const char* name);

    JewelType m_jewelType = JewelColor(0);
    engine::Ref<engine::SkeletonAnimation> m_comboPromptRenderer;
    engine::TweenPtr m_comboPromptTween;
    std::shared_ptr<engine::Sequence> m_mascotHelpSequence;
    bool m_shouldRegen = true;
    bool m_forceCombo = false;
    JewelState m_state = JewelState::Normal;
    std::shared_ptr<engine::Sequence> m_disappearSequence;
    bool m_hasPendingSpecial = false;
    JewelType m_pendingSpecialType = JewelColor(0);
    bool m_becomeCombo = false;
    int m_storedCombo = 0;
    engine::Ref<engine::UISprite> m_gridLightCombo;
    engine::TweenPtr m_comboCountdown;
    engine::Ref<engine::UILabel> m_comboUILabel;
    engine::Ref<engine::UILabel> m_scoreNumberLabel;
    // The running score show and the label's height before it, so a new show starts from there.
    std::shared_ptr<engine::Sequence> m_scoreSequence;
    float m_scoreBaseY = 0.f;
};

}  // namespace hexfeast
