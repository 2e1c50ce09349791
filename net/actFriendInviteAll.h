/*
 * Declares a request that holds many Facebook ids and a response that holds a resource list and a
 * number.
 */
#pragma once
// Action actFriendInviteAll: records the invitation of several friends and the bonus.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/ResourceEntity.h"

namespace hexfeast {

class actFriendInviteAllRequest : public BaseRequest {
  public:
    actFriendInviteAllRequest(std::optional<std::string> accessToken, std::vector<std::string> facebookId);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_FriendInviteAll);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    // A plain vector, not an optional: having no friends is expressed by an empty list.
    std::vector<std::string> m_facebookId;
};

class actFriendInviteAllResponse : public BaseResponse {
  public:
    actFriendInviteAllResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<ResourceEntity>> resoureList;
    // Zero is also the value after a failed call, so check hasException() before reading it as a
    // server count.
    int64_t count = 0;
};

}  // namespace hexfeast
