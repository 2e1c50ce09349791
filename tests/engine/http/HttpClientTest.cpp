// The HTTP client over loopback against a small local server: results of normal, failed, short
// and stalled exchanges, the address policy, certificate checks, and a task waiting on a request.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/UrlPolicy.h"
#include "tests/EngineFixture.h"
#include "tests/TestFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Announces 100 bytes, sends 50, then drops the connection (cut) or holds it until stopped.
void HalfBody(httplib::Response& res, bool hold, std::atomic<bool>& stopping) {
    // The length given here is what the response announces, while the provider is called again
    // with the offset reached so far. The first call sends 50 bytes at offset 0. The second, at
    // offset 50, returns false, which makes httplib give up the connection, either at once or
    // after the hold ends. The flag is captured by reference, so it must outlive the response.
    res.set_content_provider(100, "text/plain",
                             [hold, &stopping](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset < 50) {
                                     sink.write(std::string(50, 'h').data(), 50);
                                     return true;
                                 }
                                 while (hold && !stopping) std::this_thread::sleep_for(5ms);
                                 return false;
                             });
}

// Runs an httplib server on its own thread, on a loopback port picked by the system. The
// constructor registers the routes, binds, starts the thread and returns only once the server is
// running, so the port and Url can be used straight away. A server passed in is not owned and must
// outlive this object; without one, the built-in plain server is used.
class LoopbackServer {
  public:
    explicit LoopbackServer(httplib::Server* server = nullptr) : http(server ? server : &plain) {
        http->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The content type and the body come back in one string, so a single comparison covers
            // both.
            res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain");
        });
        http->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        http->Get("/short", [this](const httplib::Request&, httplib::Response& res) {
            HalfBody(res, false, stopping);
        });
        // 2000 bytes, with their length announced or sent in chunks without one.
        http->Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'l'), "text/plain");
        });
        http->Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // The offset counts the bytes sent so far, so four pieces of 500 go out before done()
            // ends the stream. Returning true keeps the connection going between calls.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset < 2000) {
                    sink.write(std::string(500, 'c').data(), 500);
                } else {
                    sink.done();
                }
                return true;
            });
        });
        http->Get("/stall",
                  [this](const httplib::Request&, httplib::Response& res) { HalfBody(res, true, stopping); });
        // Binding happens before the thread starts, so the port is known and set before anything
        // else can use it.
        port = http->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http->listen_after_bind(); });
        while (!http->is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // The flag must be set before the join. A stalled response loops until it sees the flag,
        // and the server thread could not finish while that loop runs.
        stopping = true;
        http->stop();
        thread.join();
    }
    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

    // Declared before the http pointer and the thread, so it is constructed before its address is
    // taken and destroyed after them.
    httplib::Server plain;
    httplib::Server* http;
    std::atomic<bool> stopping{false};
    int port = 0;
    std::thread thread;
};

class HttpClientTest : public hexfeast::testing::EngineTest {
  protected:
    // Steps frames (the engine steps the shared client) until the request is done or time passes.
    static bool RunUntilDone(const std::shared_ptr<HttpRequest>& request,
                             std::chrono::milliseconds limit = 5s) {
        // The deadline keeps a request that never finishes from hanging the test. The steady clock
        // is unaffected by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
            Step();
            CurlHttpClient::Shared().Wait(5);
        }
        // False means that the time ran out first, so callers assert this before they read any
        // result.
        return request->IsDone();
    }
    static std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request) {
        // These short limits replace whatever the caller set, but other options, such as the body
        // bound or the authority file, are left alone. They have to be in place before the client
        // receives the request.
        request->options.connectTimeoutSeconds = 2;
        request->options.stallTimeoutSeconds = 1;
        CurlHttpClient::Shared().Send(request);
        return request;
    }
};

TEST_F(HttpClientTest, PostDeliversBodyAndContentTypeAndReportsTheResponse) {
    LoopbackServer server;
    const std::string data(5000, 'b');  // large enough that curl would otherwise ask for 100-continue
    auto request = Send(HttpRequest::Post(server.Url("/echo"), data, "application/json"));
    EXPECT_FALSE(request->IsDone()) << "answered on the frame loop, not inside Send";
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_EQ(request->error(), HttpError::None) << request->errorText();
    EXPECT_TRUE(request->HasResponse());
    EXPECT_EQ(request->statusCode(), 200);
    // The echo is the 16-character content type, a newline and 5000 bytes, 5017 in all, which is
    // also the length the server announces.
    EXPECT_EQ(request->body(), "application/json\n" + data);
    EXPECT_EQ(request->announcedLength(), static_cast<int64_t>(request->body().size()));
    EXPECT_EQ(request->receivedLength(), request->announcedLength());
    EXPECT_FLOAT_EQ(request->receivedFraction(), 1.f);
}

TEST_F(HttpClientTest, NonSuccessStatusIsAResponse) {
    LoopbackServer server;
    auto request = Send(HttpRequest::Get(server.Url("/missing")));
    ASSERT_TRUE(RunUntilDone(request));
    // An error describes a failed exchange. A 404 is a complete one, so callers must look at the
    // status code as well.
    EXPECT_EQ(request->error(), HttpError::None);
    EXPECT_TRUE(request->HasResponse());
    EXPECT_EQ(request->statusCode(), 404);
    EXPECT_EQ(request->body(), "nope");
}

TEST_F(HttpClientTest, BodyCutShortKeepsTheResponseAndBothLengths) {
    LoopbackServer server;
    auto request = Send(HttpRequest::Get(server.Url("/short")));
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_EQ(request->error(), HttpError::Transfer);
    EXPECT_NE(request->transportCode(), 0);
    EXPECT_TRUE(request->HasResponse());
    EXPECT_EQ(request->statusCode(), 200);
    EXPECT_EQ(request->announcedLength(), 100);
    // The server sends 50 of the 100 bytes it announced, hence a fraction of 0.5. Keeping both
    // lengths lets a caller tell how much is missing.
    EXPECT_EQ(request->receivedLength(), 50);
    EXPECT_FLOAT_EQ(request->receivedFraction(), 0.5f);
}

TEST_F(HttpClientTest, ResponseOverTheBodyBoundEndsAsTooLarge) {
    LoopbackServer server;
    // The bound is inclusive: 2000 bytes pass a bound of 2000 and fail one of 1999. The chunked
    // route announces no length, so there the bound can be enforced only by counting what arrives,
    // and with a bound of 100 the first piece of 500 already exceeds it.
    const struct {
        const char* path;
        size_t maxBodyBytes;
        HttpError error;
    } cases[] = {
        {"/large", 2000, HttpError::None},      {"/large", 1999, HttpError::TooLarge},
        {"/chunked", 2000, HttpError::None},    {"/chunked", 1999, HttpError::TooLarge},
        {"/chunked", 100, HttpError::TooLarge},
    };
    for (const auto& c : cases) {
        auto request = HttpRequest::Get(server.Url(c.path));
        // Set before Send, which changes only the two time limits.
        request->options.maxBodyBytes = c.maxBodyBytes;
        ASSERT_TRUE(RunUntilDone(Send(request)));
        EXPECT_EQ(request->error(), c.error)
            << c.path << " " << c.maxBodyBytes << ": " << request->errorText();
        const bool ok = c.error == HttpError::None;
        EXPECT_EQ(request->HasResponse(), ok) << c.path << " " << c.maxBodyBytes;
        EXPECT_EQ(request->receivedLength(), ok ? 2000 : 0) << "nothing of an oversized body is kept";
    }
}

TEST_F(HttpClientTest, StalledTransferTimesOutAfterTheStallTimeOut) {
    LoopbackServer server;
    const auto t0 = std::chrono::steady_clock::now();
    auto request = Send(HttpRequest::Get(server.Url("/stall")));
    ASSERT_TRUE(RunUntilDone(request, 5s)) << request->statusCode() << " " << request->receivedLength();
    const auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_EQ(request->error(), HttpError::TimedOut);
    EXPECT_FALSE(request->HasResponse()) << "a timed-out exchange has no response";
    EXPECT_EQ(request->receivedLength(), 50);
    // Send sets the stall limit to 1 s. The lower bound leaves some room for timer precision, and
    // the upper one shows that the request ended well before the 5 s that RunUntilDone would wait.
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 3s);
}

TEST_F(HttpClientTest, ClosedPortCannotConnect) {
    int port = 0;
    {
        // The server lives just long enough to obtain a port number. Its destructor closes the
        // port, so nothing of this test listens there when the request goes out.
        LoopbackServer gone;
        port = gone.port;
    }
    auto request = Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/echo"));
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_EQ(request->error(), HttpError::CouldNotConnect);
    EXPECT_FALSE(request->HasResponse());
    EXPECT_EQ(request->statusCode(), 0);
}

TEST_F(HttpClientTest, PlainHttpElsewhereFailsAtOnceWithoutSending) {
    // The address belongs to a range reserved for documentation, so no real host is involved. The
    // URL is refused inside Send, which is why the request is done without a single frame and the
    // client has nothing running.
    auto request = Send(HttpRequest::Post("http://192.0.2.1/echo", "secret", "application/json"));
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->error(), HttpError::InsecureUrl);
    EXPECT_FALSE(request->HasResponse());
    EXPECT_EQ(CurlHttpClient::Shared().running(), 0u);
}

TEST_F(HttpClientTest, AbortEndsARunningRequest) {
    LoopbackServer server;
    auto request = Send(HttpRequest::Get(server.Url("/stall")));
    // A frame passes first, so that the request has been worked on when it is aborted. Abort then
    // finishes it immediately: the checks below need no further step.
    Step();
    CurlHttpClient::Shared().Abort(request);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->error(), HttpError::Aborted);
    EXPECT_EQ(CurlHttpClient::Shared().running(), 0u);
}

TEST_F(HttpClientTest, EngineResetAbortsWhatRuns) {
    LoopbackServer server;
    auto request = Send(HttpRequest::Get(server.Url("/stall")));
    // Nothing steps the engine afterwards, so the reset itself must have ended the request. The
    // test's own pointer keeps the request alive for the check.
    Engine::Reset();
    EXPECT_EQ(request->error(), HttpError::Aborted);
}

class Fetcher : public Component {
  public:
    std::shared_ptr<HttpRequest> request;
    int resumedAtFrame = -1;
    // The URL is taken by value, so the text lives in the coroutine's frame and does not depend on
    // the caller's temporary.
    Task Fetch(std::string url) {
        // The request is stored before the first wait. Since a started task runs at once up to
        // that point, the test can use the pointer as soon as StartCoroutine returns.
        request = HttpRequest::Get(std::move(url));
        CurlHttpClient::Shared().Send(request);
        co_await WaitFor(request);
        resumedAtFrame = static_cast<int>(Time::frameCount());
    }
};

TEST_F(HttpClientTest, TaskWaitsForTheRequest) {
    LoopbackServer server;
    auto* fetcher = SceneObject::New("fetcher")->AddComponent<Fetcher>();
    fetcher->StartCoroutine(fetcher->Fetch(server.Url("/missing")));
    EXPECT_EQ(fetcher->resumedAtFrame, -1);
    ASSERT_TRUE(RunUntilDone(fetcher->request));
    // RunUntilDone stops after the frame that finished the request, and the frame count has not
    // moved since. Equality therefore means that the task resumed in that very frame and not in
    // the next one.
    EXPECT_EQ(fetcher->resumedAtFrame, static_cast<int>(Time::frameCount()))
        << "resumed in the frame whose input stage finished it";
    EXPECT_EQ(fetcher->request->statusCode(), 404);
}

// A self-signed certificate for 127.0.0.1, made with the openssl tool.
class HttpsTest : public HttpClientTest {
  protected:
    void SetUp() override {
        HttpClientTest::SetUp();
        dir = hexfeast::testing::ProcessFolder("https");
        std::filesystem::create_directories(dir);
        // The address is listed as a subjectAltName because that is where a client looks when the
        // URL names an IP address. The certificate signs itself, so it can later serve as its own
        // authority.
        const std::string cmd =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
            (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() + "' >/dev/null 2>&1";
        // On a machine without a working openssl tool the test is skipped, not failed. GoogleTest
        // then leaves out the test body but still calls TearDown, which removes the folder.
        if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "openssl could not make a certificate";
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        HttpClientTest::TearDown();
    }
    std::filesystem::path dir;
};

TEST_F(HttpsTest, CertificateIsVerifiedAgainstTheSystemOrTheConfiguredAuthority) {
    // Declared before the LoopbackServer that uses it, so it is destroyed only after that object
    // has stopped it and joined its thread.
    httplib::SSLServer tls((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
    LoopbackServer server(&tls);

    // No authority file is set here, so the self-signed certificate is checked against the
    // system's authorities, which do not know it.
    auto untrusted = Send(HttpRequest::Post(server.Url("/echo", "https"), "x", "text/plain"));
    ASSERT_TRUE(RunUntilDone(untrusted));
    EXPECT_EQ(untrusted->error(), HttpError::Certificate) << untrusted->errorText();
    EXPECT_FALSE(untrusted->HasResponse());

    auto trusted = HttpRequest::Post(server.Url("/echo", "https"), "x", "text/plain");
    // Naming the same certificate as the authority is the only difference from the first request,
    // so the change of result comes from this option.
    trusted->options.caFile = (dir / "cert.pem").string();
    Send(trusted);
    ASSERT_TRUE(RunUntilDone(trusted));
    EXPECT_EQ(trusted->error(), HttpError::None) << trusted->errorText();
    EXPECT_EQ(trusted->body(), "text/plain\nx");
}

// The name becomes part of the GoogleTest test name, so it may hold only letters, digits and
// underscores and must be unique in the table.
struct PolicyCase {
    const char* name;
    const char* url;
    HttpError expected;
};

void PrintTo(const PolicyCase& c, std::ostream* os) {
    *os << c.name;
}

class UrlPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(UrlPolicyTest, AllowsHttpsAnywhereAndPlainHttpOnLoopback) {
    EXPECT_EQ(UrlPolicy::Check(GetParam().url), GetParam().expected);
}

// The lookalike cases place loopback text inside a longer host name, so matching a prefix or a
// substring would wrongly accept them; the whole host has to be judged. "LocalHost" needs a
// comparison that ignores case. A scheme other than HTTP or HTTPS is invalid even on loopback,
// whereas plain HTTP to another host, private ranges included, is a valid URL refused as insecure.
INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlPolicyTest,
    ::testing::Values(
        PolicyCase{"Loopback", "http://127.0.0.1:8080/a", HttpError::None},
        PolicyCase{"LoopbackRange", "http://127.200.3.4/a", HttpError::None},
        PolicyCase{"Localhost", "http://LocalHost:99/a", HttpError::None},
        PolicyCase{"Ipv6Loopback", "http://[::1]:99/a", HttpError::None},
        PolicyCase{"Https", "https://game.example.com/player/x", HttpError::None},
        PolicyCase{"PlainHttpRemote", "http://game.example.com/player/x", HttpError::InsecureUrl},
        PolicyCase{"PlainHttpPrivate", "http://10.0.0.1/x", HttpError::InsecureUrl},
        PolicyCase{"LoopbackLookalike", "http://127.0.0.1.example.com/x", HttpError::InsecureUrl},
        PolicyCase{"LocalhostSubdomain", "http://evil.localhost.example/x", HttpError::InsecureUrl},
        PolicyCase{"MappedIpv6", "http://[::ffff:10.0.0.1]/x", HttpError::InsecureUrl},
        PolicyCase{"OtherScheme", "ftp://127.0.0.1/x", HttpError::InvalidUrl},
        PolicyCase{"NoScheme", "/player/actPlayerLogin", HttpError::InvalidUrl}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
