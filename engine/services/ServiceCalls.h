#pragma once
// What a platform stand-in was asked, in order, for tests to read: the operation's name and its
// arguments as texts. Only the latest calls are kept, so a long run cannot grow it without end.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {

struct ServiceCall {
    std::string name;
    std::vector<std::string> args;
};

class ServiceCalls {
  public:
    static constexpr std::size_t MaxKept = 2000;

    void Add(std::string name, std::vector<std::string> args = {});
    const std::deque<ServiceCall>& all() const { return calls_; }
    std::size_t Count(const std::string& name) const;
    // The names in order, for a compact comparison in tests.
    std::vector<std::string> Names() const;
    // The latest call of that name, or null.
    const ServiceCall* Last(const std::string& name) const;
    void Clear() { calls_.clear(); }

  private:
    std::deque<ServiceCall> calls_;
};

}  // namespace engine
