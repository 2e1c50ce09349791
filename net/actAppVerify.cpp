#include "net/actAppVerify.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actAppVerifyRequest::actAppVerifyRequest(std::optional<std::string> version,
                                         std::optional<std::string> appBuild)
    : BaseRequest(ConstantsDefinition::API_AppVerify),
      m_appVersion(std::move(version)),
      m_appBuild(std::move(appBuild)) {}

nlohmann::ordered_json actAppVerifyRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["app_version"] = TextValue(m_appVersion);
    body["app_build"] = TextValue(m_appBuild);
    body["platform"] = int32_t{0};
    return body;
}

actAppVerifyResponse::actAppVerifyResponse(nlohmann::json rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_AppVerify, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    appVersion = ReplyReader::OptionalText(d, "latest_app_version");
    isOptionalUpdate = ReplyReader::RequiredBool(d, "is_optional_update");
    isForceUpdate = ReplyReader::RequiredBool(d, "is_force_update");
    downloadLink = ReplyReader::OptionalText(d, "download_link");
    lastestAppBuild = ReplyReader::OptionalText(d, "latest_app_build");
    isLackAsset = ReplyReader::RequiredBool(d, "is_lack_asset");
    assetHost = ReplyReader::OptionalText(d, "asset_host");
    assetLink = ReplyReader::OptionalTextList(d, "asset_link");
}

}  // namespace hexfeast
