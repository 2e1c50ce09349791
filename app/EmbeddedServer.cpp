#include "app/EmbeddedServer.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "server/GameServer.h"
#include "server/GameServerConfig.h"

#ifndef HEXFEAST_PACKS_DIR
#define HEXFEAST_PACKS_DIR ""
#endif

namespace hexfeast {

EmbeddedServer::EmbeddedServer() = default;

EmbeddedServer::~EmbeddedServer() {
    Stop();
}

bool EmbeddedServer::StartIfConfigured(engine::Config& config) {
    if (!config.GetString("server.baseUrl", "").empty()) return true;
    if (!config.GetBool("server.embedded", true)) {
        engine::Log::Warning("no server.baseUrl configured and the embedded server is off");
        return false;
    }
    server::GameServerOptions options = server::GameServerConfig::FromConfig(config);
    options.host = "127.0.0.1";
    options.dataDir = (engine::DataFolder::Path() / "server").string();
    // The packs the build made from assets/packs/, unless the configuration names other ones.
    options.assetDir = config.GetString("asset.dir", HEXFEAST_PACKS_DIR);
    options.log = [](const std::string& line) { engine::Log::Warning("local server: ", line); };
    // The friends of the desktop's social network are the server's too, under the same names.
    for (const auto& player : engine::Services::LocalSocial().friends())
        options.socialPlayers.push_back({player.id, player.name, player.score});
    server = std::make_unique<server::GameServer>(options);
    if (server->Start(0) == 0) {
        engine::Log::Error("the local game server did not start: ", server->LastError());
        server.reset();
        return false;
    }
    config.Set("server.baseUrl", server->BaseUrl());
    // The notice pages are this server's too, unless the configuration names their host.
    if (config.GetString("hosts.notice", "").empty()) config.Set("hosts.notice", server->BaseUrl());
    engine::Log::Info("local game server at ", server->BaseUrl());
    return true;
}

void EmbeddedServer::Stop() {
    if (server) server->Stop();
    server.reset();
}

bool EmbeddedServer::running() const {
    return server && server->IsRunning();
}

std::string EmbeddedServer::baseUrl() const {
    return server ? server->BaseUrl() : std::string();
}

}  // namespace hexfeast
