/*
 * Reports the app's version and build, then copies the server's verdict on updates and content
 * packs into plain fields. The response constructor does all the reading, so the fields are final
 * once it returns.
 */
#include "net/actAppVerify.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actAppVerifyRequest::actAppVerifyRequest(std::optional<std::string> version,
                                         std::optional<std::string> appBuild)
    : BaseRequest(ConstantsDefinition::API_AppVerify),
      m_appVersion(std::move(version)),
      m_appBuild(std::move(appBuild)) {}

void actAppVerifyRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("app_version", m_appVersion);
    out.Field("app_build", m_appBuild);
    out.Field("platform", int32_t{0});
}

actAppVerifyResponse::actAppVerifyResponse(ReplyDocument rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_AppVerify, std::move(rawdata), std::move(exception)) {
    // A failed reply leaves the three flags at false, so check hasException() before taking that
    // as "no update needed".
    if (hasException()) return;
    const ReplyValue d = data();
    appVersion = ReplyReader::OptionalText(d, "latest_app_version");
    isOptionalUpdate = ReplyReader::RequiredBool(d, "is_optional_update");
    isForceUpdate = ReplyReader::RequiredBool(d, "is_force_update");
    downloadLink = ReplyReader::OptionalText(d, "download_link");
    lastestAppBuild = ReplyReader::OptionalText(d, "latest_app_build");
    isLackAsset = ReplyReader::RequiredBool(d, "is_lack_asset");
    assetHost = ReplyReader::OptionalText(d, "asset_host");
    // The list itself may be none, and so may an element in it; test both before use.
    assetLink = ReplyReader::OptionalTextList(d, "asset_link");
}

}  // namespace hexfeast
