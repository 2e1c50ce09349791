/*
 * Sends the store receipt together with the receipt token, and reads the purchased resources,
 * order id and repeat flag from the iap_result object of the reply. Unlike the order and cancel
 * requests, this one takes the platform from the caller.
 */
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

void actPaymentVerifyRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_access_token);
    out.Field("platform", m_platform);
    out.Field("receipt_data", m_receipt_data);
    out.Field("receipt_token", m_receipt_token);
    // The presence test must come first, since empty() may not be called through a disengaged
    // optional. A nullopt or "" writes no signature key at all, while "abc" is written as plain
    // text.
    if (m_signature && !m_signature->empty()) out.Field("signature", *m_signature);
}

actPaymentVerifyResponse::actPaymentVerifyResponse(ReplyDocument rawdata,
                                                   std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_PaymentVerify, std::move(rawdata), std::move(exception)) {
    // A failed call keeps the list and order id disengaged and isRepeat false.
    if (hasException()) return;
    const ReplyValue d = data();
    const ReplyValue iapResult = ReplyReader::RequiredObject(d, "iap_result");
    resourcesList = ReplyReader::RequiredRecords<ResourceEntity>(iapResult, "resource");
    orderId = ReplyReader::OptionalText(iapResult, "order_id");
    // The last argument is the fallback for a reply without the key, and equals the member's own
    // default.
    isRepeat = ReplyReader::OptionalBool(iapResult, "repeat", false);
}

}  // namespace hexfeast
