#pragma once
// Action retMainGameMascot: the table of mascot skill strengths by level.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/MascotSkillInfoEntity.h"

namespace hexfeast {

class retMainGameMascotRequest : public BaseRequest {
  public:
    explicit retMainGameMascotRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetMainGameMascot);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retMainGameMascotResponse : public BaseResponse {
  public:
    retMainGameMascotResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<MascotSkillInfoEntity>> mascotSkillInfos;
};

}  // namespace hexfeast
