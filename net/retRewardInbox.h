/*
 * Declares the inbox request and its reply. The request owns a copy of the token until it is
 * written; the reply offers one optional list, set in the constructor.
 */
#pragma once
// Action retRewardInbox: the rewards waiting in the inbox.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/RewardEntity.h"

namespace hexfeast {

class retRewardInboxRequest : public BaseRequest {
  public:
    explicit retRewardInboxRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetRewardInbox);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retRewardInboxResponse : public BaseResponse {
  public:
    retRewardInboxResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    // Test this before reading: it has no value when the reply carried an exception.
    std::optional<std::vector<RewardEntity>> rewardList;
};

}  // namespace hexfeast
