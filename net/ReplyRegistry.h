#pragma once
// The table from action name to reply constructor: how the transport finds the reply record of
// an action ("actGameStart" -> actGameStartResponse).
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/BaseResponse.h"
#include "net/NetworkException.h"

namespace hexfeast {

// A built reply record, or why none could be built; never both.
struct [[nodiscard]] ReplyReadResult {
    std::unique_ptr<BaseResponse> reply;
    std::string error;

    explicit operator bool() const { return reply != nullptr; }
};

class ReplyRegistry {
  public:
    using Constructor = std::unique_ptr<BaseResponse> (*)(ReplyDocument envelope,
                                                          std::optional<NetworkException> exp);

    // None for an action without a reply class.
    static Constructor Find(std::string_view actionName);
    // Builds the reply record; an unreadable reply (a missing required key, a value of another
    // JSON type) or an unknown action gives an error instead of a record.
    static ReplyReadResult Read(std::string_view actionName, ReplyDocument envelope,
                                std::optional<NetworkException> exp);
    // Every action with a reply class, in protocol order.
    static const std::vector<std::string>& ActionNames();
};

}  // namespace hexfeast
