#pragma once
// One mascot figure beside the board: an idle animation in a loop, and one action at a time
// (colour change, combo) that plays once and hands back to idle. It idles eight times faster
// during fever. Its animations are the children "idle", "changeColour" and "combo".
#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace hexfeast {

class Notification;

class InGameMascot : public engine::Component {
  public:
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kChangeColour = "changeColour";
    static constexpr const char* kCombo = "combo";
    static constexpr float kFeverIdleSpeed = 8.f;

    engine::Ref<engine::SkeletonAnimation> m_idle;
    engine::Ref<engine::SkeletonAnimation> m_current;
    bool m_subscribed = false;

    void PlayIdle();
    void PlayChangeColor();
    void PlayCombo();
    void OnFeverStart(const Notification& n);
    void OnFeverEnd(const Notification& n);
    void OnActionComplete(engine::TrackEntry* entry);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void PlayAction(const char* name);
    // The action animations: every direct child but "idle" that carries one.
    std::vector<engine::SkeletonAnimation*> Actions() const;
};

}  // namespace hexfeast
