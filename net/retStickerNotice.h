/*
 * Declares the sticker notice request, which carries a type and a language, and the reply that
 * repeats the type and adds a link and a switch.
 */
#pragma once
// Action retStickerNotice: the sticker promotion switch; sent without an access token.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class retStickerNoticeRequest : public BaseRequest {
  public:
    retStickerNoticeRequest(int32_t type, std::optional<std::string> lang);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetStickerNotice);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    int32_t m_stickerType = 0;
    std::optional<std::string> m_lang;
};

class retStickerNoticeResponse : public BaseResponse {
  public:
    retStickerNoticeResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    int64_t type = 0;
    std::optional<std::string> link;
    // Stays false after a failed call, so a reader that ignores the exception sees the promotion
    // as switched off.
    bool isEnable = false;
};

}  // namespace hexfeast
