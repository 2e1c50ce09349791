/*
 * Checks the mapping between world units, with y up, and screen pixels, with y down, first against
 * worked positions and then by mapping there and back.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

TEST(CameraTest, WorldCentreIsScreenCentreAndYFlips) {
    Camera camera({2.f, 1.f}, 5.f, {640.f, 400.f});
    // The view is 2 * 5 = 10 units high on 400 pixels, hence 40 pixels per unit.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 40.f);
    EXPECT_EQ(camera.WorldToScreen({2.f, 1.f, 0.f}), (Vec2{320.f, 200.f}));
    // One unit up in the world is 40 pixels up the screen.
    EXPECT_EQ(camera.WorldToScreen({3.f, 2.f, 0.f}), (Vec2{360.f, 160.f}));
    // The view spans orthographicSize above and below its centre.
    EXPECT_FLOAT_EQ(camera.ScreenToWorld({0.f, 0.f}).y, 6.f);
    EXPECT_FLOAT_EQ(camera.ScreenToWorld({0.f, 400.f}).y, -4.f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.6f);
}

TEST(CameraTest, ScreenWorldRoundTrip) {
    Camera camera({-3.5f, 7.f}, 0.8451f, {720.f, 1280.f});
    for (Vec2 s : {Vec2{0, 0}, Vec2{719, 1279}, Vec2{360, 640}, Vec2{12.5f, 900.25f}}) {
        Vec2 back = camera.WorldToScreen(camera.ScreenToWorld(s));
        // The tolerances differ because the units do: here one world unit is about 757 pixels, so
        // pixels get the looser bound.
        EXPECT_NEAR(back.x, s.x, 1e-3f);
        EXPECT_NEAR(back.y, s.y, 1e-3f);
    }
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{-4.f, 7.5f, 0}, Vec3{-3.f, 6.2f, 0}}) {
        Vec3 back = camera.ScreenToWorld(camera.WorldToScreen(w));
        EXPECT_NEAR(back.x, w.x, 1e-5f);
        EXPECT_NEAR(back.y, w.y, 1e-5f);
    }
}
