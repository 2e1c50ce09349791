/*
 * Declares the request that covers several friends in one call, in place of one actHeartGiveaway
 * request for each friend, and its response without added members.
 */
#pragma once
// Action actHeartGiveawayAll: gives a heart to several friends.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actHeartGiveawayAllRequest : public BaseRequest {
  public:
    actHeartGiveawayAllRequest(std::optional<std::string> accessToken, std::vector<int64_t> friendId);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_HeartGiveAwayAll);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    // Numeric ids, unlike the text ids in actFriendInviteAll, so the two lists are not
    // interchangeable.
    std::vector<int64_t> m_friendId;
};

class actHeartGiveawayAllResponse : public BaseResponse {
  public:
    actHeartGiveawayAllResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);
};

}  // namespace hexfeast
