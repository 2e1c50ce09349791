/*
 * Evaluates a smooth path by choosing the segment that t falls in, deriving its two inner control
 * points from the neighbouring points, and passing them to Cubic.
 */
#include "engine/geometry/BezierCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 BezierCurve::Cubic(Vec3 p0, Vec3 c1, Vec3 c2, Vec3 p3, float t) {
    float u = 1.f - t;
    return p0 * (u * u * u) + c1 * (3.f * u * u * t) + c2 * (3.f * u * t * t) + p3 * (t * t * t);
}

Vec3 BezierCurve::PointAt(float t) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_[0];
    t = std::clamp(t, 0.f, 1.f);
    size_t segments = points_.size() - 1;
    float scaled = t * static_cast<float>(segments);
    // With three points, t = 0.75 scales to 1.5: segment 1, local 0.5. At t = 1 the cap keeps the
    // last segment, with local 1.
    size_t i = std::min(static_cast<size_t>(std::floor(scaled)), segments - 1);
    float local = scaled - static_cast<float>(i);

    Vec3 p0 = points_[i];
    Vec3 p3 = points_[i + 1];
    // End points mirror their only neighbour, so the first and last segments start straight.
    Vec3 before = i > 0 ? points_[i - 1] : p0;
    Vec3 after = i + 2 < points_.size() ? points_[i + 2] : p3;
    // The tangent is half the distance between the outer neighbours, and a Bezier handle is a
    // third of it, hence 6. For x values 0, 3 and 9, c1 lies at 3 + 9 / 6 = 4.5.
    Vec3 c1 = p0 + (p3 - before) / 6.f;
    Vec3 c2 = p3 - (after - p0) / 6.f;
    return Cubic(p0, c1, c2, p3, local);
}

}  // namespace engine
