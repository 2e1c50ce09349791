/*
 * Sends the pool, the combo and the event discount of a draw, then reads the outcome from two
 * places in the reply. The drawn resources come from gacha_result at the top level, while the
 * cost, combo id and draw number come from the gacha_combo object.
 */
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

void actGachaDrawRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("pool_id", m_poolId);
    out.Field("combo_id", m_comboId);
    out.Field("event_discount", m_event_discount);
}

actGachaDrawResponse::actGachaDrawResponse(ReplyDocument rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_GachaDraw, std::move(rawdata), std::move(exception)) {
    // Stops before any parsing, which leaves the optional members empty and drawCount at 0.
    if (hasException()) return;
    const ReplyValue d = data();
    drawResource = ReplyReader::RequiredRecords<ResourceEntity>(d, "gacha_result");
    const ReplyValue gachaCombo = ReplyReader::RequiredObject(d, "gacha_combo");
    // The cost is one nested object and becomes a single ResourceEntity, unlike the list of drawn
    // resources.
    drawCost.emplace(ReplyReader::RequiredObject(gachaCombo, "cost"));
    // Despite the member's name, the value comes from the combo_id key.
    gachaId = ReplyReader::OptionalText(gachaCombo, "combo_id");
    drawCount = ReplyReader::RequiredInt(gachaCombo, "draw");
}

}  // namespace hexfeast
