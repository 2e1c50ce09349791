#pragma once
// Owns the running top-level tweens and steps them in the frame loop's tween stage, in creation
// order. It hooks itself into the engine at its first use and drops every tween (without
// callbacks) when the engine is reset. A tween built during a step first moves at the next one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
  public:
    static TweenManager& Get();

    // By id or by target (top-level tweens only). Kill and Complete return how many tweens they
    // reached; IsTweening* say whether an active tween exists (that is also playing, when asked).
    static int KillById(const TweenId& id, bool complete = false);
    static int KillByTarget(const Object* target, bool complete = false);
    static int CompleteById(const TweenId& id, bool withCallbacks = false);
    static int CompleteByTarget(const Object* target, bool withCallbacks = false);
    static bool IsTweeningId(const TweenId& id, bool alsoCheckPlaying = false);
    static bool IsTweeningTarget(const Object* target, bool alsoCheckPlaying = false);
    static int KillAll(bool complete = false);

    // Active top-level tweens.
    size_t activeCount() const;

    // One tween step of scaled dt / unscaled dt seconds; the engine hook calls it each frame.
    void Step(float dt, float unscaledDt);

  private:
    friend class Tween;
    TweenManager();
    void Add(const TweenPtr& tween);
    void Clear();
    template <typename Pred, typename Action>
    int ForEachMatching(Pred pred, Action action);

    std::vector<TweenPtr> tweens_;
    bool stepping_ = false;
    uint32_t generation_ = 0;  // bumped by Clear, so a step notices an engine reset
};

}  // namespace engine
