#pragma once
// The animated finger of the tutorial round: for each of its three steps it fades in on the first
// point of that step's path, slides from point to point, fades out and starts over, until the
// step's end notification hides it. The points lie over the tutorial's prepared chains and share
// one parent space with the finger (both are children of this object).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Sequence.h"
#include "game/JewelController.h"

namespace hexfeast {

class Notification;

class FingerPath : public engine::Component {
  public:
    static constexpr const char* kFingerTemplatePath = "Prefabs/JewelGame/fingerHint";
    static constexpr float kStepTime = 0.5f;
    static constexpr const char* TUTOR_FINGER_STEP_1_START_NOTIFICATION =
        JewelController::TUTOR_FINGER_STEP_1_START_NOTIFICATION;
    static constexpr const char* TUTOR_FINGER_STEP_1_END_NOTIFICATION =
        JewelController::TUTOR_FINGER_STEP_1_END_NOTIFICATION;
    static constexpr const char* TUTOR_FINGER_STEP_2_START_NOTIFICATION =
        JewelController::TUTOR_FINGER_STEP_2_START_NOTIFICATION;
    static constexpr const char* TUTOR_FINGER_STEP_2_END_NOTIFICATION =
        JewelController::TUTOR_FINGER_STEP_2_END_NOTIFICATION;
    static constexpr const char* TUTOR_FINGER_STEP_3_START_NOTIFICATION =
        JewelController::TUTOR_FINGER_STEP_3_START_NOTIFICATION;
    static constexpr const char* TUTOR_FINGER_STEP_3_END_NOTIFICATION =
        JewelController::TUTOR_FINGER_STEP_3_END_NOTIFICATION;

    std::vector<engine::Ref<engine::SceneObject>> m_step1Points;
    std::vector<engine::Ref<engine::SceneObject>> m_step2Points;
    std::vector<engine::Ref<engine::SceneObject>> m_step3Points;
    engine::Ref<engine::SceneObject> m_finger;
    engine::Ref<engine::SkeletonAnimation> m_fingerRenderer;
    std::shared_ptr<engine::Sequence> m_hintSequence;

    void OnStep1Start(const Notification& n);
    void OnStep1End(const Notification& n);
    void OnStep2Start(const Notification& n);
    void OnStep2End(const Notification& n);
    void OnStep3Start(const Notification& n);
    void OnStep3End(const Notification& n);

    void Awake() override;
    void OnDestroy() override;

  private:
    void RunHint(const std::vector<engine::Ref<engine::SceneObject>>& points, size_t count);
    void EndHint();
    void RegisterObservers(bool add);
};

}  // namespace hexfeast
