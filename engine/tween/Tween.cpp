/*
 * Moves a playhead, made of a delay, a loop number and a position from 0 to 1 within that loop,
 * and fires callbacks at the points it passes. Step drives a free tween and SeekFromParent a
 * nested one; both end in MoveForward or MoveBackward, which show values through ApplySegment.
 * Controls raise version_, and moving code compares it after running foreign code, so that it
 * stops once a callback has taken over. Functions are dropped on a kill, but not while one of them
 * may still be running.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Frame times arrive as floats; a step this close to a boundary counts as reaching it, so a
// tween of 0.5 s stepped by 0.1 s ends on its fifth step, not a sixth.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace

// Keeps the tween's functions alive while one of them runs; a kill inside drops them afterwards.
class Tween::DepthGuard {
  public:
    explicit DepthGuard(Tween& t) : t_(t) { ++t_.callbackDepth_; }
    ~DepthGuard() {
        // Guards nest, for example when a callback restarts its tween and values are applied
        // inside it; only the outermost one releases.
        if (--t_.callbackDepth_ == 0 && t_.releasePending_) {
            t_.releasePending_ = false;
            t_.ReleaseFunctions();
        }
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    Tween& t_;
};

Tween::Tween() = default;
Tween::~Tween() = default;

void Tween::Launch(const TweenPtr& tween) {
    TweenManager::Get().Add(tween);
}

TweenCallback Tween::Wrap(const Callback<>& cb) {
    // An empty result lets Fire skip the call altogether.
    if (cb.empty()) return {};
    return [cb] { cb(); };
}

// --- Settings ---------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease == Ease::Unset ? kDefaultEase : ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Stored loops are either -1 or at least 1, and the loop arithmetic below relies on that.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    // A weak reference to a destroyed object reads as null, just like no target; this flag lets
    // TargetDead tell them apart.
    hasTarget_ = target != nullptr;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::OnStart(TweenCallback cb) {
    onStart_ = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(TweenCallback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}
Tween& Tween::OnStepComplete(TweenCallback cb) {
    onStepComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(TweenCallback cb) {
    onComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnRewind(TweenCallback cb) {
    onRewind_ = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(TweenCallback cb) {
    onKill_ = std::move(cb);
    return *this;
}

// --- State ------------------------------------------------------------------------------------

int Tween::effectiveLoops() const {
    // An endless child would never let its sequence end, so it counts as one loop while nested.
    if (loops_ < 0) return IsNested() ? 1 : -1;
    return loops_;
}

bool Tween::AtEnd() const {
    const int loops = effectiveLoops();
    return loops > 0 && loop_ >= loops - 1 && u_ >= 1.0;
}

bool Tween::IsComplete() const {
    return started_ && AtEnd();
}

bool Tween::IsRestingAtStart() const {
    return AtStart() && !(playing_ && !backwards_);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return LoopDuration();
    const int loops = effectiveLoops();
    return loops < 0 ? -1.f : LoopDuration() * static_cast<float>(loops);
}

float Tween::Elapsed(bool includeLoops) const {
    if (!started_) return 0.f;
    const double inLoop = u_ * LoopDuration();
    // With 2 s loops, loop_ 2 and u_ 0.25 give 4.5 s with loops included and 0.5 s without.
    return static_cast<float>(includeLoops ? loop_ * static_cast<double>(LoopDuration()) + inLoop : inLoop);
}

int Tween::CompletedLoops() const {
    if (!started_) return 0;
    // A finished loop rests at u_ 1 until the next move raises loop_, so after three of three
    // loops loop_ is 2 and the count is 3.
    return loop_ + (u_ >= 1.0 ? 1 : 0);
}

double Tween::SpanInParent() const {
    // effectiveLoops cannot be used here, since the sequence asks for the span before it attaches
    // the tween. A delay of 0.5 s and three loops of 2 s span 6.5 s.
    const int loops = loops_ < 0 ? 1 : loops_;
    return delay_ + static_cast<double>(LoopDuration()) * loops;
}

WaitUntil Tween::WaitForCompletion() const {
    // Held weakly, so a waiting task does not keep the tween alive; a tween that is gone ends the
    // wait.
    std::weak_ptr<const Tween> weak = weak_from_this();
    return WaitUntil([weak] {
        auto t = weak.lock();
        return !t || !t->alive_ || t->TargetDead() || t->IsComplete();
    });
}

WaitUntil Tween::WaitForRewind() const {
    std::weak_ptr<const Tween> weak = weak_from_this();
    return WaitUntil([weak] {
        auto t = weak.lock();
        return !t || !t->alive_ || t->TargetDead() || t->IsRestingAtStart();
    });
}

// --- Moving the playhead ------------------------------------------------------------------------

bool Tween::Fire(const TweenCallback& cb, uint32_t version) {
    if (cb) {
        DepthGuard guard(*this);
        // A copy, so the callback may replace itself while it runs.
        const TweenCallback call = cb;
        call();
    }
    return !TookOver(version);
}

void Tween::EnsureStarted(bool callbacks) {
    // started_ is not cleared again, so start values are read once and kept through Restart and
    // Rewind.
    if (!started_) {
        started_ = true;
        DepthGuard guard(*this);
        Startup();
    }
    // Tracked apart from started_: a silent move may start the tween, and OnStart then still fires
    // on the first move with callbacks.
    if (!startFired_ && callbacks) {
        startFired_ = true;
        Fire(onStart_, version_);
    }
}

void Tween::Apply(double from, double to, bool inclusive, bool callbacks) {
    DepthGuard guard(*this);
    ApplySegment(from, to, loop_, inclusive, callbacks);
}

void Tween::MoveForward(double seconds, bool callbacks) {
    const uint32_t version = version_;
    EnsureStarted(callbacks);
    if (TookOver(version)) return;
    const double d = LoopDuration();
    const int loops = effectiveLoops();
    double r = seconds;
    // True while the start point has not been passed, so that a sequence callback at time 0 is
    // counted in the first segment.
    bool inclusive = freshAtStart_;
    while (true) {
        // Three loops of 0.5 s moved by 1.2 s from the start finish loops 0 and 1 with 0.2 s left
        // over, and stop in loop 2 at u_ 0.4.
        if (u_ >= 1.0) {
            if (loops > 0 && loop_ >= loops - 1) return;
            ++loop_;
            u_ = 0.0;
            inclusive = true;
            if (loopType_ != LoopType::Yoyo) {
                DepthGuard guard(*this);
                OnLoopJump(true);
            }
        }
        const double need = (1.0 - u_) * d;
        if (d <= 0.0 || r >= need - kTimeEpsilon) {
            const double from = u_;
            u_ = 1.0;
            r = d <= 0.0 ? r : std::max(0.0, r - need);
            // State is updated before Apply and the callbacks, which may query or control the
            // tween.
            freshAtStart_ = false;
            Apply(from, 1.0, inclusive, callbacks);
            if (TookOver(version)) return;
            if (callbacks && !Fire(onUpdate_, version)) return;
            if (callbacks && !Fire(onStepComplete_, version)) return;
            if (loops > 0 && loop_ >= loops - 1) {
                EndPlay(true, callbacks);
                return;
            }
            // Zero-length loops: an endless one passes one loop per step, a counted one all.
            if (d <= 0.0 && loops < 0) return;
            // Landing exactly on a loop's end stops here, so the end value stays shown until the
            // next move.
            if (d > 0.0 && r <= 0.0) return;
        } else {
            const double from = u_;
            u_ += r / d;
            freshAtStart_ = false;
            Apply(from, u_, inclusive, callbacks);
            if (TookOver(version)) return;
            if (callbacks) Fire(onUpdate_, version);
            return;
        }
    }
}

void Tween::MoveBackward(double seconds, bool callbacks) {
    if (!started_) return;
    const uint32_t version = version_;
    const double d = LoopDuration();
    double r = seconds;
    while (true) {
        if (u_ <= 0.0) {
            // The mirror of MoveForward: step into the previous loop and enter it at its end.
            if (loop_ == 0) return;
            --loop_;
            u_ = 1.0;
            if (loopType_ != LoopType::Yoyo) {
                DepthGuard guard(*this);
                OnLoopJump(false);
            }
        }
        const double need = u_ * d;
        if (d <= 0.0 || r >= need - kTimeEpsilon) {
            const double from = u_;
            u_ = 0.0;
            r = d <= 0.0 ? r : std::max(0.0, r - need);
            // Back at the start of a loop, so a later forward move counts events at that point
            // again.
            freshAtStart_ = true;
            Apply(from, 0.0, false, callbacks);
            if (TookOver(version)) return;
            if (callbacks && !Fire(onUpdate_, version)) return;
            if (callbacks && !Fire(onStepComplete_, version)) return;
            if (loop_ == 0) {
                EndPlay(false, callbacks);
                return;
            }
            if (d > 0.0 && r <= 0.0) return;
        } else {
            const double from = u_;
            u_ -= r / d;
            Apply(from, u_, false, callbacks);
            if (TookOver(version)) return;
            if (callbacks) Fire(onUpdate_, version);
            return;
        }
    }
}

void Tween::EndPlay(bool forward, bool callbacks) {
    // Cleared before the callbacks run, so that a Restart inside one of them is not undone. A
    // silent move fires nothing here.
    playing_ = false;
    if (callbacks) FinishPlay(forward);
}

void Tween::FinishPlay(bool forward) {
    const uint32_t version = version_;
    if (!forward && !Fire(onRewind_, version)) return;
    if (!Fire(onComplete_, version)) return;
    // Comes last, and is not reached if a callback took over. A nested tween stays alive because
    // its sequence may loop or play back over it.
    if (autoKill_ && !IsNested()) Kill(false);
}

void Tween::Step(float dt) {
    double r = dt;
    if (!backwards_) {
        // Only forward play waits out the delay, and the excess is carried on: with a delay of
        // 0.25 s and steps of 0.1 s, the third step plays about 0.05 s.
        if (delayElapsed_ < delay_) {
            delayElapsed_ += r;
            if (delayElapsed_ < delay_ - kTimeEpsilon) return;
            r = std::max(0.0, delayElapsed_ - delay_);
            delayElapsed_ = delay_;
        }
        MoveForward(r, true);
    } else {
        MoveBackward(r, true);
    }
}

void Tween::SeekFromParent(double t, bool forward, bool callbacks) {
    if (!alive_) return;
    if (forward) {
        const double current = delayElapsed_ + PlayedSeconds();
        double r = t - current;
        // An unstarted tween goes on even when r is 0, so that it reads and shows its start value
        // as soon as the playhead touches it.
        if (started_ && (r <= 0.0 || AtEnd())) return;
        r = std::max(0.0, r);
        if (delayElapsed_ < delay_) {
            const double need = delay_ - delayElapsed_;
            if (r < need - kTimeEpsilon) {
                delayElapsed_ += r;
                return;
            }
            r = std::max(0.0, r - need);
            delayElapsed_ = delay_;
        }
        MoveForward(r, callbacks);
    } else {
        if (started_) {
            const double target = std::max(0.0, t - delay_);
            const double played = PlayedSeconds();
            // A zero-length tween has always played 0 seconds, so the first test cannot see that
            // it must go back; the second does it once t falls to the end of the delay.
            if (target < played || (LoopDuration() <= 0.f && !AtStart() && t <= delay_))
                MoveBackward(played - target, callbacks);
        }
        // Going back into the delay gives part of it back: at t 0.3 of a 0.5 s delay, 0.2 s must
        // pass again before the tween plays forward.
        if (t < delay_) delayElapsed_ = std::max(0.0, t);
    }
}

void Tween::AttachTo(const std::shared_ptr<Tween>& parent) {
    // Weak, because the sequence owns its children by shared pointer and a strong link back would
    // form a cycle.
    parent_ = parent;
}

// --- Controls ---------------------------------------------------------------------------------

bool Tween::Controllable() {
    if (!alive_) return false;
    if (IsNested()) {
        Log::Warning("tween: a tween inside a sequence is controlled through its sequence");
        return false;
    }
    if (TargetDead()) {
        // A dead target is also noticed here, when a control is used, and ends the tween without
        // callbacks.
        KillSilently();
        return false;
    }
    return true;
}

Tween& Tween::Play() {
    if (!Controllable()) return *this;
    if (backwards_ ? AtStart() : IsComplete()) return *this;
    ++version_;
    playing_ = true;
    return *this;
}

Tween& Tween::Pause() {
    if (!Controllable()) return *this;
    ++version_;
    playing_ = false;
    return *this;
}

void Tween::PlayForward() {
    if (!Controllable() || IsComplete()) return;
    ++version_;
    backwards_ = false;
    playing_ = true;
}

void Tween::PlayBackwards() {
    if (!Controllable() || !started_ || AtStart()) return;
    ++version_;
    backwards_ = true;
    playing_ = true;
}

void Tween::BackToStart(bool includeDelay) {
    ++version_;
    // Walks back silently through the loops so that the start values are really shown; on a tween
    // that has not started it does nothing.
    MoveBackward(kForever, false);
    loop_ = 0;
    u_ = 0.0;
    freshAtStart_ = true;
    // OnStart may fire again, though the start values are not read again.
    startFired_ = false;
    backwards_ = false;
    if (includeDelay) delayElapsed_ = 0.0;
}

void Tween::Restart(bool includeDelay) {
    if (!Controllable()) return;
    BackToStart(includeDelay);
    // Must follow BackToStart, whose backward move clears playing_ when it reaches the start.
    playing_ = true;
}

void Tween::Rewind(bool includeDelay) {
    if (!Controllable()) return;
    // Has to be read first, since BackToStart erases the difference; OnRewind fires only if the
    // playhead really moved.
    const bool moved = started_ && !AtStart();
    BackToStart(includeDelay);
    playing_ = false;
    if (moved) Fire(onRewind_, version_);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!Controllable()) return;
    ++version_;
    const int loops = effectiveLoops();
    double to = std::max(0.0, static_cast<double>(seconds));
    // With three loops of 2 s, a request for 10 s stops at 6 s, while 3 s lands in the middle of
    // loop 1.
    if (loops > 0) to = std::min(to, static_cast<double>(LoopDuration()) * loops);
    delayElapsed_ = delay_;
    const double current = PlayedSeconds();
    // An unstarted tween is moved even to 0, so that its start values are read and shown.
    if (!started_ || to > current) {
        MoveForward(to - current, false);
    } else if (to < current) {
        MoveBackward(current - to, false);
    }
    if (!alive_) return;
    // A move of 0 seconds clears the flag without leaving the start; setting it again keeps events
    // at time 0 due for the coming play.
    if (AtStart()) freshAtStart_ = true;
    playing_ = andPlay && !(backwards_ ? AtStart() : IsComplete());
}

void Tween::Complete(bool withCallbacks) {
    if (!Controllable() || effectiveLoops() < 0 || IsComplete()) return;
    ++version_;
    const uint32_t version = version_;
    delayElapsed_ = delay_;
    backwards_ = false;
    // With callbacks, the move itself fires complete through EndPlay; without them EndPlay is
    // silent and FinishPlay is called below, so it fires once either way.
    MoveForward(kForever, withCallbacks);
    if (TookOver(version) || withCallbacks) return;
    FinishPlay(true);
}

void Tween::Kill(bool complete) {
    if (!alive_) return;
    if (IsNested()) {
        Log::Warning("tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete && !TargetDead()) {
        Complete(false);
        // Completing may already have auto-killed the tween, and going on would fire OnKill twice.
        if (!alive_) return;
    }
    // Marked dead before OnKill runs, so a Kill or any other control inside that callback returns
    // at once.
    alive_ = false;
    playing_ = false;
    ++version_;
    if (!TargetDead()) Fire(onKill_, version_);
    Release();
}

// Skips the nested check and OnKill, which suits children of a killed sequence and tweens whose
// target is gone.
void Tween::KillSilently() {
    if (!alive_) return;
    alive_ = false;
    playing_ = false;
    ++version_;
    Release();
}

void Tween::Release() {
    // Destroying a function that is still running would destroy its captures under it, so the
    // outermost DepthGuard does the release instead.
    if (callbackDepth_ > 0) {
        releasePending_ = true;
        return;
    }
    ReleaseFunctions();
}

void Tween::ReleaseFunctions() {
    // Dropping the callbacks also breaks the cycle formed when one of them captures a shared
    // pointer to its own tween.
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onRewind_ = nullptr;
    onKill_ = nullptr;
}

}  // namespace engine
