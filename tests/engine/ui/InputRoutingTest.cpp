/*
 * Feeds queued pointer, key and focus input to the engine and checks who receives it. The routing
 * tests build touchable widgets that write "name:event" entries into a shared journal, tap or drag
 * at interface points which Screen turns into pixels, and compare the journal with the expected
 * order. Queued input takes effect at the next Step, so the steps between the queue calls decide
 * what falls into one frame. The later tests mostly read Input itself: key state, touch phases,
 * finger ids and the cancelling of touches when focus is lost.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/InputRouter.h"
#include "engine/ui/UIButton.h"
#include "tests/engine/ui/UITestScene.h"

namespace hexfeast::testing {
namespace {

using engine::Input;
using engine::Vec2;
using ::testing::ElementsAre;

class InputRoutingTest : public UITest {};

// Both boxes are centred on one point. The tap at (0, 0) lies in both, so the depth, the last
// number, decides: 5 beats 1. The tap at (80, 80) is beyond the upper box, which reaches 50 from
// its centre, but inside the lower one, which reaches 100.
TEST_F(InputRoutingTest, TopmostColliderInDrawOrderGetsTheClick) {
    AddTouchable(panel->gameObject(), "low", 0, 0, 200, 200, 1);
    AddTouchable(panel->gameObject(), "high", 0, 0, 100, 100, 5);
    Tap(Screen(0, 0));
    EXPECT_THAT(Log(), ElementsAre("high:press", "high:release", "high:click"));

    // Outside the upper box the lower one takes it.
    Log().clear();
    Tap(Screen(80, 80));
    EXPECT_THAT(Log(), ElementsAre("low:press", "low:release", "low:click"));
}

TEST_F(InputRoutingTest, PanelOrderWinsOverWidgetDepth) {
    engine::UIPanel* front = AddPanel(rootObject, "Front", 10);
    // Depth orders widgets within one panel only: 1000 on the back panel still loses to 0 on the
    // front one.
    AddTouchable(panel->gameObject(), "deepInBack", 0, 0, 100, 100, 1000);
    AddTouchable(front->gameObject(), "shallowInFront", 0, 0, 100, 100, 0);
    Tap(Screen(0, 0));
    // Calling front() on an empty list is undefined, so the test has to stop here if nothing was
    // logged.
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), "shallowInFront:press");

    // A later sorting layer is above, whatever the order and depth.
    engine::UIPanel::SetSortingLayers({"Default", "Popup"});
    engine::UIPanel* popup = AddPanel(rootObject, "Popup", -5);
    popup->sortingLayerName = "Popup";
    // Order and depth are both negative, so the layer name alone can explain why the popup wins.
    popup->sortingOrder = -100;
    AddTouchable(popup->gameObject(), "popupButton", 0, 0, 100, 100, 0);
    Log().clear();
    Tap(Screen(0, 0));
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), "popupButton:press");
}

TEST_F(InputRoutingTest, DisabledColliderGetsNothingAndTheOneBelowDoes) {
    AddTouchable(panel->gameObject(), "below", 0, 0, 100, 100, 1);
    auto* top = AddTouchable(panel->gameObject(), "top", 0, 0, 100, 100, 2);
    top->GetComponent<engine::UIBoxCollider>()->setEnabled(false);
    Tap(Screen(0, 0));
    EXPECT_THAT(Log(), ElementsAre("below:press", "below:release", "below:click"));

    // An inactive object takes no touch either.
    Log().clear();
    // Switched on again, so that the inactive object alone explains why the tap goes to the one
    // below.
    top->GetComponent<engine::UIBoxCollider>()->setEnabled(true);
    top->gameObject()->SetActive(false);
    Tap(Screen(0, 0));
    EXPECT_THAT(Log(), ElementsAre("below:press", "below:release", "below:click"));
}

TEST_F(InputRoutingTest, DisabledButtonRunsNoClickList) {
    auto* w = AddTouchable(panel->gameObject(), "button", 0, 0, 100, 100, 1);
    auto* button = w->gameObject()->AddComponent<engine::UIButton>();
    int clicks = 0;
    // The lambda refers to the local counter, so it must not run after this test body has ended.
    button->onClick.push_back(engine::Callback<>::Function(button, [&] { ++clicks; }));
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);

    button->setIsEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->state(), engine::UIButton::State::Disabled);
    Tap(Screen(0, 0));
    // Sent straight to the object, past the router: the button itself has to refuse the click,
    // even if no collider stops it.
    button->gameObject()->SendMessage("OnClick");
    EXPECT_EQ(clicks, 1);

    button->setIsEnabled(true);
    button->gameObject()->SendMessage("OnClick");
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputRoutingTest, TouchBlockerAboveSwallowsTheTouch) {
    auto* w = AddTouchable(panel->gameObject(), "button", 0, 0, 100, 100, 1);
    auto* button = w->gameObject()->AddComponent<engine::UIButton>();
    int clicks = 0;
    button->onClick.push_back(engine::Callback<>::Function(button, [&] { ++clicks; }));
    // A plain full-screen widget with a collider, as dialogs raise while they open.
    engine::UIPanel* blockerPanel = AddPanel(rootObject, "BlockerPanel", 100);
    // It has neither a button nor a journal. The empty log below shows that a touch it takes is
    // not passed on to the widget underneath, although nobody handles it.
    auto* blocker = engine::SceneObject::New("TouchBlocker", blockerPanel->gameObject());
    blocker->AddComponent<engine::UIWidget>()->SetDimensions(720, 1280);
    blocker->AddComponent<engine::UIBoxCollider>();
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Log().empty());

    // With the blocker inactive the same tap gets through, so nothing else was holding it back.
    blocker->SetActive(false);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputRoutingTest, ClippedPanelTakesNoTouchOutsideItsRegion) {
    engine::UIPanel* clipped = AddPanel(rootObject, "Clipped", 1);
    clipped->clipping = engine::UIClipping::SoftClip;
    clipped->clipSize = {100.f, 100.f};
    AddTouchable(clipped->gameObject(), "inside", 0, 0, 100, 300, 0);
    // The widget spans y from -150 to 150, but the panel shows only -50 to 50. At 120 the tap is
    // inside the collider and outside the clip region; at 20 it is inside both.
    Tap(Screen(0, 120));
    EXPECT_TRUE(Log().empty());
    Tap(Screen(0, 20));
    EXPECT_THAT(Log(), ElementsAre("inside:press", "inside:release", "inside:click"));
}

// A finger movement along x in pixels, and the complete journal it must leave, in order.
struct DragCase {
    const char* name;
    float moveBy;
    std::vector<std::string> events;
};

// GoogleTest finds this function by the argument's type and prints the case name in failures;
// without it the struct would appear as raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragThresholdTest : public InputRoutingTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, MovementDecidesBetweenClickAndDrag) {
    // The threshold is static and outlives a test, so it is set here instead of relying on what
    // ran before.
    engine::InputRouter::dragThreshold = 10.f;
    AddTouchable(panel->gameObject(), "box", 0, 0, 200, 200, 0);
    const Vec2 start = Screen(0, 0);
    Input::QueuePointerDown(start);
    // A step after each event puts press, movement and lift into separate frames.
    Step();
    Input::QueuePointerMove(start + Vec2{GetParam().moveBy, 0.f});
    Step();
    Input::QueuePointerUp(start + Vec2{GetParam().moveBy, 0.f});
    Step();
    EXPECT_EQ(Log(), GetParam().events);
}

// The limit itself still belongs to the click: 10 against a threshold of 10 clicks, 11 drags. Once
// it is a drag no click follows, and dragend comes before release. The events stay with the
// pressed object: the box reaches 100 from its centre, yet with the finger at 150 it still gets
// them. The case names become part of the test names, so they must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Threshold, DragThresholdTest,
    ::testing::Values(DragCase{"Still", 0.f, {"box:press", "box:release", "box:click"}},
                      DragCase{"WithinThreshold", 10.f, {"box:press", "box:release", "box:click"}},
                      DragCase{"BeyondThreshold",
                               11.f,
                               {"box:press", "box:dragstart", "box:drag", "box:dragend", "box:release"}},
                      DragCase{"OffTheBox",
                               150.f,
                               {"box:press", "box:dragstart", "box:drag", "box:dragend", "box:release"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputRoutingTest, DragDeltasAddUpToTheFingerMovementInUnits) {
    auto* w = AddTouchable(panel->gameObject(), "box", 0, 0, 200, 200, 0);
    const Vec2 start = Screen(0, 0);
    Input::QueuePointerDown(start);
    // Two moves in one frame: (20, 0), then a further (10, -15). The sum has to be the whole way
    // from the press, including the part covered before the threshold was passed.
    Input::QueuePointerMove(start + Vec2{20.f, 0.f});
    Input::QueuePointerMove(start + Vec2{30.f, -15.f});
    Step();
    // Screen y grows downward; interface y grows upward.
    EXPECT_EQ(w->GetComponent<EventJournal>()->dragged, (Vec2{30.f, 15.f}));
}

TEST_F(InputRoutingTest, LiftingOverAnotherObjectIsNoClick) {
    // The finger travels 200 pixels. The raised threshold keeps that from becoming a drag, so that
    // only the change of object can prevent the click.
    engine::InputRouter::dragThreshold = 1000.f;
    AddTouchable(panel->gameObject(), "a", -100, 0, 100, 100, 0);
    AddTouchable(panel->gameObject(), "b", 100, 0, 100, 100, 0);
    // Press, move and lift share one frame and are still delivered in order. The release goes to
    // "a", which was pressed; "b", under the finger at the end, gets nothing.
    Input::QueuePointerDown(Screen(-100, 0));
    Input::QueuePointerMove(Screen(100, 0));
    Input::QueuePointerUp(Screen(100, 0));
    Step();
    EXPECT_THAT(Log(), ElementsAre("a:press", "a:release"));
    // Put back for later tests, as the field is static. The check above is an EXPECT, so this line
    // is reached even if it fails.
    engine::InputRouter::dragThreshold = 10.f;
}

// Counts the frames whose Update sees the back key pressed, so a press reported for longer than
// one frame shows up.
class BackKeyReader : public engine::Component {
  public:
    int seen = 0;
    void Update() override {
        if (Input::backKeyPressed()) ++seen;
    }
};

TEST_F(InputRoutingTest, BackKeyIsPressedInOneFrameOnly) {
    auto* reader = engine::SceneObject::New("reader")->AddComponent<BackKeyReader>();
    Step();
    Input::QueueKeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(reader->seen, 1);
    // The key is still down: GetKey holds until the release, while backKeyPressed marks the frame
    // of the press alone. Three more frames therefore leave the count at 1.
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Escape));
    Step(3);
    EXPECT_EQ(reader->seen, 1);
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Escape));
    Input::QueueKeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Escape));
    // Pressed again: seen again.
    Input::QueueKeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(reader->seen, 2);
}

TEST_F(InputRoutingTest, TouchListFollowsThePhases) {
    // Runs one frame and gives the first touch's phase as a number in text form, or "none" for an
    // empty list, so that a missing touch fails the comparison and GetTouch(0) is not called
    // without a touch.
    auto phaseAfterStep = [&]() {
        Step();
        return Input::touchCount() == 0 ? std::string("none")
                                        : std::to_string(static_cast<int>(Input::GetTouch(0).phase));
    };
    auto phase = [](engine::TouchPhase p) { return std::to_string(static_cast<int>(p)); };
    Input::QueuePointerDown({10, 10});
    EXPECT_EQ(phaseAfterStep(), phase(engine::TouchPhase::Began));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(phaseAfterStep(), phase(engine::TouchPhase::Stationary));
    Input::QueuePointerMove({14, 10});
    EXPECT_EQ(phaseAfterStep(), phase(engine::TouchPhase::Moved));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{4, 0}));
    Input::QueuePointerUp({14, 10});
    EXPECT_EQ(phaseAfterStep(), phase(engine::TouchPhase::Ended));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch is listed for one frame and then dropped.
    EXPECT_EQ(phaseAfterStep(), "none");

    // Down and up within one frame: Began, then Ended in the next frame.
    Input::QueuePointerDown({10, 10}, 3);
    Input::QueuePointerUp({10, 10}, 3);
    EXPECT_EQ(phaseAfterStep(), phase(engine::TouchPhase::Began));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(phaseAfterStep(), phase(engine::TouchPhase::Ended));
    EXPECT_EQ(phaseAfterStep(), "none");
}

TEST_F(InputRoutingTest, TwoFingersAreListedWithTheirIds) {
    Input::QueuePointerDown({10, 10}, 0);
    Input::QueuePointerDown({50, 50}, 1);
    Step();
    // The reads by index below need both entries, hence an ASSERT.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{50, 50}));
}

// Keeps the pause calls in order, so a repeated or swapped call shows as well as a missing one.
class PauseRecorder : public engine::Component {
  public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST_F(InputRoutingTest, FocusLossCancelsTouchesAndPausesTheApp) {
    AddTouchable(panel->gameObject(), "box", 0, 0, 100, 100, 0);
    auto* pause = engine::SceneObject::New("pause")->AddComponent<PauseRecorder>();
    Input::QueuePointerDown(Screen(0, 0));
    // The press must be delivered before focus goes, or there would be no touch to cancel.
    Step();
    Input::QueueFocus(false);
    Step();
    EXPECT_THAT(Log(), ElementsAre("box:press", "box:release"));
    EXPECT_TRUE(E().applicationPaused());
    // The cancelled touch is still listed in this frame. The box got its release but no click, so
    // a press cut short triggers no action.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
    // Lifting afterwards changes nothing.
    Input::QueuePointerUp(Screen(0, 0));
    Input::QueueFocus(true);
    Step();
    EXPECT_THAT(Log(), ElementsAre("box:press", "box:release"));
    EXPECT_FALSE(E().applicationPaused());
    EXPECT_THAT(pause->calls, ElementsAre(true, false));
}

}  // namespace
}  // namespace hexfeast::testing
