#pragma once
// A timeline of tweens, intervals and callbacks played as one tween. Tweens put into a sequence
// belong to it: the sequence drives them, their own controls do nothing, and their start values
// are read when the sequence's playhead first reaches them. A sequence is built before it first
// plays; adding to one that has started is refused (logged).
//
// Callbacks fire when the playhead passes their time going forward; one at time 0 fires at the
// sequence's first step, never inside the call that built it. Inside a sequence a tween's endless
// loops count as one loop. Incremental loops of a sequence behave as restart loops.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    static std::shared_ptr<Sequence> Create();

    // Adds at the end of the timeline.
    Sequence& Append(const TweenPtr& tween);
    // Adds at the start time of the tween, interval or callback added last.
    Sequence& Join(const TweenPtr& tween);
    // Adds at `time` seconds from the sequence's start.
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback cb);
    Sequence& InsertCallback(float time, TweenCallback cb);
    Sequence& AppendCallback(const Callback<>& cb) { return AppendCallback(Wrap(cb)); }
    Sequence& InsertCallback(float time, const Callback<>& cb) { return InsertCallback(time, Wrap(cb)); }

    size_t itemCount() const { return items_.size(); }

    Sequence();  // use Create()

  protected:
    float LoopDuration() const override { return duration_; }
    void Startup() override {}
    void ApplySegment(double from, double to, int loop, bool inclusive, bool callbacks) override;
    void OnLoopJump(bool toStart) override;
    void ReleaseFunctions() override;

  private:
    struct Item {
        double start = 0.0;
        double span = 0.0;
        TweenPtr tween;  // empty for a callback
        TweenCallback callback;
    };
    bool CanAdd(const TweenPtr& tween) const;
    void Add(double at, const TweenPtr& tween);
    bool MoveChildren(double fromSec, double toSec, bool inclusive, bool callbacks);

    std::vector<Item> items_;  // ordered by start time, then by insertion
    double duration_ = 0.0;
    double lastStart_ = 0.0;
};

}  // namespace engine
