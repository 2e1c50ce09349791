#pragma once
// The local game server inside the game's own process: started on a free loopback port when the
// configuration asks for it ("server.embedded" true and no "server.baseUrl"), with its state in
// the data folder, and the configuration's "server.baseUrl" pointed at it. Stops with the object.
#include <memory>
#include <string>

namespace engine {
class Config;
}
namespace hexfeast::server {
class GameServer;
}

namespace hexfeast {

class EmbeddedServer {
  public:
    EmbeddedServer();
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // True when the game has a server to talk to: a configured one, or this one started. A server
    // that fails to start is logged; the game then runs with network errors.
    bool StartIfConfigured(engine::Config& config);
    void Stop();
    bool running() const;
    std::string baseUrl() const;

  private:
    std::unique_ptr<server::GameServer> server;
};

}  // namespace hexfeast
