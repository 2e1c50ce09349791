/*
 * Checks the helper functions and the scene component of Utilities together with ObjectContainer,
 * the per-object value store that refreshes the setters beside it. Number, time and table helpers
 * run as plain tests without an engine, while the rest build small object trees on the engine
 * fixture. Effects that take time, such as button locks and the end of a tween, are reached by
 * stepping frames of 1/60 s and checking on both sides of the expected moment. The Utilities
 * component is added to an object of its own, so its marks, callbacks and locks act on other
 * objects than the one that carries it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/services/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"
#include "frame/ObjectContainer.h"
#include "frame/Utilities.h"
#include "tests/EngineFixture.h"

using namespace hexfeast;
using namespace engine;
using hexfeast::testing::EngineTest;

namespace {

// The lowest values matter most: their magnitude does not fit the same signed type, so negating
// them before formatting would overflow. -999 checks that no comma follows the sign when exactly
// three digits stand behind it.
TEST(NumberFormatTest, ThousandsSeparators) {
    const std::vector<std::pair<int64_t, const char*>> longs = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (auto [v, s] : longs) EXPECT_EQ(Utilities::AddCommaToLong(v), s) << v;
    EXPECT_EQ(Utilities::AddCommaToInt(0), "0");
    EXPECT_EQ(Utilities::AddCommaToInt(-999), "-999");
    EXPECT_EQ(Utilities::AddCommaToInt(INT32_MAX), "2,147,483,647");
    EXPECT_EQ(Utilities::AddCommaToInt(INT32_MIN), "-2,147,483,648");
}

TEST(RelativeTimeTest, TextsAgainstAnInjectedClock) {
    const DateTime now = DateTime::FromCivil(2026, 12, 30, 12, 0, 0);
    // The source is process-wide and this test has no fixture to reset it, so the last line must
    // restore the system clock for the tests that follow.
    Clock::SetUtcSource([now] { return now; });
    Clock::SetLocalOffset(0);
    // The largest unit that fits is used and rounded down, with months of 30 days and years of
    // 365. So 364 days give 364 / 30 = 12 months and not yet a year, and 3599 s give 59 minutes.
    // Less than a minute, or a time in the future, reads as 0 minutes.
    const std::vector<std::pair<double, const char*>> cases = {
        {365 * 86400.0, "1年前"},     {364 * 86400.0, "12個月前"}, {730 * 86400.0, "2年前"},
        {30 * 86400.0, "1個月前"},    {29 * 86400.0, "29日前"},    {86400.0, "1日前"},
        {3 * 3600.0 + 59, "3小時前"}, {3599, "59分鐘前"},          {59, "0分鐘前"},
        {-3600, "0分鐘前"},
    };
    for (auto [secondsAgo, text] : cases)
        EXPECT_EQ(Utilities::PrintLastUpdateTimeMessage(now.AddSeconds(-secondsAgo)), text) << secondsAgo;
    Clock::UseSystemClock();
}

TEST(TypedTableTest, ObjectToDictionary) {
    auto typed = std::make_shared<std::map<std::string, int64_t>>();
    EXPECT_EQ((Utilities::ObjectToDictionary<std::string, int64_t>(Value::Of(typed))), typed) << "itself";
    EXPECT_EQ((Utilities::ObjectToDictionary<std::string, int64_t>(Value("text"))), nullptr);
    // One entry fits and one does not, so the whole conversion must fail instead of returning a
    // table with just the first.
    auto mixed = Table::Make({{"a", int64_t(1)}, {"b", "two"}});
    EXPECT_EQ((Utilities::ObjectToDictionary<std::string, int64_t>(Value(mixed))), nullptr)
        << "never half-built";
    // Integers of both widths are accepted for a 64-bit table, so the narrower entry does not make
    // the conversion fail.
    auto good = Table::Make({{"a", int32_t(1)}, {"b", int64_t(2)}});
    auto copy = Utilities::ObjectToDictionary<std::string, int64_t>(Value(good));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->at("b"), 2);
    auto empty = Utilities::ObjectToDictionary<std::string, bool>(Value(Table::Make()));
    ASSERT_NE(empty, nullptr) << "an empty table of another kind gives a new empty table";
    EXPECT_TRUE(empty->empty());
}

class UtilitiesSceneTest : public EngineTest {};

TEST_F(UtilitiesSceneTest, ChildHelpersAndSearchesIncludingInactive) {
    SceneObject* root = SceneObject::New("Root");
    root->setTag("Row");
    SceneObject* a = SceneObject::New("a", root);
    SceneObject* b = SceneObject::New("b", a);
    SceneObject* c = SceneObject::New("c", root);
    // The root carries the tag as well, so the search below can show that it leaves its starting
    // object out.
    for (auto* o : {a, b, c}) o->setTag("Row");
    b->AddComponent<ObjectContainer>();
    c->AddComponent<ObjectContainer>();
    a->SetActive(false);
    EXPECT_EQ(Utilities::GetGameObjectsByTagWithInactive(root->transform(), "Row"),
              (std::vector<SceneObject*>{a, b, c}))
        << "pre-order, below inactive parents, never the root";
    EXPECT_EQ(Utilities::GetComponentsInChildrenWithInactive<ObjectContainer>(root->transform()).size(), 2u);
    Utilities::changeLayersRecursively(root->transform(), "UI");
    EXPECT_EQ(b->layer(), 5);
    // The layer change reaches the descendants, here b two levels down under an inactive parent,
    // but not the object it was called on.
    EXPECT_EQ(root->layer(), 0);
    Utilities::disableAllChildByGameObject(root);
    EXPECT_FALSE(c->activeSelf());
    Utilities::destroyAllChildByGameObject(root);
    EXPECT_EQ(root->childCount(), 0u);
    Utilities::destroyAllChildByGameObject(root);  // no children: nothing
}

// A marked object is not deactivated: the first Disable only clears the marks, those of other
// objects included, and the second one finds x free and switches it off. CompleteAction takes a
// mark away, so y goes at the first call.
TEST_F(UtilitiesSceneTest, DisableOfABusyObjectClearsEveryMarkAndDeactivatesNothing) {
    auto* u = SceneObject::New("U")->AddComponent<Utilities>();
    SceneObject* x = SceneObject::New("x");
    SceneObject* y = SceneObject::New("y");
    u->StartAction(x);
    u->StartAction(y);
    u->Disable(x);
    EXPECT_TRUE(x->activeSelf());
    EXPECT_TRUE(u->busy().empty());
    u->Disable(x);
    EXPECT_FALSE(x->activeSelf());
    u->StartAction(y);
    u->CompleteAction(y);
    u->Disable(y);
    EXPECT_FALSE(y->activeSelf());
}

class Clicked : public Component {
  public:
    // Messages are sent by name, so the method has to be declared under the name the sender uses.
    Clicked() { DeclareMessage("OnClick", &Clicked::OnClick); }
    int n = 0;
    void OnClick() { ++n; }
};

TEST_F(UtilitiesSceneTest, SendOnClickToTarget) {
    SceneObject* o = SceneObject::New("o");
    auto* c = o->AddComponent<Clicked>();
    Utilities::sendOnClickToTarget(o);
    // An object without a receiver and a null target must both be ignored. The count of 1 comes
    // from the first call alone.
    Utilities::sendOnClickToTarget(SceneObject::New("plain"));
    Utilities::sendOnClickToTarget(nullptr);
    EXPECT_EQ(c->n, 1);
}

struct Row {
    std::string title;
};
struct Other {
    int n = 0;
};
// Stands for a row's display code. Init reads the Row from the container on its own object, so it
// needs an ObjectContainer there, and it counts its calls to show when a refresh happened.
class RowTitle : public UISetter {
  public:
    std::string shown;
    int inits = 0;
    void Init() override {
        ++inits;
        if (auto* r = GetComponent<ObjectContainer>()->Get<Row>()) shown = r->title;
    }
};

TEST_F(UtilitiesSceneTest, ObjectContainerStoresOneValuePerTypeAndRefreshesOwnSetters) {
    SceneObject* row = SceneObject::New("Row");
    auto* box = row->AddComponent<ObjectContainer>();
    auto* setter = row->AddComponent<RowTitle>();
    auto* childSetter = SceneObject::New("Child", row)->AddComponent<RowTitle>();
    // The flag decides whether the setters run after the value is stored. With false the value is
    // there but nothing is shown yet.
    box->Set(Row{"first"}, false);
    EXPECT_EQ(setter->inits, 0);
    box->Set(Other{3}, false);
    box->Set(Row{"second"}, true);
    EXPECT_EQ(setter->shown, "second");
    EXPECT_EQ(childSetter->inits, 0) << "setters of children are not called";
    EXPECT_EQ(box->Get<Other>()->n, 3);
    // Get returns a pointer to the stored value itself, so an edit through it needs no new Set,
    // only UpdateUI to show it.
    box->Get<Row>()->title = "edited";
    box->UpdateUI();
    EXPECT_EQ(setter->shown, "edited");
    // The result tells whether there was a value to remove, hence false the second time.
    EXPECT_TRUE(box->Remove<Row>());
    EXPECT_FALSE(box->Remove<Row>());
    EXPECT_EQ(box->Get<Row>(), nullptr);
}

}  // namespace

namespace {

// The smallest interface tween: it only records the factors it is shown.
class Fader : public engine::InterfaceTween {
  protected:
    // Empty on purpose: the test needs just the running time, the direction and the finish event.
    void Apply(float) override {}
};

TEST_F(UtilitiesSceneTest, TweenDirectionActionsActOnTheTweensObjectByDirection) {
    auto* u = SceneObject::New("U")->AddComponent<Utilities>();
    auto make = [&](const char* name) {
        auto* f = SceneObject::New(name)->AddComponent<Fader>();
        f->duration = 0.1f;
        return f;
    };
    Fader* forwardOff = make("forwardOff");
    Fader* reverseOff = make("reverseOff");
    Fader* reverseGone = make("reverseGone");
    // The callbacks belong to u, but each one receives the tween that finished and acts on that
    // tween's object, if the direction it ran in is the one the callback is for.
    forwardOff->onFinished += Callback<InterfaceTween*>(u, &Utilities::DisalbeWhenPlayForward);
    reverseOff->onFinished += Callback<InterfaceTween*>(u, &Utilities::DisalbeWhenPlayRreverse);
    reverseGone->onFinished += Callback<InterfaceTween*>(u, &Utilities::DestroyWhenPlayReverse);
    Ref<SceneObject> gone(reverseGone->gameObject());

    for (Fader* f : {forwardOff, reverseOff, reverseGone}) f->PlayForward();
    // 20 frames are about 0.33 s, well past the 0.1 s the tweens last.
    Step(20);
    EXPECT_FALSE(forwardOff->gameObject()->activeSelf());
    EXPECT_TRUE(reverseOff->gameObject()->activeSelf()) << "played forward: the reverse actions do nothing";
    EXPECT_TRUE(gone);
    for (Fader* f : {reverseOff, reverseGone}) f->PlayReverse();
    Step(20);
    EXPECT_FALSE(reverseOff->gameObject()->activeSelf());
    EXPECT_FALSE(gone);
}

TEST_F(UtilitiesSceneTest, ScreenSizeIsMeasuredInInterfaceUnitsWhenItStarts) {
    auto* root = SceneObject::New("UI Root")->AddComponent<UIRoot>();
    root->manualHeight = 640;  // half the pixel height of the headless 720 x 1280 screen
    // Added after the interface root has its height, because the size is measured once at the
    // start, in the frame stepped below. The width keeps the screen's proportions: 720 * 640 /
    // 1280 = 360.
    SceneObject::New("U")->AddComponent<Utilities>();
    Step(1);
    EXPECT_FLOAT_EQ(Utilities::GetScreenHeight(), 640.f);
    EXPECT_FLOAT_EQ(Utilities::GetScreenWidth(), 360.f);
}

}  // namespace

namespace {

class ButtonLockTest : public EngineTest {
  protected:
    // An object with a button that tints itself and a second button that tints another object.
    void SetUp() override {
        EngineTest::SetUp();
        u = SceneObject::New("U")->AddComponent<Utilities>();
        object = SceneObject::New("Button");
        object->AddComponent<UIBoxCollider>();
        own = object->AddComponent<UIButton>();
        other = SceneObject::New("Other");
        second = object->AddComponent<UIButton>();
        second->tweenTarget = Ref<SceneObject>(other);
    }
    Utilities* u = nullptr;
    SceneObject* object = nullptr;
    SceneObject* other = nullptr;
    UIButton* own = nullptr;
    UIButton* second = nullptr;
};

TEST_F(ButtonLockTest, TimedLockDisablesForItsTimeAndUnlocksAfterwards) {
    auto* colour = object->AddComponent<TweenColor>();
    colour->duration = 0.35f;
    u->disableUIButton1Second(object);
    EXPECT_FALSE(own->isEnabled());
    EXPECT_FALSE(second->enabled());
    // The second button tints the other object, which has no colour tween, so the lock puts a copy
    // there. The duration of 0.35 is how the copy is recognised.
    ASSERT_EQ(other->GetComponents<TweenColor>().size(), 1u);
    EXPECT_FLOAT_EQ(other->GetComponent<TweenColor>()->duration, 0.35f) << "settings copied from the object";
    Step(55);  // 0.92 s
    EXPECT_FALSE(own->isEnabled());
    // 65 frames in all, about 1.08 s, so the unlock falls between the two checks.
    Step(10);
    EXPECT_TRUE(own->isEnabled());
    EXPECT_TRUE(second->enabled());
    EXPECT_EQ(other->GetComponents<TweenColor>().size(), 1u);
}

TEST_F(ButtonLockTest, UnlockKeepsOneColourTweenOnTheOtherTarget) {
    object->AddComponent<TweenColor>();
    // Each lock adds its own copy on the other object, so two overlapping locks leave two. The 20
    // frames below pass the 0.2 s of both, and their unlocks must end with exactly one, still
    // enabled.
    u->disableUIButton200Millisecond(object);
    u->disableUIButton200Millisecond(object);
    EXPECT_EQ(other->GetComponents<TweenColor>().size(), 2u);
    Step(20);
    EXPECT_EQ(other->GetComponents<TweenColor>().size(), 1u) << "the extra copies are destroyed";
    EXPECT_TRUE(other->GetComponent<TweenColor>()->enabled());
}

TEST_F(ButtonLockTest, LockWithoutColourTweenAndDestroyedObject) {
    u->disableUIButton(object);
    EXPECT_TRUE(own->isEnabled()) << "a permanent lock needs a colour tween";
    // Unlike the permanent lock, a timed one also works without a colour tween, but it then puts
    // none on the other object.
    u->disableUIButton2Seconds(object);
    EXPECT_FALSE(own->isEnabled());
    EXPECT_TRUE(other->GetComponents<TweenColor>().empty()) << "nothing to copy from";
    // The pending unlock counts among the active tweens, so its cancellation shows as exactly one
    // fewer.
    const size_t running = engine::TweenManager::Get().activeCount();
    ASSERT_TRUE(engine::TweenManager::IsTweeningTarget(object)) << "the unlock waits on the object";
    Destroy(object);
    Step(1);
    // The unlock of a destroyed object is cancelled with it, not left to fire 2 s later.
    EXPECT_EQ(engine::TweenManager::Get().activeCount(), running - 1);
    // 150 frames are 2.5 s, past the moment the unlock would have fired.
    Step(150);
    EXPECT_TRUE(other->GetComponents<TweenColor>().empty());
}

TEST_F(ButtonLockTest, PermanentLockStaysLocked) {
    object->AddComponent<TweenColor>();
    u->disableUIButton(object);
    // About 3.3 s, longer than the 2 s lock tested above, so a timed unlock of that length would
    // have fired by now.
    Step(200);
    EXPECT_FALSE(own->isEnabled());
}

}  // namespace
