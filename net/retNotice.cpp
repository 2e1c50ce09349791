#include "net/retNotice.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retNoticeRequest::retNoticeRequest(std::optional<std::string> accessToken, std::optional<std::string> lang)
    : BaseRequest(ConstantsDefinition::API_RetNotice),
      m_accessToken(std::move(accessToken)),
      m_lang(std::move(lang)) {}

nlohmann::ordered_json retNoticeRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["language_code"] = TextValue(m_lang);
    return body;
}

retNoticeResponse::retNoticeResponse(nlohmann::json rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetNotice, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    noticeEvents = ReplyReader::RequiredRecords<NoticeEntity>(d, "notice");
}

}  // namespace hexfeast
