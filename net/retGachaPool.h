#pragma once
// Action retGachaPool: the prize pools.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/GachaPoolEntity.h"

namespace hexfeast {

class retGachaPoolRequest : public BaseRequest {
  public:
    explicit retGachaPoolRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetGachaPool);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retGachaPoolResponse : public BaseResponse {
  public:
    retGachaPoolResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<GachaPoolEntity>> poolList;
};

}  // namespace hexfeast
