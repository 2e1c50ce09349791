/*
 * Checks a curve that can be evaluated as a single cubic segment or as a smooth path through a
 * list of points. Path tests sample PointAt over 0 to 1 and compare the results with the given
 * points, using a small tolerance for rounding. They also cover moved points, symmetry and paths
 * with too few points to bend.
 */
#include "engine/geometry/BezierCurve.h"

#include <gtest/gtest.h>

using engine::BezierCurve;
using engine::Vec3;

namespace {

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

}  // namespace

TEST(BezierCurveTest, CubicEndPointsAndMidpoint) {
    // At t = 0.5 these give x = (0 + 3 + 9 + 4) / 8 = 2, y = (0 + 6 + 6 + 0) / 8 = 1.5 and z = 1 /
    // 8.
    Vec3 p0{0, 0, 0}, c1{1, 2, 0}, c2{3, 2, 0}, p3{4, 0, 1};
    ExpectNear(BezierCurve::Cubic(p0, c1, c2, p3, 0.f), p0, "start");
    ExpectNear(BezierCurve::Cubic(p0, c1, c2, p3, 1.f), p3, "end");
    // B(1/2) = (p0 + 3 c1 + 3 c2 + p3) / 8
    ExpectNear(BezierCurve::Cubic(p0, c1, c2, p3, 0.5f), Vec3{2.f, 1.5f, 0.125f}, "middle");
}

TEST(BezierCurveTest, PathPassesThroughEveryPointInOrder) {
    // Four points make three segments of equal parameter length, so point i is reached at t = i /
    // 3.
    BezierCurve curve({{0, 0, 0}, {2, 3, 0}, {5, 1, 0}, {6, -2, 0}});
    ExpectNear(curve.PointAt(0.f), curve.Point(0), "first");
    ExpectNear(curve.PointAt(1.f / 3.f), curve.Point(1), "second");
    ExpectNear(curve.PointAt(2.f / 3.f), curve.Point(2), "third");
    ExpectNear(curve.PointAt(1.f), curve.Point(3), "last");
    // Outside 0..1 the ends hold.
    ExpectNear(curve.PointAt(-1.f), curve.Point(0), "below");
    ExpectNear(curve.PointAt(2.f), curve.Point(3), "above");
}

TEST(BezierCurveTest, MovingTheTargetPointReshapesThePath) {
    // Start, bend, target: the effect paths move point 2 onto the chosen cell.
    BezierCurve curve({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
    // With three points, 0.75 lies between the bend and the target, the stretch that must change
    // when the target moves.
    Vec3 before = curve.PointAt(0.75f);
    curve.SetPoint(2, {6, 4, 0});
    ExpectNear(curve.PointAt(1.f), Vec3{6, 4, 0}, "new target");
    EXPECT_NE(curve.PointAt(0.75f), before);
    ExpectNear(curve.PointAt(0.5f), Vec3{1, 2, 0}, "bend kept");
    curve.SetPoint(9, {100, 100, 100});  // ignored
    EXPECT_EQ(curve.PointCount(), 3u);
}

TEST(BezierCurveTest, SymmetricPathPeaksAtItsMidpoint) {
    BezierCurve curve({{-2, 0, 0}, {0, 3, 0}, {2, 0, 0}});
    Vec3 left = curve.PointAt(0.3f);
    Vec3 right = curve.PointAt(0.7f);
    EXPECT_NEAR(left.x, -right.x, 1e-5f);
    EXPECT_NEAR(left.y, right.y, 1e-5f);
    EXPECT_LT(left.y, 3.f);
}

TEST(BezierCurveTest, DegeneratePaths) {
    // Without points the result is the zero vector, and a single point is returned whatever the
    // parameter.
    EXPECT_EQ(BezierCurve().PointAt(0.5f), Vec3{});
    EXPECT_EQ(BezierCurve({{1, 2, 3}}).PointAt(0.7f), (Vec3{1, 2, 3}));
    // Two points: a straight line.
    ExpectNear(BezierCurve({{0, 0, 0}, {4, 2, 0}}).PointAt(0.5f), Vec3{2, 1, 0}, "line");
}
