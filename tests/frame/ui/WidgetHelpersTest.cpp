// The small widget helpers: minimum sprite size, sorting, the random child, the sibling pager,
// the interface camera and the frame-time readout.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/FPSDisplay.h"
#include "frame/ui/LayerOrderSetter.h"
#include "frame/ui/RandomEnableChild.h"
#include "frame/ui/SpriteMinimumSizeSetter.h"
#include "frame/ui/UiStaticCamera.h"
#include "frame/ui/UiUtilities.h"
#include "tests/EngineFixture.h"

namespace hexfeast {
namespace {

using engine::SceneObject;

// Builds small scenes by hand around one kind of helper at a time and checks what it leaves on
// sprites, panels, skeletons and objects. Layer order, random child, pager and interface camera
// act inside AddComponent, SetActive or a direct call, so their tests never step the clock. The
// size setter and the frame-time readout need Step to run frames. Fields a component reads on
// waking or starting must be set before that moment.
class WidgetHelpersTest : public testing::EngineTest {};

// Filled by position in the table, height before width in each pair. A minimum of 0 demands
// nothing of that dimension.
struct MinimumSizeCase {
    const char* name;
    float minHeight, minWidth;
    int height, width;
    int expectHeight, expectWidth;
};

// gtest finds this overload by argument-dependent lookup and prints the case name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const MinimumSizeCase& c, std::ostream* os) {
    *os << c.name;
}

class MinimumSizeTest : public WidgetHelpersTest, public ::testing::WithParamInterface<MinimumSizeCase> {};

TEST_P(MinimumSizeTest, TheSpriteGrowsAfterTheFirstFixedStep) {
    const MinimumSizeCase& c = GetParam();
    SceneObject* o = SceneObject::New("Sprite");
    auto* sprite = o->AddComponent<engine::UISprite>();
    // SetDimensions takes the width first, the reverse of the field order in the case.
    sprite->SetDimensions(c.width, c.height);
    auto* setter = o->AddComponent<SpriteMinimumSizeSetter>();
    setter->minHeight = c.minHeight;
    setter->minWidth = c.minWidth;
    Step(1, 0.01f);  // starts, but no fixed step yet
    EXPECT_EQ(sprite->height(), c.height);
    // The second frame brings the total to 0.02 s and the first fixed step falls in it. A longer
    // opening frame could already include that step and break the check above.
    Step(1, 0.01f);
    EXPECT_EQ(sprite->height(), c.expectHeight);
    EXPECT_EQ(sprite->width(), c.expectWidth);
}

// Minima round to the nearest whole number: 100.4 gives 100, 120.6 gives 121, and 50.5 goes to the
// even 50 where rounding half up would give 51. 90.2 exceeds the height of 90 but rounds back to
// 90. Nothing shrinks: 90 x 40 stays as it is with minima 60 and 30.
INSTANTIATE_TEST_SUITE_P(Sizes, MinimumSizeTest,
                         ::testing::Values(MinimumSizeCase{"HeightRoundedDown", 100.4f, 0.f, 90, 40, 100, 40},
                                           MinimumSizeCase{"WidthHalfToEven", 0.f, 50.5f, 90, 40, 90, 50},
                                           MinimumSizeCase{"BothGrow", 120.6f, 80.f, 90, 40, 121, 80},
                                           MinimumSizeCase{"AlreadyLargeEnough", 60.f, 30.f, 90, 40, 90, 40},
                                           MinimumSizeCase{"HeightJustBelow", 90.2f, 0.f, 90, 40, 90, 40}),
                         [](const ::testing::TestParamInfo<MinimumSizeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WidgetHelpersTest, MinimumSizeWithoutMinimaOrWithoutASpriteStartsNothing) {
    SceneObject* noMinima = SceneObject::New("NoMinima");
    noMinima->AddComponent<engine::UISprite>();
    auto* idle = noMinima->AddComponent<SpriteMinimumSizeSetter>();
    auto* noSprite = SceneObject::New("NoSprite")->AddComponent<SpriteMinimumSizeSetter>();
    // A real minimum is set here so that the absent sprite is the only reason left for starting no
    // task.
    noSprite->minHeight = 50.f;
    Step();
    EXPECT_EQ(E().tasks().CountFor(idle), 0u);
    EXPECT_EQ(E().tasks().CountFor(noSprite), 0u);
    EXPECT_FALSE(noSprite->sprite);
}

TEST_F(WidgetHelpersTest, LayerOrderGoesToThePanelAndTheSkeletonOfItsObject) {
    // Settings come from the scene before the object wakes: build it inactive.
    SceneObject* o = SceneObject::New("Effect");
    o->SetActive(false);
    auto* panel = o->AddComponent<engine::UIPanel>();
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    auto* setter = o->AddComponent<LayerOrderSetter>();
    setter->SortingLayerName = "Popup";
    setter->SortingOrder = 7;
    // Waking the object is what applies the settings: the checks follow without a frame in
    // between.
    o->SetActive(true);
    EXPECT_EQ(panel->sortingLayerName, "Popup");
    EXPECT_EQ(panel->sortingOrder, 7);
    EXPECT_EQ(skeleton->sortingOrder, 7);
}

TEST_F(WidgetHelpersTest, RandomChildShowsExactlyOneChildOnEveryEnable) {
    SceneObject* parent = SceneObject::New("Parent");
    for (const char* name : {"A", "B", "C"}) SceneObject::New(name, parent);
    auto* random = parent->AddComponent<RandomEnableChild>();
    std::set<std::string> shown;
    // Many rounds make the final set check dependable: with even odds, one given child of three
    // would be missed 200 times running with a chance of (2/3)^200, about 1 in 10^35.
    for (int i = 0; i < 200; ++i) {
        // Re-enabled by turns through the component and through the object.
        if (i % 2) {
            random->setEnabled(false);
            random->setEnabled(true);
        } else {
            parent->SetActive(false);
            parent->SetActive(true);
        }
        int active = 0;
        for (SceneObject* child : parent->children())
            if (child->activeSelf()) {
                ++active;
                shown.insert(child->name());
            }
        ASSERT_EQ(active, 1) << "enable " << i;
    }
    EXPECT_EQ(shown, (std::set<std::string>{"A", "B", "C"}));
}

TEST_F(WidgetHelpersTest, RandomChildAloneIsAlwaysShownAndItsSkeletonRestarts) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "cake";
    // "idle" comes first in the list, and it is what the checks expect on track 0 although the
    // test never names a starting animation.
    data->animations = {{"idle", 1.f, "", {}}, {"eat", 2.f, "", {}}};
    SceneObject* parent = SceneObject::New("Parent");
    SceneObject* only = SceneObject::New("Only", parent);
    auto* skeleton = only->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    skeleton->loop = true;
    only->SetActive(false);
    parent->AddComponent<RandomEnableChild>();
    EXPECT_TRUE(only->activeSelf());
    ASSERT_TRUE(skeleton->state()->GetCurrent(0));
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(skeleton->state()->GetCurrent(0)->loop());

    // Dirties both tracks, so that the next enable has to replace "eat" on track 0 and empty track
    // 1 to pass.
    skeleton->state()->SetAnimation(0, "eat", false);
    skeleton->state()->SetAnimation(1, "eat", false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(only->activeSelf());
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName(), "idle");
    EXPECT_FALSE(skeleton->state()->GetCurrent(1));  // every track was cleared

    // Nothing to choose from: the component leaves the object alone.
    SceneObject* empty = SceneObject::New("Empty");
    empty->AddComponent<RandomEnableChild>();
    EXPECT_EQ(empty->childCount(), 0u);
}

TEST_F(WidgetHelpersTest, DemoUiHidesTheTargetAndShowsTheNextSiblingIfAny) {
    SceneObject* pages = SceneObject::New("Pages");
    SceneObject* first = SceneObject::New("First", pages);
    SceneObject* second = SceneObject::New("Second", pages);
    SceneObject* last = SceneObject::New("Last", pages);
    // Hidden beforehand, so that finding it active later proves DemoUI switched it on.
    second->SetActive(false);
    auto* ui = pages->AddComponent<UiUtilities>();
    ui->DemoUI(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    ui->DemoUI(last);
    EXPECT_FALSE(last->activeSelf());
    EXPECT_FALSE(first->activeSelf());  // the last one shows nothing, not the first
    ui->Enable(last);
    EXPECT_TRUE(last->activeSelf());
    ui->Disable(second);
    EXPECT_FALSE(second->activeSelf());
    ui->DemoUI(nullptr);
    ui->DemoUI(pages);  // a root without a parent only hides
    EXPECT_FALSE(pages->activeSelf());
}

TEST_F(WidgetHelpersTest, OnlyTheNewestInterfaceCameraStaysActive) {
    SceneObject* first = SceneObject::New("Camera1");
    first->AddComponent<UiStaticCamera>();
    EXPECT_EQ(UiStaticCamera::currentCameraObject.get(), first);
    SceneObject* second = SceneObject::New("Camera2");
    second->AddComponent<UiStaticCamera>();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(UiStaticCamera::currentCameraObject.get(), second);
    // Destroys the registered camera at once, so the static currentCameraObject has no live object
    // behind it when the third camera registers.
    engine::DestroyImmediate(second);
    SceneObject* third = SceneObject::New("Camera3");
    third->AddComponent<UiStaticCamera>();  // the registered one is gone: nothing to switch off
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(UiStaticCamera::currentCameraObject.get(), third);
}

TEST_F(WidgetHelpersTest, TheReadoutStartsOffAndSmoothsTheFrameTimeOnceShown) {
    SceneObject* o = SceneObject::New("FPS");
    auto* fps = o->AddComponent<FPSDisplay>();
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(E().targetFrameRate, 60);
    Step(5);
    EXPECT_FLOAT_EQ(fps->smoothedDeltaTime, 0.f);  // nothing runs while it is off
    o->SetActive(true);
    Step(1);
    // A tenth of the frame time: each frame closes a tenth of the gap between the smoothed value,
    // here 0, and the current frame's time.
    EXPECT_FLOAT_EQ(fps->smoothedDeltaTime, 0.1f / 60.f);
    Step(199);
    EXPECT_NEAR(fps->smoothedDeltaTime, 1.f / 60.f, 1e-6);
    EXPECT_EQ(fps->label()->text(), "16.7 ms (60 fps)");
    // After n frames 0.9^n of the gap remains. 100 frames leave about 0.00003 of the 33 ms jump
    // from 16.7 to 50 ms, too little to alter the printed digits; far fewer frames would still
    // show a value in between.
    Step(100, 0.05f);
    EXPECT_EQ(fps->label()->text(), "50.0 ms (20 fps)");
    EXPECT_EQ(E().targetFrameRate, 60);
}

TEST_F(WidgetHelpersTest, ReadoutFormat) {
    EXPECT_EQ(FPSDisplay::FormatReadout(1.f / 60.f), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::FormatReadout(0.0125f), "12.5 ms (80 fps)");
    EXPECT_EQ(FPSDisplay::FormatReadout(0.008f), "8.0 ms (125 fps)");
    // Zero is also the smoothed value before the first shown frame; the rate then prints as an
    // infinity sign.
    EXPECT_EQ(FPSDisplay::FormatReadout(0.f), "0.0 ms (\u221e fps)");
}

}  // namespace
}  // namespace hexfeast
