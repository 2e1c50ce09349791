/*
 * Declares the order request and a response whose one added member is the receipt token.
 */
#pragma once
// Action actIAPProductPurchase: the purchase order sent before the store payment; the
// reply is a receipt token.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actIAPProductPurchaseRequest : public BaseRequest {
  public:
    // Token and product id share one type, so mixing them up still compiles. There is no platform
    // parameter, because writeFields supplies that value itself.
    actIAPProductPurchaseRequest(std::optional<std::string> accessToken, std::optional<std::string> productID,
                                 int32_t eventBonus);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_IAPProductPurchase);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_productID;
    int32_t m_eventBonus = 0;
};

class actIAPProductPurchaseResponse : public BaseResponse {
  public:
    actIAPProductPurchaseResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    // Stays nullopt after a failed call; test it before passing it on to the payment step.
    std::optional<std::string> receiptToken;
};

}  // namespace hexfeast
