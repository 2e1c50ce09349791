#pragma once
// Action retLatestLangBuild: announces the language pack of one language.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class retLatestLangBuildRequest : public BaseRequest {
  public:
    retLatestLangBuildRequest(std::optional<std::string> langCode, std::optional<std::string> langBuild,
                              bool optionalBuild);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetLatestLangBuild);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_langCode;
    std::optional<std::string> m_langBuild;
    bool m_optionalBuild = false;
};

class retLatestLangBuildResponse : public BaseResponse {
  public:
    retLatestLangBuildResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::string> latest_lang_build;
    bool isLackAsset = false;
    std::optional<std::string> assetHost;
    // Empty when the server leaves it out.
    std::optional<std::vector<std::optional<std::string>>> assetLink;
};

}  // namespace hexfeast
