#pragma once
// Action actPlayerLogin: logs in and receives the access token.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actPlayerLoginRequest : public BaseRequest {
  public:
    actPlayerLoginRequest(std::optional<std::string> refresh_id, std::optional<std::string> language_code);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_PlayerLogin);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_refresh_id;
    std::optional<std::string> m_language_code;
};

class actPlayerLoginResponse : public BaseResponse {
  public:
    actPlayerLoginResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::string> accessToken;
};

}  // namespace hexfeast
