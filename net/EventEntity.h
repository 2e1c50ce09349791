/*
 * Holds one server event, with defaults for each field until the reply constructor overwrites
 * them.
 */
#pragma once
// One server event.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/EffectType.h"
#include "net/ServerDate.h"

namespace hexfeast {

struct EventEntity {
    std::optional<std::string> eventName;
    std::optional<std::string> eventID;
    int64_t amplitude = 0;
    // Both dates default to the same minimum value, so a default-built event spans no time.
    DateTime startDate = ServerDate::MinValue();
    DateTime endDate = ServerDate::MinValue();
    EffectType effectTypeIndex = EffectType::BONUS_SCORE;
    bool entitle = false;

    EventEntity() = default;
    explicit EventEntity(ReplyValue data);
};

}  // namespace hexfeast
