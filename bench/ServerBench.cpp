// bench-deps: server net_protocol
// The local server under loopback load: profile reads by 1, 8 and 32 clients, each on its own
// kept-alive connection, beside a transport-only server on the same HTTP library and listener
// (BoundedHttpServer) answering a fixed reply of the same bytes. (The library's server as it
// comes is no anchor: without TCP_NODELAY its two-part replies wait on delayed acknowledgements.) Every reply
// is checked (HTTP 200, an envelope of status 0): failures must stay 0, and max_ms is the longest single
// request. Each run is bounded: 8000 requests in all, spread over the clients, or 5 s, whichever ends first.
//
// HEXFEAST_BENCH_PORT=N puts the load on a hexfeast-server already listening on that port
// instead of the in-process one (its state folder should be fresh; the transport stays here).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Config.h"
#include "net/CipherUtil.h"
#include "net/EnvelopeDecoder.h"
#include "net/actPlayerLogin.h"
#include "net/actPlayerRegister.h"
#include "net/retPlayerProfile.h"
#include "server/BoundedHttpServer.h"
#include "server/GameServer.h"
#include "server/GameServerConfig.h"

namespace {

using namespace hexfeast;
using Clock = std::chrono::steady_clock;

constexpr int MaxClients = 32;
constexpr int RequestsPerRun = 8000;
constexpr std::chrono::seconds TimePerRun{5};
const std::string ProfilePath = "/player/retPlayerProfile";

struct Load {
    std::int64_t requests = 0;
    std::int64_t failures = 0;
    double seconds = 0;
    double maxMs = 0;
};

class Bench {
  public:
    static Bench& Get() {
        static Bench bench;
        return bench;
    }

    // `clients` threads, each on its own connection, each sending its player's profile read.
    Load Drive(int port, int clients) const {
        const int perClient = RequestsPerRun / clients;
        std::vector<std::int64_t> failures(static_cast<std::size_t>(clients));
        std::vector<std::int64_t> sent(static_cast<std::size_t>(clients));
        std::vector<double> maxMs(static_cast<std::size_t>(clients));
        std::latch ready(clients + 1);
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                httplib::Client http("127.0.0.1", port);
                http.set_keep_alive(true);
                // As the game's client does: a body sent after its headers does not wait for an ACK.
                http.set_tcp_nodelay(true);
                http.set_connection_timeout(5, 0);
                http.set_read_timeout(5, 0);
                const std::string& body = bodies[static_cast<std::size_t>(c)];
                ready.arrive_and_wait();
                const auto until = Clock::now() + TimePerRun;
                for (int i = 0; i < perClient && Clock::now() < until; ++i) {
                    ++sent[static_cast<std::size_t>(c)];
                    const auto t0 = Clock::now();
                    auto res = http.Post(ProfilePath, body, "application/json");
                    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                    maxMs[static_cast<std::size_t>(c)] = std::max(maxMs[static_cast<std::size_t>(c)], ms);
                    if (!res || res->status != 200 || !Succeeded(res->body))
                        ++failures[static_cast<std::size_t>(c)];
                }
            });
        }
        ready.arrive_and_wait();
        const auto t0 = Clock::now();
        for (auto& t : threads) t.join();
        Load load;
        load.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        for (int c = 0; c < clients; ++c) {
            load.requests += sent[static_cast<std::size_t>(c)];
            load.failures += failures[static_cast<std::size_t>(c)];
            load.maxMs = std::max(load.maxMs, maxMs[static_cast<std::size_t>(c)]);
        }
        return load;
    }

    int gamePort = 0;
    int transportPort = 0;

  private:
    Bench() {
        engine::Config::Instance().LoadDefaults();
        server::GameServerOptions options = server::GameServerConfig::FromConfig(engine::Config::Instance());
        cipher = std::make_unique<CipherUtil>(*CipherUtil::Create(options.cipherKey, options.cipherIv));
        if (const char* external = std::getenv("HEXFEAST_BENCH_PORT")) {
            gamePort = std::atoi(external);
        } else {
            stateDir = std::filesystem::temp_directory_path() /
                       ("hexfeast-bench-server-" + std::to_string(::getpid()));
            std::filesystem::remove_all(stateDir);
            options.dataDir = stateDir.string();
            options.log = [](const std::string&) {};
            game = std::make_unique<server::GameServer>(options);
            gamePort = game->Start();
        }
        Register();

        // The transport alone: the same listener, answering every post with a real profile reply.
        httplib::Client http("127.0.0.1", gamePort);
        const auto sample = http.Post(ProfilePath, bodies[0], "application/json");
        fixedReply = sample ? sample->body : std::string();
        transport = std::make_unique<server::BoundedHttpServer>(server::BoundedHttpServer::Limits{});
        transport->Post(".*", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(fixedReply, "text/plain; charset=utf-8");
        });
        transportPort = transport->Bind("127.0.0.1", 0);
        transportThread = std::thread([this] { transport->listen_after_bind(); });
        while (!transport->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Bench() {
        transport->Close();
        transportThread.join();
        if (game) game->Stop();
        if (!stateDir.empty()) std::filesystem::remove_all(stateDir);
    }

    // One player per client, logged in through the protocol itself.
    void Register() {
        httplib::Client http("127.0.0.1", gamePort);
        for (int c = 0; c < MaxClients; ++c) {
            auto reg = Exchange<actPlayerRegisterResponse>(http, actPlayerRegisterRequest());
            auto login =
                reg ? Exchange<actPlayerLoginResponse>(http, actPlayerLoginRequest(reg->refreshId, "en"))
                    : nullptr;
            if (!login || !login->accessToken) std::abort();
            bodies.push_back(cipher->Encrypt(retPlayerProfileRequest(login->accessToken).toJsonText()));
        }
    }

    template <class Reply>
    std::unique_ptr<Reply> Exchange(httplib::Client& http, const BaseRequest& request) const {
        auto res = http.Post(request.getAPIPath(), cipher->Encrypt(request.toJsonText()), "application/json");
        if (!res || res->status != 200) return nullptr;
        DecodedEnvelope decoded = EnvelopeDecoder::Decode(*cipher, request.getAPIName(), res->body);
        auto* typed =
            decoded.ok() && !decoded.exception ? dynamic_cast<Reply*>(decoded.reply.get()) : nullptr;
        if (!typed) return nullptr;
        decoded.reply.release();
        return std::unique_ptr<Reply>(typed);
    }

    bool Succeeded(const std::string& body) const {
        const auto text = cipher->Decrypt(body);
        return text && text->rfind("{\"status\":0,", 0) == 0;
    }

    std::unique_ptr<CipherUtil> cipher;
    std::filesystem::path stateDir;
    std::unique_ptr<server::GameServer> game;
    std::vector<std::string> bodies;
    std::string fixedReply;
    std::unique_ptr<server::BoundedHttpServer> transport;
    std::thread transportThread;
};

void Report(benchmark::State& state, int port) {
    const int clients = static_cast<int>(state.range(0));
    Load total;
    for (auto _ : state) {
        const Load load = Bench::Get().Drive(port, clients);
        state.SetIterationTime(load.seconds);
        total.requests += load.requests;
        total.failures += load.failures;
        total.seconds += load.seconds;
        total.maxMs = std::max(total.maxMs, load.maxMs);
    }
    state.SetItemsProcessed(total.requests);
    state.counters["failures"] = static_cast<double>(total.failures);
    state.counters["max_ms"] = total.maxMs;
}

void BM_ServerProfileRead(benchmark::State& state) {
    Report(state, Bench::Get().gamePort);
}
void BM_TransportOnly(benchmark::State& state) {
    Report(state, Bench::Get().transportPort);
}

// 1, 8 and 32 clients; one timed run per repetition (--benchmark_repetitions for medians).
void Clients(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(8)->Arg(32)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

// Side by side for each client count, so a ratio comes from one run.
BENCHMARK(BM_ServerProfileRead)->Apply(Clients);
BENCHMARK(BM_TransportOnly)->Apply(Clients);

}  // namespace
