/*
 * Writes the access token and a fixed platform number; the reply is left unparsed.
 */
#include "net/actIAPPurchaseCancel.h"

namespace hexfeast {

actIAPPurchaseCancelRequest::actIAPPurchaseCancelRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_IAPPurchaseCancel), m_accessToken(std::move(accessToken)) {}

void actIAPPurchaseCancelRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    // The same constant as in actIAPProductPurchaseRequest, so order and cancellation report the
    // same platform; keep the two in step.
    out.Field("platform", int32_t{0});
}

actIAPPurchaseCancelResponse::actIAPPurchaseCancelResponse(ReplyDocument rawdata,
                                                           std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_IAPPurchaseCancel, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
