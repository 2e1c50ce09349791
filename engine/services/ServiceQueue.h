#pragma once
// Where the platform stand-ins put their answers: a call never answers inside itself, it queues
// the answer, and the queue runs at the start of the next frame (the input stage), on the frame
// loop's thread. An answer queued while the queue runs waits for the frame after.
#include <cstddef>
#include <functional>

namespace engine {

class ServiceQueue {
  public:
    static void Post(std::function<void()> answer);
    // Answers waiting for the next frame.
    static std::size_t Pending();
    // Drops every waiting answer (Engine::Reset does this too).
    static void Clear();
};

}  // namespace engine
