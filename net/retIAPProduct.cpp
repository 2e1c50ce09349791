#include "net/retIAPProduct.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retIAPProductRequest::retIAPProductRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetIAPProduct), m_accessToken(std::move(accessToken)) {}

void retIAPProductRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("platform", int32_t{0});
}

retIAPProductResponse::retIAPProductResponse(ReplyDocument rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetIAPProduct, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    productList = ReplyReader::RequiredRecords<IapProductEntity>(d, "iap_product");
}

}  // namespace hexfeast
