#pragma once
// Action retIAPProduct: the products of the real-money shop.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/IapProductEntity.h"

namespace hexfeast {

class retIAPProductRequest : public BaseRequest {
  public:
    explicit retIAPProductRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetIAPProduct);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retIAPProductResponse : public BaseResponse {
  public:
    retIAPProductResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<IapProductEntity>> productList;
};

}  // namespace hexfeast
