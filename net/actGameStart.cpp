#include "net/actGameStart.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actGameStartRequest::actGameStartRequest(std::optional<std::string> accessToken,
                                         std::vector<MascotInventoryEntity> mascots, bool tutorial)
    : BaseRequest(ConstantsDefinition::API_GameStart),
      m_accessToken(std::move(accessToken)),
      m_mascots(std::move(mascots)),
      m_tutorial(tutorial) {}

nlohmann::ordered_json actGameStartRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["mascot"] = nlohmann::ordered_json::array();
    for (const MascotInventoryEntity& mascot : m_mascots) body["mascot"].push_back(mascot.getDictionary());
    body["tutorial"] = m_tutorial;
    return body;
}

actGameStartResponse::actGameStartResponse(nlohmann::json rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_GameStart, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    const nlohmann::json& gameStartResult = ReplyReader::RequiredObject(d, "game_start_result");
    m_bonusEventList = ReplyReader::RequiredRecords<BonusEntity>(gameStartResult, "event_bonus");
    m_mascotEventList = ReplyReader::RequiredRecords<MascotSkillEntity>(gameStartResult, "mascot_skill");
}

}  // namespace hexfeast
