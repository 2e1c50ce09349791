#include "net/ReplyDocument.h"

#include <simdjson.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/storage/BoundedJson.h"

namespace hexfeast {

namespace {

// One parser per thread, reused: its buffers stay allocated for the next reply. Its document
// holds the latest parse; `parses` tells a later parse from the one a document was made by.
struct ThreadParser {
    simdjson::dom::parser parser{engine::JsonBounds::DefaultMaxBytes};
    uint64_t parses = 0;
    bool ready = false;
};

ThreadParser& Parser() {
    thread_local ThreadParser p;
    return p;
}

// Whether any object in the value names a key twice. The walk nests no deeper than the parser's
// depth bound; a large object is sorted rather than compared pair by pair.
bool HasRepeatedKeys(simdjson::dom::element value, std::vector<std::string_view>& keys) {
    if (simdjson::dom::array array; value.get(array) == simdjson::SUCCESS) {
        for (simdjson::dom::element element : array) {
            if (HasRepeatedKeys(element, keys)) return true;
        }
        return false;
    }
    simdjson::dom::object object;
    if (value.get(object) != simdjson::SUCCESS) return false;
    constexpr std::size_t kPairwise = 16;
    const std::size_t first = keys.size();
    for (const simdjson::dom::key_value_pair member : object) {
        for (std::size_t i = first; i < keys.size() && keys.size() - first < kPairwise; ++i) {
            if (keys[i] == member.key) return true;
        }
        keys.push_back(member.key);
    }
    bool repeated = false;
    if (keys.size() - first >= kPairwise) {
        std::sort(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end());
        repeated =
            std::adjacent_find(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end()) != keys.end();
    }
    keys.resize(first);
    if (repeated) return true;
    for (const simdjson::dom::key_value_pair member : object) {
        if (HasRepeatedKeys(member.value, keys)) return true;
    }
    return false;
}

}  // namespace

std::optional<ReplyDocument> ReplyDocument::Parse(std::string text, std::string* error) {
    const engine::JsonBounds bounds;
    auto fail = [&](std::string why) -> std::optional<ReplyDocument> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > bounds.maxBytes) {
        return fail("JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                    std::to_string(bounds.maxBytes));
    }
    ThreadParser& p = Parser();
    if (!p.ready) {
        // The depth bound is the parser's own: "[]" is depth 1, as engine::JsonBounds counts.
        if (p.parser.allocate(0, bounds.maxDepth) != simdjson::SUCCESS) return fail("out of memory");
        p.ready = true;
    }
    simdjson::dom::element root;
    const simdjson::error_code parsed = p.parser.parse(text.data(), text.size(), true).get(root);
    ++p.parses;
    if (parsed != simdjson::SUCCESS) {
        // A few texts the library parser takes are refused here: integers beyond 64 bits (the
        // library reads them as fractions) and a leading byte-order mark. Those go to the library
        // parser, so what is accepted does not change; the rest it refuses as well.
        std::optional<nlohmann::json> tree = engine::BoundedJson::Parse(text, error);
        if (!tree) return std::nullopt;
        return ReplyDocument(std::move(*tree));
    }
    ReplyDocument document;
    document.text_ = std::move(text);
    std::vector<std::string_view> keys;
    document.parsedRoot_ = ReplyValue::OfElement(&root, HasRepeatedKeys(root, keys));
    document.parser_ = &p;
    document.parse_ = p.parses;
    return document;
}

ReplyValue ReplyDocument::root() const {
    if (!tree_ && parser_ == &Parser() && parse_ == Parser().parses) return parsedRoot_;
    return ReplyValue(tree());
}

const nlohmann::json& ReplyDocument::tree() const {
    // A text that parsed once parses again.
    if (!tree_) tree_ = nlohmann::json::parse(text_);
    return *tree_;
}

}  // namespace hexfeast
