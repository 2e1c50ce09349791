#include "server/ServiceReaders.h"

namespace hexfeast::server {

ServiceReaders::ServiceReaders(const std::string& databasePath, const GameServiceOptions& options,
                               std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        all_.push_back(std::make_unique<GameService>(databasePath, options, GameService::Role::Reader));
        idle_.push_back(all_.back().get());
    }
}

ServiceReaders::Lease ServiceReaders::Acquire() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return !idle_.empty(); });
    GameService* reader = idle_.back();
    idle_.pop_back();
    return Lease(*this, reader);
}

void ServiceReaders::GiveBack(GameService* reader) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(reader);
    }
    freed_.notify_one();
}

void ServiceReaders::SetAssetHost(const std::string& host) {
    for (auto& reader : all_) reader->SetAssetHost(host);
}

}  // namespace hexfeast::server
