#include "net/retServerStatus.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retServerStatusRequest::retServerStatusRequest() : BaseRequest(ConstantsDefinition::API_RetServerStatus) {}

void retServerStatusRequest::writeFields(ProtocolJsonWriter&) const {}

retServerStatusResponse::retServerStatusResponse(nlohmann::json rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetServerStatus, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    serverStatus = ReplyReader::RequiredInt(d, "server_status");
    const nlohmann::json& maintenance = ReplyReader::RequiredObject(d, "maintenance");
    reason = ReplyReader::OptionalText(maintenance, "reason");
    startDate = ReplyReader::OptionalText(maintenance, "start_date");
    endDate = ReplyReader::OptionalText(maintenance, "end_date");
}

}  // namespace hexfeast
