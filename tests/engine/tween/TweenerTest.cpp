/*
 * Checks single tweens over their whole life: loops, delays, start values, completion, replay,
 * killing, targets, ids and coroutine waits. Most tests build a tween with the fixture's Linear,
 * which drives the shared float and counts each callback, then step the engine by exact fractions
 * so that the expected value can be worked out by hand. Tweens kill themselves on completing by
 * default, so tests that replay one switch that off first. All tweens of a test made by Linear
 * share the same value and counters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Time.h"
#include "engine/geometry/Color.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using hexfeast::testing::CallbackCounts;
using hexfeast::testing::TweenTest;

namespace {

// --- Loops: where a tween of 0 -> 10 over 1 s stands after a given time --------------------------

struct LoopCase {
    std::string name;
    // The number of plays in total, not of repeats: 1 plays once and -1 goes on without end.
    int loops;
    LoopType type;
    float elapsed;
    // Where the value should stand after the elapsed time, whether that came as one step or as
    // many.
    float expected;
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// Time carried over a loop boundary must not depend on the frame rate, so the same span is played
// in one step and then in quarters.
TEST_P(TweenLoops, OneLongStepAndQuarterStepsAgree) {
    const LoopCase& c = GetParam();
    auto big = Linear(10.f, 1.f);
    big->SetLoops(c.loops, c.type);
    E().Step(c.elapsed);
    EXPECT_NEAR(value, c.expected, 1e-4f) << "one step of " << c.elapsed;

    // Removes the first tween, which would otherwise go on driving the same float. The value is
    // put back as well, because the second tween reads its start from it.
    Engine::Reset();
    value = 0.f;
    auto small = Linear(10.f, 1.f);
    small->SetLoops(c.loops, c.type);
    StepSeconds(c.elapsed, 0.25f);
    EXPECT_NEAR(value, c.expected, 1e-4f) << "quarter steps";
}

// At 1.25 s the second loop is a quarter through, and the loop type decides what that means:
// Restart gives 2.5, Yoyo 10 - 2.5 = 7.5 and Incremental 10 + 2.5 = 12.5. Times beyond the last
// loop show the resting place, which for Yoyo is the start after an even number of loops and the
// end after an odd one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    ::testing::Values(LoopCase{"OnceEnds", 1, LoopType::Restart, 3.f, 10.f},
                      LoopCase{"RestartCarriesIntoSecondLoop", 2, LoopType::Restart, 1.25f, 2.5f},
                      LoopCase{"YoyoCarriesIntoReturn", 2, LoopType::Yoyo, 1.25f, 7.5f},
                      LoopCase{"IncrementalCarriesOn", 2, LoopType::Incremental, 1.25f, 12.5f},
                      LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, 5.f, 0.f},
                      LoopCase{"YoyoOddEndsAtEnd", 3, LoopType::Yoyo, 5.f, 10.f},
                      LoopCase{"YoyoFourEndsAtStart", 4, LoopType::Yoyo, 9.f, 0.f},
                      LoopCase{"RestartThreeEndsAtEnd", 3, LoopType::Restart, 5.f, 10.f},
                      LoopCase{"IncrementalThreeEndsTripled", 3, LoopType::Incremental, 5.f, 30.f},
                      LoopCase{"EndlessYoyoKeepsGoing", -1, LoopType::Yoyo, 5.5f, 5.f}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, EachLoopCompletesAStepAndThePlayCompletesOnce) {
    auto t = Linear(10.f, 1.f);
    t->SetLoops(3, LoopType::Yoyo);
    // The three loops take 3 s. The other 3 s prove that nothing is counted again after the end.
    StepSeconds(6.f, 0.25f);
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.stepComplete, 3);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(counts.kill, 1);  // auto-kill
    EXPECT_FALSE(t->IsActive());
}

// --- Start values, relative, value types -------------------------------------------------------

TEST_F(TweenTest, StartValueIsReadWhenTheTweenFirstPlaysAfterItsDelay) {
    auto t = Linear(10.f, 1.f);
    t->SetDelay(0.5f);
    // Changed after the build and again during the delay; the value present when the delay runs
    // out is the one that counts.
    value = 4.f;
    E().Step(0.25f);
    EXPECT_FLOAT_EQ(value, 4.f);
    EXPECT_EQ(counts.start, 0);
    value = 6.f;
    E().Step(0.5f);  // the delay ends after 0.25 s of this step; the rest plays
    EXPECT_EQ(counts.start, 1);
    EXPECT_FLOAT_EQ(t->startValue(), 6.f);
    // A quarter of the way from 6 to 10: 6 + 4 * 0.25 = 7.
    EXPECT_FLOAT_EQ(value, 7.f);
}

TEST_F(TweenTest, NothingMovesInsideTheCallThatBuiltTheTween) {
    value = 3.f;
    auto t = Linear(10.f, 1.f);
    EXPECT_FLOAT_EQ(value, 3.f);
    EXPECT_FALSE(t->HasStarted());
    EXPECT_EQ(counts.start, 0);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 2.f;
    auto t = Linear(3.f, 1.f);
    t->SetRelative();
    E().Step(1.f);
    // 2 + 3 = 5; taken as an absolute end, the 3 would have been the result.
    EXPECT_FLOAT_EQ(value, 5.f);
}

TEST_F(TweenTest, IntegerTweensRoundToNearest) {
    int i = 0;
    int64_t big = 0;
    Tween::To<int>([&] { return i; }, [&](int v) { i = v; }, 3, 1.f)->SetEase(Ease::Linear);
    // The end lies outside the 32-bit integer range, and the value checked at three quarters needs
    // 25 significant bits, one more than a float holds. A tween computed in float would miss it.
    Tween::To<int64_t>([&] { return big; }, [&](int64_t v) { big = v; }, int64_t{10'000'000'000}, 1.f)
        ->SetEase(Ease::Linear);
    E().Step(0.5f);
    EXPECT_EQ(i, 2);  // 1.5 rounds up
    E().Step(0.25f);
    EXPECT_EQ(big, int64_t{7'500'000'000});
}

TEST_F(TweenTest, VectorsAndColoursMoveEveryChannel) {
    Vec3 v{};
    Color c = Color::Black().WithAlpha(0.f);
    Tween::To<Vec3>([&] { return v; }, [&](Vec3 x) { v = x; }, Vec3{2.f, 4.f, 8.f}, 1.f)
        ->SetEase(Ease::Linear);
    Tween::To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1.f)->SetEase(Ease::Linear);
    E().Step(0.5f);
    EXPECT_EQ(v, (Vec3{1.f, 2.f, 4.f}));
    // The start is zero in all four channels, so half way to white is 0.5 in each, alpha included.
    EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // Built directly, because the fixture's Linear would set an ease of its own.
    auto t = Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 10.f, 1.f);
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    E().Step(0.5f);
    // OutQuad at half time is 0.75, so 7.5 of 10; a linear tween would stand at 5.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

// --- Restart and rewind honour the delay --------------------------------------------------------

struct ReplayCase {
    std::string name;
    bool restart;  // Restart, else Rewind followed by PlayForward
    bool includeDelay;
    // The value 0.25 s after the replay began, still inside the delay if that is included.
    float afterQuarter;
    // The value 0.75 s after the replay began.
    float afterThreeQuarters;
    friend void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }
};

class TweenReplay : public TweenTest, public ::testing::WithParamInterface<ReplayCase> {};

// The delay is 0.5 s. Included, it leaves 0 after 0.25 s and 0.25 s of play after 0.75 s, so 2.5.
// Skipped, the same moments give 2.5 and 7.5. Restart and Rewind with PlayForward must agree.
TEST_P(TweenReplay, TheDelayIsReplayedOnlyWhenIncluded) {
    const ReplayCase& c = GetParam();
    auto t = Linear(10.f, 1.f);
    t->SetDelay(0.5f).SetAutoKill(false);
    // Delay and play take 1.5 s together, so 2 s leave the tween complete. It stays alive because
    // auto-kill is off.
    StepSeconds(2.f, 0.25f);
    ASSERT_TRUE(t->IsComplete());
    if (c.restart) {
        t->Restart(c.includeDelay);
    } else {
        t->Rewind(c.includeDelay);
        EXPECT_FLOAT_EQ(value, 0.f);
        // A rewound tween rests at its start whether or not the delay will be replayed; it moves
        // again after PlayForward.
        EXPECT_TRUE(t->IsRestingAtStart());
        t->PlayForward();
    }
    E().Step(0.25f);
    EXPECT_FLOAT_EQ(value, c.afterQuarter);
    E().Step(0.5f);
    EXPECT_FLOAT_EQ(value, c.afterThreeQuarters);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenReplay,
                         ::testing::Values(ReplayCase{"RestartWithDelay", true, true, 0.f, 2.5f},
                                           ReplayCase{"RestartWithoutDelay", true, false, 2.5f, 7.5f},
                                           ReplayCase{"RewindWithDelay", false, true, 0.f, 2.5f},
                                           ReplayCase{"RewindWithoutDelay", false, false, 2.5f, 7.5f}),
                         [](const auto& info) { return info.param.name; });

// --- Completion, kill, direction ----------------------------------------------------------------

TEST_F(TweenTest, CompletionFiresOnceAndNeverOnAKillWithoutCompleting) {
    auto kept = Linear(10.f, 0.5f);
    kept->SetAutoKill(false);
    StepSeconds(3.f, 0.25f);
    // The tween has already completed, so completing it by hand must not fire the callback a
    // second time.
    kept->Complete();
    EXPECT_EQ(counts.complete, 1);

    // The counters are shared by all tweens of the test, so they are cleared before the next case.
    counts = {};
    auto killed = Linear(10.f, 1.f);
    E().Step(0.25f);
    killed->Kill();
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(counts.kill, 1);
    StepSeconds(2.f, 0.25f);
    EXPECT_EQ(counts.complete, 0);

    counts = {};
    auto completed = Linear(20.f, 1.f);
    // Asked to complete first, the kill moves the value to its end and fires both OnComplete and
    // OnKill, although no step was made.
    completed->Kill(true);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(counts.kill, 1);
    EXPECT_FLOAT_EQ(value, 20.f);
}

TEST_F(TweenTest, BackwardsPlayEndsAtTheStartAndCompletesThere) {
    auto t = Linear(10.f, 1.f);
    t->SetAutoKill(false);
    E().Step(1.f);
    EXPECT_EQ(counts.complete, 1);
    t->PlayBackwards();
    E().Step(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // More time than the 0.75 s left, so the value has to stop at 0 rather than run below it.
    E().Step(1.f);
    EXPECT_FLOAT_EQ(value, 0.f);
    // The first completion was at the end, the second at the start. OnRewind fires only for the
    // latter.
    EXPECT_EQ(counts.complete, 2);
    EXPECT_EQ(counts.rewind, 1);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsRestingAtStart());
}

TEST_F(TweenTest, PlayingForwardACompletedTweenDoesNothingAndItsWaitEndsAtOnce) {
    auto t = Linear(10.f, 1.f);
    t->SetAutoKill(false);
    E().Step(1.f);
    // A snapshot, since the play so far has already counted updates; what matters is that none are
    // added.
    const CallbackCounts before = counts;
    t->PlayForward();
    EXPECT_FALSE(t->IsPlaying());
    E().Step(0.5f);
    EXPECT_EQ(counts.update, before.update);
    EXPECT_EQ(counts.complete, 1);
    // A ready awaiter means that a coroutine would go on without suspending, so waiting for an end
    // already reached cannot hang.
    EXPECT_TRUE(t->WaitForCompletion().await_ready());
}

TEST_F(TweenTest, PlayingBackwardsATweenAtItsStartDoesNothingAndItsWaitEndsAtOnce) {
    auto fresh = Linear(10.f, 1.f);
    // Paused before its first step, so the tween stands at its start without having played.
    fresh->SetAutoKill(false).Pause();
    fresh->PlayBackwards();
    EXPECT_FALSE(fresh->IsPlaying());
    EXPECT_TRUE(fresh->WaitForRewind().await_ready());

    auto rewound = Linear(10.f, 1.f);
    rewound->SetAutoKill(false);
    E().Step(0.5f);
    // This second tween reaches its start by a rewind from half way, and must behave like the one
    // that had not played.
    rewound->Rewind();
    rewound->PlayBackwards();
    EXPECT_FALSE(rewound->IsPlaying());
    EXPECT_TRUE(rewound->WaitForRewind().await_ready());
    EXPECT_EQ(counts.complete, 0);
}

TEST_F(TweenTest, GotoJumpsWithoutCallbacks) {
    auto t = Linear(10.f, 2.f);
    t->SetAutoKill(false).Pause();
    t->Goto(0.5f);
    // 0.5 s of a 2 s tween is a quarter: 2.5. The jump applies the value at once, with no step
    // needed.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(t->IsPlaying());
    // The true does not leave the tween playing when the target time is its end.
    t->Goto(2.f, true);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
    // The tween reports itself complete, yet neither OnStart nor OnComplete ran; code that relies
    // on those callbacks has to handle jumps itself.
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(counts.start, 0);
}

// --- Callbacks that take over their own tween ---------------------------------------------------

TEST_F(TweenTest, ACallbackCanKillItsOwnTween) {
    auto t = Linear(10.f, 1.f);
    t->SetLoops(3);
    // Takes the place of the counter that Linear installed, so it has to count for itself.
    t->OnStepComplete([&] {
        ++counts.stepComplete;
        t->Kill();
    });
    E().Step(5.f);  // would cross all three loops
    EXPECT_EQ(counts.stepComplete, 1);
    EXPECT_EQ(counts.complete, 0);
    // The kill takes effect at the first loop's end: the value stays at 10 and is not put back for
    // a second loop.
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ACallbackCanRestartItsOwnTween) {
    auto t = Linear(10.f, 1.f);  // auto-kill on
    int restarts = 0;
    t->OnComplete([&] {
        // Only the first completion restarts. The counter goes up on both, so it ends at 2.
        if (restarts++ == 0) t->Restart();
    });
    E().Step(1.f);
    EXPECT_TRUE(t->IsActive());  // the restart overrode the auto-kill
    // The restart puts the value back to 0 at once. The step ended exactly at the tween's end, so
    // no leftover time moves it on.
    EXPECT_FLOAT_EQ(value, 0.f);
    E().Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
    E().Step(0.5f);
    EXPECT_EQ(restarts, 2);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ACallbackMayReplaceItselfWhileRunning) {
    auto t = Linear(10.f, 1.f);
    int calls = 0;
    t->OnUpdate([&] {
        ++calls;
        // Replaces the function that is being run. The first call must still finish normally, and
        // the new one takes over from the next update: 1 + 100 = 101.
        t->OnUpdate([&] { calls += 100; });
    });
    E().Step(0.25f);
    E().Step(0.25f);
    EXPECT_EQ(calls, 101);
}

// --- Targets ------------------------------------------------------------------------------------

TEST_F(TweenTest, ADestroyedTargetsTweensDieWithoutCallbacks) {
    SceneObject* obj = SceneObject::New("mover");
    auto move = Tween::LocalMove(obj, Vec3{10.f, 0.f, 0.f}, 1.f);
    auto value_tween = Linear(10.f, 1.f);
    // The shortcut ties its tween to the object by itself, while a tween built from a getter and
    // setter has to be told.
    value_tween->SetTarget(obj);
    Count(*move);
    E().Step(0.25f);
    // Both tweens report to the same counters, hence two starts.
    ASSERT_EQ(counts.start, 2);
    Destroy(obj);
    E().Step(0.25f);  // the object goes at the end of this frame
    // Updates made while the object was still there are cleared, so the zeros below speak for the
    // step after it went.
    counts = {};
    E().Step(0.25f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(value_tween->IsActive());
    EXPECT_EQ(counts.kill, 0);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(counts.update, 0);
    // A wait for a tween that died with its target ends as well, although no completion took
    // place.
    EXPECT_TRUE(move->WaitForCompletion().await_ready());
}

TEST_F(TweenTest, TweensKeepRunningWhileTheirTargetIsInactive) {
    SceneObject* obj = SceneObject::New("hidden");
    auto t = Tween::LocalMove(obj, Vec3{0.f, 8.f, 0.f}, 1.f);
    t->SetEase(Ease::Linear);
    obj->SetActive(false);
    E().Step(0.5f);
    // Half of 8 is reached while the object is off, so hiding an object does not hold back its
    // tweens; they must be paused or killed explicitly.
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 4.f);
}

TEST_F(TweenTest, ShortcutsDriveTheTransform) {
    SceneObject* obj = SceneObject::New("shape");
    Tween::Scale(obj, 3.f, 1.f)->SetEase(Ease::Linear);
    Tween::LocalRotate(obj, 90.f, 1.f)->SetEase(Ease::Linear);
    // One hop of height 30 with a relative offset of zero: the object rises to 30 at half time and
    // comes back to where it started.
    auto jump = Tween::LocalJump(obj, Vec3{0.f, 0.f, 0.f}, 30.f, 1, 1.f);
    jump->SetRelative().SetEase(Ease::Linear);
    E().Step(0.5f);
    EXPECT_EQ(obj->transform().localScale(), (Vec3{2.f, 2.f, 2.f}));
    EXPECT_FLOAT_EQ(obj->transform().localRotationZ(), 45.f);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 30.f);  // the top of the hop
    E().Step(0.5f);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 0.f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.f, unscaled = 0.f;
    Tween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f)->SetEase(Ease::Linear);
    Tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f)
        ->SetEase(Ease::Linear)
        .SetUnscaledTime();
    // Scaled time now stands still while the step still passes 0.5 s of unscaled time, so only the
    // second tween moves.
    Time::setTimeScale(0.f);
    E().Step(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

// --- By id and by target ------------------------------------------------------------------------

TEST_F(TweenTest, ControlsByIdAndByTargetReachOnlyTheirTweens) {
    SceneObject* a = SceneObject::New("a");
    SceneObject* b = SceneObject::New("b");
    auto a1 = Tween::LocalMove(a, Vec3{1.f, 0.f, 0.f}, 1.f);
    auto a2 = Tween::Scale(a, 2.f, 1.f);
    auto b1 = Tween::LocalMove(b, Vec3{1.f, 0.f, 0.f}, 1.f);
    auto named = Linear(5.f, 1.f);
    // An id may be text or a number; the fade and the number 7 are looked up independently.
    named->SetId("fade");
    auto numbered = Linear(5.f, 1.f);
    numbered->SetId(7);

    EXPECT_TRUE(TweenManager::IsTweeningTarget(a));
    EXPECT_TRUE(TweenManager::IsTweeningId("fade"));
    EXPECT_FALSE(TweenManager::IsTweeningId("other"));
    numbered->Pause();
    EXPECT_TRUE(TweenManager::IsTweeningId(7));
    // A paused tween still counts as tweening by default. Passing true narrows the question to
    // those that are playing.
    EXPECT_FALSE(TweenManager::IsTweeningId(7, true));

    // The result is the number of tweens reached: the move and the scale of a, but not the move of
    // b.
    EXPECT_EQ(TweenManager::KillByTarget(a), 2);
    EXPECT_FALSE(a1->IsActive());
    EXPECT_FALSE(a2->IsActive());
    EXPECT_TRUE(b1->IsActive());
    EXPECT_FALSE(TweenManager::IsTweeningTarget(a));

    // Of the two tweens on the shared float only the named one completes, which the single
    // completion count confirms.
    EXPECT_EQ(TweenManager::CompleteById("fade"), 1);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(TweenManager::CompleteByTarget(b), 1);
    EXPECT_EQ(b->transform().localPosition().x, 1.f);
    EXPECT_EQ(TweenManager::KillById(7), 1);
    // Completed tweens were removed by auto-kill and the rest were killed, so nothing may be left
    // in the manager.
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(TweenTest, EngineResetDropsEveryTweenSilently) {
    auto t = Linear(10.f, 1.f);
    Engine::Reset();
    EXPECT_FALSE(t->IsActive());
    // A reset differs from Kill: the tween ends without its OnKill callback. The handle held here
    // remains valid to query.
    EXPECT_EQ(counts.kill, 0);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

// --- Tasks wait for tweens ----------------------------------------------------------------------

class Waiter : public Component {
  public:
    bool completed = false;
    bool rewound = false;
    // The tween is taken by value, so the suspended coroutine keeps its own handle and does not
    // depend on the caller's variable.
    Task AwaitCompletion(TweenPtr t) {
        co_await t->WaitForCompletion();
        completed = true;
    }
    Task AwaitRewind(TweenPtr t) {
        co_await t->WaitForRewind();
        rewound = true;
    }
};

TEST_F(TweenTest, TasksWaitForCompletionAndForRewind) {
    auto* w = SceneObject::New("waiter")->AddComponent<Waiter>();
    auto t = Linear(10.f, 0.5f);
    // The tween has to survive its completion, because the second half of the test plays it
    // backwards.
    t->SetAutoKill(false);
    w->StartCoroutine(w->AwaitCompletion(t));
    StepSeconds(0.5f, 0.25f);
    EXPECT_FALSE(w->completed);  // tweens step after the task waits are checked
    E().Step(0.25f);
    EXPECT_TRUE(w->completed);

    t->PlayBackwards();
    w->StartCoroutine(w->AwaitRewind(t));
    // The tween stands at its end when this wait begins, so the coroutine must suspend until the
    // play back to 0 is over.
    EXPECT_FALSE(w->rewound);
    StepSeconds(1.f, 0.25f);
    EXPECT_TRUE(w->rewound);
}

TEST_F(TweenTest, AWaitOnAKilledTweenEnds) {
    auto* w = SceneObject::New("waiter")->AddComponent<Waiter>();
    auto t = Linear(10.f, 5.f);
    w->StartCoroutine(w->AwaitCompletion(t));
    t->Kill();
    E().Step(0.25f);
    // The wait ends although the tween did not reach its end, so code after such a wait cannot
    // take completion for granted.
    EXPECT_TRUE(w->completed);
}

}  // namespace
