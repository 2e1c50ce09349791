#pragma once
// The server's announced events, kept for the whole run and replaced at every event reply.
#include <optional>
#include <vector>

#include "net/EventEntity.h"

namespace hexfeast {

class EventHolder {
  public:
    static EventHolder& Instance();

    void SetEvents(std::vector<EventEntity> events) { events_ = std::move(events); }
    // None before the first event reply.
    const std::optional<std::vector<EventEntity>>& events() const { return events_; }
    // The events running now (start < device UTC < end, both strict), in the stored order; empty
    // before any event reply.
    std::vector<EventEntity> GetActiveEvents() const;

  private:
    std::optional<std::vector<EventEntity>> events_;
};

}  // namespace hexfeast
