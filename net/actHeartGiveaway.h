/*
 * Declares a request that names its friend by a 64-bit number, and a response that offers nothing
 * beyond BaseResponse.
 */
#pragma once
// Action actHeartGiveaway: gives one heart to one friend.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actHeartGiveawayRequest : public BaseRequest {
  public:
    actHeartGiveawayRequest(std::optional<std::string> accessToken, int64_t friendId);
    // Uses the same constant as the request constructor; change both together, or the name and the
    // action sent would differ.
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_HeartGiveAway);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    int64_t m_friendId = 0;
};

class actHeartGiveawayResponse : public BaseResponse {
  public:
    actHeartGiveawayResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);
};

}  // namespace hexfeast
