#include "server/GameServerConfig.h"

namespace hexfeast::server {

GameServerOptions GameServerConfig::FromConfig(const engine::Config& config) {
    GameServerOptions o;
    o.cipherKey = config.GetString("cipher.key", "");
    o.cipherIv = config.GetString("cipher.iv", "");
    o.assetPlatform = config.GetString("asset.platform", o.assetPlatform);
    o.appVersion = config.GetString("app.version", o.appVersion);
    o.downloadLink = config.GetString("hosts.store", "");
    o.receiptKey = config.GetString("store.receiptKey", "");
    o.storePackage = config.GetString("store.packageName", o.storePackage);
    o.stickerLink = config.GetString("hosts.sticker", "");
    return o;
}

}  // namespace hexfeast::server
