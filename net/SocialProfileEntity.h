/*
 * Plain holder of two optional texts, so a profile without a linked identity can be told from one
 * with empty texts.
 */
#pragma once
// A player's social-network identity.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct SocialProfileEntity {
    std::optional<std::string> facebookId;
    std::optional<std::string> facebookName;

    SocialProfileEntity() = default;
    explicit SocialProfileEntity(ReplyValue data);
};

}  // namespace hexfeast
