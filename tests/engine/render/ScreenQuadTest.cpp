/*
 * Checks the geometry behind drawing: placing a pivoted, rotated quad on the screen, passing world
 * commands through the camera, cutting a radial fill into triangles, and choosing the part of a
 * texture to sample. The radial cases are judged by the area and centroid of their triangles, so
 * they don't depend on how the shape is split up.
 */
#include "engine/render/ScreenQuad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

// Half the cross product of two edges; the absolute value makes the winding order irrelevant.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Weights each triangle's centre by its area, so a sliver counts for little. With no area it
// returns the zero vector instead of dividing by zero.
Vec2 Centroid(const std::vector<Vec2>& tris) {
    Vec2 sum;
    float area = 0.f;
    for (size_t i = 0; i < tris.size(); i += 3) {
        float a = TriangleArea(tris[i], tris[i + 1], tris[i + 2]);
        sum += (tris[i] + tris[i + 1] + tris[i + 2]) * (a / 3.f);
        area += a;
    }
    return area > 0.f ? sum / area : Vec2{};
}

}  // namespace

TEST(ScreenQuadTest, PivotAndRotation) {
    ScreenQuad quad{{100.f, 50.f}, {40.f, 20.f}, {0.f, 1.f}, 0.f};
    EXPECT_EQ(quad.Map({0.f, 1.f}), (Vec2{100.f, 50.f}));  // the pivot lands on the position
    // Unit coordinates start at the top left, so the pivot {0, 1} is the bottom left corner and
    // {1, 0} lies 40 right of it and 20 above.
    EXPECT_EQ(quad.Map({1.f, 0.f}), (Vec2{140.f, 30.f}));
    // A quarter turn counter-clockwise: the right edge points up the screen.
    ScreenQuad turned{{0.f, 0.f}, {40.f, 20.f}, {0.5f, 0.5f}, 90.f};
    // Unturned, this point is 20 to the right of the pivot; the turn takes it to 20 above, which
    // is negative y.
    Vec2 right = turned.Map({1.f, 0.5f});
    EXPECT_NEAR(right.x, 0.f, 1e-4f);
    EXPECT_NEAR(right.y, -20.f, 1e-4f);
    Rect bounds = turned.Bounds();
    EXPECT_NEAR(bounds.width, 20.f, 1e-4f);
    EXPECT_NEAR(bounds.height, 40.f, 1e-4f);
}

TEST(ScreenQuadTest, WorldCommandsGoThroughTheCamera) {
    Camera camera({0.f, 0.f}, 2.f, {400.f, 400.f});
    DrawCommand c = DrawCommand::Sprite("a.png", {1.f, 1.f}, {0.5f, 0.25f});
    c.space = DrawSpace::World;
    ScreenQuad quad = ScreenQuad::Of(c, camera);
    // The scale is 400 / (2 * 2) = 100 pixels per unit, so {1, 1} lands 100 right of and 100 above
    // the centre at {200, 200}.
    EXPECT_EQ(quad.position, (Vec2{300.f, 100.f}));
    EXPECT_EQ(quad.size, (Vec2{50.f, 25.f}));
}

struct RadialCase {
    const char* name;
    RadialFill fill;
    Vec2 centroidSide;  // sign of the covered part's centroid relative to the centre (0: centred)
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures.
void PrintTo(const RadialCase& c, std::ostream* os) {
    *os << c.name;
}

class RadialFillTest : public testing::TestWithParam<RadialCase> {};

TEST_P(RadialFillTest, CoversItsShareFromItsOrigin) {
    const RadialCase& c = GetParam();
    std::vector<Vec2> tris = RadialFillTriangles(c.fill);
    float area = 0.f;
    for (size_t i = 0; i < tris.size(); i += 3) area += TriangleArea(tris[i], tris[i + 1], tris[i + 2]);
    // The triangles lie in a unit square, so their area is the fill amount itself.
    EXPECT_NEAR(area, c.fill.amount, 1e-4f);
    Vec2 centroid = Centroid(tris) - Vec2{0.5f, 0.5f};
    for (auto [got, want] :
         {std::pair{centroid.x, c.centroidSide.x}, std::pair{centroid.y, c.centroidSide.y}}) {
        if (want == 0.f) {
            EXPECT_NEAR(got, 0.f, 1e-3f);
        } else {
            // The product is positive only on the wanted side. Three quarters from the top leaves
            // the centroid just 0.083 off centre on each axis, so the 0.05 margin has little room
            // to grow.
            EXPECT_GT(got * want, 0.05f);
        }
    }
}

// Screen y grows downward; clockwise from the bottom sweeps to the left first.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFillTest,
    testing::Values(RadialCase{"quarterFromBottomClockwise", {0.25f, FillOrigin::Bottom, true}, {-1, 1}},
                    RadialCase{
                        "quarterFromBottomCounterClockwise", {0.25f, FillOrigin::Bottom, false}, {1, 1}},
                    RadialCase{"halfFromTopClockwise", {0.5f, FillOrigin::Top, true}, {1, 0}},
                    RadialCase{"halfFromRightClockwise", {0.5f, FillOrigin::Right, true}, {0, 1}},
                    RadialCase{"eighthFromLeftCounterClockwise", {0.125f, FillOrigin::Left, false}, {-1, 1}},
                    RadialCase{"full", {1.f, FillOrigin::Bottom, true}, {0, 0}},
                    RadialCase{"threeQuartersFromTop", {0.75f, FillOrigin::Top, true}, {1, 1}}),
    [](const testing::TestParamInfo<RadialCase>& info) { return std::string(info.param.name); });

TEST(RadialFillEdgeTest, NothingAtZero) {
    EXPECT_TRUE(RadialFillTriangles({0.f, FillOrigin::Bottom, true}).empty());
    // An amount below zero counts as empty.
    EXPECT_TRUE(RadialFillTriangles({-0.5f, FillOrigin::Top, false}).empty());
}

TEST(FrameSamplingTest, SmoothFramesSampleHalfATexelInside) {
    struct Case {
        const char* what;
        Rect uv;
        bool smooth;
        Rect sampled;
    };
    // On a 64 by 32 texture half a texel is 1/128 across and 1/64 down. A smoothed frame loses
    // that much on each side, which keeps filtering from mixing in its neighbours, and it does so
    // on both axes even when it spans the full height. The whole texture is left alone. A frame
    // one texel wide shrinks to 1/64 - 2/128 = 0, leaving just its centre line.
    const Case cases[] = {
        {"a frame of a smoothed atlas",
         {0.25f, 0, 0.5f, 1},
         true,
         {0.25f + 1.f / 128, 1.f / 64, 0.5f - 2.f / 128, 1 - 2.f / 64}},
        {"the whole texture", {0, 0, 1, 1}, true, {0, 0, 1, 1}},
        {"unsmoothed", {0.25f, 0, 0.5f, 1}, false, {0.25f, 0, 0.5f, 1}},
        {"one texel wide: its centre",
         {0.5f, 0, 1.f / 64, 1},
         true,
         {0.5f + 0.5f / 64, 1.f / 64, 0, 1 - 2.f / 64}},
    };
    for (const Case& c : cases) {
        Rect r = FrameSampling(c.uv, {64, 32}, c.smooth);
        EXPECT_NEAR(r.x, c.sampled.x, 1e-6f) << c.what;
        EXPECT_NEAR(r.y, c.sampled.y, 1e-6f) << c.what;
        EXPECT_NEAR(r.width, c.sampled.width, 1e-6f) << c.what;
        EXPECT_NEAR(r.height, c.sampled.height, 1e-6f) << c.what;
    }
}
