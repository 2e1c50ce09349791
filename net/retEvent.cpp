#include "net/retEvent.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retEventRequest::retEventRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetEvent), m_accessToken(std::move(accessToken)) {}

void retEventRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retEventResponse::retEventResponse(ReplyDocument rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetEvent, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    eventList = ReplyReader::RequiredRecords<EventEntity>(d, "event");
}

}  // namespace hexfeast
