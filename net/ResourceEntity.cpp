/*
 * Reads a resource record from one reply object, keeping the kind as a raw number.
 */
#include "net/ResourceEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

ResourceEntity::ResourceEntity(ReplyValue data)
    : resourceType(TypeFromWire(ReplyReader::RequiredInt(data, "res_type"))),
      resourceId(ReplyReader::OptionalText(data, "res_id")),
      resourceQuantity(ReplyReader::RequiredInt(data, "res_qty")) {}

ResourceEntity::ResourceType ResourceEntity::TypeFromWire(int64_t value) {
    // Going through unsigned drops the high bits: 4294967299 (2^32 + 3) becomes 3, Mascot.
    return static_cast<ResourceType>(
        static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
}

}  // namespace hexfeast
