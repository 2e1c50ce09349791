/*
 * A bounded log in call order: Add appends at the back and drops the oldest at the front, and the
 * queries scan what is left. Count therefore covers the kept calls only.
 */
#include "engine/services/ServiceCalls.h"

#include <algorithm>
#include <utility>

namespace engine {

void ServiceCalls::Add(std::string name, std::vector<std::string> args) {
    // With 2000 calls kept, the next one pushes out the first, so the size stays at 2000.
    if (calls_.size() >= MaxKept) calls_.pop_front();
    calls_.push_back({std::move(name), std::move(args)});
}

std::size_t ServiceCalls::Count(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const ServiceCall& c) { return c.name == name; }));
}

std::vector<std::string> ServiceCalls::Names() const {
    std::vector<std::string> out;
    for (const ServiceCall& c : calls_) out.push_back(c.name);
    return out;
}

// Searches from the newest back. The pointer refers into the log and is good until that entry is
// dropped or the log cleared.
const ServiceCall* ServiceCalls::Last(const std::string& name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace engine
