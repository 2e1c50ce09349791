#pragma once
// Readers of the server state for the retrieving actions, so that they are answered side by side
// while the one writer handles the rest: each reader is a GameService on a read-only connection of
// its own, lent to one request at a time.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/GameService.h"

namespace hexfeast::server {

class ServiceReaders {
  public:
    // Opens `count` readers of the state file a writer has made.
    ServiceReaders(const std::string& databasePath, const GameServiceOptions& options, std::size_t count);

    // One reader, given back when the lease ends.
    class Lease {
      public:
        Lease(ServiceReaders& readers, GameService* reader) : readers(readers), reader(reader) {}
        ~Lease() { readers.GiveBack(reader); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        GameService* operator->() const { return reader; }

      private:
        ServiceReaders& readers;
        GameService* reader;
    };

    // Waits until a reader is free.
    Lease Acquire();
    void SetAssetHost(const std::string& host);

  private:
    void GiveBack(GameService* reader);

    std::vector<std::unique_ptr<GameService>> all_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<GameService*> idle_;
};

}  // namespace hexfeast::server
