#pragma once
// Action actProductPurchase: buys a product with game currency.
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

class actProductPurchaseRequest : public BaseRequest {
  public:
    actProductPurchaseRequest(std::optional<std::string> accessToken, std::optional<std::string> productID,
                              int32_t eventBonus);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_ProductPurchase);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_productID;
    int32_t m_eventBonus = 0;
};

class actProductPurchaseResponse : public BaseResponse {
  public:
    actProductPurchaseResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<ResourceEntity>> resourceList;
};

}  // namespace hexfeast
