/*
 * Checks how a preset turns its settings into move, alpha and scale tweens for showing and hiding
 * an object, by stepping the engine and reading the object's position, alpha and scale. Build
 * fills in the settings on an inactive object and then activates it, which builds the tweens and,
 * if the component is enabled, starts the show preset. A hide preset has to be started by the
 * test. The fixture remembers the object and fake widget built last, while the count of active
 * tweens is kept by the shared tween manager. Times are mostly multiples of 0.125 s, so tweens end
 * exactly on a frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/tween/AlphaTarget.h"
#include "engine/tween/TweenManager.h"
#include "frame/ui/TweenComponents.h"
#include "frame/ui/TweenComponentsByCode.h"
#include "tests/EngineFixture.h"

using namespace engine;
using hexfeast::TweenComponents;
using hexfeast::TweenComponentsByCode;
using hexfeast::testing::EngineTest;

namespace {

// Stands for a toolkit widget: something with an alpha.
class FakeRect : public Component, public AlphaTarget {
  public:
    // Starts opaque, so an alpha of 0 right after building shows that the tween's start value was
    // applied.
    float a = 1.f;
    float alpha() const override { return a; }
    void setAlpha(float value) override { a = value; }
};

class TweenComponentsTest : public EngineTest {
  protected:
    // An object whose preset is configured before its creation hooks run, as a template's is.
    template <typename T = TweenComponents, typename Configure>
    T* Build(Configure configure, Vec3 position = {}) {
        obj = SceneObject::New("panel");
        // The object is inactive while components are added, which holds their hooks back until
        // SetActive(true) below. Without this the preset would build its tweens from default
        // settings before configure ran.
        obj->SetActive(false);
        // Set before activation because a relative preset reads its default position from here.
        obj->transform().setLocalPosition(position);
        // Assigned before configure is called, so a test's lambda can use the fixture's rect as an
        // alpha target.
        rect = obj->AddComponent<FakeRect>();
        T* tc = obj->AddComponent<T>();
        configure(*tc);
        obj->SetActive(true);
        return tc;
    }
    // Runs whole frames until the time is covered: 0.5 s gives four frames of 0.125 s. The small
    // slack stops a rounding error in the summed time from adding one more frame.
    static void Run(float seconds, float dt = 0.125f) {
        for (float t = 0.f; t < seconds - 1e-6f; t += dt) E().Step(dt);
    }
    Vec3 pos() const { return obj->transform().localPosition(); }

    // Both are overwritten by the next Build, so a test that builds twice must keep its own
    // pointer to the first preset.
    SceneObject* obj = nullptr;
    FakeRect* rect = nullptr;
};

// --- The shorter-tween rule ----------------------------------------------------------------------

enum class Part { Move, Alpha, Scale };

// One combination of targets and durations, with the part whose tween should stand for the whole
// preset. A duration of 0 belongs to a part that is switched off and is not copied to the preset.
struct RuleCase {
    std::string name;
    bool hide;  // the hide preset, else the show preset
    bool withAlpha;
    bool withScale;
    float alphaDuration;
    float scaleDuration;
    Part expected;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class ShorterTweenRule : public TweenComponentsTest, public ::testing::WithParamInterface<RuleCase> {};

// Waiting and closing follow one chosen tween: the shorter of alpha and scale, scale on a tie, the
// one that exists if there is only one, and the move if there is neither. The same rule is checked
// for both presets.
TEST_P(ShorterTweenRule, WaitsAndDisableFollowTheChosenTween) {
    const RuleCase& c = GetParam();
    TweenComponents* tc = Build([&](TweenComponents& p) {
        p.moveTo = {0.f, 100.f, 0.f};
        // The moves last 1 s, longer than the alpha and scale durations in the cases, so a wait
        // that wrongly followed the move would be measured as 1 s.
        p.duration = 1.f;
        p.fadeOutDuration = 1.f;
        p.haveFadeOutTween = c.hide;
        if (c.withAlpha) {
            (c.hide ? p.fadeOutAlphaTarget : p.alphaTarget) = AlphaTargetRef(rect);
            (c.hide ? p.fadeOutAlphaDuration : p.alphaDuration) = c.alphaDuration;
        }
        if (c.withScale) {
            (c.hide ? p.fadeOutScaleTarget : p.scaleTarget) = obj;
            (c.hide ? p.fadeOutScaleDuration : p.scaleDuration) = c.scaleDuration;
        }
    });
    // Activation starts the show preset only. Restart_2 plays the hide preset and makes it
    // current, which the current-tween wait below depends on.
    if (c.hide) tc->Restart_2();
    const float expectedSeconds = c.expected == Part::Move    ? 1.f
                                  : c.expected == Part::Alpha ? c.alphaDuration
                                                              : c.scaleDuration;
    WaitUntil wait = c.hide ? tc->WaitForCurrentTweenCompletion() : tc->WaitForCompletion();
    float waited = 0.f;
    // Counts frames until the wait is over. The 3 s limit turns a wait that never ends into a
    // failed comparison instead of a hang.
    while (!wait.condition() && waited < 3.f) {
        E().Step(0.125f);
        waited += 0.125f;
    }
    EXPECT_FLOAT_EQ(waited, expectedSeconds);

    // The tween is picked by the expected part, so the check below compares identity and not just
    // an equal duration.
    TweenPtr expected;
    if (c.hide)
        expected = c.expected == Part::Move    ? tc->fadeOutMoveTweenHandle().ptr()
                   : c.expected == Part::Alpha ? TweenPtr(tc->fadeOutAlphaTweenHandle().ptr())
                                               : TweenPtr(tc->fadeOutScaleTweenHandle().ptr());
    else
        expected = c.expected == Part::Move    ? tc->moveTweenHandle().ptr()
                   : c.expected == Part::Alpha ? TweenPtr(tc->alphaTweenHandle().ptr())
                                               : TweenPtr(tc->scaleTweenHandle().ptr());
    EXPECT_EQ(tc->Disable(), expected);
}

// In "ShorterAlpha" alpha takes 0.25 s and scale 0.5 s, so the wait must end after two frames and
// Disable must return the alpha tween. The two tie cases fix the choice of scale when both take
// 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShorterTweenRule,
    ::testing::Values(RuleCase{"TieTakesScale", false, true, true, 0.5f, 0.5f, Part::Scale},
                      RuleCase{"ShorterAlpha", false, true, true, 0.25f, 0.5f, Part::Alpha},
                      RuleCase{"ShorterScale", false, true, true, 0.75f, 0.5f, Part::Scale},
                      RuleCase{"AlphaOnly", false, true, false, 0.75f, 0.f, Part::Alpha},
                      RuleCase{"ScaleOnly", false, false, true, 0.f, 0.25f, Part::Scale},
                      RuleCase{"NeitherTakesMove", false, false, false, 0.f, 0.f, Part::Move},
                      RuleCase{"HideTieTakesScale", true, true, true, 0.5f, 0.5f, Part::Scale},
                      RuleCase{"HideShorterAlpha", true, true, true, 0.25f, 0.5f, Part::Alpha},
                      RuleCase{"HideShorterScale", true, true, true, 0.75f, 0.5f, Part::Scale},
                      RuleCase{"HideNeitherTakesMove", true, false, false, 0.f, 0.f, Part::Move}),
    [](const auto& info) { return info.param.name; });

// --- Positions --------------------------------------------------------------------------------

TEST_F(TweenComponentsTest, EnablingJumpsToTheDefaultPositionEvenWhenNotRelative) {
    // The object stands at (50, 50), but the default position is a plain (0, 0) and wins as soon
    // as the object is enabled.
    Build([](TweenComponents& p) { p.moveTo = {0.f, 100.f, 0.f}; }, Vec3{50.f, 50.f, 0.f});
    EXPECT_EQ(pos(), (Vec3{0.f, 0.f, 0.f}));
    Run(0.5f);
    EXPECT_EQ(pos(), (Vec3{0.f, 100.f, 0.f}));
}

TEST_F(TweenComponentsTest, RelativeDefaultPositionIsTakenFromTheObjectWhenZero) {
    auto* tc = Build(
        [](TweenComponents& p) {
            p.moveTo = {0.f, 100.f, 0.f};
            p.isDefaultPositionRelative = true;
        },
        Vec3{10.f, 20.f, 0.f});
    // A zero default position together with the relative flag means it is read from the object and
    // stored in the field. The move is then added to it: 20 + 100 = 120.
    EXPECT_EQ(tc->defaultPosition, (Vec3{10.f, 20.f, 0.f}));
    EXPECT_EQ(pos(), (Vec3{10.f, 20.f, 0.f}));
    Run(0.5f);
    EXPECT_EQ(pos(), (Vec3{10.f, 120.f, 0.f}));
    // Each restart runs from the default position over the current duration.
    tc->duration = 1.f;
    tc->Restart();
    EXPECT_EQ(pos(), (Vec3{10.f, 20.f, 0.f}));
    // Half of the new 1 s duration. With the old 0.5 s the object would already have reached 120
    // here.
    Run(0.5f);
    EXPECT_LT(pos().y, 120.f);
    Run(0.5f);
    EXPECT_EQ(pos(), (Vec3{10.f, 120.f, 0.f}));
}

TEST_F(TweenComponentsTest, AStoredRelativeDefaultPositionStays) {
    auto* tc = Build(
        [](TweenComponents& p) {
            p.moveTo = {0.f, 100.f, 0.f};
            p.isDefaultPositionRelative = true;
            p.defaultPosition = {5.f, 5.f, 0.f};
        },
        Vec3{10.f, 20.f, 0.f});
    // A default position other than zero is kept although the object stands at (10, 20), so the
    // move ends at 5 + 100 = 105.
    EXPECT_EQ(tc->defaultPosition, (Vec3{5.f, 5.f, 0.f}));
    Run(0.5f);
    EXPECT_EQ(pos(), (Vec3{5.f, 105.f, 0.f}));
}

// --- Delays ------------------------------------------------------------------------------------

TEST_F(TweenComponentsTest, ZeroDelaySetsNone) {
    auto* tc = Build([&](TweenComponents& p) { p.alphaTarget = AlphaTargetRef(rect); });
    EXPECT_FLOAT_EQ(tc->moveTweenHandle()->Delay(), 0.f);
    EXPECT_FLOAT_EQ(tc->alphaTweenHandle()->Delay(), 0.f);
}

TEST_F(TweenComponentsTest, ADelayAppliesToAllThreeTweensAndIsReplayedByRestartsAndRewinds) {
    auto* tc = Build([&](TweenComponents& p) {
        p.moveTo = {0.f, 100.f, 0.f};
        p.delay = 0.25f;
        p.alphaTarget = AlphaTargetRef(rect);
        p.scaleTarget = obj;
    });
    EXPECT_FLOAT_EQ(tc->moveTweenHandle()->Delay(), 0.25f);
    EXPECT_FLOAT_EQ(tc->alphaTweenHandle()->Delay(), 0.25f);
    EXPECT_FLOAT_EQ(tc->scaleTweenHandle()->Delay(), 0.25f);
    // Checks the three parts together, since a delay missing on one of them would let that part
    // start early.
    auto stillAtStart = [&] {
        EXPECT_EQ(pos().y, 0.f);
        EXPECT_FLOAT_EQ(rect->a, 0.f);
        EXPECT_EQ(obj->transform().localScale(), (Vec3{0.f, 0.f, 0.f}));
    };
    // This step uses up exactly the 0.25 s delay, so nothing may have moved yet.
    E().Step(0.25f);
    stillAtStart();
    Run(1.f);
    EXPECT_EQ(pos().y, 100.f);
    EXPECT_FLOAT_EQ(rect->a, 1.f);

    tc->Restart();
    E().Step(0.25f);
    stillAtStart();
    Run(1.f);
    // Rewinding must arm the delay again: the first 0.25 s after PlayForward shows no movement,
    // the next 0.25 s does.
    tc->Rewind();
    tc->PlayForward();
    E().Step(0.25f);
    stillAtStart();
    E().Step(0.25f);
    EXPECT_GT(pos().y, 0.f);
}

// --- Playing and closing -------------------------------------------------------------------------

TEST_F(TweenComponentsTest, DisableWithoutAHidePresetPlaysTheShowPresetBackwards) {
    auto* tc = Build([&](TweenComponents& p) {
        p.moveTo = {0.f, 100.f, 0.f};
        p.alphaTarget = AlphaTargetRef(rect);
    });
    Run(0.5f);
    TweenPtr closing = tc->Disable();
    // Alpha is the only part besides the move, so its tween is the one returned to wait on.
    EXPECT_EQ(closing, tc->alphaTweenHandle().ptr());
    EXPECT_TRUE(tc->moveTweenHandle()->IsBackwards());
    Run(0.5f);
    EXPECT_EQ(pos().y, 0.f);
    EXPECT_FLOAT_EQ(rect->a, 0.f);
    // A show preset played backwards ends at its start, so its end is seen by the rewind wait and
    // not by the completion wait.
    EXPECT_TRUE(closing->WaitForRewind().condition());
}

TEST_F(TweenComponentsTest, DisableWithAHidePresetPlaysItForwardWithoutRestartingIt) {
    auto* tc = Build([&](TweenComponents& p) {
        p.moveTo = {0.f, 100.f, 0.f};
        p.haveFadeOutTween = true;
        p.fadeOutMoveTo = {0.f, 300.f, 0.f};
        p.fadeOutAlphaTarget = AlphaTargetRef(rect);
    });
    Run(0.5f);
    tc->PlayForward_2();
    E().Step(0.25f);
    // Kept to prove two things: the paused move stays exactly here, and after Disable it goes on
    // from here.
    const float partway = pos().y;
    EXPECT_GT(partway, 100.f);
    tc->PlayForward();  // the show preset is complete: this only pauses the hide move
    E().Step(0.25f);
    EXPECT_EQ(pos().y, partway);
    // The hide preset has to run on to 300 even though the show preset is the current one.
    tc->Disable();
    EXPECT_TRUE(tc->currentIsShow());  // PlayForward made the show preset current; Disable keeps it
    E().Step(0.125f);
    // The hide move resumed from where it stood instead of starting again from its start.
    EXPECT_GT(pos().y, partway);
    Run(0.5f);
    EXPECT_EQ(pos().y, 300.f);
    EXPECT_FLOAT_EQ(rect->a, 0.f);
}

TEST_F(TweenComponentsTest, CurrentWaitsFollowThePresetPlayedLast) {
    auto* tc = Build([&](TweenComponents& p) {
        p.moveTo = {0.f, 100.f, 0.f};
        p.haveFadeOutTween = true;
        p.fadeOutMoveTo = {0.f, 0.f, 0.f};
        p.fadeOutDuration = 0.25f;
    });
    EXPECT_TRUE(tc->currentIsShow());
    Run(0.5f);
    tc->Restart_2();
    EXPECT_FALSE(tc->currentIsShow());
    EXPECT_FALSE(tc->WaitForCurrentTweenCompletion().condition());
    // The hide move lasts 0.25 s, so this single step completes it.
    E().Step(0.25f);
    EXPECT_TRUE(tc->WaitForCurrentTweenCompletion().condition());
    // Playing the show preset backwards makes it current again, so the waits switch from the
    // finished hide move to a show move that still has to return to its start.
    tc->PlayBackward();
    EXPECT_TRUE(tc->currentIsShow());
    EXPECT_FALSE(tc->WaitForCurrentTweenRewind().condition());
    Run(0.5f);
    EXPECT_TRUE(tc->WaitForCurrentTweenRewind().condition());
}

TEST_F(TweenComponentsTest, ARewindWaitOnAPresetRestingAtItsStartEndsAtOnce) {
    auto* tc = Build([&](TweenComponents& p) {
        p.alphaTarget = AlphaTargetRef(rect);
        p.setEnabled(false);  // switched off: enabling the object does not restart it
    });
    // The tweens are built even though the component is switched off; being disabled only keeps
    // them from playing.
    ASSERT_TRUE(tc->alphaTweenHandle());
    EXPECT_TRUE(tc->WaitForRewind().condition());
    // Playing backwards from the start has nowhere to go. The rewind wait must still end at once,
    // or a caller waiting for the preset to clear would hang.
    tc->PlayBackward();
    EXPECT_TRUE(tc->WaitForRewind().condition());
    EXPECT_FALSE(tc->WaitForCompletion().condition());
}

// --- Building, durations, destruction ------------------------------------------------------------

TEST_F(TweenComponentsTest, ASecondInitKillsTheTweensItReplaces) {
    auto* tc = Build([&](TweenComponents& p) { p.alphaTarget = AlphaTargetRef(rect); });
    // Taken before the second init, which replaces the handles; afterwards these are the way to
    // ask whether the old tweens were killed.
    TweenPtr oldMove = tc->moveTweenHandle().ptr();
    TweenPtr oldAlpha = tc->alphaTweenHandle().ptr();
    const size_t before = TweenManager::Get().activeCount();
    tc->init();
    EXPECT_FALSE(oldMove->IsActive());
    EXPECT_FALSE(oldAlpha->IsActive());
    EXPECT_NE(tc->moveTweenHandle().ptr(), oldMove);
    // Two tweens were killed and two built, so the total is unchanged. A higher number would mean
    // old ones were left running.
    EXPECT_EQ(TweenManager::Get().activeCount(), before);
}

TEST_F(TweenComponentsTest, SetDurationChangesFieldsButNotTheBuiltTweens) {
    auto* tc = Build([&](TweenComponents& p) {
        p.haveFadeOutTween = true;
        p.alphaTarget = AlphaTargetRef(rect);
    });
    tc->setDuration(2.f);
    EXPECT_FLOAT_EQ(tc->duration, 2.f);
    EXPECT_FLOAT_EQ(tc->alphaDuration, 2.f);
    EXPECT_FLOAT_EQ(tc->scaleDuration, 2.f);
    EXPECT_FLOAT_EQ(tc->fadeOutDuration, 2.f);
    // The hide preset's alpha and scale durations are not touched by setDuration and keep 0.5 s,
    // while its move duration changes with the rest.
    EXPECT_FLOAT_EQ(tc->fadeOutAlphaDuration, 0.5f);
    EXPECT_FLOAT_EQ(tc->fadeOutScaleDuration, 0.5f);
    // The tweens were built with 0.5 s, and changing the fields does not reach into them.
    EXPECT_FLOAT_EQ(tc->moveTweenHandle()->Duration(), 0.5f);
    EXPECT_FLOAT_EQ(tc->alphaTweenHandle()->Duration(), 0.5f);
}

TEST_F(TweenComponentsTest, DestroyingKillsExactlyItsTweensWhateverPartsExist) {
    auto* full = Build([&](TweenComponents& p) {
        p.alphaTarget = AlphaTargetRef(rect);
        p.scaleTarget = obj;
    });
    // One tween each for move, alpha and scale. Destroying the component alone must remove the
    // three while the object lives on.
    EXPECT_EQ(TweenManager::Get().activeCount(), 3u);
    DestroyImmediate(full);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);

    // A hide preset without alpha or scale targets: two move tweens, nothing else to kill.
    auto* bare = Build([](TweenComponents& p) { p.haveFadeOutTween = true; });
    // The show move and the hide move exist without any target being set.
    EXPECT_EQ(TweenManager::Get().activeCount(), 2u);
    DestroyImmediate(bare);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(TweenComponentsTest, CopiedSettingsExcludeTheTweens) {
    auto* source = Build([&](TweenComponents& p) {
        p.moveTo = {1.f, 2.f, 3.f};
        p.alphaTarget = AlphaTargetRef(rect);
    });
    SceneObject* other = SceneObject::New("screen");
    // The object is already active, so this component builds its tweens at once from default
    // settings: a move, but no alpha since it has no target yet.
    auto* copy = other->AddComponent<TweenComponents>();
    TweenPtr ownMove = copy->moveTweenHandle().ptr();
    ASSERT_TRUE(copy->CopySettingsFrom(*source));
    EXPECT_EQ(copy->moveTo, (Vec3{1.f, 2.f, 3.f}));
    EXPECT_EQ(copy->alphaTarget.get(), rect);
    // Copying brings over the alpha target but neither replaces the copy's own move tween nor
    // builds an alpha tween for the new target.
    EXPECT_EQ(copy->moveTweenHandle().ptr(), ownMove);
    EXPECT_FALSE(copy->alphaTweenHandle());
}

// --- The preset fixed in code -----------------------------------------------------------------

TEST_F(TweenComponentsTest, ThePresetInCodeRisesFadesAndGrowsInThenLeavesUpwards) {
    // The configure step is left empty, so the values checked below come from the preset itself,
    // which also finds the widget to fade. Starting at y = 50, it places the object 300 lower, at
    // -250, and brings it back to 50.
    auto* tc = Build<TweenComponentsByCode>([](TweenComponentsByCode&) {}, Vec3{0.f, 50.f, 0.f});
    EXPECT_EQ(tc->defaultPosition, (Vec3{0.f, -250.f, 0.f}));
    EXPECT_TRUE(tc->haveFadeOutTween);
    EXPECT_EQ(pos(), (Vec3{0.f, -250.f, 0.f}));
    EXPECT_FLOAT_EQ(rect->a, 0.f);
    Run(1.f);
    EXPECT_EQ(pos(), (Vec3{0.f, 50.f, 0.f}));
    EXPECT_FLOAT_EQ(rect->a, 1.f);
    EXPECT_EQ(obj->transform().localScale(), (Vec3{1.f, 1.f, 1.f}));

    // Stored durations are equal, so the scale tween stands for the hide preset.
    TweenPtr closing = tc->Disable();
    EXPECT_EQ(closing, tc->fadeOutScaleTweenHandle().ptr());
    Run(1.f);
    // The way out is measured from the resting place: 50 + 800 = 850.
    EXPECT_EQ(pos(), (Vec3{0.f, 850.f, 0.f}));
    EXPECT_FLOAT_EQ(rect->a, 0.f);
    EXPECT_EQ(obj->transform().localScale(), (Vec3{0.f, 0.f, 0.f}));
    // The hide preset plays forward, so its end is a completion and not a rewind.
    EXPECT_TRUE(closing->WaitForCompletion().condition());
}

}  // namespace
