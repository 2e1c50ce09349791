/*
 * Builds small scenes of circle and box colliders and checks what rays and point probes report:
 * the collider, its distance and point, and the effect of layer mask and tag. The scenes go
 * through the engine fixture, and the static Physics2D queries run straight after each change, so
 * they have to see transforms, scale and activity as they stand at that moment.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "tests/EngineFixture.h"

namespace {
using namespace engine;

class Physics2DTest : public hexfeast::testing::EngineTest {
  protected:
    SceneObject* Circle(const char* name, Vec3 at, float radius, int layer = 0,
                        const char* tag = "Untagged") {
        SceneObject* o = SceneObject::New(name);
        o->transform().setPosition(at);
        o->setLayer(layer);
        o->setTag(tag);
        o->AddComponent<CircleCollider2D>()->radius = radius;
        return o;
    }
};

TEST_F(Physics2DTest, PointProbeFindsTheCircleUnderItAndHonoursMaskAndTag) {
    Circle("a", {0, 0}, 0.5f, 8, "Jewels");
    Circle("b", {2, 0}, 0.5f, 9, "Jewels");
    Circle("c", {4, 0}, 0.5f, 8, "Other");
    // The board's probe: a ray of 0.01 straight down from the finger.
    auto hit = Physics2D::Raycast({0.3f, 0.2f}, {0, -1}, 0.01f, 1u << 8);
    // The start is about 0.36 from the centre of "a", inside its radius of 0.5, so the ray hits at
    // distance 0.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "a");
    EXPECT_FLOAT_EQ(hit.distance, 0.f);
    EXPECT_FALSE(Physics2D::Raycast({2, 0}, {0, -1}, 0.01f, 1u << 8));  // layer 9 masked out
    EXPECT_TRUE(Physics2D::Raycast({2, 0}, {0, -1}, 0.01f, 1u << 9));
    EXPECT_FALSE(Physics2D::Raycast({4, 0}, {0, -1}, 0.01f, 1u << 8, "Jewels"));  // wrong tag
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 0}, Layers::Everything, "Other")->gameObject()->name(), "c");
    EXPECT_EQ(Physics2D::OverlapPoint({1.f, 0}), nullptr);  // between the circles
}

TEST_F(Physics2DTest, RayHitsTheNearestShapeAtItsEdge) {
    Circle("far", {5, 0}, 1.f);
    SceneObject* box = SceneObject::New("box");
    box->transform().setPosition({2, 0, 0});
    box->AddComponent<BoxCollider2D>()->size = {1, 2};
    // The box is 1 wide around x = 2, so its near edge is at 1.5. The distance is in world units,
    // not multiples of the direction's length of 3. The farther circle was created first, so
    // creation order cannot pick the winner.
    auto hit = Physics2D::Raycast({0, 0}, {3, 0}, 10.f);  // direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "box");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-5f);
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 10.f);
    ASSERT_EQ(all.size(), 2u);
    // Hits come nearest first: the circle's near edge is at 5 - 1 = 4.
    EXPECT_NEAR(all[1].distance, 4.f, 1e-5f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));  // too short to reach the box
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));       // wrong way
}

TEST_F(Physics2DTest, ShapesFollowRotationScaleAndActivity) {
    SceneObject* box = SceneObject::New("box");
    box->AddComponent<BoxCollider2D>()->size = {4, 1};
    box->transform().setLocalRotationZ(90.f);  // now tall and thin
    // Turned, the box reaches 2 up and only 0.5 sideways.
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 1.8f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({1.8f, 0}));
    SceneObject* c = Circle("c", {10, 0}, 0.5f);
    c->transform().setLocalScale({3, 1, 1});
    // Radius 0.5 scaled by 3 reaches x = 11.5; unscaled it would end at 10.5.
    EXPECT_TRUE(Physics2D::OverlapPoint({11.4f, 0}));
    c->SetActive(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
    c->SetActive(true);
    c->GetComponent<CircleCollider2D>()->setEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
    DestroyImmediate(box);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 1.8f}));
}

}  // namespace
