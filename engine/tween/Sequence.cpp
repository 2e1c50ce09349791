/*
 * Keeps a time-ordered list of tweens and callbacks and moves them from the single playhead it
 * inherits from Tween. The building calls pass CanAdd, then place an item and update duration_ and
 * lastStart_, which decide where the next one lands. While playing, Tween hands over normalised
 * segments; ApplySegment turns them into seconds and MoveChildren seeks the children they touch.
 * Children are held by shared pointer and point back weakly, and killing the sequence silently
 * kills them too.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() = default;

std::shared_ptr<Sequence> Sequence::Create() {
    // Add calls shared_from_this, so a sequence must be owned by a shared pointer before anything
    // joins it.
    auto s = std::make_shared<Sequence>();
    Launch(s);
    return s;
}

bool Sequence::CanAdd(const TweenPtr& tween) const {
    if (!IsActive()) return false;
    if (HasStarted()) {
        Log::Warning("tween: a sequence cannot grow once it has started");
        return false;
    }
    if (!tween) return true;  // callbacks and intervals
    if (tween.get() == this || !tween->IsActive() || tween->IsNested() || tween->HasStarted()) {
        Log::Warning("tween: only a fresh, unnested tween can join a sequence");
        return false;
    }
    return true;
}

void Sequence::Add(double at, const TweenPtr& tween) {
    Item item;
    item.start = std::max(0.0, at);
    // The span is measured once, so a child's delay and loops must be set before it is added.
    item.span = tween->SpanInParent();
    item.tween = tween;
    tween->AttachTo(shared_from_this());
    // Stable by start time: items that start together keep the order they were added in.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                                [](double t, const Item& i) { return t < i.start; });
    duration_ = std::max(duration_, item.start + item.span);
    lastStart_ = item.start;
    items_.insert(pos, std::move(item));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (!CanAdd(tween) || !tween) return *this;
    // With tweens of 1 s and 0.5 s appended, the second starts at 1 and duration_ is 1.5; a 2 s
    // tween joined next also starts at 1 and stretches duration_ to 3.
    Add(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (!CanAdd(tween) || !tween) return *this;
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    if (!CanAdd(tween) || !tween) return *this;
    Add(time, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanAdd(nullptr)) return *this;
    // A Join after an interval starts together with the interval, not after it.
    lastStart_ = duration_;
    duration_ += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!CanAdd(nullptr)) return *this;
    const double shift = std::max(0.f, seconds);
    // Every start moves by the same amount, so the list stays sorted.
    for (auto& item : items_) item.start += shift;
    duration_ += shift;
    lastStart_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback cb) {
    return InsertCallback(static_cast<float>(duration_), std::move(cb));
}

Sequence& Sequence::InsertCallback(float time, TweenCallback cb) {
    if (!CanAdd(nullptr) || !cb) return *this;
    Item item;
    item.start = std::max(0.f, time);
    item.callback = std::move(cb);
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                                [](double t, const Item& i) { return t < i.start; });
    duration_ = std::max(duration_, item.start);
    lastStart_ = item.start;
    items_.insert(pos, std::move(item));
    return *this;
}

void Sequence::ApplySegment(double from, double to, int loop, bool inclusive, bool callbacks) {
    // Odd yoyo loops run the timeline backwards: with a duration of 2 s, a segment from 0.25 to
    // 0.5 of loop 1 becomes 1.5 s to 1.0 s.
    const bool mirrored = loopType() == LoopType::Yoyo && loop % 2 == 1;
    const double a = (mirrored ? 1.0 - from : from) * duration_;
    const double b = (mirrored ? 1.0 - to : to) * duration_;
    MoveChildren(a, b, inclusive && !mirrored, callbacks);
}

bool Sequence::MoveChildren(double a, double b, bool inclusive, bool callbacks) {
    const uint32_t version = version_;
    if (b >= a) {
        // Forward in time order, so that a later tween reads the values an earlier one left.
        for (size_t i = 0; i < items_.size(); ++i) {
            // This reference survives a callback that kills the sequence, because the guard in
            // Tween::Apply puts off clearing items_.
            const Item& item = items_[i];
            if (!item.tween) {
                const double t = item.start;
                // The start of a segment is left out unless it is inclusive, so a callback on the
                // border of two steps fires once.
                const bool passed = (t > a && t <= b) || (inclusive && t == a);
                if (callbacks && passed && !Fire(item.callback, version)) return false;
                continue;
            }
            const double end = item.start + item.span;
            if (item.start > b || end < a) continue;
            item.tween->SeekFromParent(std::clamp(b - item.start, 0.0, item.span), true, callbacks);
            if (TookOver(version)) return false;
        }
    } else {
        // Latest first, so that where children share a value the earliest one writes last and its
        // start value remains.
        for (size_t i = items_.size(); i-- > 0;) {
            const Item& item = items_[i];
            if (!item.tween) continue;
            const double end = item.start + item.span;
            if (item.start > a || end < b) continue;
            item.tween->SeekFromParent(std::clamp(b - item.start, 0.0, item.span), false, callbacks);
            if (TookOver(version)) return false;
        }
    }
    return true;
}

void Sequence::OnLoopJump(bool toStart) {
    if (toStart) {
        // The same order as in MoveChildren, but over all children and without callbacks.
        for (size_t i = items_.size(); i-- > 0;)
            if (items_[i].tween) items_[i].tween->SeekFromParent(0.0, false, false);
    } else {
        for (const auto& item : items_)
            if (item.tween) item.tween->SeekFromParent(item.span, true, false);
    }
}

void Sequence::ReleaseFunctions() {
    Tween::ReleaseFunctions();
    // Kill refuses nested tweens, so the children have to be ended through KillSilently.
    for (auto& item : items_)
        if (item.tween) item.tween->KillSilently();
    items_.clear();
}

}  // namespace engine
