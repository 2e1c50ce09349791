#include "net/retLatestLangBuild.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retLatestLangBuildRequest::retLatestLangBuildRequest(std::optional<std::string> langCode,
                                                     std::optional<std::string> langBuild, bool optionalBuild)
    : BaseRequest(ConstantsDefinition::API_RetLatestLangBuild),
      m_langCode(std::move(langCode)),
      m_langBuild(std::move(langBuild)),
      m_optionalBuild(optionalBuild) {}

void retLatestLangBuildRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("lang_build", m_langBuild);
    out.Field("lang_code", m_langCode);
    out.Field("optional_build", m_optionalBuild);
}

retLatestLangBuildResponse::retLatestLangBuildResponse(ReplyDocument rawdata,
                                                       std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetLatestLangBuild, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    latest_lang_build = ReplyReader::OptionalText(d, "latest_lang_build");
    isLackAsset = ReplyReader::RequiredBool(d, "is_lack_asset");
    assetHost = ReplyReader::OptionalText(d, "asset_host");
    assetLink = ReplyReader::OptionalTextList(d, "asset_link");
}

}  // namespace hexfeast
