#pragma once
// The phone's push-notification service as the game uses it: start it, and keep the device's tags.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/ServiceCalls.h"

namespace engine {

class PushService {
  public:
    virtual ~PushService() = default;
    virtual void SetDebugMode(bool on) = 0;
    // The service calls back into the scene object of that name.
    virtual void Init(const std::string& objectName, const std::string& appKey) = 0;
    // The device's tags, as one text (the service splits it).
    virtual void SetTags(const std::string& tags) = 0;
    virtual std::string RegistrationId() const = 0;
    // The application is quitting: the service lets go of the device for this run.
    virtual void ApplicationQuit() = 0;
};

// The desktop has no push service: the stand-in keeps the tags it was given and records the calls.
// Script ("push"): "registrationId" (text).
class LocalPushService : public PushService {
  public:
    void Configure(const nlohmann::json& script);
    void SetDebugMode(bool on) override;
    void Init(const std::string& objectName, const std::string& appKey) override;
    void SetTags(const std::string& tags) override;
    std::string RegistrationId() const override;
    void ApplicationQuit() override;

    const std::string& tags() const { return tags_; }
    ServiceCalls calls;

  private:
    std::string tags_;
    std::string registrationId_;
};

}  // namespace engine
