#pragma once
// A store's unified receipt (JSON text: "Store", "TransactionID", "Payload") taken apart for the
// payment verification and the analytics. Nothing of it is trusted: a receipt, or a payload, that
// is not a JSON object, or a member that is not text, reads as nothing.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace hexfeast {

// The purchase data ("json") and its "signature" that a store payload, itself a JSON text, carries.
struct SignedPayload {
    std::string json;
    std::string signature;
};

// The payload's data and signature whatever the store; nullopt where the receipt or its payload is
// not a JSON object.
std::optional<SignedPayload> ReadSignedPayload(const std::string& receipt);

struct Receipt {
    // The server's number for the store: 0 GooglePlay, 1 AppleAppStore, -1 any other.
    int32_t platform = -1;
    // GooglePlay: the payload's purchase data; AppleAppStore: the payload itself.
    std::string data;
    // GooglePlay: the payload's signature.
    std::string signature;
};

// A receipt (or a GooglePlay payload) that is not a JSON object counts as an unknown store.
Receipt ReadReceipt(const std::string& receipt);
Receipt ReadReceipt(const nlohmann::json& receipt);

}  // namespace hexfeast
