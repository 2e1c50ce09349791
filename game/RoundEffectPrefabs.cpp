/*
 * Builds the finger hint, the mascot figures and the magic particle as object trees, and registers
 * a builder function for each under its resource path. Register is the way in: it also registers
 * the skeleton data that the builders later load by name, so the names used in both places must
 * stay the same. The builders share AddSkeleton for pictures and Clip for small key-frame motions.
 * Each builder returns a detached root that its caller owns.
 */
#include "game/RoundEffectPrefabs.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/ParticleSystem.h"
#include "game/InGameMascot.h"
#include "game/InGameMascotController.h"
#include "game/InGameParticleController.h"
#include "game/JewelGamePrefabs.h"
#include "game/MagicPath.h"

namespace hexfeast {

namespace {

using engine::SceneObject;

// Ownership of the new child goes to the parent, so the returned component is a borrowed pointer
// that lives as long as that child. The data name is given without kSkeletonRoot, which is put in
// front of it here.
engine::SkeletonAnimation* AddSkeleton(SceneObject* parent, const std::string& name, const std::string& data,
                                       const char* animation, bool loop, int order) {
    SceneObject* o = parent->AddChild(SceneObject::Create(name));
    auto* s = o->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonData(engine::SkeletonData::Load(JewelGamePrefabs::kSkeletonRoot + data));
    s->animationName = animation;
    s->loop = loop;
    s->sortingOrder = order;
    return s;
}

std::unique_ptr<SceneObject> Finger() {
    auto root = SceneObject::Create("fingerHint");
    // The picture is moved so that the tip of its finger is on the object's place.
    AddSkeleton(root.get(), "Hand", "finger_hint", "idle", true, RoundEffectPrefabs::kFingerOrder)
        ->gameObject()
        ->transform()
        .setLocalPosition({29.f, -36.f, 0.f});
    return root;
}

// A clip of one track over `length` seconds through the given keys.
engine::AnimationClip Clip(const char* name, float length, engine::AnimationClip::Wrap wrap,
                           engine::AnimationTrack::Property property,
                           std::initializer_list<engine::AnimationKey> keys) {
    // Callers give the keys in rising time, with the last one at `length`, so a clip ends exactly
    // on its last key.
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.wrap = wrap;
    clip.tracks.push_back({property, keys});
    return clip;
}

// A mascot figure: its picture three times, one per animation, each with a little motion of its
// own (the figure is scaled by a hundredth, so its children move in hundreds of units).
std::unique_ptr<SceneObject> Mascot(int number) {
    using P = engine::AnimationTrack::Property;
    using W = engine::AnimationClip::Wrap;
    // One string names both the root object and the skeleton data, and it must match the name
    // built in Register: number 2 gives "ingame_mascot_2".
    const std::string skeleton = "ingame_mascot_" + std::to_string(number);
    auto root = SceneObject::Create(skeleton);
    root->transform().setLocalPosition({0.f, RoundEffectPrefabs::kMascotY, 0.f});
    root->AddComponent<InGameMascot>();
    const int order = RoundEffectPrefabs::kMascotOrder;
    // The three pictures share one place and one drawing order, so they would cover each other if
    // shown together. Idle is the one left active; the other two are switched off below.
    auto* idle = AddSkeleton(root.get(), InGameMascot::kIdle, skeleton, InGameMascot::kIdle, true, order);
    auto* breathe = idle->gameObject()->AddComponent<engine::ClipAnimation>();
    // The first and last keys are equal, so the loop closes without a jump. Halfway, at 0.8 s, the
    // figure is 3% wider and 3% lower. The 1.6 s match the length of the idle animation set in
    // Register.
    breathe->clips.push_back(
        Clip("breathe", 1.6f, W::Loop, P::LocalScale,
             {{0.f, {1.f, 1.f, 1.f}}, {0.8f, {1.03f, 0.97f, 1.f}}, {1.6f, {1.f, 1.f, 1.f}}}));
    breathe->playAutomatically = "breathe";
    auto* colour = AddSkeleton(root.get(), InGameMascot::kChangeColour, skeleton, InGameMascot::kChangeColour,
                               false, order);
    // For RotationZ the angle sits in the first component of each key. Unlike "breathe", this clip
    // isn't set to play automatically, so it has to be started by name.
    colour->gameObject()->AddComponent<engine::ClipAnimation>()->clips.push_back(
        Clip("wiggle", 1.f, W::Once, P::RotationZ,
             {{0.f, {0.f, 0.f, 0.f}},
              {0.25f, {-12.f, 0.f, 0.f}},
              {0.5f, {12.f, 0.f, 0.f}},
              {0.75f, {-8.f, 0.f, 0.f}},
              {1.f, {0.f, 0.f, 0.f}}}));
    colour->gameObject()->SetActive(false);
    auto* combo = AddSkeleton(root.get(), InGameMascot::kCombo, skeleton, InGameMascot::kCombo, false, order);
    // At the figure's scale of a hundredth, 5000 local units are a hop of 50 world units: up in
    // 0.25 s, down in the remaining 0.35 s.
    combo->gameObject()->AddComponent<engine::ClipAnimation>()->clips.push_back(
        Clip("hop", 0.6f, W::Once, P::LocalPosition,
             {{0.f, {0.f, 0.f, 0.f}}, {0.25f, {0.f, 5000.f, 0.f}}, {0.6f, {0.f, 0.f, 0.f}}}));
    combo->gameObject()->SetActive(false);
    return root;
}

// A magic particle: a glowing spark that trails sparkles as it flies.
std::unique_ptr<SceneObject> MagicParticle() {
    auto root = SceneObject::Create("MascotMagicParticle");
    // In units of 60, a speed of 0.4 is 24 world units a second and a size of 0.45 is 27. At 45
    // sparks a second living 0.6 s each, about 27 are alive at once.
    RoundEffectPrefabs::AddSparkles(root.get(), {0.4f, 0.45f, 0.6f, 45.f, 2});
    root->AddComponent<MagicPath>();
    AddSkeleton(root.get(), "Orb", "magic_orb", "idle", true, RoundEffectPrefabs::kFingerOrder - 1);
    return root;
}

}  // namespace

// Every call adds a new particle system to the object. The object owns it; the returned pointer
// lets the caller adjust it further.
engine::ParticleSystem* RoundEffectPrefabs::AddSparkles(SceneObject* object, const Sparkles& look) {
    auto* sparkles = object->AddComponent<engine::ParticleSystem>();
    sparkles->texture = "Art/Board/spark.svg";
    sparkles->unitScale = 60.f;
    sparkles->startSpeed = look.speed;
    sparkles->startSize = look.size;
    sparkles->startLifetime = look.lifetime;
    sparkles->emissionRate = look.rate;
    sparkles->drawOrder = look.order;
    return sparkles;
}

void RoundEffectPrefabs::Register() {
    using P = JewelGamePrefabs;
    P::RegisterSkeleton("finger_hint", "Board/finger_hint", 72.f, 84.f, {{"idle", 1.f}});
    // Mascot skeletons are sized in pixels a hundred times larger than the world: the figures
    // are scaled by a hundredth, as skeletons are.
    const float scale = 1.f / InGameMascotController::kFigureScale;
    // Figures are numbered from 1, so the upper bound is included.
    for (int n = 1; n <= InGameMascotController::kFigureCount; ++n) {
        const std::string name = "ingame_mascot_" + std::to_string(n);
        // With a figure scale of a hundredth, the width of 170 is registered as 17000 and comes
        // out as 170 again when drawn. The lengths here are those of the matching clips in Mascot.
        P::RegisterSkeleton(
            name, "Mascots/mascot_" + std::to_string(n), 170.f * scale, 187.f * scale,
            {{InGameMascot::kIdle, 1.6f}, {InGameMascot::kChangeColour, 1.f}, {InGameMascot::kCombo, 0.6f}});
        // The number is captured by value because the builder is kept after the loop variable is
        // gone, and each template must build its own figure.
        engine::Resources::RegisterPrefab(InGameMascotController::kTemplatePrefix + std::to_string(n),
                                          [n] { return Mascot(n); });
    }
    engine::Resources::RegisterPrefab("Prefabs/JewelGame/fingerHint", Finger);
    P::RegisterSkeleton("magic_orb", "Board/combo_prompt_glow", 44.f, 44.f, {{"idle", 1.f}});
    engine::Resources::RegisterPrefab(InGameParticleController::kMagicParticlePath, MagicParticle);
}

}  // namespace hexfeast
