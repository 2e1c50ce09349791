#include "net/BaseResponse.h"

#include "net/ReplyReader.h"

namespace hexfeast {

BaseResponse::BaseResponse(std::string_view apiName, nlohmann::json dict, std::optional<NetworkException> exp)
    : m_apiName(apiName), m_dict(std::move(dict)), m_exp(std::move(exp)) {
    m_status = ReplyReader::RequiredInt(m_dict, "status");
}

const nlohmann::json& BaseResponse::data() const {
    return ReplyReader::RequiredObject(m_dict, "data");
}

}  // namespace hexfeast
