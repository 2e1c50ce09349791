#pragma once
// Faults scripted per request path, queued in the order they were added. Thread-safe: tests
// script from their own thread while the server's workers take faults.
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/ServerFault.h"

namespace hexfeast::server {

class FaultScript {
  public:
    void Add(const std::string& path, ServerFault fault);
    void Clear();
    // The fault for this request, if one is scripted; uses up one of its times.
    std::optional<ServerFault> Take(const std::string& path);

  private:
    std::mutex mutex_;
    std::map<std::string, std::deque<ServerFault>> faults_;
};

}  // namespace hexfeast::server
