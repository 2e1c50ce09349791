#pragma once
// A smooth path through a list of settable points, made of one cubic Bezier segment per pair
// of neighbouring points. The inner control points of each segment follow the neighbouring
// points (Catmull-Rom tangents), so the path passes through every point and moving a point
// (for example the target at the end) reshapes the path around it.
#include <cstddef>
#include <vector>

#include "engine/geometry/Vector.h"

namespace engine {

class BezierCurve {
  public:
    BezierCurve() = default;
    explicit BezierCurve(std::vector<Vec3> points) : points_(std::move(points)) {}

    size_t PointCount() const { return points_.size(); }
    const std::vector<Vec3>& points() const { return points_; }
    // Out-of-range indices read as (0, 0, 0) and are ignored when set.
    Vec3 Point(size_t index) const { return index < points_.size() ? points_[index] : Vec3{}; }
    void SetPoint(size_t index, Vec3 point) {
        if (index < points_.size()) points_[index] = point;
    }
    void AddPoint(Vec3 point) { points_.push_back(point); }
    void SetPoints(std::vector<Vec3> points) { points_ = std::move(points); }

    // Position at t in 0..1 (clamped): t = 0 is the first point, t = 1 the last, and the
    // segments share the range evenly, so point i is reached at t = i / (count - 1).
    // An empty path reads (0, 0, 0); a single point is that point.
    Vec3 PointAt(float t) const;

    // The cubic Bezier from p0 to p3 with control points c1 and c2, at t in 0..1.
    static Vec3 Cubic(Vec3 p0, Vec3 c1, Vec3 c2, Vec3 p3, float t);

  private:
    std::vector<Vec3> points_;
};

}  // namespace engine
