/*
 * Sends the access token and reads the player record together with a pair of clock values. The
 * pair is useful only together: with serverDate 12:00:10 and localDate 12:00:00, the server runs
 * ten seconds ahead of the device.
 */
#include "net/retPlayerProfile.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retPlayerProfileRequest::retPlayerProfileRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetPlayerProfile), m_accessToken(std::move(accessToken)) {}

void retPlayerProfileRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retPlayerProfileResponse::retPlayerProfileResponse(ReplyDocument rawdata,
                                                   std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetPlayerProfile, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    playerEntity.emplace(ReplyReader::RequiredObject(d, "player"));
    serverDate = ReplyReader::RequiredDate(d, "server_date");
    // Taken right after the server's date is read, to keep the two moments close.
    localDate = ServerDate::UtcNow();
}

}  // namespace hexfeast
