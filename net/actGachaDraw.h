#pragma once
// Action actGachaDraw: one purchase of draws from a pool. Unlike the pool combos, the reply
// carries the price as a nested "cost" object.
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

class actGachaDrawRequest : public BaseRequest {
  public:
    actGachaDrawRequest(std::optional<std::string> accessToken, std::optional<std::string> poolId,
                        std::optional<std::string> comboId, int64_t event_discount);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_GachaDraw);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_poolId;
    std::optional<std::string> m_comboId;
    int64_t m_event_discount = 0;
};

class actGachaDrawResponse : public BaseResponse {
  public:
    actGachaDrawResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<ResourceEntity>> drawResource;
    std::optional<ResourceEntity> drawCost;
    std::optional<std::string> gachaId;
    int64_t drawCount = 0;
};

}  // namespace hexfeast
