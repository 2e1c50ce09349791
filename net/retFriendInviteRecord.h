#pragma once
// Action retFriendInviteRecord: past invitations.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/InviteRecordEntity.h"

namespace hexfeast {

class retFriendInviteRecordRequest : public BaseRequest {
  public:
    explicit retFriendInviteRecordRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetFriendInviteRecord);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retFriendInviteRecordResponse : public BaseResponse {
  public:
    retFriendInviteRecordResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<InviteRecordEntity>> recordList;
};

}  // namespace hexfeast
