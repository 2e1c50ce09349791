#pragma once
// A test client of the local server that speaks through the game's own protocol code: the
// request records write the bodies, CipherUtil enciphers them, EnvelopeDecoder and the reply
// records read the answers. A writer or reader regression therefore fails these tests.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "net/BaseRequest.h"
#include "net/CipherUtil.h"
#include "net/EnvelopeDecoder.h"
#include "server/GameServer.h"
#include "tests/TestCipher.h"

namespace hexfeast::server::testing {

using hexfeast::testing::TestIv;
using hexfeast::testing::TestKey;

// The server on the client's cipher pair, quiet.
inline GameServerOptions TestOptions() {
    GameServerOptions o;
    o.cipherKey = TestKey;
    o.cipherIv = TestIv;
    o.log = [](const std::string&) {};
    return o;
}

class LoopbackClient {
  public:
    explicit LoopbackClient(int port)
        : http("127.0.0.1", port), cipher(*CipherUtil::Create(TestKey, TestIv)) {
        http.set_connection_timeout(2, 0);
        http.set_read_timeout(5, 0);
    }

    // The raw HTTP exchange; null when there was no response at all.
    httplib::Result Post(const BaseRequest& request) {
        return http.Post(request.getAPIPath(), cipher.Encrypt(request.toJsonText()), "application/json");
    }

    DecodedEnvelope Exchange(const BaseRequest& request) {
        auto res = Post(request);
        DecodedEnvelope none;
        none.failure = EnvelopeFailure::EmptyBody;
        if (!res || res->status != 200) {
            none.detail = res ? "http status " + std::to_string(res->status) : "no response";
            return none;
        }
        return EnvelopeDecoder::Decode(cipher, request.getAPIName(), res->body);
    }

    // The reply record of a request that must succeed without an exception.
    template <class Reply>
    std::unique_ptr<Reply> Send(const BaseRequest& request) {
        DecodedEnvelope decoded = Exchange(request);
        EXPECT_TRUE(decoded.ok()) << request.getAPIPath() << ": " << decoded.detail;
        if (!decoded.ok()) return nullptr;
        EXPECT_FALSE(decoded.exception) << request.getAPIPath() << ": status " << decoded.exception->errorCode
                                        << " " << decoded.exception->errorMsg.value_or("");
        if (decoded.exception) return nullptr;
        auto* typed = dynamic_cast<Reply*>(decoded.reply.get());
        EXPECT_NE(typed, nullptr) << request.getAPIPath() << ": another reply class";
        if (!typed) return nullptr;
        decoded.reply.release();
        return std::unique_ptr<Reply>(typed);
    }

    // The server's status code for a request expected to fail (0 when it did not).
    int64_t Status(const BaseRequest& request) {
        DecodedEnvelope decoded = Exchange(request);
        EXPECT_TRUE(decoded.ok()) << request.getAPIPath() << ": " << decoded.detail;
        return decoded.exception ? decoded.exception->errorCode : 0;
    }

    const CipherUtil& Cipher() const { return cipher; }

  private:
    httplib::Client http;
    CipherUtil cipher;
};

}  // namespace hexfeast::server::testing
