/*
 * Steps the running tweens once a frame and serves the kill, complete and query calls made by id
 * or target. The first use of Get builds the instance, which registers Step as a stage hook and
 * Clear as a reset listener. Callbacks can change the list while it is being walked, so Step holds
 * the tween it runs and watches a generation counter, and ForEachMatching acts on a separate list
 * of matches. Dead tweens may stay in the list until a step ends, so lookups test alive_
 * themselves.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager::TweenManager() {
    Engine& engine = Engine::Get();
    engine.AddStageHook(FrameStage::Tweens, [] { Get().Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
    engine.AddResetListener([] { Get().Clear(); });
}

TweenManager& TweenManager::Get() {
    // Never destroyed, like the engine whose hooks call it.
    static TweenManager* instance = new TweenManager();
    return *instance;
}

void TweenManager::Add(const TweenPtr& tween) {
    tweens_.push_back(tween);
}

void TweenManager::Clear() {
    // The counter changes first, so a Step further up the call stack ends its loop. The list is
    // then moved out, so that nothing set off by a kill can alter the vector being walked.
    ++generation_;
    auto all = std::move(tweens_);
    tweens_.clear();
    for (auto& t : all) t->KillSilently();
}

void TweenManager::Step(float dt, float unscaledDt) {
    // A callback that calls Step again returns here; a nested run would move tweens twice and
    // erase entries under the outer loop's index.
    if (stepping_) return;
    stepping_ = true;
    const uint32_t generation = generation_;
    // Tweens built during this step wait for the next one.
    const size_t count = tweens_.size();
    // The size check alone can't detect a reset: if the tween at index 1 clears the list and its
    // callback then adds three tweens, index 2 is valid again but belongs to the new set. The
    // generation tells the two apart.
    for (size_t i = 0; i < count && i < tweens_.size() && generation == generation_; ++i) {
        Tween* raw = tweens_[i].get();
        if (!raw->alive_ || !raw->playing_ || raw->IsNested()) continue;
        if (raw->TargetDead()) {
            raw->KillSilently();
            continue;
        }
        // Held for the step: a callback may reset the engine, which empties the list.
        TweenPtr hold = tweens_[i];
        hold->Step(hold->unscaled_ ? unscaledDt : dt);
    }
    stepping_ = false;
    // Erasing waits for the end of the loop, since removing an entry earlier would shift the next
    // tween into the current index and skip it.
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->alive_ || t->IsNested(); });
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) {
        return t->alive_ && !t->IsNested() && !t->TargetDead();
    }));
}

// Matches are collected before any action runs, because an action may fire callbacks that add
// tweens and reallocate tweens_. The shared pointers keep the matches alive meanwhile. The result
// counts the matches, even if one action ends another match.
template <typename Pred, typename Action>
int TweenManager::ForEachMatching(Pred pred, Action action) {
    std::vector<TweenPtr> matching;
    for (const auto& t : tweens_)
        if (t->alive_ && !t->IsNested() && !t->TargetDead() && pred(*t)) matching.push_back(t);
    for (auto& t : matching) action(*t);
    return static_cast<int>(matching.size());
}

namespace {

// An empty id matches nothing, so tweens without an id can't be reached by passing one.
auto ById(const TweenId& id) {
    return [id](const Tween& t) { return !id.empty() && t.id() == id; };
}

auto ByTarget(const Object* target) {
    return [target](const Tween& t) { return target && t.hasTarget() && t.target() == target; };
}

}  // namespace

int TweenManager::KillById(const TweenId& id, bool complete) {
    return Get().ForEachMatching(ById(id), [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    return Get().ForEachMatching(ByTarget(target), [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::CompleteById(const TweenId& id, bool withCallbacks) {
    return Get().ForEachMatching(ById(id), [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

int TweenManager::CompleteByTarget(const Object* target, bool withCallbacks) {
    return Get().ForEachMatching(ByTarget(target), [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

bool TweenManager::IsTweeningId(const TweenId& id, bool alsoCheckPlaying) {
    auto match = ById(id);
    return Get().ForEachMatching(
               [&](const Tween& t) { return match(t) && (!alsoCheckPlaying || t.IsPlaying()); },
               [](Tween&) {}) > 0;
}

bool TweenManager::IsTweeningTarget(const Object* target, bool alsoCheckPlaying) {
    auto match = ByTarget(target);
    return Get().ForEachMatching(
               [&](const Tween& t) { return match(t) && (!alsoCheckPlaying || t.IsPlaying()); },
               [](Tween&) {}) > 0;
}

int TweenManager::KillAll(bool complete) {
    return Get().ForEachMatching([](const Tween&) { return true; },
                                 [complete](Tween& t) { t.Kill(complete); });
}

}  // namespace engine
