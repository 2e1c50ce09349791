/*
 * Finds tagged buttons under a root and adds the missing effect components, with settings copied
 * from scene templates. Start decorates buttonRoot and AddButtonEffectToAllPopup covers the popup
 * root on request; both pass through AddButtonEffectByTag to AddButtonEffect. A static reference
 * holds the registered setter: Awake sets it, OnDestroy clears it, and Instance searches the
 * scenes when it is empty.
 */
#include "frame/ui/ButtonEffectSetter.h"

#include "engine/core/Engine.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

engine::Ref<ButtonEffectSetter>& ButtonEffectSetter::registered() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // other source files initialise their statics.
    static engine::Ref<ButtonEffectSetter> instance;
    return instance;
}

ButtonEffectSetter* ButtonEffectSetter::Instance() {
    if (!registered()) registered() = engine::FindObjectOfType<ButtonEffectSetter>();
    return registered().get();
}

void ButtonEffectSetter::Awake() {
    // The setter that awakes last takes the place of one registered earlier.
    registered() = this;
}

void ButtonEffectSetter::Start() {
    AddButtonEffectByTag(buttonRoot.get());
}

void ButtonEffectSetter::OnDestroy() {
    // Even when another setter registered since: the next look-up finds whichever is active.
    registered().reset();
}

void ButtonEffectSetter::AddButtonEffectByTag(engine::SceneObject* root) {
    if (!root) return;
    for (engine::SceneObject* button :
         Utilities::GetGameObjectsByTagWithInactive(root->transform(), ButtonTag))
        AddButtonEffect(button);
}

void ButtonEffectSetter::AddButtonEffectToAllPopup() {
    if (!PopupManager::AnyInstance()) return;
    AddButtonEffectByTag(PopupManager::Instance()->popupRoot());
}

void ButtonEffectSetter::AddButtonEffect(engine::SceneObject* button) {
    if (!button) return;
    AddScale(button);
    // The clip animation comes before its player, because the player takes it as its target.
    engine::ClipAnimation* animation = AddAnimation(button);
    AddPlayAnimation(button, animation);
    AddClickSound(button);
}

void ButtonEffectSetter::AddScale(engine::SceneObject* button) const {
    const engine::UIButtonScale* from = buttonScaleTemplate.get();
    if (!from || button->GetComponent<engine::UIButtonScale>()) return;
    auto* scale = button->AddComponent<engine::UIButtonScale>();
    // The public settings only: the template's own resting scale and running tween stay with it.
    scale->pressed = from->pressed;
    scale->duration = from->duration;
    // The effect has to scale this button, so the target is set here instead of being copied from
    // the template.
    scale->tweenTarget = button;
}

// Returns the button's own ClipAnimation untouched if it has one, otherwise a new one built from
// the template. The result is null when there is neither.
engine::ClipAnimation* ButtonEffectSetter::AddAnimation(engine::SceneObject* button) const {
    if (auto* existing = button->GetComponent<engine::ClipAnimation>()) return existing;
    const engine::ClipAnimation* from = clickAnimationTemplate.get();
    if (!from) return nullptr;
    auto* animation = button->AddComponent<engine::ClipAnimation>();
    if (!defaultClip.name.empty()) animation->clips.push_back(defaultClip);
    if (!from->clips.empty()) {
        // Renaming works on a copy, so the template's clip keeps its own name.
        engine::AnimationClip click = from->clips.front();
        click.name = ClickClipName;
        animation->clips.push_back(std::move(click));
    }
    // Left empty so that a new animation names no clip to start by itself.
    animation->playAutomatically.clear();
    return animation;
}

void ButtonEffectSetter::AddPlayAnimation(engine::SceneObject* button,
                                          engine::ClipAnimation* animation) const {
    const engine::UIPlayAnimation* from = playAnimationTemplate.get();
    if (!from || button->GetComponent<engine::UIPlayAnimation>()) return;
    auto* play = button->AddComponent<engine::UIPlayAnimation>();
    play->clipName = from->clipName;
    play->trigger = from->trigger;
    play->playDirection = from->playDirection;
    play->resetOnPlay = from->resetOnPlay;
    play->ifDisabledOnPlay = from->ifDisabledOnPlay;
    play->disableWhenFinished = from->disableWhenFinished;
    play->onFinished = from->onFinished;
    // The target is this button's animation, not the one the template points to.
    play->target = animation;
}

void ButtonEffectSetter::AddClickSound(engine::SceneObject* button) const {
    const UIButtonPlaySfx* from = clickSoundTemplate.get();
    if (!from || button->GetComponent<UIButtonPlaySfx>()) return;
    button->AddComponent<UIButtonPlaySfx>()->sfxPath = from->sfxPath;
}

}  // namespace hexfeast
