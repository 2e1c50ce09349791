/*
 * Fills the profile from two optional reply texts; the name comes from the key "nickname".
 */
#include "net/SocialProfileEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

SocialProfileEntity::SocialProfileEntity(ReplyValue data) {
    facebookId = ReplyReader::OptionalText(data, "facebook_id");
    facebookName = ReplyReader::OptionalText(data, "nickname");
}

}  // namespace hexfeast
