#pragma once
// The progress of an asynchronous engine operation (scene load or unload, resource load).
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool IsDone() const { return done_; }
    // While false, a scene load stops at 0.9 and does not activate.
    bool allowSceneActivation = true;

    void SetProgress(float p) { progress_ = p; }
    void Finish() {
        progress_ = 1.f;
        done_ = true;
        if (completed) completed();
    }
    std::function<void()> completed;

  private:
    float progress_ = 0.f;
    bool done_ = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
