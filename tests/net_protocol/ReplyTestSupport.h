#pragma once
// Decoding reply fixtures in the protocol tests.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "net/EnvelopeDecoder.h"
#include "net/ProtocolJson.h"
#include "tests/net_protocol/FixtureFiles.h"

namespace hexfeast::test {

inline nlohmann::json ReplyFixture(const std::string& action) {
    return *ProtocolJson::Parse(ReadFixture("replies/" + action + ".json"));
}

inline DecodedEnvelope DecodeFixture(const std::string& action) {
    return EnvelopeDecoder::DecodeJson(action, ReadFixture("replies/" + action + ".json"));
}

// The reply record of a decoded envelope as its own class; throws (failing the test) when there
// is none.
template <typename T>
const T& ReplyAs(const DecodedEnvelope& decoded) {
    const T* reply = dynamic_cast<const T*>(decoded.reply.get());
    if (!reply) throw std::runtime_error("no reply record of the expected class: " + decoded.detail);
    return *reply;
}

}  // namespace hexfeast::test
