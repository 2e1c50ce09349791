#pragma once
// Tweens: tweeners (a value driven from a start to an end over a duration, Tweener.h) and
// sequences of tweens (Sequence.h), stepped once per frame by the TweenManager in the frame
// loop's tween stage.
//
// Timeline of one tween: an optional delay, then `loops` passes of `duration` seconds each.
// Rules the game relies on:
// - A new tween plays from the next tween step (unless paused at once); the start value of a
//   tweener is read when it first plays, after its delay.
// - A step that crosses a loop or a sequence boundary carries the leftover time on.
// - Complete fires when a play ends, in whichever direction: a forward play at the end of the
//   last loop, a backward play at the start. A Kill without completing never fires it.
// - Playing forward a completed tween, or backwards a tween at its start, does nothing, and a wait
//   on it ends at once.
// - A tween keeps running while its target is inactive; once the target is destroyed the tween
//   is killed without any callback.
// - Callbacks may kill, restart or otherwise control their own tween; the rest of that step is
//   then dropped.
// Handles are shared pointers; a killed tween stays a valid object whose controls do nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/geometry/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;
class Sequence;
class Tween;
template <typename T>
class Tweener;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every second loop runs back from the end to the start
    Incremental,  // each loop continues from where the previous one ended (tweeners only)
};

// The id a tween can be found by: an integer or a text. A default id is "none".
class TweenId {
  public:
    TweenId() = default;
    TweenId(int id) : value_(static_cast<int64_t>(id)) {}
    TweenId(int64_t id) : value_(id) {}
    TweenId(std::string id) : value_(std::move(id)) {}
    TweenId(const char* id) : value_(std::string(id)) {}
    bool empty() const { return value_.index() == 0; }
    bool operator==(const TweenId& other) const = default;

  private:
    std::variant<std::monostate, int64_t, std::string> value_;
};

using TweenCallback = std::function<void()>;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- Building -----------------------------------------------------------------------------
    // A tween of any value through a getter and a setter, to endValue over duration seconds.
    template <typename T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                          float duration);
    // Shortcuts on a scene object's transform; the object is the tween's target.
    static std::shared_ptr<Tweener<Vec3>> Move(SceneObject* object, Vec3 to, float duration,
                                               bool snapping = false);
    static std::shared_ptr<Tweener<Vec3>> LocalMove(SceneObject* object, Vec3 to, float duration,
                                                    bool snapping = false);
    static std::shared_ptr<Tweener<float>> LocalMoveX(SceneObject* object, float to, float duration,
                                                      bool snapping = false);
    static std::shared_ptr<Tweener<float>> LocalMoveY(SceneObject* object, float to, float duration,
                                                      bool snapping = false);
    static std::shared_ptr<Tweener<Vec3>> Scale(SceneObject* object, Vec3 to, float duration);
    static std::shared_ptr<Tweener<Vec3>> Scale(SceneObject* object, float to, float duration);
    // Z rotation in degrees, world or local.
    static std::shared_ptr<Tweener<float>> Rotate(SceneObject* object, float toDegrees, float duration);
    static std::shared_ptr<Tweener<float>> LocalRotate(SceneObject* object, float toDegrees, float duration);
    // Moves to `to` (world or local position) while hopping `numJumps` times `jumpPower` high
    // along y. The ease shapes the horizontal progress; the hops are parabolas.
    static std::shared_ptr<Tweener<Vec3>> Jump(SceneObject* object, Vec3 to, float jumpPower, int numJumps,
                                               float duration, bool snapping = false);
    static std::shared_ptr<Tweener<Vec3>> LocalJump(SceneObject* object, Vec3 to, float jumpPower,
                                                    int numJumps, float duration, bool snapping = false);

    // --- Settings (before the tween first plays; they return the tween for chaining) -----------
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: 1 (or 0) plays once, -1 (or any negative) loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Auto-kill (on by default): the tween is killed when a play completes.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(TweenId id);
    // The object the tween belongs to, held weakly; found by the by-target controls.
    Tween& SetTarget(Object* target);
    // Relative: a tweener's end value is an offset from its start value.
    Tween& SetRelative(bool relative = true);
    // Steps on unscaled time instead of the scaled game clock.
    Tween& SetUnscaledTime(bool unscaled = true);

    // --- Callbacks (each replaces the one set before) -----------------------------------------
    Tween& OnStart(TweenCallback cb);         // the first time it plays, and again after Restart or Rewind
    Tween& OnUpdate(TweenCallback cb);        // each time stepping has applied new values
    Tween& OnStepComplete(TweenCallback cb);  // each loop ended, in either direction
    Tween& OnComplete(TweenCallback cb);      // a play ended (see the rules above)
    Tween& OnRewind(TweenCallback cb);        // Rewind() left the start, or a backward play reached it
    Tween& OnKill(TweenCallback cb);          // killed (not when its target died, not at engine reset)
    // Callbacks bound to an owner: never called once the owner is gone.
    Tween& OnStart(const Callback<>& cb) { return OnStart(Wrap(cb)); }
    Tween& OnUpdate(const Callback<>& cb) { return OnUpdate(Wrap(cb)); }
    Tween& OnStepComplete(const Callback<>& cb) { return OnStepComplete(Wrap(cb)); }
    Tween& OnComplete(const Callback<>& cb) { return OnComplete(Wrap(cb)); }
    Tween& OnRewind(const Callback<>& cb) { return OnRewind(Wrap(cb)); }
    Tween& OnKill(const Callback<>& cb) { return OnKill(Wrap(cb)); }

    // --- Controls (nothing happens on a killed tween or on one nested in a sequence) ----------
    Tween& Play();   // resumes in the current direction
    Tween& Pause();  // also "created paused" when called right after building
    void PlayForward();
    void PlayBackwards();
    // Back to the start and play forward; the delay is played again when includeDelay.
    void Restart(bool includeDelay = true);
    // Back to the start, paused; the delay will be played again when includeDelay.
    void Rewind(bool includeDelay = true);
    // Jumps to `seconds` of the timeline after the delay (loops included) and plays or pauses.
    void Goto(float seconds, bool andPlay = false);
    // Jumps to the end (nothing for endless loops) and fires complete; a sequence's own callbacks
    // on the way fire only when withCallbacks.
    void Complete(bool withCallbacks = false);
    // Kills the tween, after completing it when `complete`.
    void Kill(bool complete = false);

    // --- State ----------------------------------------------------------------------------------
    bool IsActive() const { return alive_; }  // not killed
    bool IsPlaying() const { return alive_ && playing_; }
    bool IsBackwards() const { return backwards_; }
    // At the end of its last loop (never for endless loops).
    bool IsComplete() const;
    // At its start and not playing forward.
    bool IsRestingAtStart() const;
    bool HasStarted() const { return started_; }
    bool IsNested() const { return !parent_.expired(); }
    float Duration(bool includeLoops = true) const;  // without the delay; -1 for endless loops
    float Elapsed(bool includeLoops = true) const;   // without the delay
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    Ease ease() const { return ease_; }
    LoopType loopType() const { return loopType_; }
    const TweenId& id() const { return id_; }
    Object* target() const { return target_.get(); }
    bool hasTarget() const { return hasTarget_; }
    bool autoKill() const { return autoKill_; }
    bool isRelative() const { return relative_; }
    bool unscaledTime() const { return unscaled_; }

    // Waits for a task: until the tween is complete (or killed), or resting at its start.
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForRewind() const;

  protected:
    Tween();
    // Registers a freshly built tween with the manager.
    static void Launch(const TweenPtr& tween);
    static TweenCallback Wrap(const Callback<>& cb);

    // Length of one loop in seconds.
    virtual float LoopDuration() const = 0;
    // First play: read start values.
    virtual void Startup() = 0;
    // Shows the tween at normalised loop position `to` (0..1) of loop `loop`, arriving from `from`.
    // `inclusive`: events exactly at `from` count as passed (the segment begins a loop).
    virtual void ApplySegment(double from, double to, int loop, bool inclusive, bool callbacks) = 0;
    // The tween jumps across a restart-type loop boundary: to the start of the next loop, or
    // (going backwards) to the end of the previous one.
    virtual void OnLoopJump(bool toStart) { (void)toStart; }
    // Drops captured functions when killed.
    virtual void ReleaseFunctions();

    bool TargetDead() const { return hasTarget_ && !target_; }
    // The span this tween takes in a parent sequence: delay plus all loops.
    double SpanInParent() const;
    // Moves a nested tween to `t` seconds of its own timeline (delay included).
    void SeekFromParent(double t, bool forward, bool callbacks);
    // For tweeners whose values were set by hand: they count as started.
    void MarkStarted() { started_ = true; }
    void AttachTo(const std::shared_ptr<Tween>& parent);

  private:
    friend class TweenManager;
    friend class Sequence;

    class DepthGuard;

    void Step(float dt);
    void MoveForward(double seconds, bool callbacks);
    void MoveBackward(double seconds, bool callbacks);
    void Apply(double from, double to, bool inclusive, bool callbacks);
    void EnsureStarted(bool callbacks);
    // Fires a callback of this tween (its own or a sequence's); false when the callback took
    // over the tween (killed it or used a control), so the caller must stop.
    bool Fire(const TweenCallback& cb, uint32_t version);
    bool TookOver(uint32_t version) const { return !alive_ || version_ != version; }
    void EndPlay(bool forward, bool callbacks);
    void FinishPlay(bool forward);
    void BackToStart(bool includeDelay);
    void KillSilently();
    void Release();
    bool Controllable();
    bool AtStart() const { return loop_ == 0 && u_ <= 0.0; }
    bool AtEnd() const;
    int effectiveLoops() const;  // -1 for endless
    double PlayedSeconds() const { return started_ ? (loop_ + u_) * LoopDuration() : 0.0; }

    // Settings.
    Ease ease_ = kDefaultEase;
    float delay_ = 0.f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool autoKill_ = true;
    bool relative_ = false;
    bool unscaled_ = false;
    TweenId id_;
    Ref<Object> target_;
    bool hasTarget_ = false;

    // Callbacks.
    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onRewind_, onKill_;

    // State: the delay, then loop `loop_` at normalised position `u_` (0..1).
    double delayElapsed_ = 0.0;
    int loop_ = 0;
    double u_ = 0.0;
    bool alive_ = true;
    bool playing_ = true;
    bool backwards_ = false;
    bool started_ = false;      // start values read
    bool startFired_ = false;   // OnStart fired since the last reset
    bool freshAtStart_ = true;  // the playhead sits at a point not yet passed going forward
    int callbackDepth_ = 0;
    bool releasePending_ = false;
    // Changed by every control, so a step notices that a callback took over.
    uint32_t version_ = 0;
    std::weak_ptr<Tween> parent_;
};

}  // namespace engine

// The typed tweens complete this header.
#include "engine/tween/Tweener.h"
