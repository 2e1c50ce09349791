#include "net/actPaymentVerify.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actPaymentVerifyRequest::actPaymentVerifyRequest(std::optional<std::string> access_token, int32_t platform,
                                                 std::optional<std::string> receipt_data,
                                                 std::optional<std::string> receipt_token,
                                                 std::optional<std::string> signature)
    : BaseRequest(ConstantsDefinition::API_PaymentVerify),
      m_access_token(std::move(access_token)),
      m_platform(platform),
      m_receipt_data(std::move(receipt_data)),
      m_receipt_token(std::move(receipt_token)),
      m_signature(std::move(signature)) {}

nlohmann::ordered_json actPaymentVerifyRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_access_token);
    body["platform"] = m_platform;
    body["receipt_data"] = TextValue(m_receipt_data);
    body["receipt_token"] = TextValue(m_receipt_token);
    if (m_signature && !m_signature->empty()) body["signature"] = *m_signature;
    return body;
}

actPaymentVerifyResponse::actPaymentVerifyResponse(nlohmann::json rawdata,
                                                   std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_PaymentVerify, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    const nlohmann::json& iapResult = ReplyReader::RequiredObject(d, "iap_result");
    resourcesList = ReplyReader::RequiredRecords<ResourceEntity>(iapResult, "resource");
    orderId = ReplyReader::OptionalText(iapResult, "order_id");
    isRepeat = ReplyReader::OptionalBool(iapResult, "repeat", false);
}

}  // namespace hexfeast
