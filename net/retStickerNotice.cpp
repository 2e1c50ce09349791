/*
 * Asks about one sticker type in one language and reads the answer from the nested
 * "sticker_notice" object. The response fields keep their defaults when the call failed.
 */
#include "net/retStickerNotice.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retStickerNoticeRequest::retStickerNoticeRequest(int32_t type, std::optional<std::string> lang)
    : BaseRequest(ConstantsDefinition::API_RetStickerNotice), m_stickerType(type), m_lang(std::move(lang)) {}

void retStickerNoticeRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("sticker_type", m_stickerType);
    out.Field("language_code", m_lang);
}

retStickerNoticeResponse::retStickerNoticeResponse(ReplyDocument rawdata,
                                                   std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetStickerNotice, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    // The three values sit one level down, so they are read from this object and not from the
    // reply's top level.
    const ReplyValue stickerNotice = ReplyReader::RequiredObject(d, "sticker_notice");
    type = ReplyReader::RequiredInt(stickerNotice, "sticker_type");
    // The link may be absent even when the notice is enabled.
    link = ReplyReader::OptionalText(stickerNotice, "link_address");
    isEnable = ReplyReader::RequiredBool(stickerNotice, "enable");
}

}  // namespace hexfeast
