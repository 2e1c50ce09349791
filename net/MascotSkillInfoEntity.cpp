/*
 * Reads a mascot's id and its strength per level out of the first skill in a reply object.
 */
#include "net/MascotSkillInfoEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

MascotSkillInfoEntity::MascotSkillInfoEntity(ReplyValue data)
    : mascotID(ReplyReader::OptionalText(data, "mascot_id")) {
    const ReplyValue skill = ReplyReader::RequiredArray(data, "skill");
    // Emptiness is tested first because front() needs an element.
    if (skill.empty() || !skill.front().is_object()) throw ReplyFormatError("\"skill\" has no first object");
    for (const ReplyValue value : ReplyReader::RequiredArray(skill.front(), "amplitude")) {
        effectValue.push_back(ReplyReader::AsInt(value, "amplitude"));
    }
}

}  // namespace hexfeast
