/*
 * Sends the access token and turns the reply's two arrays into lists of ids with quantities. The
 * desserts are read before the mascots, and a malformed element ends the whole construction, so no
 * half-read inventory reaches a caller.
 */
#include "net/retPlayerInventory.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retPlayerInventoryRequest::retPlayerInventoryRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetPlayerInventory), m_accessToken(std::move(accessToken)) {}

void retPlayerInventoryRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retPlayerInventoryResponse::retPlayerInventoryResponse(ReplyDocument rawdata,
                                                       std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetPlayerInventory, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    // Creating the list before the loop makes an empty array give an empty list, while a failed
    // call leaves no list at all.
    dessertList.emplace();
    for (const ReplyValue element : ReplyReader::RequiredArray(d, "dessert")) {
        if (!element.is_object()) throw ReplyFormatError("element of \"dessert\" is not an object");
        // This reference is good only until the next emplace_back, which may move the elements.
        DessertInventoryEntity& dessert = dessertList->emplace_back();
        // The id may be absent, but the quantity is required of each element.
        dessert.dessertId = ReplyReader::OptionalText(element, "dessert_id");
        dessert.qty = ReplyReader::RequiredInt(element, "quantity");
    }
    mascotList.emplace();
    for (const ReplyValue element : ReplyReader::RequiredArray(d, "mascot")) {
        if (!element.is_object()) throw ReplyFormatError("element of \"mascot\" is not an object");
        MascotInventoryEntity& mascot = mascotList->emplace_back();
        mascot.mascotId = ReplyReader::OptionalText(element, "mascot_id");
        mascot.qty = ReplyReader::RequiredInt(element, "quantity");
    }
}

}  // namespace hexfeast
