#pragma once
// The HTTP library's server with bounds of its own on every connection: each request must arrive
// and be answered within a deadline and a byte budget, an idle kept-alive connection is closed
// after a while, and Close ends every open connection at once. A client that trickles its
// request therefore holds one worker for the deadline at most, and never holds up a stop.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace hexfeast::server {

class BoundedHttpServer : public httplib::Server {
  public:
    struct Limits {
        // From the first byte of a request to the last byte of its reply.
        std::chrono::milliseconds requestDeadline{5000};
        // How long a kept-alive connection may wait for its next request.
        std::chrono::milliseconds keepAliveIdle{5000};
        std::size_t requestsPerConnection = 1000;
        // Request line, headers and body together; the body alone is bounded by
        // set_payload_max_length.
        std::size_t maxRequestBytes = (1u << 20) + (64u << 10);
        // Connections served at once; more wait in the listen queue.
        std::size_t workers = 64;
        int backlog = 512;
    };

    explicit BoundedHttpServer(Limits limits);

    // As bind_to_port and bind_to_any_port (0 picks a free port), with the wider listen queue.
    // Returns the bound port, or 0 on failure.
    int Bind(const std::string& host, int port);
    // Stops listening and ends every open connection within a few milliseconds.
    void Close();

  private:
    bool process_and_close_socket(socket_t sock) override;

    const Limits limits_;
    std::atomic<bool> closing_{false};
};

}  // namespace hexfeast::server
