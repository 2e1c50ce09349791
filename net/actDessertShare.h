/*
 * Declares a request with a single field and a response that adds no members of its own, so
 * callers learn the outcome from BaseResponse alone.
 */
#pragma once
// Action actDessertShare: reports a dessert share.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actDessertShareRequest : public BaseRequest {
  public:
    // Marked explicit so that an optional string cannot turn silently into a request.
    explicit actDessertShareRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_DessertShare);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class actDessertShareResponse : public BaseResponse {
  public:
    actDessertShareResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);
};

}  // namespace hexfeast
