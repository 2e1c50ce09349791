/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one timeline and plays them. Each
 * test builds a sequence, steps the engine by fixed amounts and reads the float x and the log that
 * the callbacks write to. Building has no effect on x or the log; the steps do the work, and one
 * step may cross several items or loops. The later tests cover control from inside callbacks,
 * nesting and the loss of the target.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using hexfeast::testing::TweenTest;

namespace {

// The setters, getters and notes below capture the fixture, so x and the log must outlive the
// tweens that use them.
class SequenceTest : public TweenTest {
  protected:
    float x = 0.f;
    std::vector<std::string> log;

    // The tween takes its start from x when it first plays, not here. That lets two of them be
    // chained: the second starts from wherever the first one ended.
    TweenPtr MoveX(float to, float duration) {
        auto t = Tween::To<float>([this] { return x; }, [this](float v) { x = v; }, to, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    TweenCallback Note(std::string what) {
        // The text is captured by value, because the parameter is gone long before the callback
        // runs.
        return [this, what] { log.push_back(what); };
    }
};

// --- Leftover time across boundaries: x goes 0 -> 10 in 1 s, then on to 20 in 1 s ----------------

struct CarryCase {
    std::string name;
    std::vector<float> steps;
    float expected;
    friend void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }
};

class SequenceCarry : public SequenceTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(SequenceCarry, AStepCrossingABoundaryCarriesTheLeftoverOn) {
    auto s = Sequence::Create();
    s->Append(MoveX(10.f, 1.f)).Append(MoveX(20.f, 1.f));
    // With steps of 0.75 and 0.5 the second step spends 0.25 s finishing the first tween and the
    // other 0.25 s on the next: 10 + 10 * 0.25 = 12.5. Losing the leftover would leave x at 10.
    for (float dt : GetParam().steps) E().Step(dt);
    EXPECT_NEAR(x, GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceCarry,
                         ::testing::Values(CarryCase{"OneStepIntoTheSecond", {1.25f}, 12.5f},
                                           CarryCase{"TwoStepsAcrossTheBoundary", {0.75f, 0.5f}, 12.5f},
                                           CarryCase{"LandingOnTheBoundary", {0.5f, 0.5f}, 10.f},
                                           CarryCase{"PastTheEnd", {0.5f, 5.f}, 20.f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SequenceTest, ALaterTweenReadsItsStartWhenThePlayheadReachesIt) {
    auto s = Sequence::Create();
    auto second = Tween::To<float>([this] { return x; }, [this](float v) { x = v; }, 5.f, 1.f);
    second->SetEase(Ease::Linear).SetRelative();
    s->AppendInterval(1.f).Append(second);
    E().Step(0.5f);
    x = 100.f;  // changed before the second tween plays
    E().Step(1.f);
    // The playhead is at 1.5 s, half way through the second tween: 100 + 5 * 0.5 = 102.5. A start
    // read at build time would have been 0 and given 2.5.
    EXPECT_FLOAT_EQ(x, 102.5f);
}

TEST_F(SequenceTest, ACallbackWithNothingBeforeItFiresAtTheNextStepNotInsideTheBuild) {
    auto s = Sequence::Create();
    s->AppendCallback(Note("now"));
    EXPECT_TRUE(log.empty());
    // Even a step of zero seconds is enough to fire a callback placed at time 0.
    E().Step(0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
    E().Step(0.25f);
    EXPECT_EQ(log.size(), 1u);
    // With its last item passed the sequence is complete and kills itself, which is the default.
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, ADelayOrIntervalBeforeACallbackDelaysIt) {
    auto byInterval = Sequence::Create();
    byInterval->AppendInterval(0.5f).AppendCallback(Note("interval"));
    auto byDelay = Sequence::Create();
    byDelay->AppendCallback(Note("delay"));
    // A delay on the sequence holds back all its items, callbacks at time 0 included, so it fires
    // at 0.75 s. The steps end at 0.25, 0.375, 0.5 and 0.75 s, which separates it from the
    // interval's callback at 0.5 s.
    byDelay->SetDelay(0.75f);
    E().Step(0.25f);
    E().Step(0.125f);
    EXPECT_TRUE(log.empty());
    E().Step(0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"interval"}));
    E().Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"interval", "delay"}));
}

TEST_F(SequenceTest, JoinInsertAndPrependPlaceItemsOnTheTimeline) {
    float y = 0.f;
    auto moveY = Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 4.f, 1.f);
    moveY->SetEase(Ease::Linear);
    auto s = Sequence::Create();
    // Join starts moveY together with the tween appended before it, and the callback goes to 0.5
    // s. The prepended second then shifts all of them: both tweens run from 1 to 2 s and the
    // callback fires at 1.5 s.
    s->Append(MoveX(10.f, 1.f)).Join(moveY).InsertCallback(0.5f, Note("half")).PrependInterval(1.f);
    EXPECT_FLOAT_EQ(s->Duration(), 2.f);
    E().Step(1.25f);
    // At 1.25 s a quarter of each tween has played: 10 * 0.25 = 2.5 for x and 4 * 0.25 = 1 for y.
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_TRUE(log.empty());
    E().Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"half"}));
}

TEST_F(SequenceTest, CallbacksAndTweensInterleaveInTimeOrderWithinOneStep) {
    auto s = Sequence::Create();
    auto x0 = [this] { return std::to_string(static_cast<int>(x)); };
    s->Append(MoveX(10.f, 1.f))
        .AppendCallback([&, x0] { log.push_back("a" + x0()); })
        .Append(MoveX(20.f, 1.f))
        .AppendCallback([&, x0] { log.push_back("b" + x0()); });
    E().Step(3.f);
    // The step of 3 s covers the whole timeline, yet each callback sees x as it stood at its own
    // time: 10 at 1 s and 20 at 2 s. Moving all tweens first would log "a20".
    EXPECT_EQ(log, (std::vector<std::string>{"a10", "b20"}));
}

TEST_F(SequenceTest, LoopsReplayCallbacksAndCarryAcrossLoops) {
    auto s = Sequence::Create();
    s->AppendInterval(0.5f).AppendCallback(Note("tick"));
    s->SetLoops(3);
    Count(*s);
    E().Step(1.25f);  // two loops and a half in one step
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(counts.stepComplete, 2);
    E().Step(0.25f);
    // The total is now 1.5 s, the end of the third loop: its callback fires and the sequence
    // completes once.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(counts.complete, 1);
}

TEST_F(SequenceTest, RestartLoopsPutTheTweensBackToTheirStart) {
    auto s = Sequence::Create();
    s->Append(MoveX(10.f, 1.f));
    s->SetLoops(2);
    E().Step(1.5f);
    // The second loop is half way and starts from 0 again, giving 5. Without putting x back, the
    // loop would have nothing left to move, since x would already be 10.
    EXPECT_FLOAT_EQ(x, 5.f);
}

TEST_F(SequenceTest, YoyoSequencePlaysItsTweensBackInReverseOrder) {
    auto s = Sequence::Create();
    s->Append(MoveX(10.f, 1.f)).Append(MoveX(20.f, 1.f));
    s->SetLoops(2, LoopType::Yoyo);
    E().Step(2.5f);
    // Two seconds lead to 20, then half a second runs the second tween backwards: 20 - 5 = 15. At
    // 3.5 s that tween is undone and the first is half undone, giving 5.
    EXPECT_FLOAT_EQ(x, 15.f);
    E().Step(1.f);
    EXPECT_FLOAT_EQ(x, 5.f);
    E().Step(1.f);
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, PlayedBackwardsItCompletesAtItsStartWithoutRefiringCallbacks) {
    auto s = Sequence::Create();
    s->Append(MoveX(10.f, 1.f)).AppendCallback(Note("end"));
    // Otherwise the sequence would be killed on completing and could not be played backwards or
    // restarted.
    s->SetAutoKill(false);
    Count(*s);
    E().Step(1.f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(counts.complete, 1);
    s->PlayBackwards();
    E().Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5.f);
    E().Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.f);
    // Arriving at the start counts as a completion as well, while the "end" callback passed on the
    // way back stays silent.
    EXPECT_EQ(counts.complete, 2);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(s->WaitForRewind().await_ready());
    s->Restart();
    E().Step(1.f);
    // Played forward again after the restart, the callback fires once more.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRestOfTheStep) {
    auto s = Sequence::Create();
    s->AppendCallback([&] {
         log.push_back("first");
         s->Kill();
     })
        .AppendCallback(Note("second"))
        .Append(MoveX(10.f, 1.f));
    // Both callbacks sit at time 0 and the step is long enough for the whole sequence, so only the
    // check after each callback keeps "second" and the tween from running.
    E().Step(2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, ACallbackThatRestartsItsSequencePlaysItAgain) {
    auto s = Sequence::Create();
    int runs = 0;
    s->AppendInterval(0.5f).AppendCallback([&] {
        if (++runs < 3) s->Restart();
    });
    // The runs end at 0.5, 1.0 and 1.5 s. The third does not restart, so the sequence then
    // completes and kills itself well within the 3 s.
    StepSeconds(3.f, 0.25f);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, CompleteJumpsToTheEndAndFiresCallbacksOnlyWhenAsked) {
    auto quiet = Sequence::Create();
    quiet->AppendInterval(1.f).AppendCallback(Note("quiet"));
    // Completing jumps over the interval; callbacks passed on the way are dropped unless true is
    // given.
    quiet->Complete();
    auto loud = Sequence::Create();
    loud->AppendInterval(1.f).AppendCallback(Note("loud"));
    loud->Complete(true);
    EXPECT_EQ(log, (std::vector<std::string>{"loud"}));
    EXPECT_FALSE(quiet->IsActive());
}

TEST_F(SequenceTest, NestedTweensBelongToTheirSequence) {
    auto inner = MoveX(10.f, 1.f);
    auto s = Sequence::Create();
    s->Append(inner);
    EXPECT_TRUE(inner->IsNested());
    inner->Pause();  // ignored: the sequence drives it
    inner->Kill();
    E().Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5.f);
    E().Step(0.25f);
    auto late = MoveX(0.f, 1.f);
    s->Append(late);  // refused once started: it stays a tween of its own
    // The append was refused, so the sequence still holds one item and the refused tween must be
    // driven on its own.
    EXPECT_EQ(s->itemCount(), 1u);
    EXPECT_FALSE(late->IsNested());
    s->Kill();
    // Killing the sequence takes its nested tween along. The refused tween is the one left in the
    // manager's count.
    EXPECT_FALSE(inner->IsActive());
    EXPECT_EQ(TweenManager::Get().activeCount(), 1u);
}

TEST_F(SequenceTest, ADestroyedTargetKillsTheSequenceSilently) {
    SceneObject* obj = SceneObject::New("owner");
    auto s = Sequence::Create();
    s->AppendInterval(1.f).AppendCallback(Note("late"));
    s->SetTarget(obj);
    Count(*s);
    Destroy(obj);
    StepSeconds(2.f, 0.25f);
    EXPECT_TRUE(log.empty());
    // Losing the target ends the sequence without OnKill, unlike an explicit Kill, so cleanup must
    // not depend on that callback here.
    EXPECT_EQ(counts.kill, 0);
    EXPECT_FALSE(s->IsActive());
}

}  // namespace
