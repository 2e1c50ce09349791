#pragma once
// Action actDessertEnjoyFinish: ends eating with the caught mascot.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/MascotInventoryEntity.h"

namespace hexfeast {

class actDessertEnjoyFinishRequest : public BaseRequest {
  public:
    actDessertEnjoyFinishRequest(std::optional<std::string> accessToken, MascotInventoryEntity mascot);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_DessertEnjoyFinish);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    // Sent as an array of exactly one send form.
    MascotInventoryEntity m_mascot;
};

class actDessertEnjoyFinishResponse : public BaseResponse {
  public:
    actDessertEnjoyFinishResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);
};

}  // namespace hexfeast
