#pragma once
// Action retNotice: the notice list.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/NoticeEntity.h"

namespace hexfeast {

class retNoticeRequest : public BaseRequest {
  public:
    retNoticeRequest(std::optional<std::string> accessToken, std::optional<std::string> lang);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetNotice);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_lang;
};

class retNoticeResponse : public BaseResponse {
  public:
    retNoticeResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<NoticeEntity>> noticeEvents;
};

}  // namespace hexfeast
