#pragma once
// Action retGameProduct: the products of the game-currency shop.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/GameProductEntity.h"

namespace hexfeast {

class retGameProductRequest : public BaseRequest {
  public:
    retGameProductRequest(std::optional<std::string> accessToken, int64_t productType);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetGameProduct);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    int64_t m_productType = 0;
};

class retGameProductResponse : public BaseResponse {
  public:
    retGameProductResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<GameProductEntity>> productList;
};

}  // namespace hexfeast
