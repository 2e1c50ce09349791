// hexfeast-server: the local game server on its own.
//   hexfeast-server --port N --data-dir DIR [--config FILE] [--assets DIR] [--lenient]
// Listens on 127.0.0.1 only; reads the cipher pair from the same configuration as the game.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/storage/Config.h"
#include "server/GameServer.h"
#include "server/GameServerConfig.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) {
    stopRequested = 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: hexfeast-server --port N --data-dir DIR [--config FILE] [--assets DIR] [--lenient]\n"
                 "  --port N       port on 127.0.0.1 (0 picks a free one)\n"
                 "  --data-dir DIR folder of the server's SQLite state\n"
                 "  --config FILE  configuration merged over assets/config/default.json\n"
                 "  --assets DIR   folder served as AssetBundle/ (one folder per platform)\n"
                 "  --lenient      accept request bodies that differ from the request records\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = -1;
    std::string dataDir, configFile, assetDir;
    bool lenient = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || n < 0 || n > 65535) return Usage();
            port = static_cast<int>(n);
        } else if (arg == "--data-dir" && hasValue) {
            dataDir = argv[++i];
        } else if (arg == "--config" && hasValue) {
            configFile = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            assetDir = argv[++i];
        } else if (arg == "--lenient") {
            lenient = true;
        } else {
            return Usage();
        }
    }
    if (port < 0 || dataDir.empty()) return Usage();

    engine::Config& config = engine::Config::Instance();
    if (!config.LoadDefaults()) std::fprintf(stderr, "hexfeast-server: default configuration not loaded\n");
    if (!configFile.empty() && !config.LoadFile(configFile)) {
        std::fprintf(stderr, "hexfeast-server: cannot read %s\n", configFile.c_str());
        return 1;
    }

    hexfeast::server::GameServerOptions options = hexfeast::server::GameServerConfig::FromConfig(config);
    options.dataDir = dataDir;
    options.assetDir = assetDir;
    options.strict = !lenient;
    hexfeast::server::GameServer server(options);
    const int bound = server.Start(port);
    if (bound == 0) {
        std::fprintf(stderr, "hexfeast-server: %s\n", server.LastError().c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("hexfeast-server listening on %s\n", server.BaseUrl().c_str());
    std::fflush(stdout);
    while (!stopRequested && server.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Stop();
    return 0;
}
