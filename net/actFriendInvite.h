/*
 * Declares the single-friend form of the invitation: a request with a token and one Facebook id,
 * and a response without fields of its own.
 */
#pragma once
// Action actFriendInvite: records the invitation of one friend.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actFriendInviteRequest : public BaseRequest {
  public:
    // Both parameters share one type, so a swapped call still compiles; the token comes first.
    actFriendInviteRequest(std::optional<std::string> accessToken, std::optional<std::string> fbId);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_FriendInvite);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_facebookId;
};

class actFriendInviteResponse : public BaseResponse {
  public:
    actFriendInviteResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);
};

}  // namespace hexfeast
