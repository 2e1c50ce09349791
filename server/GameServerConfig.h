#pragma once
// The game server's options as the deployment configuration gives them: the same cipher pair
// and asset platform folder as the client, so both ends read one file.
#include "engine/storage/Config.h"
#include "server/GameServer.h"

namespace hexfeast::server {

class GameServerConfig {
  public:
    // Keys "cipher.key", "cipher.iv", "asset.platform", "app.version", "hosts.store" (the store
    // page a forced update would open), "hosts.sticker" (the sticker page the sticker notice
    // offers; none switches the notice off), "store.receiptKey" and "store.packageName" (what the
    // store's receipts are checked against); the state and pack folders are the caller's.
    static GameServerOptions FromConfig(const engine::Config& config);
};

}  // namespace hexfeast::server
