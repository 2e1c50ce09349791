/*
 * Switches every child off, switches a randomly picked one on and restarts its skeleton, drawing
 * from one generator that all instances share.
 */
#include "frame/ui/RandomEnableChild.h"

#include <random>

#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace hexfeast {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void RandomEnableChild::OnEnable() {
    const std::vector<engine::SceneObject*> children = gameObject()->children();
    if (children.empty()) return;
    for (engine::SceneObject* child : children) child->SetActive(false);
    // Both bounds are inclusive: three children give an index from 0 to 2. The return on an empty
    // list keeps size() - 1 from wrapping round.
    std::uniform_int_distribution<size_t> pick(0, children.size() - 1);
    engine::SceneObject* chosen = children[pick(Generator())];
    chosen->SetActive(true);
    auto* skeleton = chosen->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton || !skeleton->state()) return;
    skeleton->state()->ClearTracks();
    const auto& data = skeleton->skeletonData();
    if (data && !data->animations.empty())
        skeleton->state()->SetAnimation(0, data->animations.front().name, skeleton->loop);
}

}  // namespace hexfeast
