/*
 * Sends the chosen mascots and the tutorial flag, then reads the event bonuses and mascot skills
 * from the game_start_result object of the reply.
 */
#include "net/actGameStart.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actGameStartRequest::actGameStartRequest(std::optional<std::string> accessToken,
                                         std::vector<MascotInventoryEntity> mascots, bool tutorial)
    : BaseRequest(ConstantsDefinition::API_GameStart),
      m_accessToken(std::move(accessToken)),
      m_mascots(std::move(mascots)),
      m_tutorial(tutorial) {}

void actGameStartRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    // The array is written by hand because each entity must first be converted by getDictionary();
    // key, opening, values and closing have to stay in this order.
    out.Key("mascot").BeginArray();
    // Elements follow the order of m_mascots, so two mascots give two array entries.
    for (const MascotInventoryEntity& mascot : m_mascots) out.Value(mascot.getDictionary());
    out.EndArray();
    out.Field("tutorial", m_tutorial);
}

actGameStartResponse::actGameStartResponse(ReplyDocument rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_GameStart, std::move(rawdata), std::move(exception)) {
    // A failed call leaves both lists as nullopt, distinct from an engaged list with no entries.
    if (hasException()) return;
    const ReplyValue d = data();
    const ReplyValue gameStartResult = ReplyReader::RequiredObject(d, "game_start_result");
    m_bonusEventList = ReplyReader::RequiredRecords<BonusEntity>(gameStartResult, "event_bonus");
    m_mascotEventList = ReplyReader::RequiredRecords<MascotSkillEntity>(gameStartResult, "mascot_skill");
}

}  // namespace hexfeast
