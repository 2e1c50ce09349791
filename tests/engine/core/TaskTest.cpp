/*
 * Checks when coroutine tasks and delayed invokes run relative to the engine's frames. Runner's
 * tasks append entries to a log, many stamped with the frame count, and each test starts some of
 * them, steps frames and compares the log. Since LateUpdate writes to the same log, exact
 * comparisons also show the order within a frame, while Has looks for one entry and disregards the
 * rest.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/EngineFixture.h"

using namespace engine;
using hexfeast::testing::EngineTest;

namespace {

class Runner : public Component {
  public:
    std::vector<std::string> log;
    // This binds the text "Ping" to the method, which lets Invoke find it by name. A name that was
    // not declared schedules nothing.
    Runner() { DeclareMessage("Ping", &Runner::Ping); }
    void Ping() { log.push_back("ping@" + std::to_string(Time::frameCount())); }

    Task Steps() {
        log.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.f);
        log.push_back("zero@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.1f);
        log.push_back("tenth@" + std::to_string(Time::frameCount()));
    }
    Task Forever(std::string tag) {
        for (;;) {
            log.push_back(tag);
            co_await NextFrame();
        }
    }
    Task Inner() {
        log.push_back("inner-start");
        co_await NextFrame();
        log.push_back("inner-end");
    }
    Task Outer() {
        log.push_back("outer-start");
        co_await Inner();
        log.push_back("outer-end");
    }
    Task EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("eof@" + std::to_string(Time::frameCount()));
    }
    Task Fixed() {
        co_await WaitForFixedUpdate();
        log.push_back("fixed@" + std::to_string(Time::frameCount()));
    }
    Task Until(const bool* flag) {
        // The flag is read through the pointer at each check, so the bool must outlive the wait.
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("until@" + std::to_string(Time::frameCount()));
    }
    Task Realtime() {
        co_await WaitForSecondsRealtime(0.05f);
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    // Marks each frame in which the component is updated, and gives the end-of-frame test
    // something to be ordered against.
    void LateUpdate() override { log.push_back("late@" + std::to_string(Time::frameCount())); }
};

class TaskTest : public EngineTest {
  protected:
    Runner* Make() { return SceneObject::New("R")->AddComponent<Runner>(); }
    static bool Has(const Runner* r, const std::string& s) {
        return std::find(r->log.begin(), r->log.end(), s) != r->log.end();
    }
};

TEST_F(TaskTest, StartedTaskRunsAtOnceAndZeroSecondsLastsOneFrame) {
    Runner* r = Make();
    r->StartCoroutine(r->Steps());
    // The task runs up to its first wait inside StartCoroutine, so the entry carries frame 0
    // although nothing has been stepped.
    EXPECT_EQ(r->log, std::vector<std::string>{"begin@0"});
    Step(1);
    Step(1);
    EXPECT_TRUE(Has(r, "next@1"));
    EXPECT_TRUE(Has(r, "zero@2"));
    Step(5);  // 0.1 s at 60 fps: 6 frames after frame 2
    EXPECT_FALSE(Has(r, "tenth@7"));
    Step(1);
    EXPECT_TRUE(Has(r, "tenth@8"));
}

TEST_F(TaskTest, StopsWhenObjectDeactivatedOrDestroyedButNotWhenComponentDisabled) {
    Runner* r = Make();
    r->StartCoroutine(r->Forever("tick"));
    r->setEnabled(false);
    Step(2);
    // Three ticks are one written at the start plus one for each of the two frames.
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 3)
        << "disabling the component keeps its tasks";
    r->gameObject()->SetActive(false);
    // Deactivation drops the tasks at once, as no step lies between the two calls.
    EXPECT_EQ(E().tasks().CountFor(r), 0u);
    r->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 3) << "reactivation does not restart tasks";

    Runner* other = Make();
    other->StartCoroutine(other->Forever("tock"));
    Destroy(other->gameObject());
    Step(1);
    // This counts tasks across the whole engine. It reaches zero because the first runner's task
    // already ended with its deactivation.
    EXPECT_EQ(E().tasks().size(), 0u);
}

TEST_F(TaskTest, StartOnInactiveObjectFails) {
    Runner* r = Make();
    r->gameObject()->SetActive(false);
    // Calling Forever only creates the task. Its body, including the first log entry, would run in
    // StartCoroutine, so an empty log proves the refusal came before that.
    EXPECT_FALSE(r->StartCoroutine(r->Forever("x")));
    EXPECT_TRUE(r->log.empty());
}

TEST_F(TaskTest, StopByHandleAndByName) {
    Runner* r = Make();
    Coroutine a = r->StartCoroutine(r->Forever("a"));
    r->StartCoroutine(r->Forever("b"), "named");
    // Two tasks may share a name, and stopping by that name ends both.
    r->StartCoroutine(r->Forever("c"), "named");
    r->StopCoroutine(a);
    r->StopCoroutine("named");
    EXPECT_FALSE(E().tasks().IsRunning(a));
    Step(1);
    // Each letter appears once, from the start. The late entry proves that a frame did pass
    // without a further tick.
    EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b", "c", "late@1"}));
}

TEST_F(TaskTest, NestedTaskRunsInlineAndOuterResumesAfterIt) {
    Runner* r = Make();
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer-start", "inner-start"}));
    Step(1);
    // The inner task's end and the outer task's resumption fall in the same frame, so returning
    // from a nested task costs no extra frame.
    EXPECT_EQ(r->log,
              (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end", "late@1"}));
}

TEST_F(TaskTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    Runner* r = Make();
    Step(1);
    // Frame 1 has already logged a late entry. Clearing it leaves just frame 2 to compare.
    r->log.clear();
    r->StartCoroutine(r->EndOfFrame());
    Step(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"late@2", "eof@2"}));
}

TEST_F(TaskTest, FixedStepWaitResumesOnlyInAFrameWithAFixedStep) {
    Runner* r = Make();
    r->StartCoroutine(r->Fixed());
    // The second argument is the frame's length in seconds, so two frames of 0.01 add up to one
    // fixed step.
    Step(1, 0.01f);  // no fixed step yet
    EXPECT_FALSE(Has(r, "fixed@1"));
    Step(1, 0.01f);  // 0.02 s reached
    EXPECT_TRUE(Has(r, "fixed@2"));
}

TEST_F(TaskTest, ConditionAndRealtimeWaits) {
    Runner* r = Make();
    bool flag = false;
    r->StartCoroutine(r->Until(&flag));
    r->StartCoroutine(r->Realtime());
    Time::setTimeScale(0.f);
    // After two frames 0.04 s of real time have passed, short of the 0.05 s wait. The third frame
    // brings it to 0.06 s.
    Step(2, 0.02f);
    EXPECT_FALSE(Has(r, "until@2"));
    flag = true;
    Step(1, 0.02f);
    EXPECT_TRUE(Has(r, "until@3")) << "conditions are checked each frame";
    EXPECT_TRUE(Has(r, "real@3")) << "real time runs while the game clock is stopped";
}

TEST_F(TaskTest, InvokeByNameOnGameTime) {
    Runner* r = Make();
    r->Invoke("Ping", 0.05f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    // Two frames reach 0.04 s, before the 0.05 s delay is over, and the third reaches 0.06 s.
    Step(2, 0.02f);
    EXPECT_FALSE(Has(r, "ping@1") || Has(r, "ping@2"));
    Step(1, 0.02f);
    EXPECT_TRUE(Has(r, "ping@3"));
    EXPECT_FALSE(r->IsInvoking());
    r->InvokeRepeating("Ping", 0.f, 0.02f);
    r->Invoke("Ping", 1.f);
    // Cancelling by name removes the repeating and the single invoke together.
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking("Ping"));
    r->Invoke("NoSuchMessage", 0.f);
    EXPECT_FALSE(r->IsInvoking());
}

}  // namespace
