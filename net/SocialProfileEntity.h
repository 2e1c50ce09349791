#pragma once
// A player's social-network identity.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct SocialProfileEntity {
    std::optional<std::string> facebookId;
    std::optional<std::string> facebookName;

    SocialProfileEntity() = default;
    explicit SocialProfileEntity(const nlohmann::json& data);
};

}  // namespace hexfeast
