/*
 * Pairs a request that carries an access token and a dessert id with a response that exposes a
 * DessertEntity.
 */
#pragma once
// Action actDessertEnjoyStart: starts eating a dessert; the reply names its hidden mascots.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/DessertEntity.h"

namespace hexfeast {

class actDessertEnjoyStartRequest : public BaseRequest {
  public:
    actDessertEnjoyStartRequest(std::optional<std::string> accessToken, std::optional<std::string> dessertId);
    // Static, so code can obtain the notification name of this action without building a request.
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_DessertEnjoyStart);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_dessertId;
};

class actDessertEnjoyStartResponse : public BaseResponse {
  public:
    actDessertEnjoyStartResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    // Starts disengaged and holds a value once an entity has been placed in it, so test it before
    // dereferencing.
    std::optional<DessertEntity> dessert;
};

}  // namespace hexfeast
