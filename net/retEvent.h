#pragma once
// Action retEvent: the server events.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/EventEntity.h"

namespace hexfeast {

class retEventRequest : public BaseRequest {
  public:
    explicit retEventRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() { return NotificationNameOf(ConstantsDefinition::API_RetEvent); }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retEventResponse : public BaseResponse {
  public:
    retEventResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<EventEntity>> eventList;
};

}  // namespace hexfeast
