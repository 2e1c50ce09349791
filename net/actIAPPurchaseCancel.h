/*
 * Declares a cancellation request that carries neither a product id nor a receipt token, just the
 * access token, and a response with no members of its own.
 */
#pragma once
// Action actIAPPurchaseCancel: reports a failed or cancelled store payment.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actIAPPurchaseCancelRequest : public BaseRequest {
  public:
    // Explicit, so an optional string is not accepted where a request is expected.
    explicit actIAPPurchaseCancelRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_IAPPurchaseCancel);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class actIAPPurchaseCancelResponse : public BaseResponse {
  public:
    actIAPPurchaseCancelResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);
};

}  // namespace hexfeast
