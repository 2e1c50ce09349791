// What the server does with hostile or broken clients: bodies nested or sized beyond its bounds,
// and clients too slow to finish a request.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/actPlayerRegister.h"
#include "server/GameServer.h"
#include "server/ServerStatus.h"
#include "tests/server/LoopbackClient.h"

namespace hexfeast::server {
namespace {

using testing::LoopbackClient;
using testing::TestOptions;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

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

TEST(GameServerLimits, OversizedBodyIsRefusedAndRecordsStayBounded) {
    GameServerOptions o = TestOptions();
    o.maxBodyBytes = 1u << 20;
    GameServer server(o);
    LoopbackClient client(server.Start());
    httplib::Client http("127.0.0.1", server.Port());
    auto res = http.Post("/player/actPlayerRegister", std::string(o.maxBodyBytes + 1, 'x'), "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);

    // Bodies that do not decrypt are recorded as sent, but only the newest few megabytes.
    for (int i = 0; i < 8; ++i) {
        auto kept =
            http.Post("/player/actPlayerRegister", std::string(o.maxBodyBytes, 'a' + i), "text/plain");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->status, 200);
    }
    const auto received = server.Received();
    std::size_t bytes = 0;
    for (const auto& r : received) bytes += r.path.size() + r.body.size();
    EXPECT_LE(bytes, GameServer::RecordBytes);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().body, std::string(o.maxBodyBytes, 'h')) << "the newest is kept";
    EXPECT_TRUE(client.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest()));
}

// A raw connection that sends a request a byte at a time.
struct TricklingClient {
    explicit TricklingClient(int port) : fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    }
    ~TricklingClient() { ::close(fd); }
    void SendByte() { (void)::send(fd, "P", 1, MSG_NOSIGNAL); }
    // True when the server has closed the connection.
    bool Closed() {
        char c;
        timeval tv{0, 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        return ::recv(fd, &c, 1, 0) == 0;
    }
    int fd;
    bool connected = false;
};

TEST(GameServerLimits, SlowClientsNeitherBlockOthersNorHoldUpAStop) {
    GameServerOptions o = TestOptions();
    o.requestDeadline = 600ms;
    GameServer server(o);
    const int port = server.Start();
    LoopbackClient client(port);
    std::vector<std::unique_ptr<TricklingClient>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<TricklingClient>(port));
        ASSERT_TRUE(slow.back()->connected);
    }
    // While they trickle, whole requests are answered, without waiting for the slow ones to be
    // cut off: those are still connected afterwards.
    const auto start = Clock::now();
    for (int step = 0; step < 3; ++step) {
        for (auto& s : slow) s->SendByte();
        const auto t0 = Clock::now();
        EXPECT_TRUE(client.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest()));
        EXPECT_LT(Clock::now() - t0, o.requestDeadline);
        std::this_thread::sleep_for(50ms);
    }
    for (auto& s : slow) EXPECT_FALSE(s->Closed());
    // Past its deadline a trickling request is cut off, however steadily it sends.
    while (Clock::now() - start < o.requestDeadline + 200ms) {
        for (auto& s : slow) s->SendByte();
        std::this_thread::sleep_for(100ms);
    }
    for (auto& s : slow) EXPECT_TRUE(s->Closed());

    // Fresh slow clients do not hold up a stop either.
    slow.clear();
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<TricklingClient>(port));
        slow.back()->SendByte();
    }
    std::this_thread::sleep_for(50ms);
    const auto t0 = Clock::now();
    server.Stop();
    EXPECT_LT(Clock::now() - t0, o.requestDeadline) << "a stop does not wait for their deadline";
}

}  // namespace
}  // namespace hexfeast::server
