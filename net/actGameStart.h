#pragma once
// Action actGameStart: starts a round with the mascots taken; the reply gives the event
// bonuses of the round and the skills of the mascots.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/BonusEntity.h"
#include "net/ConstantsDefinition.h"
#include "net/MascotInventoryEntity.h"
#include "net/MascotSkillEntity.h"

namespace hexfeast {

class actGameStartRequest : public BaseRequest {
  public:
    actGameStartRequest(std::optional<std::string> accessToken, std::vector<MascotInventoryEntity> mascots,
                        bool tutorial);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_GameStart);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    // An empty list is sent as an empty array.
    std::vector<MascotInventoryEntity> m_mascots;
    bool m_tutorial = false;
};

class actGameStartResponse : public BaseResponse {
  public:
    actGameStartResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<BonusEntity>> m_bonusEventList;
    std::optional<std::vector<MascotSkillEntity>> m_mascotEventList;
};

}  // namespace hexfeast
