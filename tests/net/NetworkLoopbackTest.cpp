// The transport with the real libcurl client against the local game server over loopback, each
// answer scripted by the server's fault script.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/http/CurlHttpClient.h"
#include "net/actPlayerRegister.h"
#include "server/GameServer.h"
#include "tests/net/TransportFixture.h"

namespace hexfeast {
namespace {

using namespace std::chrono_literals;
using server::GameServer;
using server::ServerFault;
using Kind = ServerFault::Kind;

// Which notification a request ends in. Action is the request's own reply notification, and a
// reply that carries an error status such as 27005 counts as one too.
enum class Outcome { Action, NetworkError, Reload };

// One scripted answer and the post it must lead to. In Action rows a code of 0 means a reply
// without an exception, and the type is not compared.
struct LoopbackCase {
    const char* name;
    std::optional<ServerFault> fault;  // none: the server is stopped (a closed port)
    Outcome outcome;
    NetworkErrorType type;
    int64_t code;
    std::optional<std::string> message;
};

void PrintTo(const LoopbackCase& c, std::ostream* os) {
    *os << c.name;
}

// The server lives inside the test body and not in the fixture, since each case starts its own and
// one of them stops it again.
class NetworkLoopback : public testing::TransportTest, public ::testing::WithParamInterface<LoopbackCase> {
  protected:
    // Runs frames until something was posted, then a few more to catch a second post.
    void RunUntilPosted(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (recorder->posted.empty() && std::chrono::steady_clock::now() < deadline) {
            Step();
            engine::CurlHttpClient::Shared().Wait(5);
        }
        // Without these extra frames a second notification for the same request would come too
        // late to be counted.
        Step(5);
    }
};

// However a request fails, its sender must hear of it once: no post would leave the game waiting,
// and two would open two ways on.
TEST_P(NetworkLoopback, EndsInExactlyOneOutcome) {
    const LoopbackCase& c = GetParam();
    GameServer game(testing::LoopbackServerOptions());
    const int port = game.Start();
    ASSERT_GT(port, 0) << game.LastError();
    engine::Config::Instance().Set("server.baseUrl", game.BaseUrl());
    // The server is started even for the closed port case: the config then names a real local port
    // on which nobody listens after Stop.
    if (c.fault)
        game.ScriptFault("/player/actPlayerRegister", *c.fault);
    else
        game.Stop();

    const auto t0 = std::chrono::steady_clock::now();
    auto req = std::make_shared<actPlayerRegisterRequest>();
    NetworkManager::Instance()->SendRequest(req);
    RunUntilPosted(5s);
    const auto took = std::chrono::steady_clock::now() - t0;

    // Stops the test here if the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(recorder->posted.size(), 1u) << ::testing::PrintToString(recorder->Names());
    const testing::Posted& p = recorder->posted[0];
    if (c.outcome == Outcome::Action) {
        EXPECT_EQ(p.name, NotificationCenter::ToLower("actPlayerRegister_NOTIFICATION"));
        auto reply = std::dynamic_pointer_cast<actPlayerRegisterResponse>(p.reply);
        ASSERT_TRUE(reply);
        // An error status stays with the reply as its exception, so 27005 expects one and 0
        // expects none.
        EXPECT_EQ(reply->hasException(), c.code != 0);
        if (c.code != 0) {
            EXPECT_EQ(reply->getException()->errorCode, c.code);
            EXPECT_EQ(reply->getException()->errorMsg, c.message);
        } else {
            EXPECT_TRUE(reply->refreshId && !reply->refreshId->empty());
        }
    } else {
        EXPECT_EQ(p.name, NotificationCenter::ToLower(c.outcome == Outcome::Reload
                                                          ? NetworkManager::NOTIFICATION_RELOAD_GAME
                                                          : NetworkManager::NOTIFICATION_NETWORK_ERROR));
        ASSERT_TRUE(p.exception);
        EXPECT_EQ(p.exception->errorType, c.type);
        EXPECT_EQ(p.exception->errorCode, c.code);
        EXPECT_EQ(p.exception->errorMsg, c.message);
        // The post must carry the very request that was sent, as a retry needs that object to send
        // it again.
        EXPECT_EQ(p.request, req);
    }
    // Only a stall without a delay has to last this long. ShortBody also uses Stall, but with 20
    // ms, and ends as an HTTP error with status 200 because the response head had already arrived.
    if (c.fault && c.fault->kind == Kind::Stall && c.fault->delay.count() == 0) {
        EXPECT_GE(took, 900ms) << "a stall ends after the stall time-out";
    }
    // Lower than the five seconds RunUntilPosted may wait, so an answer that does come but comes
    // late fails too.
    EXPECT_LT(took, 3s);
}

// Answers that arrive but cannot be read, from an empty body to a missing key, all end as
// ServerError with code 0 and no message. Statuses 11000 and 20004 turn into a reload that keeps
// the server's code and text, while 27005 is left to the request's own listener.
const LoopbackCase LoopbackCases[] = {
    {"ClosedPort", std::nullopt, Outcome::NetworkError, NetworkErrorType::NoConnection, 0, std::nullopt},
    {"Http500", ServerFault::Http(500), Outcome::NetworkError, NetworkErrorType::HttpError, 500,
     "http status code 500"},
    {"ShortBody", ServerFault::Wait(Kind::Stall, 20ms), Outcome::NetworkError, NetworkErrorType::HttpError,
     200, "http status code 200"},
    {"EmptyBody", ServerFault::Body(Kind::EmptyBody), Outcome::NetworkError, NetworkErrorType::ServerError, 0,
     std::nullopt},
    {"EmptyPlaintext", ServerFault::Body(Kind::EmptyPlaintext), Outcome::NetworkError,
     NetworkErrorType::ServerError, 0, std::nullopt},
    {"BadBase64", ServerFault::Body(Kind::NotBase64), Outcome::NetworkError, NetworkErrorType::ServerError, 0,
     std::nullopt},
    {"NotJson", ServerFault::Body(Kind::NotJson), Outcome::NetworkError, NetworkErrorType::ServerError, 0,
     std::nullopt},
    {"MissingKey", ServerFault::Missing("player.heart_profile"), Outcome::NetworkError,
     NetworkErrorType::ServerError, 0, std::nullopt},
    {"MissingStatus", ServerFault::Missing("status"), Outcome::NetworkError, NetworkErrorType::ServerError, 0,
     std::nullopt},
    {"Status11000", ServerFault::Status(11000, "reload"), Outcome::Reload, NetworkErrorType::HttpError, 11000,
     "reload"},
    {"Status20004", ServerFault::Status(20004, "session"), Outcome::Reload, NetworkErrorType::HttpError,
     20004, "session"},
    {"Status27005", ServerFault::Status(27005, "busy"), Outcome::Action, NetworkErrorType::HttpError, 27005,
     "busy"},
    {"Status0", ServerFault::Wait(Kind::Delay, 10ms), Outcome::Action, NetworkErrorType::HttpError, 0,
     std::nullopt},
    {"Stall", ServerFault::Wait(Kind::Stall, 0ms), Outcome::NetworkError, NetworkErrorType::NoConnection, 0,
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Faults, NetworkLoopback, ::testing::ValuesIn(LoopbackCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexfeast
