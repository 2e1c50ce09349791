#include "net/retNotice.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retNoticeRequest::retNoticeRequest(std::optional<std::string> accessToken, std::optional<std::string> lang)
    : BaseRequest(ConstantsDefinition::API_RetNotice),
      m_accessToken(std::move(accessToken)),
      m_lang(std::move(lang)) {}

void retNoticeRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("language_code", m_lang);
}

retNoticeResponse::retNoticeResponse(ReplyDocument rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetNotice, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    noticeEvents = ReplyReader::RequiredRecords<NoticeEntity>(d, "notice");
}

}  // namespace hexfeast
