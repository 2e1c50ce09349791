#pragma once
// A reply envelope as a record keeps it: a JSON library tree handed in, or a reply text parsed
// here, fast and strictly (valid UTF-8, nesting and size within engine::JsonBounds, no trailing
// text). Reading a parsed text builds no tree: the library tree is built only when tree() asks.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "net/ReplyValue.h"

namespace hexfeast {

class ReplyDocument {
  public:
    // Implicit: a tree is a document.
    ReplyDocument(nlohmann::json tree) : tree_(std::move(tree)) {}

    // None, with the reason in *error, for text that is not JSON, holds invalid UTF-8, or is
    // larger or nested deeper than engine::JsonBounds allows.
    static std::optional<ReplyDocument> Parse(std::string text, std::string* error = nullptr);

    // The envelope for reading. A parsed text is read in the parser's own form until the next
    // Parse on the same thread (a record reads it in its constructor); later, or on another
    // thread, through tree().
    ReplyValue root() const;
    // The library tree of the whole envelope.
    const nlohmann::json& tree() const;

  private:
    ReplyDocument() = default;

    mutable std::optional<nlohmann::json> tree_;
    // The text form: the text, its parsed root, and which parse on which thread made it.
    std::string text_;
    ReplyValue parsedRoot_;
    const void* parser_ = nullptr;
    uint64_t parse_ = 0;
};

}  // namespace hexfeast
