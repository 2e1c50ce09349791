#pragma once
// Action retDessertShareEntitle: whether the player may share a dessert now.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class retDessertShareEntitleRequest : public BaseRequest {
  public:
    explicit retDessertShareEntitleRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetDessertShareEntitle);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retDessertShareEntitleResponse : public BaseResponse {
  public:
    retDessertShareEntitleResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    bool isEntitle = false;
    // The server's text, unparsed.
    std::optional<std::string> shareDate;
};

}  // namespace hexfeast
