/*
 * Holds the waiting answers in one process-wide queue, which hooks itself into the engine's input
 * stage and its reset when first used. Post fills it and Run empties it in posting order.
 */
#include "engine/services/ServiceQueue.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Queue {
    std::vector<std::function<void()>> waiting;

    Queue() {
        Engine::Get().AddStageHook(FrameStage::Input, [this] { Run(); });
        Engine::Get().AddResetListener([this] { waiting.clear(); });
    }
    void Run() {
        std::vector<std::function<void()>> now;
        // The swap leaves `waiting` empty, so an answer that posts another does not change the
        // vector being looped over. Clearing the queue from an answer does not stop the rest of
        // this batch.
        now.swap(waiting);
        for (auto& answer : now) answer();
    }
};

Queue& TheQueue() {
    static Queue* q = new Queue();  // lives for the process: the engine hook refers to it
    return *q;
}

}  // namespace

void ServiceQueue::Post(std::function<void()> answer) {
    // An empty function is ignored, since calling it in Run would throw.
    if (answer) TheQueue().waiting.push_back(std::move(answer));
}

std::size_t ServiceQueue::Pending() {
    return TheQueue().waiting.size();
}

void ServiceQueue::Clear() {
    TheQueue().waiting.clear();
}

}  // namespace engine
