#pragma once
// The local game server: answers every protocol action over HTTP on the loopback address with
// the client's own envelope and cipher, keeps its state in SQLite, hosts the content packs under
// "AssetBundle/", and lets tests script faults per path. Runs in-process (the game starts one on
// a free port) or as hexfeast-server.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/DateText.h"
#include "server/FaultScript.h"
#include "server/PackIndex.h"
#include "server/ServerFault.h"
#include "server/SocialPlayer.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace hexfeast {
class CipherUtil;
}

namespace hexfeast::server {

class BoundedHttpServer;
class GameService;
class ServiceReaders;

struct GameServerOptions {
    std::string host = "127.0.0.1";
    // Folder of the SQLite file; empty keeps the state in memory (lost at Stop).
    std::string dataDir;
    std::string cipherKey;
    std::string cipherIv;
    // Served as "AssetBundle/": holds one folder per platform, each with an optional index.json.
    // Only the platform's files that its index lists are served.
    std::string assetDir;
    std::string assetPlatform = "Linux";
    // Answer a request whose keys, order or types differ from its request record with an error.
    bool strict = true;
    std::function<TimePoint()> clock;
    std::string appVersion = "1.0.0";
    std::string downloadLink;
    // The sticker page the sticker notice offers (none switches the notice off); a path that
    // begins with "/" is a page of this server.
    std::string stickerLink;
    std::string eventLink = "http://127.0.0.1/event/";
    // The social network's players the client's stand-in knows, so both show the same friends.
    std::vector<SocialPlayer> socialPlayers;
    // The store's receipt key (the setting "store.receiptKey"): receipts whose purchase data it
    // did not sign are refused; with none, every receipt is. The package the purchases must name.
    std::string receiptKey;
    std::string storePackage = "hexfeast.desktop";
    // Where strict-mode violations and start-up problems are written; stderr when empty.
    std::function<void(const std::string&)> log;
    // A larger request body is refused with HTTP status 413 before it is read.
    std::size_t maxBodyBytes = 1u << 20;
    // A request that has not arrived and been answered this long after its first byte is cut off.
    std::chrono::milliseconds requestDeadline{5000};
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
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>", without a trailing slash.
    std::string BaseUrl() const;
    std::string LastError() const;

    void ScriptFault(const std::string& path, ServerFault fault);
    // Sends the replies that Hold faults keep back, and those of Hold faults still to come.
    void ReleaseHeld() { released_ = true; }
    // How many requests a Hold fault keeps waiting now.
    int HeldCount() const { return held_; }
    void ClearFaults() { faults_.Clear(); }

    // The latest of each, oldest first: up to 1000 entries and RecordBytes bytes of text.
    static constexpr std::size_t RecordBytes = 4u << 20;
    std::vector<std::string> StrictViolations() const;
    std::vector<ReceivedRequest> Received() const;
    void ClearRecords();

  private:
    template <class T>
    struct RecordList {
        std::deque<T> items;
        std::size_t bytes = 0;
    };
    struct Outcome {
        int httpStatus = 200;
        std::string body;
    };

    void HandleAction(const httplib::Request& req, httplib::Response& res);
    Outcome Answer(const std::string& path, const std::string& body);
    static std::string Envelope(std::int64_t status, const std::string& exception,
                                nlohmann::ordered_json* data = nullptr);
    bool ApplyBodyFault(const ServerFault& fault, httplib::Response& res);
    // Waits out a Delay or Hold fault; others do not wait.
    void WaitFor(const ServerFault& fault) const;
    void SendStalled(httplib::Response& res, const std::string& body, std::chrono::milliseconds hold);
    void ServePack(const httplib::Request& req, httplib::Response& res);
    void Log(const std::string& text) const;

    GameServerOptions options_;
    FaultScript faults_;
    std::unique_ptr<CipherUtil> cipher_;
    // The writer answers every action one at a time; with a state file, readers answer the
    // retrieving ones side by side.
    std::unique_ptr<GameService> service_;
    std::mutex serviceMutex_;
    std::unique_ptr<ServiceReaders> readers_;
    PackIndex packs_;
    std::unique_ptr<BoundedHttpServer> http_;
    std::thread listener_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> released_{true};
    mutable std::atomic<int> held_{0};
    int port_ = 0;

    mutable std::mutex recordMutex_;
    RecordList<std::string> violations_;
    RecordList<ReceivedRequest> received_;
    std::string lastError_;
};

}  // namespace hexfeast::server
