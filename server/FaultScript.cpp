#include "server/FaultScript.h"

namespace hexfeast::server {

void FaultScript::Add(const std::string& path, ServerFault fault) {
    if (fault.times == 0) return;
    std::lock_guard lock(mutex_);
    faults_[path].push_back(std::move(fault));
}

void FaultScript::Clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<ServerFault> FaultScript::Take(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(path);
    if (it == faults_.end() || it->second.empty()) return std::nullopt;
    ServerFault& front = it->second.front();
    ServerFault taken = front;
    if (front.times > 0 && --front.times == 0) it->second.pop_front();
    if (it->second.empty()) faults_.erase(it);
    return taken;
}

}  // namespace hexfeast::server
