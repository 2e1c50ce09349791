#pragma once
// Action actAppVerify: checks the app version and announces the content packs.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actAppVerifyRequest : public BaseRequest {
  public:
    actAppVerifyRequest(std::optional<std::string> version, std::optional<std::string> appBuild);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_AppVerify);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_appVersion;
    std::optional<std::string> m_appBuild;
};

class actAppVerifyResponse : public BaseResponse {
  public:
    actAppVerifyResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::string> appVersion;
    bool isOptionalUpdate = false;
    bool isForceUpdate = false;
    std::optional<std::string> downloadLink;
    // Decimal text of the newest content-pack build, kept unchecked.
    std::optional<std::string> lastestAppBuild;
    bool isLackAsset = false;
    std::optional<std::string> assetHost;
    // Empty when the server leaves it out; a null element is kept as none.
    std::optional<std::vector<std::optional<std::string>>> assetLink;
};

}  // namespace hexfeast
