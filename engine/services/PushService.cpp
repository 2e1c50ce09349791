/*
 * Each service call is added to `calls`; the only other state is the latest tags and the
 * registration id that Configure takes from the script.
 */
#include "engine/services/PushService.h"

#include "engine/core/Log.h"

namespace engine {

// Starts a fresh log and forgets the tags. An id that is missing or not a text becomes
// "local-device"; a long one is cut to 200 bytes.
void LocalPushService::Configure(const nlohmann::json& script) {
    calls.Clear();
    tags_.clear();
    auto it = script.find("registrationId");
    registrationId_ =
        it != script.end() && it->is_string() ? it->get<std::string>().substr(0, 200) : "local-device";
}

void LocalPushService::SetDebugMode(bool on) {
    calls.Add("SetDebugMode", {on ? "true" : "false"});
}

void LocalPushService::Init(const std::string& objectName, const std::string& appKey) {
    calls.Add("Init", {objectName, appKey});
}

void LocalPushService::SetTags(const std::string& tags) {
    calls.Add("SetTags", {tags});
    tags_ = tags;
    Log::Info("push tags: ", tags);
}

std::string LocalPushService::RegistrationId() const {
    // Asking for the id is recorded too; the method is const, hence the cast.
    const_cast<ServiceCalls&>(calls).Add("RegistrationId");
    return registrationId_;
}

void LocalPushService::ApplicationQuit() {
    calls.Add("ApplicationQuit");
}

}  // namespace engine
