/*
 * Sends a request with no fields of its own and reads the server state and the maintenance details
 * from the reply.
 */
#include "net/retServerStatus.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retServerStatusRequest::retServerStatusRequest() : BaseRequest(ConstantsDefinition::API_RetServerStatus) {}

void retServerStatusRequest::writeFields(ProtocolJsonWriter&) const {}

retServerStatusResponse::retServerStatusResponse(ReplyDocument rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetServerStatus, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    serverStatus = ReplyReader::RequiredInt(d, "server_status");
    // The maintenance object is required whatever the status is; just the texts inside it may be
    // absent.
    const ReplyValue maintenance = ReplyReader::RequiredObject(d, "maintenance");
    reason = ReplyReader::OptionalText(maintenance, "reason");
    startDate = ReplyReader::OptionalText(maintenance, "start_date");
    // The dates are kept as text here, so a reader has to parse them.
    endDate = ReplyReader::OptionalText(maintenance, "end_date");
}

}  // namespace hexfeast
