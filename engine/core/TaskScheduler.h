/*
 * Keeps one TaskRecord per started task, from Start until its frame is destroyed. The wait types
 * write the record's wait fields and the Resume passes read them, while stopped and running decide
 * whether the frame can be resumed or destroyed.
 */
#pragma once
// Runs the started tasks of all components at their points of the frame loop.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class Component;

struct TaskRecord {
    int64_t id = 0;
    std::string name;
    Ref<Component> owner;
    // Destroyed by Collect; nested frames belong to the Task objects that hold them.
    Task::Handle root;
    Task::Handle current;  // innermost running nested task
    WaitKind wait = WaitKind::None;
    // Measured on the scaled clock for Seconds and the unscaled one for RealSeconds.
    double until = 0.0;
    int64_t afterFrame = 0;
    int64_t afterFixedStep = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
};

class TaskScheduler {
  public:
    ~TaskScheduler();

    Coroutine Start(Component* owner, Task task, std::string name);
    void Stop(Coroutine c);
    void Stop(Component* owner, const std::string& name);
    void StopAll(Component* owner);
    bool IsRunning(Coroutine c) const;
    size_t CountFor(const Component* owner) const;
    size_t size() const;

    // Frame loop entry points.
    void ResumeFixed(int64_t fixedStep);
    void ResumeUpdate();
    void ResumeEndOfFrame();
    void Clear();

  private:
    void Resume(TaskRecord& r);
    void Collect();
    template <typename Pred>
    void ResumeWhere(Pred pred);

    std::vector<std::unique_ptr<TaskRecord>> records_;
    // Starts at 1 because id 0 marks an empty Coroutine.
    int64_t nextId_ = 1;
    // Resume calls now on the stack; above zero, Collect does nothing.
    int depth_ = 0;
};

}  // namespace engine
