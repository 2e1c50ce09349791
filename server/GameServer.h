#pragma once
// The local game server: answers every protocol action over HTTP on the loopback address with
// the client's own envelope and cipher, keeps its state in SQLite, hosts the content packs under
// "AssetBundle/", and lets tests script faults per path. Runs in-process (the game starts one on
// a free port) or as hexfeast-server.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/DateText.h"
#include "server/FaultScript.h"
#include "server/ServerFault.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace hexfeast {
class CipherUtil;
}

namespace hexfeast::server {

class GameService;

struct GameServerOptions {
    std::string host = "127.0.0.1";
    // Folder of the SQLite file; empty keeps the state in memory (lost at Stop).
    std::string dataDir;
    std::string cipherKey;
    std::string cipherIv;
    // Served as "AssetBundle/": holds one folder per platform, each with an optional index.json.
    std::string assetDir;
    std::string assetPlatform = "Linux";
    // Answer a request whose keys, order or types differ from its request record with an error.
    bool strict = true;
    std::function<TimePoint()> clock;
    std::string appVersion = "1.0.0";
    std::string downloadLink;
    std::string stickerLink;
    // Where strict-mode violations and start-up problems are written; stderr when empty.
    std::function<void(const std::string&)> log;
};

class GameServer {
  public:
    struct ReceivedRequest {
        std::string path;
        // The decrypted JSON text, or the raw body when it did not decrypt.
        std::string body;
    };

    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on host:port (0 picks a free port) and returns the bound port, or 0 on failure
    // (see LastError). Starting a running server returns its port.
    int Start(int port = 0);
    void Stop();
    bool IsRunning() const;
    int Port() const { return port; }
    // "http://127.0.0.1:<port>", without a trailing slash.
    std::string BaseUrl() const;
    std::string LastError() const;

    void ScriptFault(const std::string& path, ServerFault fault) { faults.Add(path, std::move(fault)); }
    void ClearFaults() { faults.Clear(); }

    // The latest 1000 of each, oldest first.
    std::vector<std::string> StrictViolations() const;
    std::vector<ReceivedRequest> Received() const;
    void ClearRecords();

  private:
    struct Outcome {
        int httpStatus = 200;
        std::string body;
    };

    void HandleAction(const httplib::Request& req, httplib::Response& res);
    Outcome Answer(const std::string& path, const std::string& body);
    std::string Envelope(std::int64_t status, const std::string& exception, const std::string* dataJson);
    bool ApplyBodyFault(const ServerFault& fault, httplib::Response& res);
    void SendStalled(httplib::Response& res, const std::string& body, std::chrono::milliseconds hold);
    void Log(const std::string& text) const;

    GameServerOptions options;
    FaultScript faults;
    std::unique_ptr<CipherUtil> cipher;
    std::unique_ptr<GameService> service;
    std::mutex serviceMutex;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
    std::atomic<bool> stopping{false};
    int port = 0;

    mutable std::mutex recordMutex;
    std::vector<std::string> violations;
    std::vector<ReceivedRequest> received;
    std::string lastError;
};

}  // namespace hexfeast::server
