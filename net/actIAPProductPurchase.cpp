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

nlohmann::ordered_json actIAPProductPurchaseRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["platform"] = int32_t{0};
    body["product_id"] = TextValue(m_productID);
    body["event_bonus"] = m_eventBonus;
    return body;
}

actIAPProductPurchaseResponse::actIAPProductPurchaseResponse(nlohmann::json rawdata,
                                                             std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_IAPProductPurchase, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    receiptToken = ReplyReader::OptionalText(d, "receipt_token");
}

}  // namespace hexfeast
