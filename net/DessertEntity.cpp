/*
 * Builds a dessert record from its reply object, reading the id first and then one mascot entry
 * per array element.
 */
#include "net/DessertEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

DessertEntity::DessertEntity(ReplyValue data) : dessertId(ReplyReader::OptionalText(data, "dessert_id")) {
    for (const ReplyValue element : ReplyReader::RequiredArray(data, "mascot")) {
        // Checked before the keyed reads below, which expect an object.
        if (!element.is_object()) throw ReplyFormatError("element of \"mascot\" is not an object");
        MascotInventoryEntity& mascot = mascots.emplace_back();
        mascot.mascotId = ReplyReader::OptionalText(element, "mascot_id");
        mascot.qty = ReplyReader::RequiredInt(element, "qty");
    }
}

}  // namespace hexfeast
