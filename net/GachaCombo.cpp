/*
 * Builds a draw option entirely in its initializer list, with ResourceEntity reading the price
 * keys from the same object.
 */
#include "net/GachaCombo.h"

#include "net/ReplyReader.h"

namespace hexfeast {

GachaCombo::GachaCombo(ReplyValue data)
    : comboId(ReplyReader::OptionalText(data, "combo_id")),
      name(ReplyReader::OptionalText(data, "name")),
      drawCount(ReplyReader::RequiredInt(data, "draw")),
      cost(data),
      eventDiscount(ReplyReader::RequiredInt(data, "event_discount")) {}

}  // namespace hexfeast
