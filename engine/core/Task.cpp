/*
 * Passes control between a task and the tasks it awaits, and notes in their shared TaskRecord what
 * a suspended task is waiting for. Awaiting a Task points the record's current handle at the
 * child, and the child's end points it back at the parent, so a resume reaches the innermost task.
 * The wait types only fill in the record; TaskScheduler decides when the wait is over.
 */
#include "engine/core/Task.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // A nested task hands control straight to its parent, without a trip through the scheduler. A
    // root task has no continuation, so control returns to the code that resumed it.
    if (p.continuation) {
        if (p.record) p.record->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    try {
        // Rethrown only to pick the message by type; neither branch lets the exception out into
        // the scheduler's resume call.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("task '", record ? record->name : "", "' failed: ", e.what());
    } catch (...) {
        Log::Error("task '", record ? record->name : "", "' failed");
    }
    if (record) record->stopped = true;
}

std::coroutine_handle<> Task::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& pp = parent.promise();
    // Set before the child runs, because the child's own waits write through this record.
    child.promise().record = pp.record;
    child.promise().continuation = parent;
    if (pp.record) pp.record->current = child;
    return child;
}

namespace {
TaskRecord& RecordOf(Task::Handle h) {
    return *h.promise().record;
}
void SetWait(Task::Handle h, WaitKind kind) {
    TaskRecord& r = RecordOf(h);
    r.wait = kind;
    // These stamps let the scheduler tell a later frame or fixed step from the one in which the
    // wait began.
    r.afterFrame = Time::frameCount();
    r.afterFixedStep = Time::state().fixedStepCount;
    // Drops the condition of an earlier wait, so WaitUntil must store its own after this call.
    r.condition = nullptr;
}
}  // namespace

void NextFrame::await_suspend(Task::Handle h) const {
    SetWait(h, WaitKind::NextFrame);
}

void WaitForSeconds::await_suspend(Task::Handle h) const {
    SetWait(h, WaitKind::Seconds);
    RecordOf(h).until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Task::Handle h) const {
    SetWait(h, WaitKind::RealSeconds);
    RecordOf(h).until = Time::unscaledTimeAsDouble() + seconds;
}

void WaitForEndOfFrame::await_suspend(Task::Handle h) const {
    SetWait(h, WaitKind::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(Task::Handle h) const {
    SetWait(h, WaitKind::FixedUpdate);
}

void WaitUntil::await_suspend(Task::Handle h) const {
    SetWait(h, WaitKind::Condition);
    RecordOf(h).condition = condition;
}

}  // namespace engine
