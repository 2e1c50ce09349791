#include "net/retPlayerDictionary.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retPlayerDictionaryRequest::retPlayerDictionaryRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetPlayerDictionary), m_accessToken(std::move(accessToken)) {}

void retPlayerDictionaryRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retPlayerDictionaryResponse::retPlayerDictionaryResponse(ReplyDocument rawdata,
                                                         std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetPlayerDictionary, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    dessertList.emplace();
    for (const ReplyValue element : ReplyReader::RequiredArray(d, "publish_dessert")) {
        if (!element.is_object()) throw ReplyFormatError("element of \"publish_dessert\" is not an object");
        DessertGalleryEntity& dessert = dessertList->emplace_back();
        dessert.dessertId = ReplyReader::OptionalText(element, "dessert_id");
        dessert.isUnlock = ReplyReader::RequiredBool(element, "discover");
    }
    mascotList.emplace();
    for (const ReplyValue element : ReplyReader::RequiredArray(d, "publish_mascot")) {
        if (!element.is_object()) throw ReplyFormatError("element of \"publish_mascot\" is not an object");
        MascotGalleryEntity& mascot = mascotList->emplace_back();
        mascot.mascotId = ReplyReader::OptionalText(element, "mascot_id");
        mascot.isUnlock = ReplyReader::RequiredBool(element, "discover");
    }
}

}  // namespace hexfeast
