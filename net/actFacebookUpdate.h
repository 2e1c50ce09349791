/*
 * Declares a request made of three optional strings and a response that holds the resulting social
 * profile.
 */
#pragma once
// Action actFacebookUpdate: binds the social-network identity to the game account.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/SocialProfileEntity.h"

namespace hexfeast {

class actFacebookUpdateRequest : public BaseRequest {
  public:
    // All three parameters have the same type, so the compiler accepts them in a wrong order; keep
    // to token, Facebook id, nickname.
    actFacebookUpdateRequest(std::optional<std::string> accessToken, std::optional<std::string> fbID,
                             std::optional<std::string> nickName);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_FacebookUpdate);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_facebookId;
    std::optional<std::string> m_nickName;
};

class actFacebookUpdateResponse : public BaseResponse {
  public:
    actFacebookUpdateResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    // Engaged by the response constructor when the call had no exception; after a failed call it
    // is still nullopt, so check before use.
    std::optional<SocialProfileEntity> socialProfile;
};

}  // namespace hexfeast
