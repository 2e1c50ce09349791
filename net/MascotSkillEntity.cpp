/*
 * Fills one mascot's skill from a reply object, asking for the three numbers as required and the
 * id as optional.
 */
#include "net/MascotSkillEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

MascotSkillEntity::MascotSkillEntity(ReplyValue data) {
    mascotID = ReplyReader::OptionalText(data, "mascot_id");
    skillType = ReplyReader::RequiredInt(data, "skill_type");
    level = ReplyReader::RequiredInt(data, "level");
    amplitude = ReplyReader::RequiredInt(data, "amplitude");
}

}  // namespace hexfeast
