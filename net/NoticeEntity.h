#pragma once
// One entry of the notice list; dates unparsed.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct NoticeEntity {
    std::optional<std::string> eventName;
    std::optional<std::string> coverImageLink;
    std::optional<std::string> contentLink;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;

    NoticeEntity() = default;
    explicit NoticeEntity(ReplyValue data);
};

}  // namespace hexfeast
