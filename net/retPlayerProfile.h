#pragma once
// Action retPlayerProfile: the player's profile and the server's time.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/PlayerEntity.h"
#include "net/ServerDate.h"

namespace hexfeast {

class retPlayerProfileRequest : public BaseRequest {
  public:
    explicit retPlayerProfileRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetPlayerProfile);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retPlayerProfileResponse : public BaseResponse {
  public:
    retPlayerProfileResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<PlayerEntity> playerEntity;
    // The server's time when it answered.
    DateTime serverDate = ServerDate::MinValue();
    // The device's UTC time when the reply was read; with serverDate it gives the server-time estimate.
    DateTime localDate;
};

}  // namespace hexfeast
