/*
 * Turns a tween's progress into a value and hands it to a setter. Startup reads the start value
 * through the getter and resolves the end value; ApplySegment then applies loop type, ease and
 * snapping, with Evaluate as the point where a subclass can bend the path. The transform shortcuts
 * build on this with getters and setters that hold a checked reference to the scene object, so a
 * tween that outlives its object writes nothing. Most of them go through Tween::To, which launches
 * the tween, while jumps build their own subclass and launch it themselves.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Value arithmetic of the tweenable types: linear interpolation without clamping (eases may
// overshoot), offsets for relative and incremental tweens, and snapping to whole numbers.
float Lerp(float a, float b, float e) {
    return a + (b - a) * e;
}
// The difference is taken in double, so far-apart ints don't overflow in the subtraction. Halves
// round away from zero: 0 to 10 at 0.25 gives 2.5, which becomes 3.
int Lerp(int a, int b, float e) {
    return static_cast<int>(std::llround(a + (static_cast<double>(b) - a) * e));
}
int64_t Lerp(int64_t a, int64_t b, float e) {
    return std::llround(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * e);
}
Vec2 Lerp(Vec2 a, Vec2 b, float e) {
    return {Lerp(a.x, b.x, e), Lerp(a.y, b.y, e)};
}
Vec3 Lerp(Vec3 a, Vec3 b, float e) {
    return {Lerp(a.x, b.x, e), Lerp(a.y, b.y, e), Lerp(a.z, b.z, e)};
}
Color Lerp(Color a, Color b, float e) {
    return {Lerp(a.r, b.r, e), Lerp(a.g, b.g, e), Lerp(a.b, b.b, e), Lerp(a.a, b.a, e)};
}

template <typename T>
T Plus(T a, T b) {
    return a + b;
}
template <>
Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <typename T>
T Minus(T a, T b) {
    return a - b;
}
template <>
Color Minus(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
template <typename T>
T Times(T a, int k) {
    return a * k;
}
template <>
Vec2 Times(Vec2 a, int k) {
    return a * static_cast<float>(k);
}
template <>
Vec3 Times(Vec3 a, int k) {
    return a * static_cast<float>(k);
}
template <>
Color Times(Color a, int k) {
    const float f = static_cast<float>(k);
    return {a.r * f, a.g * f, a.b * f, a.a * f};
}

float Snap(float v) {
    return std::round(v);
}
int Snap(int v) {
    return v;
}
int64_t Snap(int64_t v) {
    return v;
}
Vec2 Snap(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}
Vec3 Snap(Vec3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
// Colours ignore snapping, since rounding would leave only whole channel values and no fade
// between them.
Color Snap(Color v) {
    return v;
}

// A move that hops: the ease drives the way from start to end, and each hop is a parabola of
// the linear time, `power` high at its middle.
class JumpTweener : public Tweener<Vec3> {
  public:
    JumpTweener(Getter g, Setter s, Vec3 end, float duration, float power, int jumps)
        : Tweener<Vec3>(std::move(g), std::move(s), end, duration),
          power_(power),
          jumps_(std::max(1, jumps)) {}

  protected:
    Vec3 Evaluate(const Vec3& from, const Vec3& to, float eased, float linear) const override {
        Vec3 v = Lerp(from, to, eased);
        const float phase = linear * static_cast<float>(jumps_);
        // With 2 jumps and power 3, linear 0.25 gives phase 0.5 and hop 0.5, so the lift is 3 * 4
        // * 0.5 * 0.5 = 3, the top of the first hop. At linear 0.5 the phase is 1, hop is 0 and
        // the object is back on its path.
        const float hop = phase - std::floor(phase);
        // The last hop lands exactly: at linear 1 the phase wraps to 0.
        v.y += power_ * 4.f * hop * (1.f - hop);
        return v;
    }

  private:
    float power_;
    int jumps_;
};

}  // namespace

// endSetting_ keeps the end value as it was given, while end_ is the absolute value used for
// interpolation. They differ once a relative tween has started. A negative duration becomes 0.
template <typename T>
Tweener<T>::Tweener(Getter getter, Setter setter, T endValue, float duration)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endValue),
      endSetting_(endValue),
      duration_(std::max(0.f, duration)) {}

template <typename T>
Tweener<T>& Tweener<T>::SetSnapping(bool snapping) {
    snapping_ = snapping;
    return *this;
}

template <typename T>
void Tweener<T>::ChangeValues(T startValue, T endValue, float duration) {
    start_ = startValue;
    end_ = endValue;
    endSetting_ = endValue;
    duration_ = std::max(0.f, duration);
    // Counting as started keeps the start value given here in force, instead of one read later
    // through the getter.
    MarkStarted();
}

// Before the tween has started, only the setting is stored and Startup resolves it. Afterwards
// end_ is worked out at once from the start value already read: with a start of 5, a new end of 3
// means 8 for a relative tween and 3 for an absolute one.
template <typename T>
void Tweener<T>::ChangeEndValue(T endValue) {
    endSetting_ = endValue;
    if (HasStarted()) end_ = isRelative() ? Plus(start_, endValue) : endValue;
}

// The start value is read here and not in the constructor, so the tween sets off from wherever the
// value is when it begins. With a dead target or no getter, the values held so far stay as they
// are.
template <typename T>
void Tweener<T>::Startup() {
    if (TargetDead() || !getter_) return;
    start_ = getter_();
    end_ = isRelative() ? Plus(start_, endSetting_) : endSetting_;
}

template <typename T>
T Tweener<T>::Evaluate(const T& from, const T& to, float eased, float /*linear*/) const {
    return Lerp(from, to, eased);
}

// The value depends only on the position reached, so the segment's start and the callback flags
// are not needed. Odd Yoyo loops run backward: a position of 0.25 in loop 1 becomes 0.75. The
// mirroring comes before the ease, so the way back retraces the same curve.
template <typename T>
void Tweener<T>::ApplySegment(double /*from*/, double to, int loop, bool /*inclusive*/, bool /*callbacks*/) {
    if (TargetDead() || !setter_) return;
    const bool mirrored = loopType() == LoopType::Yoyo && loop % 2 == 1;
    const float linear = static_cast<float>(mirrored ? 1.0 - to : to);
    T from = start_;
    T dest = end_;
    // Each Incremental loop starts where the previous one ended: for 0 to 10, loop 2 is shifted by
    // 20 and runs from 20 to 30.
    if (loopType() == LoopType::Incremental && loop > 0) {
        const T offset = Times(Minus(end_, start_), loop);
        from = Plus(from, offset);
        dest = Plus(dest, offset);
    }
    T value = Evaluate(from, dest, EaseValue(ease(), linear), linear);
    if (snapping_) value = Snap(value);
    setter_(value);
}

// Dropping the functions also frees whatever they captured. Startup and ApplySegment test for the
// empty functions, so a later call to either does nothing.
template <typename T>
void Tweener<T>::ReleaseFunctions() {
    Tween::ReleaseFunctions();
    getter_ = nullptr;
    setter_ = nullptr;
}

// The member templates are defined in this source file, so every type that kTweenable accepts
// needs an instantiation here and a matching extern line in the header. A new type also needs its
// own Lerp and Snap overloads, and arithmetic that Plus, Minus and Times can use.
template class Tweener<float>;
template class Tweener<int>;
template class Tweener<int64_t>;
template class Tweener<Vec2>;
template class Tweener<Vec3>;
template class Tweener<Color>;

// --- Shortcuts on transforms --------------------------------------------------------------------

namespace {

// Both lambdas test the reference on each call, so once the object is gone the getter yields a
// default value and the setter does nothing. The target is set as well, which lets the manager
// find the tween by object and drop it when the target dies.
template <typename T, typename Get, typename Set>
std::shared_ptr<Tweener<T>> TransformTween(SceneObject* object, T to, float duration, Get get, Set set) {
    Ref<SceneObject> ref(object);
    auto t = Tween::To<T>([ref, get]() -> T { return ref ? get(ref->transform()) : T{}; },
                          [ref, set](T v) {
                              if (ref) set(ref->transform(), v);
                          },
                          to, duration);
    t->SetTarget(object);
    return t;
}

}  // namespace

std::shared_ptr<Tweener<Vec3>> Tween::Move(SceneObject* object, Vec3 to, float duration, bool snapping) {
    auto t = TransformTween<Vec3>(
        object, to, duration, [](Transform& tr) { return tr.position(); },
        [](Transform& tr, Vec3 v) { tr.setPosition(v); });
    t->SetSnapping(snapping);
    return t;
}

std::shared_ptr<Tweener<Vec3>> Tween::LocalMove(SceneObject* object, Vec3 to, float duration, bool snapping) {
    auto t = TransformTween<Vec3>(
        object, to, duration, [](Transform& tr) { return tr.localPosition(); },
        [](Transform& tr, Vec3 v) { tr.setLocalPosition(v); });
    t->SetSnapping(snapping);
    return t;
}

std::shared_ptr<Tweener<float>> Tween::LocalMoveX(SceneObject* object, float to, float duration,
                                                  bool snapping) {
    auto t = TransformTween<float>(
        object, to, duration, [](Transform& tr) { return tr.localPosition().x; },
        [](Transform& tr, float v) {
            // The position is read afresh on each write and only x is replaced, so a tween of y
            // can run on the same object at the same time.
            Vec3 p = tr.localPosition();
            p.x = v;
            tr.setLocalPosition(p);
        });
    t->SetSnapping(snapping);
    return t;
}

std::shared_ptr<Tweener<float>> Tween::LocalMoveY(SceneObject* object, float to, float duration,
                                                  bool snapping) {
    auto t = TransformTween<float>(
        object, to, duration, [](Transform& tr) { return tr.localPosition().y; },
        [](Transform& tr, float v) {
            Vec3 p = tr.localPosition();
            p.y = v;
            tr.setLocalPosition(p);
        });
    t->SetSnapping(snapping);
    return t;
}

std::shared_ptr<Tweener<Vec3>> Tween::Scale(SceneObject* object, Vec3 to, float duration) {
    return TransformTween<Vec3>(
        object, to, duration, [](Transform& tr) { return tr.localScale(); },
        [](Transform& tr, Vec3 v) { tr.setLocalScale(v); });
}

std::shared_ptr<Tweener<Vec3>> Tween::Scale(SceneObject* object, float to, float duration) {
    return Scale(object, Vec3{to, to, to}, duration);
}

// The angle is interpolated as a plain number, with no search for the shorter way round: from 350
// to 10 it turns back through 340 degrees.
std::shared_ptr<Tweener<float>> Tween::Rotate(SceneObject* object, float toDegrees, float duration) {
    return TransformTween<float>(
        object, toDegrees, duration, [](Transform& tr) { return tr.rotationZ(); },
        [](Transform& tr, float v) { tr.setRotationZ(v); });
}

std::shared_ptr<Tweener<float>> Tween::LocalRotate(SceneObject* object, float toDegrees, float duration) {
    return TransformTween<float>(
        object, toDegrees, duration, [](Transform& tr) { return tr.localRotationZ(); },
        [](Transform& tr, float v) { tr.setLocalRotationZ(v); });
}

namespace {

// Tween::To would build a plain Tweener, so the jump is constructed directly and returned without
// being launched; the caller has to do that. The `local` flag is captured by both lambdas, so
// reading and writing use the same space.
std::shared_ptr<Tweener<Vec3>> MakeJump(SceneObject* object, Vec3 to, float power, int jumps, float duration,
                                        bool snapping, bool local) {
    Ref<SceneObject> ref(object);
    auto t = std::make_shared<JumpTweener>(
        [ref, local]() -> Vec3 {
            if (!ref) return {};
            return local ? ref->transform().localPosition() : ref->transform().position();
        },
        [ref, local](Vec3 v) {
            if (!ref) return;
            if (local)
                ref->transform().setLocalPosition(v);
            else
                ref->transform().setPosition(v);
        },
        to, duration, power, jumps);
    t->SetTarget(object);
    t->SetSnapping(snapping);
    return t;
}

}  // namespace

std::shared_ptr<Tweener<Vec3>> Tween::Jump(SceneObject* object, Vec3 to, float jumpPower, int numJumps,
                                           float duration, bool snapping) {
    auto t = MakeJump(object, to, jumpPower, numJumps, duration, snapping, false);
    Launch(t);
    return t;
}

std::shared_ptr<Tweener<Vec3>> Tween::LocalJump(SceneObject* object, Vec3 to, float jumpPower, int numJumps,
                                                float duration, bool snapping) {
    auto t = MakeJump(object, to, jumpPower, numJumps, duration, snapping, true);
    Launch(t);
    return t;
}

}  // namespace engine
