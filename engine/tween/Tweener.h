#pragma once
// A tween of one value, read and written through a getter and a setter. Values: float, int,
// int64 (rounded to nearest), Vec2, Vec3, Color.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/geometry/Color.h"
#include "engine/geometry/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

template <typename T>
class Tweener : public Tween {
    static_assert(kTweenable<T>, "tweens drive float, int, int64, Vec2, Vec3 or Color values");

  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration);

    // Rounds the written values to whole numbers (vectors and floats).
    Tweener& SetSnapping(bool snapping = true);
    // New start and end values (absolute, whatever the relative setting) and duration. The tween
    // keeps its place as a fraction of the loop; it counts as started from now on.
    void ChangeValues(T startValue, T endValue, float duration);
    void ChangeEndValue(T endValue);

    T startValue() const { return start_; }
    T endValue() const { return end_; }

  protected:
    float LoopDuration() const override { return duration_; }
    void Startup() override;
    void ApplySegment(double from, double to, int loop, bool inclusive, bool callbacks) override;
    void ReleaseFunctions() override;
    // The value at eased progress `eased` (linear progress `linear`) between two points.
    virtual T Evaluate(const T& from, const T& to, float eased, float linear) const;

  private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T endSetting_{};
    float duration_;
    bool snapping_ = false;
};

template <typename T>
std::shared_ptr<Tweener<T>> Tween::To(std::type_identity_t<std::function<T()>> getter,
                                      std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                      float duration) {
    auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    Launch(t);
    return t;
}

extern template class Tweener<float>;
extern template class Tweener<int>;
extern template class Tweener<int64_t>;
extern template class Tweener<Vec2>;
extern template class Tweener<Vec3>;
extern template class Tweener<Color>;

}  // namespace engine
