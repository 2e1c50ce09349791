/*
 * Holds one invitation as three optional texts, empty when built by default and taken from the
 * reply object when built from one.
 */
#pragma once
// One past invitation; dates unparsed.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct InviteRecordEntity {
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    std::optional<std::string> receiver;

    InviteRecordEntity() = default;
    explicit InviteRecordEntity(ReplyValue data);
};

}  // namespace hexfeast
