/*
 * Drives toggles and sliders through code calls and simulated touches, and checks the change
 * events they raise. A listener component hooked to a control's onChange turns each event into a
 * string, so a test compares the order of events together with the value seen during each.
 * Controls are built and wired first and then started by a Step(), which is also when queued input
 * takes effect. The slider fixture builds on the toggle fixture and shares its listener.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "tests/engine/ui/UITestScene.h"

namespace hexfeast::testing {
namespace {

using ::testing::ElementsAre;

// Writes "<sender>=<value>" for each change event, read from the toolkit's current sender.
class ChangeListener : public engine::Component {
  public:
    std::vector<std::string> seen;
    // The sender is read inside the callback because it is set only while an event is being
    // raised; a test below finds it null afterwards. A missing sender is logged as "none", so it
    // shows as a mismatch and not as a crash.
    void OnToggle() {
        auto* t = engine::UIToggle::current;
        seen.push_back(t ? t->gameObject()->name() + "=" + (t->value() ? "on" : "off") : "none");
    }
    void OnSlider() {
        auto* s = engine::UIProgressBar::current;
        // std::to_string writes six decimals, so four characters keep two of them without
        // rounding: 0.3 gives "0.300000" and then "0.30".
        seen.push_back(s ? s->gameObject()->name() + "=" + std::to_string(s->value()).substr(0, 4) : "none");
    }
};

class ToggleSliderTest : public UITest {
  protected:
    void SetUp() override {
        // Runs first because it makes the panel that the controls are hung on.
        UITest::SetUp();
        listener = engine::SceneObject::New("listener")->AddComponent<ChangeListener>();
    }
    // Puts the toggle on an 80 x 80 touchable widget centred at interface (x, 0). Group 0 makes a
    // lone check box that a click can turn off again, while toggles sharing group 1 exclude one
    // another. The fields are set before the first Step(), when the toggle takes its starting
    // value.
    engine::UIToggle* AddToggle(const std::string& name, int group, bool startsActive, float x = 0.f) {
        auto* w = AddTouchable(panel->gameObject(), name, x, 0, 80, 80, 0);
        auto* t = w->gameObject()->AddComponent<engine::UIToggle>();
        t->group = group;
        t->startsActive = startsActive;
        t->onChange.push_back(engine::Callback<>(listener, &ChangeListener::OnToggle));
        return t;
    }
    ChangeListener* listener = nullptr;
};

TEST_F(ToggleSliderTest, ToggleSetByCodeRaisesTheEventOnlyOnChange) {
    auto* t = AddToggle("check", 0, true);
    Step();
    // The starting value is taken silently.
    EXPECT_TRUE(t->value());
    EXPECT_TRUE(listener->seen.empty());
    t->setValue(true);
    EXPECT_TRUE(listener->seen.empty());
    // The second false is a repeat, so these three calls leave two events.
    t->setValue(false);
    t->setValue(false);
    t->setValue(true);
    EXPECT_THAT(listener->seen, ElementsAre("check=off", "check=on"));
    EXPECT_EQ(engine::UIToggle::current, nullptr);
}

TEST_F(ToggleSliderTest, GroupTurnsTheOthersOffAndNamesEachSender) {
    // With a width of 80 the touch areas span -140 to -60 and 60 to 140, so a tap can hit only
    // one.
    auto* on = AddToggle("on", 1, true, -100);
    auto* off = AddToggle("off", 1, false, 100);
    Step();
    off->setValue(true);
    // The toggle that loses its place reports before the one that takes it, although only the
    // latter was set by the test.
    EXPECT_THAT(listener->seen, ElementsAre("on=off", "off=on"));
    EXPECT_FALSE(on->value());
    EXPECT_EQ(engine::UIToggle::GetActiveToggle(1), off);

    // A click on the one that is on keeps it on; a click on the other switches.
    listener->seen.clear();
    Tap(Screen(100, 0));
    EXPECT_TRUE(off->value());
    EXPECT_TRUE(listener->seen.empty());
    Tap(Screen(-100, 0));
    EXPECT_THAT(listener->seen, ElementsAre("off=off", "on=on"));
}

TEST_F(ToggleSliderTest, CheckBoxFlipsOnClickAndShowsItsMark) {
    auto* t = AddToggle("check", 0, false);
    auto* mark = engine::SceneObject::New("mark", t->gameObject())->AddComponent<engine::UISprite>();
    // Assigned before the first Step(), so the mark already matches the starting value when it is
    // checked.
    t->activeSprite = mark;
    Step();
    EXPECT_FLOAT_EQ(mark->alpha(), 0.f);
    Tap(Screen(0, 0));
    EXPECT_TRUE(t->value());
    EXPECT_FLOAT_EQ(mark->alpha(), 1.f);
    Tap(Screen(0, 0));
    EXPECT_FALSE(t->value());
    EXPECT_THAT(listener->seen, ElementsAre("check=on", "check=off"));
}

TEST_F(ToggleSliderTest, CodeValueBeforeStartWinsOverStartsActive) {
    auto* w = engine::SceneObject::New("late")->AddComponent<engine::UIWidget>();
    // Inactive before the toggle is added, so the toggle has not started when its value is set.
    w->gameObject()->SetActive(false);
    auto* t = w->gameObject()->AddComponent<engine::UIToggle>();
    t->startsActive = true;
    t->onChange.push_back(engine::Callback<>(listener, &ChangeListener::OnToggle));
    t->setValue(false);  // equal to the default: no event, but it is the value from now on
    w->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(t->value());
    EXPECT_TRUE(listener->seen.empty());
}

class SliderTest : public ToggleSliderTest {
  protected:
    // Local x runs from -100 to 100, so value v puts the thumb at -100 + 200 * v and makes the
    // foreground 200 * v wide: 0.25 gives x -50 and width 50.
    engine::UISlider* AddSlider() {
        // A 200 x 20 bar centred at the origin, with a foreground that grows from its left edge.
        auto* bg = AddTouchable<engine::UISprite>(panel->gameObject(), "slider", 0, 0, 200, 20, 0);
        auto* fg = engine::SceneObject::New("fg", bg->gameObject())->AddComponent<engine::UISprite>();
        // With the pivot on the left edge, a change of width moves only the right edge.
        fg->setPivot(engine::UIPivot::Left);
        fg->gameObject()->transform().setLocalPosition({-100.f, 0.f, 0.f});
        fg->SetDimensions(200, 20);
        thumb = engine::SceneObject::New("thumb", bg->gameObject());
        auto* s = bg->gameObject()->AddComponent<engine::UISlider>();
        s->foregroundWidget = fg;
        s->backgroundWidget = bg;
        s->thumb = thumb;
        s->onChange.push_back(engine::Callback<>(listener, &ChangeListener::OnSlider));
        foreground = fg;
        return s;
    }
    // Null until AddSlider() has run, like the foreground below.
    engine::SceneObject* thumb = nullptr;
    engine::UISprite* foreground = nullptr;
};

TEST_F(SliderTest, ValueSetByCodeRaisesTheEventOnlyOnChange) {
    auto* s = AddSlider();
    Step();
    EXPECT_TRUE(listener->seen.empty());
    s->setValue(1.f);  // the default
    s->setValue(0.3f);
    s->setValue(0.3f);
    s->setValue(2.f);  // clamped to 1
    s->setValue(1.f);
    EXPECT_THAT(listener->seen, ElementsAre("slider=0.30", "slider=1.00"));
    EXPECT_EQ(foreground->width(), 200);
    s->setValue(0.25f);
    EXPECT_EQ(foreground->width(), 50);
    EXPECT_FLOAT_EQ(thumb->transform().localPosition().x, -50.f);
}

TEST_F(SliderTest, StepsSnapTheValue) {
    auto* s = AddSlider();
    // Five steps mean the stops 0, 0.25, 0.5, 0.75 and 1. Both 0.3 and 0.2 lie 0.05 from 0.25,
    // their nearest stop. No Step() is needed for the snapping.
    s->numberOfSteps = 5;
    s->setValue(0.3f);
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    s->setValue(0.2f);  // snaps to 0.25 again: no change
    EXPECT_THAT(listener->seen, ElementsAre("slider=0.25"));
}

TEST_F(SliderTest, FingerSetsTheValueFromItsPositionAlongTheBar) {
    auto* s = AddSlider();
    Step();
    // (-50 + 100) / 200 gives 0.25.
    engine::Input::QueuePointerDown(Screen(-50, 0));
    Step();
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    // The finger also drifts 5 units up, but only x counts: (50 + 100) / 200 gives 0.75.
    engine::Input::QueuePointerMove(Screen(50, 5));
    Step();
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    // Move and release are handled in one Step(); the position works out as 2.5 and is held at 1.
    engine::Input::QueuePointerMove(Screen(400, 0));  // past the end
    engine::Input::QueuePointerUp(Screen(400, 0));
    Step();
    EXPECT_FLOAT_EQ(s->value(), 1.f);
    EXPECT_THAT(listener->seen, ElementsAre("slider=0.25", "slider=0.75", "slider=1.00"));
}

TEST_F(SliderTest, FilledForegroundTakesTheValueAsFillAmount) {
    auto* s = AddSlider();
    // A filled sprite keeps its full width and shows the value through fillAmount instead.
    foreground->type = engine::UISprite::Type::Filled;
    s->setValue(0.4f);
    EXPECT_FLOAT_EQ(foreground->fillAmount, 0.4f);
    EXPECT_EQ(foreground->width(), 200);
}

}  // namespace
}  // namespace hexfeast::testing
