#pragma once
// Action actPaymentVerify: verifies a paid purchase with the store receipt.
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

class actPaymentVerifyRequest : public BaseRequest {
  public:
    actPaymentVerifyRequest(std::optional<std::string> access_token, int32_t platform,
                            std::optional<std::string> receipt_data, std::optional<std::string> receipt_token,
                            std::optional<std::string> signature);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_PaymentVerify);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_access_token;
    // 0 Google Play, 1 Apple App Store, -1 any other store.
    int32_t m_platform = 0;
    std::optional<std::string> m_receipt_data;
    std::optional<std::string> m_receipt_token;
    // Written only when present and not empty.
    std::optional<std::string> m_signature;
};

class actPaymentVerifyResponse : public BaseResponse {
  public:
    actPaymentVerifyResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<ResourceEntity>> resourcesList;
    std::optional<std::string> orderId;
    // False when the server leaves it out.
    bool isRepeat = false;
};

}  // namespace hexfeast
