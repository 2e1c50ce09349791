#include "net/retGameProduct.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retGameProductRequest::retGameProductRequest(std::optional<std::string> accessToken, int64_t productType)
    : BaseRequest(ConstantsDefinition::API_RetGameProduct),
      m_accessToken(std::move(accessToken)),
      m_productType(productType) {}

nlohmann::ordered_json retGameProductRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["product_type"] = m_productType;
    return body;
}

retGameProductResponse::retGameProductResponse(nlohmann::json rawdata,
                                               std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetGameProduct, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    productList = ReplyReader::RequiredRecords<GameProductEntity>(d, "game_product");
}

}  // namespace hexfeast
