// What the server does with hostile or broken clients: bodies nested or sized beyond its bounds,
// and clients too slow to finish a request.
#include <gtest/gtest.h>

#include <string>

#include "net/actPlayerRegister.h"
#include "server/GameServer.h"
#include "server/ServerStatus.h"
#include "tests/server/LoopbackClient.h"

namespace hexfeast::server {
namespace {

using testing::LoopbackClient;

GameServerOptions TestOptions() {
    GameServerOptions o;
    o.cipherKey = testing::TestKey;
    o.cipherIv = testing::TestIv;
    o.log = [](const std::string&) {};
    return o;
}

TEST(GameServerLimits, DeeplyNestedBodyIsRefusedAndTheServerGoesOn) {
    GameServer server(TestOptions());
    LoopbackClient client(server.Start());
    httplib::Client http("127.0.0.1", server.Port());
    const std::string deep = "{\"a\":" + std::string(50000, '[') + std::string(50000, ']') + ",\"b\":1}";
    auto res = http.Post("/player/actPlayerRegister", client.Cipher().Encrypt(deep), "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const DecodedEnvelope decoded = EnvelopeDecoder::Decode(client.Cipher(), "actPlayerRegister", res->body);
    ASSERT_TRUE(decoded.exception);
    EXPECT_EQ(decoded.exception->errorCode, static_cast<int64_t>(ServerStatus::BadRequestBody));
    EXPECT_NE(decoded.exception->errorMsg.value_or("").find("nested deeper"), std::string::npos);
    EXPECT_TRUE(client.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest()));
}

}  // namespace
}  // namespace hexfeast::server
