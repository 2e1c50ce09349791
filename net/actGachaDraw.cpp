#include "net/actGachaDraw.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actGachaDrawRequest::actGachaDrawRequest(std::optional<std::string> accessToken,
                                         std::optional<std::string> poolId,
                                         std::optional<std::string> comboId, int64_t event_discount)
    : BaseRequest(ConstantsDefinition::API_GachaDraw),
      m_accessToken(std::move(accessToken)),
      m_poolId(std::move(poolId)),
      m_comboId(std::move(comboId)),
      m_event_discount(event_discount) {}

nlohmann::ordered_json actGachaDrawRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["pool_id"] = TextValue(m_poolId);
    body["combo_id"] = TextValue(m_comboId);
    body["event_discount"] = m_event_discount;
    return body;
}

actGachaDrawResponse::actGachaDrawResponse(nlohmann::json rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_GachaDraw, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    drawResource = ReplyReader::RequiredRecords<ResourceEntity>(d, "gacha_result");
    const nlohmann::json& gachaCombo = ReplyReader::RequiredObject(d, "gacha_combo");
    drawCost.emplace(ReplyReader::RequiredObject(gachaCombo, "cost"));
    gachaId = ReplyReader::OptionalText(gachaCombo, "combo_id");
    drawCount = ReplyReader::RequiredInt(gachaCombo, "draw");
}

}  // namespace hexfeast
