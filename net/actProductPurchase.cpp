#include "net/actProductPurchase.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actProductPurchaseRequest::actProductPurchaseRequest(std::optional<std::string> accessToken,
                                                     std::optional<std::string> productID, int32_t eventBonus)
    : BaseRequest(ConstantsDefinition::API_ProductPurchase),
      m_accessToken(std::move(accessToken)),
      m_productID(std::move(productID)),
      m_eventBonus(eventBonus) {}

void actProductPurchaseRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("product_id", m_productID);
    out.Field("event_bonus", m_eventBonus);
}

actProductPurchaseResponse::actProductPurchaseResponse(ReplyDocument rawdata,
                                                       std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_ProductPurchase, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    const ReplyValue gameProductResult = ReplyReader::RequiredObject(d, "game_product_result");
    resourceList = ReplyReader::RequiredRecords<ResourceEntity>(gameProductResult, "resource");
}

}  // namespace hexfeast
