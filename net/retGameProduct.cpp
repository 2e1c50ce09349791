#include "net/retGameProduct.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retGameProductRequest::retGameProductRequest(std::optional<std::string> accessToken, int64_t productType)
    : BaseRequest(ConstantsDefinition::API_RetGameProduct),
      m_accessToken(std::move(accessToken)),
      m_productType(productType) {}

void retGameProductRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("product_type", m_productType);
}

retGameProductResponse::retGameProductResponse(ReplyDocument rawdata,
                                               std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetGameProduct, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    productList = ReplyReader::RequiredRecords<GameProductEntity>(d, "game_product");
}

}  // namespace hexfeast
