#pragma once
// Resumable tasks as C++20 coroutines. A task is started by a component (StartCoroutine), runs at
// once up to its first wait, and is resumed by the frame loop when its wait is over. Awaiting
// another Task runs it as a nested step; the outer task continues when it ends.
//
// Never write a task as a capturing lambda: the captures die with the lambda object, not with the
// coroutine frame. Use a member function or a free function taking its arguments by value.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

struct TaskRecord;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Condition };

class Task {
  public:
    struct promise_type {
        promise_type() = default;  // GCC 12 would otherwise build it from the coroutine's arguments
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        TaskRecord* record = nullptr;
        std::coroutine_handle<promise_type> continuation;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // co_await on a task runs it nested: it starts at once, and the caller resumes when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & { return NestedAwaiter{handle_}; }
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The waits. Each sets what the running task waits for and suspends it.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct NextFrame : WaitBase {
    void await_suspend(Task::Handle h) const;
};

// Seconds of scaled game time. Zero seconds still lasts one frame.
struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Task::Handle h) const;
};

// Seconds of unscaled time.
struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Task::Handle h) const;
};

struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Task::Handle h) const;
};

struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Task::Handle h) const;
};

// Waits until the condition holds; checked once per frame after Update. A condition that already
// holds does not suspend. Requests, tweens and scene operations are awaited through this.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> c) {
    return WaitUntil([c = std::move(c)] { return !c(); });
}

// Anything with an IsDone() can be awaited by value of a shared pointer to it.
template <typename T>
WaitUntil WaitFor(std::shared_ptr<T> op) {
    return WaitUntil([op] { return !op || op->IsDone(); });
}

// A handle to a started task; empty when the start failed.
struct Coroutine {
    int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace engine
