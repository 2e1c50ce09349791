/*
 * Sends a record id and a video combo number, and fills the response purely through the shared
 * game result parsing of the base class.
 */
#include "net/actGamePostFinish.h"

namespace hexfeast {

actGamePostFinishRequest::actGamePostFinishRequest(std::optional<std::string> accessToken,
                                                   std::optional<std::string> record_id, int64_t video_combo)
    : BaseRequest(ConstantsDefinition::API_GamePostFinish),
      m_accessToken(std::move(accessToken)),
      m_record_id(std::move(record_id)),
      m_video_combo(video_combo) {}

void actGamePostFinishRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("record_id", m_record_id);
    out.Field("video_combo", m_video_combo);
}

actGamePostFinishResponse::actGamePostFinishResponse(ReplyDocument rawdata,
                                                     std::optional<NetworkException> exception)
    : GameResultResponse(ConstantsDefinition::API_GamePostFinish, std::move(rawdata), std::move(exception)) {
    // The returned object is ignored because this action has no further fields to read from it;
    // actGameFinishResponse uses the same call and goes on reading.
    if (!hasException()) readGameResult();
}

}  // namespace hexfeast
