/*
 * Takes over the reply envelope and reads its status and data from it.
 */
#include "net/BaseResponse.h"

#include "net/ReplyReader.h"

namespace hexfeast {

BaseResponse::BaseResponse(std::string_view apiName, ReplyDocument dict, std::optional<NetworkException> exp)
    : m_apiName(apiName), m_dict(std::move(dict)), m_exp(std::move(exp)) {
    // Reads m_dict because dict has already been moved from.
    m_status = ReplyReader::RequiredInt(m_dict.root(), "status");
}

ReplyValue BaseResponse::data() const {
    return ReplyReader::RequiredObject(m_dict.root(), "data");
}

}  // namespace hexfeast
