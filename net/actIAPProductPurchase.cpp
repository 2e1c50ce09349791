/*
 * Sends the product id and event bonus of an order, and keeps the receipt token from the reply.
 * The receipt_token key appears again in the fields of actPaymentVerifyRequest.
 */
#include "net/actIAPProductPurchase.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actIAPProductPurchaseRequest::actIAPProductPurchaseRequest(std::optional<std::string> accessToken,
                                                           std::optional<std::string> productID,
                                                           int32_t eventBonus)
    : BaseRequest(ConstantsDefinition::API_IAPProductPurchase),
      m_accessToken(std::move(accessToken)),
      m_productID(std::move(productID)),
      m_eventBonus(eventBonus) {}

void actIAPProductPurchaseRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    // Fixed at 0 whatever the caller does, the value that actPaymentVerifyRequest lists as Google
    // Play.
    out.Field("platform", int32_t{0});
    out.Field("product_id", m_productID);
    out.Field("event_bonus", m_eventBonus);
}

actIAPProductPurchaseResponse::actIAPProductPurchaseResponse(ReplyDocument rawdata,
                                                             std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_IAPProductPurchase, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    // Sits directly in the data, not in a nested object, and is read as optional, so a call
    // without an exception may still need a check here.
    receiptToken = ReplyReader::OptionalText(d, "receipt_token");
}

}  // namespace hexfeast
