/*
 * Keeps one mascot slot's level and derives its labels, affordability and animation from it.
 * Refresh loads the owned copies and skill values from the session and puts the level back to 0;
 * the two button handlers then step it. After each change the level text, cost and animation are
 * brought up to date from the level field, so it must be set first. ShowPose runs every Update and
 * turns the skeleton's current track into the picture's position and shade.
 */
#include "game/UIGameSetupItem.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "net/NetworkController.h"

namespace hexfeast {

// Sums the price of each step, which goes up by one every CostDivisor steps. Level 4 costs 1+1+2+2
// = 6 copies, level 10 costs 30, and level 0 costs nothing.
int UIGameSetupItem::LevelCost(int level) {
    int cost = 0;
    for (int i = 0; i < level; ++i) cost += BaseCost + i / CostDivisor;
    return cost;
}

UIGameSetupItem::UIGameSetupItem() {
    DeclareMessage("AddMascotLV", &UIGameSetupItem::AddMascotLV);
    DeclareMessage("ReduceMascotLV", &UIGameSetupItem::ReduceMascotLV);
}

void UIGameSetupItem::OnEnable() {
    Refresh();
}

void UIGameSetupItem::Start() {
    if (engine::SkeletonAnimation* s = skeleton.get())
        if (engine::AnimationState* state = s->state()) {
            state->complete +=
                engine::Callback<engine::TrackEntry*>(this, &UIGameSetupItem::OnAnimationComplete);
            // Remembers which skeleton was subscribed to, so OnDestroy unsubscribes from that one
            // even if the public skeleton field has been changed since.
            subscribed_ = s;
        }
    WriteLevel();
}

void UIGameSetupItem::OnDestroy() {
    if (engine::SkeletonAnimation* s = subscribed_.get())
        if (engine::AnimationState* state = s->state())
            state->complete -=
                engine::Callback<engine::TrackEntry*>(this, &UIGameSetupItem::OnAnimationComplete);
}

void UIGameSetupItem::Refresh() {
    NetworkController* session = NetworkController::Instance();
    if (!session || !session->playerInventoryResponse || !session->playerInventoryResponse->mascotList)
        return;
    const MascotInventoryEntity* owned = nullptr;
    for (const MascotInventoryEntity& e : *session->playerInventoryResponse->mascotList)
        if (e.mascotId == mascotId) {
            owned = &e;
            break;
        }
    // A mascot missing from the inventory leaves the slot as it was: level, copies and skill
    // values are cleared or replaced only past this point.
    if (!owned) return;
    // Cleared before the search, so a mascot that the skill table no longer lists does not keep
    // old values.
    skillInfo.reset();
    if (session->mainGameMascotResponse && session->mainGameMascotResponse->mascotSkillInfos)
        for (const MascotSkillInfoEntity& info : *session->mainGameMascotResponse->mascotSkillInfos)
            if (info.mascotID == mascotId) {
                skillInfo = info;
                break;
            }
    ownedCopies = static_cast<int>(owned->qty);
    level = 0;
    WriteLevel();
    UpdateCost();
    UpdateAnimation();
}

void UIGameSetupItem::WriteLevel() {
    if (engine::UILabel* label = levelLabel.get()) label->setText(std::to_string(level));
}

void UIGameSetupItem::UpdateCost() {
    // With 5 copies, level 4 (cost 6) leaves -1: the slot is unavailable and shows "x -1". Exactly
    // 0 left still counts as available. A level that is too dear can still be picked; IsAvailable
    // reports it.
    const int left = ownedCopies - LevelCost(level);
    available = left >= 0;
    if (engine::UILabel* label = copiesLabel.get())
        label->setText(available ? "x " + std::to_string(left)
                                 : "[FF3636]x -" + std::to_string(-left) + "[-]");
    // A mascot without skill values, or with fewer values than levels, lends nothing at that level.
    int64_t value = 0;
    if (level > 0 && skillInfo && static_cast<size_t>(level) <= skillInfo->effectValue.size())
        value = skillInfo->effectValue[static_cast<size_t>(level - 1)];
    if (engine::UILabel* label = effectLabel.get())
        label->setText("+" + std::to_string(value) + effectSuffix);
}

void UIGameSetupItem::UpdateAnimation() {
    engine::SkeletonAnimation* s = skeleton.get();
    engine::AnimationState* state = s ? s->state() : nullptr;
    if (!state) return;
    // Level 0 restarts "back" on every call. The hop plays only on leaving level 0, so going from
    // 1 to 2 does not repeat it.
    if (level == 0) {
        state->SetAnimation(0, "back", false);
        currentAnimation = "back";
    } else if (currentAnimation != "animation") {
        state->SetAnimation(0, "animation", false);
        currentAnimation = "animation";
    }
}

void UIGameSetupItem::OnAnimationComplete(engine::TrackEntry* entry) {
    // Only the end of "back" leads on to "idle". currentAnimation keeps "back" meanwhile, so the
    // next pick still starts the hop.
    if (!entry || entry->animationName() != "back") return;
    if (engine::SkeletonAnimation* s = skeleton.get())
        if (engine::AnimationState* state = s->state()) state->SetAnimation(0, "idle", false);
}

void UIGameSetupItem::AddMascotLV() {
    // Wraps round: one step up from MaxLevel returns to 0, and ReduceMascotLV goes from 0 to
    // MaxLevel.
    level = level >= MaxLevel ? 0 : level + 1;
    WriteLevel();
    UpdateAnimation();
    UpdateCost();
}

void UIGameSetupItem::ReduceMascotLV() {
    level = level <= 0 ? MaxLevel : level - 1;
    WriteLevel();
    UpdateAnimation();
    UpdateCost();
}

void UIGameSetupItem::Update() {
    ShowPose();
}

// The interface picture stands in for the skeleton's drawing: dimmed while the mascot stays
// behind, a hop when it is picked, a slow sway while it waits.
void UIGameSetupItem::ShowPose() {
    engine::UISprite* sprite = picture.get();
    engine::SkeletonAnimation* s = skeleton.get();
    if (!sprite || !s || !s->state()) return;
    engine::TrackEntryPtr entry = s->state()->GetCurrent(0);
    const std::string name = entry ? entry->animationName() : "idle";
    const float t = entry ? entry->trackTime() : engine::Time::time();
    float lift = 0.f;
    float shade = 1.f;
    if (name == "animation") {
        // A missing or zero duration falls back to half a second, which also keeps the division
        // below from dividing by zero.
        const float d = entry && entry->duration() > 0.f ? entry->duration() : 0.5f;
        // Half a sine wave: 0 at the start, 40 at the middle, and back to about 0 at the end,
        // where the clamp holds it once the track has run past its duration.
        lift = 40.f * std::sin(3.14159265f * std::min(t / d, 1.f));
    } else if (name == "back") {
        shade = 0.55f;
    } else {
        lift = 4.f * std::sin(engine::Time::time() * 2.5f);
        // "idle" also follows "back" at level 0, so the level decides whether the waiting picture
        // stays dimmed.
        shade = level > 0 ? 1.f : 0.55f;
    }
    sprite->gameObject()->transform().setLocalPosition({0.f, lift, 0.f});
    sprite->setColor(engine::Color{shade, shade, shade, 1.f});
}

}  // namespace hexfeast
