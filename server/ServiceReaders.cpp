#include "server/ServiceReaders.h"

namespace hexfeast::server {

ServiceReaders::ServiceReaders(const std::string& databasePath, const GameServiceOptions& options,
                               std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        all.push_back(std::make_unique<GameService>(databasePath, options, GameService::Role::Reader));
        idle.push_back(all.back().get());
    }
}

ServiceReaders::Lease ServiceReaders::Acquire() {
    std::unique_lock lock(mutex);
    freed.wait(lock, [this] { return !idle.empty(); });
    GameService* reader = idle.back();
    idle.pop_back();
    return Lease(*this, reader);
}

void ServiceReaders::GiveBack(GameService* reader) {
    {
        std::lock_guard lock(mutex);
        idle.push_back(reader);
    }
    freed.notify_one();
}

void ServiceReaders::SetAssetHost(const std::string& host) {
    for (auto& reader : all) reader->SetAssetHost(host);
}

}  // namespace hexfeast::server
