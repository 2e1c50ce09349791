#include "engine/geometry/Rect.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vec2;

TEST(RectTest, ContainsTakesMinimumEdgesOnly) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
    EXPECT_FALSE(r.Contains({40, 30}));  // right edge belongs to the neighbour
    EXPECT_FALSE(r.Contains({20, 60}));
    EXPECT_FALSE(r.Contains({9.9f, 30}));
    // Two rects sharing an edge never both hold a point on it.
    Rect right(40, 20, 10, 40);
    EXPECT_TRUE(right.Contains({40, 30}));
    EXPECT_FALSE(r.Overlaps(right));
    EXPECT_FALSE(Rect(0, 0, 0, 5).Contains({0, 1}));
}

TEST(RectTest, IntersectAndCentre) {
    Rect a(0, 0, 10, 10);
    EXPECT_EQ(a.Intersect({5, -5, 10, 10}), Rect(5, 0, 5, 5));
    EXPECT_FALSE(a.Intersect({10, 0, 5, 5}).has_value());
    EXPECT_EQ(Rect::FromCenter({5, 5}, {4, 2}), Rect(3, 4, 4, 2));
    EXPECT_EQ(a.center(), (Vec2{5, 5}));
}
