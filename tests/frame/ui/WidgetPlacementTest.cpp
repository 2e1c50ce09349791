// Edge anchoring, the vertical clamp and their deferred start, on a 720 x 1280 screen.
#include <gtest/gtest.h>

#include "frame/Utilities.h"
#include "frame/ui/AnchorsToUIRoot.h"
#include "frame/ui/CheckWidgetNeverGoOffScreen.h"
#include "tests/EngineFixture.h"

namespace hexfeast {
namespace {

using engine::Vec3;
using Side = AnchorsToUIRoot::Side;

// Places one widget per case on a root object, runs a frame and compares its local position with
// the expected one. The screen size lives in static fields of Utilities, shared by all tests:
// SetUp sets it before any widget exists, and TearDown returns it to 0, which the components treat
// as not yet measured. With the origin at the centre, 720 x 1280 puts the edges at x = -360 and
// 360, y = -640 and 640.
class WidgetPlacementTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Utilities::screenWidth = 720.f;
        Utilities::screenHeight = 1280.f;
    }
    void TearDown() override {
        Utilities::screenWidth = Utilities::screenHeight = 0.f;
        EngineTest::TearDown();
    }
    // Sets the position before adding the component, so it is in place whenever the component
    // first reads it.
    template <typename T>
    static T* Placed(Vec3 at) {
        auto* o = engine::SceneObject::New("Widget");
        o->transform().setLocalPosition(at);
        return o->AddComponent<T>();
    }
};

// The z value tells a move from no move: a placed widget ends with z 0, an untouched one keeps its
// 5.
struct PlacementCase {
    const char* name;
    bool clamp;  // CheckWidgetNeverGoOffScreen, else AnchorsToUIRoot with `side`
    Side side;
    Vec3 from;
    Vec3 to;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacementTableTest : public WidgetPlacementTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTableTest, MovesOntoTheEdgeOnlyFromTheInside) {
    const PlacementCase& c = GetParam();
    // The cast gives both branches a common pointer type, which the conditional operator needs.
    engine::Component* component =
        c.clamp ? static_cast<engine::Component*>(Placed<CheckWidgetNeverGoOffScreen>(c.from))
                : Placed<AnchorsToUIRoot>(c.from);
    // Still in time after AddComponent, because the side is read only once the Step below starts
    // the component.
    if (!c.clamp) static_cast<AnchorsToUIRoot*>(component)->side = c.side;
    Step();
    const Vec3 p = component->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, c.to.x);
    EXPECT_FLOAT_EQ(p.y, c.to.y);
    EXPECT_FLOAT_EQ(p.z, c.to.z);
}

// A widget exactly on the edge is not moved: y 640 keeps z 5, while 641 is clamped to 640 with z
// 0. The clamp ignores x, so 999 stays although the edge is at 360; `side` is just a filler in
// those rows.
INSTANTIATE_TEST_SUITE_P(
    Edges, PlacementTableTest,
    ::testing::Values(PlacementCase{"TopFromCentre", false, Side::Top, {10, 0, 5}, {10, 640, 0}},
                      PlacementCase{"TopAlreadyAbove", false, Side::Top, {10, 700, 5}, {10, 700, 5}},
                      PlacementCase{"TopOnTheEdge", false, Side::Top, {10, 640, 5}, {10, 640, 5}},
                      PlacementCase{"BottomFromCentre", false, Side::Bottom, {10, 20, 5}, {10, -640, 0}},
                      PlacementCase{"BottomAlreadyBelow", false, Side::Bottom, {10, -900, 5}, {10, -900, 5}},
                      PlacementCase{"LeftFromCentre", false, Side::Left, {0, 30, 5}, {-360, 30, 0}},
                      PlacementCase{"LeftAlreadyOut", false, Side::Left, {-400, 30, 5}, {-400, 30, 5}},
                      PlacementCase{"RightFromCentre", false, Side::Right, {0, 30, 5}, {360, 30, 0}},
                      PlacementCase{"RightAlreadyOut", false, Side::Right, {360, 30, 5}, {360, 30, 5}},
                      PlacementCase{"ClampOnTheTopEdge", true, Side::Top, {50, 640, 5}, {50, 640, 5}},
                      PlacementCase{"ClampOneAboveTheTop", true, Side::Top, {50, 641, 5}, {50, 640, 0}},
                      PlacementCase{"ClampFarBelow", true, Side::Top, {-50, -1280, 5}, {-50, -640, 0}},
                      PlacementCase{"ClampInside", true, Side::Top, {999, 100, 5}, {999, 100, 5}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(WidgetPlacementTest, AnUnmeasuredScreenDefersBothPlacementsToTheEndOfThatFrameOnce) {
    Utilities::screenHeight = 0.f;
    auto* anchor = Placed<AnchorsToUIRoot>({0, 0, 0});
    anchor->side = Side::Bottom;
    auto* clamp = Placed<CheckWidgetNeverGoOffScreen>({0, 2000, 0});
    // Measured during the frame the components start in: the end of that frame sees it.
    class Measure : public engine::Component {
      public:
        // Supplies the height in mid-frame, after the widgets were created with a height of 0.
        void Update() override { Utilities::screenHeight = 1280.f; }
    };
    engine::SceneObject::New("Measure")->AddComponent<Measure>();
    Step();
    EXPECT_FLOAT_EQ(anchor->transform().localPosition().y, -640.f);
    EXPECT_FLOAT_EQ(clamp->transform().localPosition().y, 640.f);
    // Placed once per start: moving them later is not undone.
    anchor->transform().setLocalPosition({0, 0, 0});
    // Both positions would be corrected again, to -640 and 640, if placement ran every frame.
    clamp->transform().setLocalPosition({0, 2000, 0});
    Step(3);
    EXPECT_FLOAT_EQ(anchor->transform().localPosition().y, 0.f);
    EXPECT_FLOAT_EQ(clamp->transform().localPosition().y, 2000.f);
}

}  // namespace
}  // namespace hexfeast
