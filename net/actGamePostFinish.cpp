#include "net/actGamePostFinish.h"

namespace hexfeast {

actGamePostFinishRequest::actGamePostFinishRequest(std::optional<std::string> accessToken,
                                                   std::optional<std::string> record_id, int64_t video_combo)
    : BaseRequest(ConstantsDefinition::API_GamePostFinish),
      m_accessToken(std::move(accessToken)),
      m_record_id(std::move(record_id)),
      m_video_combo(video_combo) {}

nlohmann::ordered_json actGamePostFinishRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["record_id"] = TextValue(m_record_id);
    body["video_combo"] = m_video_combo;
    return body;
}

actGamePostFinishResponse::actGamePostFinishResponse(nlohmann::json rawdata,
                                                     std::optional<NetworkException> exception)
    : GameResultResponse(ConstantsDefinition::API_GamePostFinish, std::move(rawdata), std::move(exception)) {
    if (!hasException()) readGameResult();
}

}  // namespace hexfeast
