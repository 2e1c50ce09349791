#include "net/MascotSkillInfoEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

MascotSkillInfoEntity::MascotSkillInfoEntity(const nlohmann::json& data)
    : mascotID(ReplyReader::OptionalText(data, "mascot_id")) {
    const nlohmann::json& skill = ReplyReader::RequiredArray(data, "skill");
    if (skill.empty() || !skill.front().is_object()) throw ReplyFormatError("\"skill\" has no first object");
    for (const nlohmann::json& value : ReplyReader::RequiredArray(skill.front(), "amplitude")) {
        effectValue.push_back(ReplyReader::AsInt(value, "amplitude"));
    }
}

}  // namespace hexfeast
