#pragma once
// Decorates buttons: every object tagged "Button" under a root gets a press-scale effect, a click
// animation with its player, and a click sound, each added only where missing and set up from
// the templates given in the scene (settings copied by value). A component that exists already
// is never replaced or reconfigured, so decorating a tree again changes nothing. A template that
// is not set skips its own decoration.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/UIButtonScale.h"
#include "engine/ui/UIPlayAnimation.h"
#include "frame/UIButtonPlaySfx.h"

namespace hexfeast {

class ButtonEffectSetter : public engine::Component {
  public:
    static constexpr const char* ButtonTag = "Button";
    static constexpr const char* ClickClipName = "Button";

    // The registered instance; when none is (or it is gone), the first active one in the loaded
    // scenes. May be none: callers skip the decoration then.
    static ButtonEffectSetter* Instance();

    engine::Ref<engine::UIButtonScale> buttonScaleTemplate;
    // Its first clip is given to each new animation, named "Button".
    engine::Ref<engine::ClipAnimation> clickAnimationTemplate;
    engine::AnimationClip defaultClip;
    engine::Ref<engine::UIPlayAnimation> playAnimationTemplate;
    engine::Ref<UIButtonPlaySfx> clickSoundTemplate;
    // Decorated when the component starts.
    engine::Ref<engine::SceneObject> buttonRoot;

    // Every descendant of root (not root itself) tagged "Button", inactive ones too.
    void AddButtonEffectByTag(engine::SceneObject* root);
    void AddButtonEffect(engine::SceneObject* button);
    // Everything under the popup manager's popup root, after a popup has been opened.
    void AddButtonEffectToAllPopup();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static engine::Ref<ButtonEffectSetter>& registered();
    void AddScale(engine::SceneObject* button) const;
    engine::ClipAnimation* AddAnimation(engine::SceneObject* button) const;
    void AddPlayAnimation(engine::SceneObject* button, engine::ClipAnimation* animation) const;
    void AddClickSound(engine::SceneObject* button) const;
};

}  // namespace hexfeast
