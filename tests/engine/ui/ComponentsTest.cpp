/*
 * Drives interface components with simulated pointer input and counted frames, then checks what
 * reaches their widgets: colour, sprite, scale, position, alpha and text. Pointer events are
 * queued first and take effect as frames run, and Step(15) covers 0.25 s, so frame counts stand
 * for durations at 60 frames a second. Callbacks write into counters and lists, which lets the
 * tests check how often and in what order events were raised. The language dictionary is static
 * state shared by the tests, so the fixture clears it after each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/ClipAnimation.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIButtonScale.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPlayAnimation.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UITestScene.h"

namespace hexfeast::testing {
namespace {

using engine::Color;
using engine::Input;
using engine::Vec3;
using ::testing::ElementsAre;

class ComponentsTest : public UITest {
  protected:
    // Localization is reached through static calls and not owned by the scene, so tearing down the
    // scene alone would let one test's languages leak into the next. The base TearDown still has
    // to be called from here.
    void TearDown() override {
        engine::Localization::Clear();
        UITest::TearDown();
    }
};

// The tint is not set at once: the press starts a TweenColor on the button's own object. After 3
// of its 12 frames the blue must lie strictly between the ends, and the wide bounds leave the
// easing curve free.
TEST_F(ComponentsTest, ButtonTintsWhilePressedThroughAColourTween) {
    auto* w = AddTouchable<engine::UISprite>(panel->gameObject(), "button", 0, 0, 100, 100, 0);
    w->setColor(Color(1, 0, 0));
    auto* b = w->gameObject()->AddComponent<engine::UIButton>();
    b->pressedColor = Color(0, 0, 1);
    b->duration = 0.2f;
    Input::QueuePointerDown(Screen(0, 0));
    Step(3);  // 0.05 s into the tween
    EXPECT_GT(w->color().b, 0.05f);
    EXPECT_LT(w->color().b, 0.95f);
    // 20 more frames are about 0.33 s, well past the 0.2 s duration, so the colour must have
    // landed exactly on the pressed one.
    Step(20);
    EXPECT_EQ(w->color(), Color(0, 0, 1));
    auto* tween = w->GetComponent<engine::TweenColor>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->direction(), engine::TweenDirection::Forward);
    Input::QueuePointerUp(Screen(0, 0));
    // The release has to lead back to the red set on the sprite before the button was added, a
    // colour the test never hands to the button itself.
    Step(20);
    EXPECT_EQ(w->color(), Color(1, 0, 0));
}

TEST_F(ComponentsTest, ButtonShowsItsPressedSpriteOnlyWhilePressed) {
    auto* w = AddTouchable<engine::UISprite>(panel->gameObject(), "button", 0, 0, 100, 100, 0);
    w->spriteName = "up";
    auto* b = w->gameObject()->AddComponent<engine::UIButton>();
    b->normalSprite = "up";
    b->pressedSprite = "down";
    Input::QueuePointerDown(Screen(0, 0));
    Step();
    EXPECT_EQ(w->spriteName, "down");
    Input::QueuePointerUp(Screen(0, 0));
    Step();
    EXPECT_EQ(w->spriteName, "up");
    // Disabled while pressed: back to the normal sprite, and presses no longer change it.
    Input::QueuePointerDown(Screen(0, 0));
    Step();
    // No Step follows, so the sprite has to be put back inside setIsEnabled itself and not on a
    // later frame.
    b->setIsEnabled(false);
    EXPECT_EQ(w->spriteName, "up");
    Input::QueuePointerDown(Screen(0, 0));
    Step();
    EXPECT_EQ(w->spriteName, "up");
}

TEST_F(ComponentsTest, ColourTweenPlaysBackInReverse) {
    auto* w = engine::SceneObject::New("w", panel->gameObject())->AddComponent<engine::UISprite>();
    auto* t = w->gameObject()->AddComponent<engine::TweenColor>();
    t->from = Color(0, 0, 0);
    t->to = Color(1, 1, 1);
    t->duration = 0.5f;
    std::vector<engine::TweenDirection> finished;
    // Records the direction at the moment the tween ends, so the list shows both that each run
    // finished once and which way it was going.
    t->onFinished += engine::Callback<engine::InterfaceTween*>::Function(
        t, [&](engine::InterfaceTween* it) { finished.push_back(it->direction()); });
    t->PlayForward();
    // 40 frames are about 0.67 s, longer than the 0.5 s tween, so the end value is reached before
    // PlayReverse starts from it.
    Step(40);
    EXPECT_EQ(w->color(), Color(1, 1, 1));
    t->PlayReverse();
    Step(40);
    EXPECT_EQ(w->color(), Color(0, 0, 0));
    EXPECT_THAT(finished, ElementsAre(engine::TweenDirection::Forward, engine::TweenDirection::Reverse));
}

// The scale is read after 30 frames, half a second, once the tween has settled. The small
// tolerance allows for rounding in the interpolated value.
TEST_F(ComponentsTest, ButtonScaleGrowsWhilePressed) {
    auto* w = AddTouchable(panel->gameObject(), "button", 0, 0, 100, 100, 0);
    auto* s = w->gameObject()->AddComponent<engine::UIButtonScale>();
    s->pressed = {1.2f, 1.2f, 1.f};
    Input::QueuePointerDown(Screen(0, 0));
    Step(30);
    EXPECT_NEAR(w->gameObject()->transform().localScale().x, 1.2f, 1e-4f);
    Input::QueuePointerUp(Screen(0, 0));
    Step(30);
    EXPECT_NEAR(w->gameObject()->transform().localScale().x, 1.f, 1e-4f);
}

TEST_F(ComponentsTest, EventTriggerRunsItsClickActionsAlsoBySendMessage) {
    auto* w = AddTouchable(panel->gameObject(), "trigger", 0, 0, 100, 100, 0);
    auto* t = w->gameObject()->AddComponent<engine::UIEventTrigger>();
    int clicks = 0, presses = 0;
    t->onClick.push_back(engine::Callback<>::Function(t, [&] { ++clicks; }));
    t->onPress.push_back(engine::Callback<>::Function(t, [&] { ++presses; }));
    Tap(Screen(0, 0));
    // The message takes the click path without a pointer: the tap gives one press and one click,
    // the message one more click, hence 2 clicks but 1 press.
    w->gameObject()->SendMessage("OnClick");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(presses, 1);
}

// Builds a one-second clip with two tracks of different length: x runs from 0 to 100 over the
// whole second, while alpha is already at 0 after half of it. Keys hold three components for every
// property, and an alpha track uses only the first.
engine::AnimationClip Slide() {
    engine::AnimationClip clip;
    clip.name = "slide";
    clip.length = 1.f;
    engine::AnimationTrack pos;
    pos.property = engine::AnimationTrack::Property::LocalPosition;
    pos.keys = {{0.f, {0, 0, 0}}, {1.f, {100, 0, 0}}};
    engine::AnimationTrack alpha;
    alpha.property = engine::AnimationTrack::Property::Alpha;
    alpha.keys = {{0.f, {1, 0, 0}}, {0.5f, {0, 0, 0}}};
    clip.tracks = {pos, alpha};
    return clip;
}

TEST_F(ComponentsTest, ClipAnimationInterpolatesItsTracksAndEnds) {
    auto* w = engine::SceneObject::New("anim", panel->gameObject())->AddComponent<engine::UISprite>();
    auto* a = w->gameObject()->AddComponent<engine::ClipAnimation>();
    a->clips.push_back(Slide());
    std::vector<std::string> finished;
    // The callback is given the clip's name, so the list proves which clip ended and that it ended
    // once.
    a->onFinished += engine::Callback<const std::string&>::Function(
        a, [&](const std::string& name) { finished.push_back(name); });
    ASSERT_TRUE(a->Play("slide"));
    Step(15);  // 0.25 s
    // A quarter of the way through the position track gives x = 25. The alpha track is only 0.5 s
    // long, so the same moment is its middle and gives 0.5.
    EXPECT_NEAR(w->gameObject()->transform().localPosition().x, 25.f, 0.01f);
    EXPECT_NEAR(w->alpha(), 0.5f, 0.01f);
    // 15 + 60 frames are 1.25 s, past the clip's end at 1 s, so it has stopped and must hold its
    // last position.
    Step(60);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FLOAT_EQ(w->gameObject()->transform().localPosition().x, 100.f);
    EXPECT_THAT(finished, ElementsAre("slide"));
    // An unknown clip name is reported through the return value.
    EXPECT_FALSE(a->Play("missing"));
}

// The button and the animated object are separate, so the button stays touchable while its target
// is inactive. The first tap plays forward to x = 100 and leaves the target active; the second
// plays back to 0 and then switches it off. 70 frames, about 1.17 s, let the one-second clip
// finish each time.
TEST_F(ComponentsTest, PlayAnimationTogglesTheDirectionAndDisablesAfterReverse) {
    auto* button = AddTouchable(panel->gameObject(), "button", 0, 0, 100, 100, 0);
    auto* target = engine::SceneObject::New("panelToShow", panel->gameObject());
    auto* anim = target->AddComponent<engine::ClipAnimation>();
    anim->clips.push_back(Slide());
    auto* play = button->gameObject()->AddComponent<engine::UIPlayAnimation>();
    play->target = anim;
    play->clipName = "slide";
    play->playDirection = engine::UIPlayAnimation::Direction::Toggle;
    play->disableWhenFinished = engine::UIPlayAnimation::DisableCondition::DisableAfterReverse;
    play->ifDisabledOnPlay = engine::UIPlayAnimation::EnableCondition::EnableThenPlay;
    Tap(Screen(0, 0));
    Step(70);
    EXPECT_FLOAT_EQ(target->transform().localPosition().x, 100.f);
    EXPECT_TRUE(target->activeSelf());
    Tap(Screen(0, 0));
    Step(70);
    EXPECT_FLOAT_EQ(target->transform().localPosition().x, 0.f);
    EXPECT_FALSE(target->activeSelf());
    // Played again, the inactive target is switched on first.
    Tap(Screen(0, 0));
    // Checked right after the tap, before the clip can finish, since enabling has to come ahead of
    // playing.
    EXPECT_TRUE(target->activeSelf());
}

class PopupListTest : public ComponentsTest {
  protected:
    // Builds a control 200 wide and 50 high centred on (0, 200), so its lower edge is at y = 175,
    // where the rows begin.
    engine::UIPopupList* AddList() {
        auto* w = AddTouchable(panel->gameObject(), "language", 0, 200, 200, 50, 0);
        auto* list = w->gameObject()->AddComponent<engine::UIPopupList>();
        list->items = {"en", "zh_Hant", "jp"};
        list->itemHeight = 50.f;
        // Chosen before the callback is added, so that this starting value cannot show up in seen.
        list->setValue("en");
        // UIPopupList::current tells a listener which list is raising the event. Recording "none"
        // when it is null makes the test fail if it is not set during the call.
        list->onChange.push_back(engine::Callback<>::Function(list, [this] {
            seen.push_back(engine::UIPopupList::current ? engine::UIPopupList::current->value() : "none");
        }));
        return list;
    }
    std::vector<std::string> seen;
};

TEST_F(PopupListTest, ClickOpensAListAndAnItemChoosesAndCloses) {
    auto* list = AddList();
    Tap(Screen(0, 200));
    ASSERT_TRUE(list->isOpen());
    // The rows lie below the control, 50 units each: the second is "zh_Hant".
    Tap(Screen(0, 175 - 50 - 25));
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(list->value(), "zh_Hant");
    EXPECT_THAT(seen, ElementsAre("zh_Hant"));
    // The list counts as closed at once, but its object is only looked for after one more frame
    // has run.
    Step();
    EXPECT_EQ(engine::FindObject("Drop-down List"), nullptr);
}

TEST_F(PopupListTest, ClickOutsideOnlyClosesAndTheSameValueRaisesNothing) {
    auto* list = AddList();
    // Its depth of 5 is above the control's 0, so only the open list's catcher can keep the tap
    // from reaching it.
    AddTouchable(panel->gameObject(), "below", 0, -400, 100, 100, 5);
    Tap(Screen(0, 200));
    ASSERT_TRUE(list->isOpen());
    Tap(Screen(0, -400));  // the catcher above everything takes it
    EXPECT_FALSE(list->isOpen());
    EXPECT_TRUE(seen.empty());
    // The control below the catcher got nothing.
    EXPECT_THAT(Log(), ElementsAre("language:press", "language:release", "language:click"));
    // "en" is already the value, so setting it again must not notify.
    list->setValue("en");
    EXPECT_TRUE(seen.empty());
}

TEST_F(ComponentsTest, DictionaryReadsCsvAndSwitchesLanguage) {
    // Covers the quoting rules: a field in quotes may hold commas, and a doubled quote inside it
    // stands for one. The \\n in this literal is a backslash and an n in the CSV, which the reader
    // turns into a real line break.
    ASSERT_TRUE(engine::Localization::LoadCsv(
        "KEY,en,zh_Hant\nhello,Hello,\"你好\"\nquote,\"a \"\"b\"\", c\",x\nlines,one\\ntwo,y\n"));
    int changes = 0;
    auto* o = engine::SceneObject::New("o");
    engine::Localization::onLocalize() += engine::Callback<>::Function(o, [&] { ++changes; });
    engine::Localization::setLanguage("en");
    EXPECT_EQ(engine::Localization::Get("quote"), "a \"b\", c");
    EXPECT_EQ(engine::Localization::Get("lines"), "one\ntwo");
    engine::Localization::setLanguage("zh_Hant");
    engine::Localization::setLanguage("zh_Hant");
    // Three calls but two changes: choosing the current language again raises nothing. The
    // listener was added after loading, so only the switches count.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(engine::Localization::Get("hello"), "你好");
    EXPECT_TRUE(engine::Localization::Exists("hello"));
    EXPECT_FALSE(engine::Localization::Exists("nothing"));
    // A missing key comes back as its own text, so Exists is needed to tell it from a real entry.
    EXPECT_EQ(engine::Localization::Get("nothing"), "nothing");
    EXPECT_FALSE(engine::Localization::LoadCsv("no header here"));
}

TEST_F(ComponentsTest, LocalizeRefreshesOnStartOnReEnableAndOnLanguageChange) {
    engine::Localization::Set("en", {{"title", "Settings"}});
    engine::Localization::Set("jp", {{"title", "設定"}});
    engine::Localization::setLanguage("en");
    auto* label = engine::SceneObject::New("label", panel->gameObject())->AddComponent<engine::UILabel>();
    auto* loc = label->gameObject()->AddComponent<engine::UILocalize>();
    loc->key = "title";
    loc->extendText = "!";
    loc->keyNotFoundText = "ERROR : title";
    EXPECT_EQ(label->text(), "");  // nothing before it starts
    Step();
    EXPECT_EQ(label->text(), "Settings!");
    engine::Localization::setLanguage("jp");
    // The language change reaches the label through the event at once, without a frame in between.
    EXPECT_EQ(label->text(), "設定!");

    // While disabled it misses the change, and catches up when enabled again.
    loc->setEnabled(false);
    engine::Localization::setLanguage("en");
    EXPECT_EQ(label->text(), "設定!");
    loc->setEnabled(true);
    EXPECT_EQ(label->text(), "Settings!");

    // A missing key shows the missing-key text alone; setting fields refreshes nothing.
    loc->key = "absent";
    EXPECT_EQ(label->text(), "Settings!");
    // The new key only takes effect here. The extend text "!" is not added to the missing-key
    // text.
    loc->Refresh();
    EXPECT_EQ(label->text(), "ERROR : title");
}

// The key is taken over when the component starts, so the text must be set before the Step. It is
// stored in the key field, because the label's own text is then replaced by the translation.
TEST_F(ComponentsTest, LocalizeTakesTheLabelTextAsKeyWhenItHasNone) {
    engine::Localization::Set("en", {{"txt_ok", "OK"}});
    engine::Localization::setLanguage("en");
    auto* label = engine::SceneObject::New("label", panel->gameObject())->AddComponent<engine::UILabel>();
    label->setText("txt_ok");
    auto* loc = label->gameObject()->AddComponent<engine::UILocalize>();
    Step();
    EXPECT_EQ(loc->key, "txt_ok");
    EXPECT_EQ(label->text(), "OK");
}

}  // namespace
}  // namespace hexfeast::testing
