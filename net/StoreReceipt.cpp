/*
 * Takes store receipts apart in two layers: the receipt is one JSON object, and its "Payload"
 * member may be a text holding another. ObjectOf parses either layer and TextOf reads members from
 * it, so bad input ends as none or an empty text. The string overload of ReadReceipt parses, then
 * hands over to the JSON overload.
 */
#include "net/StoreReceipt.h"

#include "engine/storage/BoundedJson.h"

namespace hexfeast {
namespace {

// The text of a member, or empty when the member is missing or not text.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<nlohmann::json> ObjectOf(const std::string& text) {
    std::optional<nlohmann::json> value = engine::BoundedJson::Parse(text);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

std::optional<SignedPayload> SignedPayloadOf(const nlohmann::json& receipt) {
    const std::optional<nlohmann::json> payload = ObjectOf(TextOf(receipt, "Payload"));
    if (!payload) return std::nullopt;
    // A missing "json" or "signature" yields an empty text here, not none.
    return SignedPayload{TextOf(*payload, "json"), TextOf(*payload, "signature")};
}

}  // namespace

std::optional<SignedPayload> ReadSignedPayload(const std::string& receipt) {
    const std::optional<nlohmann::json> object = ObjectOf(receipt);
    return object ? SignedPayloadOf(*object) : std::nullopt;
}

Receipt ReadReceipt(const std::string& receipt) {
    const std::optional<nlohmann::json> object = ObjectOf(receipt);
    return object ? ReadReceipt(*object) : Receipt{};
}

Receipt ReadReceipt(const nlohmann::json& receipt) {
    Receipt r;
    if (!receipt.is_object()) return r;
    const std::string store = TextOf(receipt, "Store");
    if (store == "GooglePlay") {
        // With an unreadable payload the platform stays -1, although the store was named.
        if (const std::optional<SignedPayload> payload = SignedPayloadOf(receipt)) {
            r.platform = 0;
            r.data = payload->json;
            r.signature = payload->signature;
        }
    } else if (store == "AppleAppStore") {
        // The platform is set even when "Payload" is missing; data is then empty.
        r.platform = 1;
        r.data = TextOf(receipt, "Payload");
    }
    return r;
}

}  // namespace hexfeast
