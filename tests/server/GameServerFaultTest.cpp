// Scripted faults per path, as the client's error handling sees them, and the pack host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "net/actAppVerify.h"
#include "net/actPlayerRegister.h"
#include "net/retPlayerProfile.h"
#include "server/GameServer.h"
#include "tests/TestFolder.h"
#include "tests/server/LoopbackClient.h"

namespace hexfeast::server {
namespace {

using testing::LoopbackClient;
using testing::TestOptions;
using Kind = ServerFault::Kind;
using namespace std::chrono_literals;

struct FaultCase {
    const char* name;
    ServerFault fault;
    int httpStatus;           // what the client's HTTP layer sees
    EnvelopeFailure failure;  // what the envelope decoder makes of a 200 reply
    int64_t serverStatus;     // the server's failure code inside a decoded reply
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class GameServerFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(GameServerFault, ReachesTheClientOnceAsScripted) {
    const auto& c = GetParam();
    GameServer server(TestOptions());
    LoopbackClient client(server.Start());
    server.ScriptFault("/player/actPlayerRegister", c.fault);

    auto res = client.Post(actPlayerRegisterRequest());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.httpStatus);
    if (c.httpStatus == 200) {
        DecodedEnvelope decoded = EnvelopeDecoder::Decode(client.Cipher(), "actPlayerRegister", res->body);
        EXPECT_EQ(decoded.failure, c.failure) << decoded.detail;
        EXPECT_EQ(decoded.exception ? decoded.exception->errorCode : 0, c.serverStatus);
    }
    // The fault was used up: the next registration is answered normally.
    EXPECT_TRUE(client.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GameServerFault,
    ::testing::Values(
        FaultCase{"HttpStatus", ServerFault::Http(503), 503, EnvelopeFailure::None, 0},
        FaultCase{"ServerStatus", ServerFault::Status(27005, "busy"), 200, EnvelopeFailure::None, 27005},
        FaultCase{"EmptyBody", ServerFault::Body(Kind::EmptyBody), 200, EnvelopeFailure::Undecryptable, 0},
        FaultCase{"NotBase64", ServerFault::Body(Kind::NotBase64), 200, EnvelopeFailure::Undecryptable, 0},
        FaultCase{"NotJson", ServerFault::Body(Kind::NotJson), 200, EnvelopeFailure::NotAnEnvelope, 0},
        FaultCase{"MissingDataKey", ServerFault::Missing("player.heart_profile"), 200,
                  EnvelopeFailure::UnreadableReply, 0},
        FaultCase{"MissingStatus", ServerFault::Missing("status"), 200, EnvelopeFailure::NotAnEnvelope, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameServerFaultTiming, DelayStallAndClosedPort) {
    GameServer server(TestOptions());
    const int port = server.Start();
    LoopbackClient client(port);

    server.ScriptFault("/player/actPlayerRegister", ServerFault::Wait(Kind::Delay, 300ms));
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(client.Send<actPlayerRegisterResponse>(actPlayerRegisterRequest()));
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 300ms);

    // A stalled reply announces its length, sends part of it and drops the connection.
    server.ScriptFault("/player/actPlayerRegister", ServerFault::Wait(Kind::Stall, 200ms));
    auto stalled = client.Post(actPlayerRegisterRequest());
    EXPECT_FALSE(stalled && stalled->status == 200 && !stalled->body.empty() &&
                 EnvelopeDecoder::Decode(client.Cipher(), "actPlayerRegister", stalled->body).ok());

    // A stall without end is released by Stop, which does not wait for it.
    server.ScriptFault("/player/actPlayerRegister", ServerFault::Wait(Kind::Stall, 0ms));
    auto pending =
        std::async(std::launch::async, [&] { return client.Post(actPlayerRegisterRequest()).error(); });
    std::this_thread::sleep_for(100ms);
    t0 = std::chrono::steady_clock::now();
    server.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);
    EXPECT_NE(pending.get(), httplib::Error::Success);

    // A stopped server is a closed port.
    LoopbackClient closed(port);
    EXPECT_FALSE(closed.Post(actPlayerRegisterRequest()));
}

TEST(GameServerStart, PortInUseIsAFailure) {
    GameServer first(TestOptions());
    const int port = first.Start();
    ASSERT_GT(port, 0);
    GameServer second(TestOptions());
    EXPECT_EQ(second.Start(port), 0);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_NE(second.LastError().find("cannot listen"), std::string::npos) << second.LastError();
}

TEST(GameServerHost, AnnouncesAndServesContentPacks) {
    const auto dir = hexfeast::testing::ProcessFolder("server-packs");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Linux");
    std::ofstream(dir / "Linux" / "index.json")
        << R"({"content":{"build":3,"files":["dessertData.parcel"]},"lang":{"en":{"build":1,"files":["escape.parcel"]}}})";
    std::ofstream(dir / "Linux" / "dessertData.parcel", std::ios::binary) << std::string("PK\x03\x04pack", 8);
    // Listed, but a link out of the folder; and a file inside that no pack names.
    std::ofstream(dir / "secret.txt") << "not a pack";
    std::filesystem::create_symlink(dir / "secret.txt", dir / "Linux" / "escape.parcel");
    std::ofstream(dir / "Linux" / "unlisted.parcel") << "not announced";

    GameServerOptions o = TestOptions();
    o.assetDir = dir.string();
    GameServer server(o);
    LoopbackClient client(server.Start());
    auto verify = client.Send<actAppVerifyResponse>(actAppVerifyRequest("1.0.0", "0"));
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->lastestAppBuild, "3");
    EXPECT_TRUE(verify->isLackAsset);
    ASSERT_EQ(verify->assetLink->size(), 1u);

    // The client's address: asset host + "AssetBundle/" + platform folder + "/" + path.
    httplib::Client http("127.0.0.1", server.Port());
    const std::string url = "/AssetBundle/Linux/" + *(*verify->assetLink)[0];
    auto file = http.Get(url);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    EXPECT_EQ(file->body, std::string("PK\x03\x04pack", 8));
    for (const std::string& path :
         {"/AssetBundle/../" + dir.filename().string() + "/Linux/index.json",
          std::string("/AssetBundle/Linux/index.json"), std::string("/AssetBundle/Linux/escape.parcel"),
          std::string("/AssetBundle/Linux/unlisted.parcel"), std::string("/AssetBundle/secret.txt"),
          std::string("/AssetBundle/Linux/../secret.txt"), std::string("/AssetBundle/Linux/")}) {
        auto refused = http.Get(path);
        EXPECT_TRUE(!refused || refused->status == 404) << path << " " << (refused ? refused->body : "");
    }

    // Downloads take faults too.
    server.ScriptFault(url, ServerFault::Http(404));
    auto missing = http.Get(url);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    server.Stop();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hexfeast::server
