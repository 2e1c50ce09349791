#pragma once
// The first-run greeting: a marker that bounces without end, a first text that fades out and a
// second that shows (GoToPart2), then the close and the tutorial's resume (WaitToDestroy). Both
// operations are bound to controls or animation events of the template.
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

class WelcomePopup : public BasePopup {
  public:
    static constexpr const char* ClassName = "WelcomePopup";
    static constexpr const char* NOTIFICATION_TUTORIAL_RESUME = "NOTIFICATION_TUTORIAL_RESUME";

    engine::Ref<engine::SceneObject> m_bounceTarget;
    engine::Ref<engine::UILabel> m_firstLabel;
    engine::Ref<engine::UILabel> m_secondLabel;

    WelcomePopup();
    void GoToPart2();
    void WaitToDestroy();

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Task Part2();
    engine::Task WaitPart2();

    engine::TweenPtr bounce_;
};

}  // namespace hexfeast
