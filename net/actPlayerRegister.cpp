#include "net/actPlayerRegister.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actPlayerRegisterRequest::actPlayerRegisterRequest() : BaseRequest(ConstantsDefinition::API_PlayerRegister) {}

void actPlayerRegisterRequest::writeFields(ProtocolJsonWriter&) const {}

actPlayerRegisterResponse::actPlayerRegisterResponse(ReplyDocument rawdata,
                                                     std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_PlayerRegister, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    playerEntity.emplace(ReplyReader::RequiredObject(d, "player"));
    refreshId = ReplyReader::OptionalText(d, "refresh_id");
}

}  // namespace hexfeast
