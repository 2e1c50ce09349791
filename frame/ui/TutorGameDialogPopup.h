#pragma once
// The speech popup of the tutorial round: a marker that bounces without end; Finish() closes it
// two seconds later and announces "NOTIFICATION_TUTORIAL_POPUP_CLOSE".
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

class TutorGameDialogPopup : public BasePopup {
  public:
    static constexpr const char* ClassName = "TutorGameDialogPopup";

    engine::Ref<engine::SceneObject> m_bounceTarget;

    // Registers the template "Prefabs/Popup/TutorGameDialogPopup".
    static void RegisterTemplates();

    TutorGameDialogPopup();
    // Once: a second call while the first runs changes nothing.
    void Finish();

    void Awake() override;
    void OnDestroy() override;

  private:
    void CloseAfterDelay();

    engine::TweenPtr bounce_;
    std::shared_ptr<engine::Sequence> finish_;
};

}  // namespace hexfeast
