/*
 * Starts, resumes and destroys coroutine tasks, each tracked by a heap-allocated TaskRecord whose
 * address stays fixed while the list changes. The frame loop's three Resume passes give
 * ResumeWhere a test for their kind of wait. Stopping only marks a record; Collect destroys the
 * marked coroutines, normally once no Resume is on the call stack, so a task can stop itself while
 * it runs.
 */
#include "engine/core/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Lets a timed wait end despite rounding: with until at 2.0, a clock of 1.9999999995 already
// counts as due.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

TaskScheduler::~TaskScheduler() {
    Clear();
}

Coroutine TaskScheduler::Start(Component* owner, Task task, std::string name) {
    auto record = std::make_unique<TaskRecord>();
    TaskRecord* r = record.get();
    r->id = nextId_++;
    r->name = std::move(name);
    r->owner = Ref<Component>(owner);
    // From here the record owns the frame and Collect destroys it. The task must hold a coroutine,
    // as its promise is written next.
    r->root = task.release();
    r->root.promise().record = r;
    r->current = r->root;
    records_.push_back(std::move(record));
    // Copied out first: the task may finish during its first run, and Collect then frees the
    // record.
    const Coroutine handle{r->id};
    Resume(*r);
    Collect();
    return handle;
}

void TaskScheduler::Resume(TaskRecord& r) {
    r.running = true;
    // Cleared before resuming, so that a wait set by the task during this run is kept.
    r.wait = WaitKind::None;
    ++depth_;
    r.current.resume();
    --depth_;
    r.running = false;
    // Tests the root, since current may be a nested task that ended while its parent goes on.
    if (r.root.done()) r.stopped = true;
}

void TaskScheduler::Collect() {
    if (depth_ > 0) return;
    // Destroying a frame may run destructors that stop other tasks; loop until stable.
    bool again = true;
    while (again) {
        again = false;
        for (size_t i = 0; i < records_.size(); ++i) {
            TaskRecord& r = *records_[i];
            if (!r.stopped || r.running) continue;
            // Taken out of the list before the frame is destroyed, because destructors in the
            // frame may call Stop and change the list. The index can't be relied on afterwards, so
            // the scan starts over.
            auto owned = std::move(records_[i]);
            records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
            if (owned->root) owned->root.destroy();
            again = true;
            break;
        }
    }
}

void TaskScheduler::Stop(Coroutine c) {
    for (auto& r : records_)
        if (r->id == c.id) r->stopped = true;
    Collect();
}

void TaskScheduler::Stop(Component* owner, const std::string& name) {
    for (auto& r : records_)
        if (r->owner.address() == owner && r->name == name) r->stopped = true;
    Collect();
}

void TaskScheduler::StopAll(Component* owner) {
    bool any = false;
    for (auto& r : records_)
        if (r->owner.address() == owner) {
            r->stopped = true;
            any = true;
        }
    if (any) Collect();
}

bool TaskScheduler::IsRunning(Coroutine c) const {
    // A stopped task reads as not running even while its record still waits for Collect.
    return std::any_of(records_.begin(), records_.end(),
                       [&](const auto& r) { return r->id == c.id && !r->stopped; });
}

size_t TaskScheduler::CountFor(const Component* owner) const {
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [&](const auto& r) {
        return r->owner.address() == owner && !r->stopped;
    }));
}

size_t TaskScheduler::size() const {
    return static_cast<size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->stopped; }));
}

template <typename Pred>
void TaskScheduler::ResumeWhere(Pred pred) {
    // Only tasks waiting when the pass began; tasks started or re-suspended during it wait on.
    std::vector<int64_t> due;
    for (auto& r : records_)
        if (!r->stopped && !r->running && pred(*r)) due.push_back(r->id);
    for (int64_t id : due) {
        // Looked up again by id, since a task resumed earlier in this pass may have changed the
        // list.
        auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r->id == id; });
        if (it == records_.end()) continue;
        TaskRecord& r = **it;
        if (r.stopped || r.running) continue;
        // The owner is gone, so the task is ended without running again.
        if (!r.owner) {
            r.stopped = true;
            continue;
        }
        Resume(r);
    }
    Collect();
}

void TaskScheduler::ResumeFixed(int64_t fixedStep) {
    // A wait begun at step 7 is passed over for step 7 and ends at step 8.
    ResumeWhere(
        [&](const TaskRecord& r) { return r.wait == WaitKind::FixedUpdate && fixedStep > r.afterFixedStep; });
}

void TaskScheduler::ResumeUpdate() {
    const int64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble(), real = Time::unscaledTimeAsDouble();
    ResumeWhere([&](const TaskRecord& r) {
        // A wait begun in frame 10 is first tested in frame 11, which also keeps its condition
        // from being called before then.
        if (frame <= r.afterFrame) return false;
        switch (r.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                return now + kTimeEpsilon >= r.until;
            case WaitKind::RealSeconds:
                return real + kTimeEpsilon >= r.until;
            case WaitKind::Condition:
                return !r.condition || r.condition();
            // End-of-frame and fixed-step waits are left to their own passes.
            default:
                return false;
        }
    });
}

void TaskScheduler::ResumeEndOfFrame() {
    // There is no frame test, so a wait begun earlier in the same frame can end here.
    ResumeWhere([](const TaskRecord& r) { return r.wait == WaitKind::EndOfFrame; });
}

void TaskScheduler::Clear() {
    for (auto& r : records_) r->stopped = true;
    const int saved = depth_;
    // Makes Collect work even when a task calls Clear. That task's own record is still running, so
    // it is skipped and left for a later Collect.
    depth_ = 0;
    Collect();
    depth_ = saved;
}

}  // namespace engine
