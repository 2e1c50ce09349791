#pragma once
// Action actPlayerRegister: registers a new player.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/PlayerEntity.h"

namespace hexfeast {

class actPlayerRegisterRequest : public BaseRequest {
  public:
    actPlayerRegisterRequest();
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_PlayerRegister);
    }
    void writeFields(ProtocolJsonWriter& out) const override;
};

class actPlayerRegisterResponse : public BaseResponse {
  public:
    actPlayerRegisterResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<PlayerEntity> playerEntity;
    // The long-lived id this device logs in with.
    std::optional<std::string> refreshId;
};

}  // namespace hexfeast
