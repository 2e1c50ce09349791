#include "net/actIAPPurchaseCancel.h"

namespace hexfeast {

actIAPPurchaseCancelRequest::actIAPPurchaseCancelRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_IAPPurchaseCancel), m_accessToken(std::move(accessToken)) {}

nlohmann::ordered_json actIAPPurchaseCancelRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["platform"] = int32_t{0};
    return body;
}

actIAPPurchaseCancelResponse::actIAPPurchaseCancelResponse(nlohmann::json rawdata,
                                                           std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_IAPPurchaseCancel, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
