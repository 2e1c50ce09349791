#include "server/BoundedHttpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace hexfeast::server {

namespace {

using Clock = std::chrono::steady_clock;
// Waits are cut into slices this long, so a closing server is noticed soon.
constexpr std::chrono::milliseconds Slice{20};

std::string Address(const sockaddr_storage& addr, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(addr);
        port = ntohs(a.sin_port);
        inet_ntop(AF_INET, &a.sin_addr, text, sizeof(text));
    } else if (addr.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(addr);
        port = ntohs(a.sin6_port);
        inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof(text));
    }
    return text;
}

// One connection's socket, read through a buffer (the library reads request lines byte by
// byte), with every wait bounded by the current request's deadline and by the server closing.
class DeadlineStream final : public httplib::Stream {
  public:
    DeadlineStream(socket_t sock, const std::atomic<bool>& closing) : sock(sock), closing(closing) {}

    // True when the next request's first bytes are there before `until`.
    bool WaitForRequest(Clock::time_point until) {
        deadline = until;
        return buffered() > 0 || Wait(POLLIN);
    }
    void BeginRequest(Clock::time_point until, std::size_t bytes) {
        deadline = until;
        budget = bytes;
    }

    bool is_readable() const override { return buffered() > 0 || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }

    ssize_t read(char* ptr, std::size_t size) override {
        if (budget == 0) return -1;
        if (buffered() == 0) {
            if (!Wait(POLLIN)) return -1;
            ssize_t n;
            do {
                n = ::recv(sock, buffer.data(), buffer.size(), MSG_DONTWAIT);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            begin = 0;
            end = static_cast<std::size_t>(n);
        }
        const std::size_t n = std::min({size, buffered(), budget});
        std::copy_n(buffer.data() + begin, n, ptr);
        begin += n;
        budget -= n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, std::size_t size) override {
        if (!Wait(POLLOUT)) return -1;
        ssize_t n;
        do {
            n = ::send(sock, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof(addr);
        if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0) ip = Address(addr, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof(addr);
        if (::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0) ip = Address(addr, port);
    }
    socket_t socket() const override { return sock; }

  private:
    std::size_t buffered() const { return end - begin; }

    bool Wait(short events) const {
        while (!closing) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            pollfd p{sock, events, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(std::min(left, Slice).count()));
            if (ready > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
            if (ready < 0 && errno != EINTR) return false;
        }
        return false;
    }

    const socket_t sock;
    const std::atomic<bool>& closing;
    Clock::time_point deadline = Clock::now();
    std::size_t budget = 0;
    std::array<char, 4096> buffer{};
    std::size_t begin = 0, end = 0;
};

}  // namespace

BoundedHttpServer::BoundedHttpServer(Limits l) : limits_(l) {
    const std::size_t workers = limits_.workers;
    new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    // Only for the Keep-Alive header the library writes; the connection loop below keeps them.
    set_keep_alive_max_count(limits_.requestsPerConnection);
    set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits_.keepAliveIdle).count());
}

int BoundedHttpServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : 0);
    if (bound <= 0) return 0;
    // The library listens with a queue of 5; listening again only widens it.
    ::listen(svr_sock_, limits_.backlog);
    return bound;
}

void BoundedHttpServer::Close() {
    closing_ = true;
    stop();
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    // Replies go out in more than one write; waiting for acknowledgements between them costs
    // a round trip each.
    int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    DeadlineStream stream(sock, closing_);
    bool ok = false;
    for (std::size_t left = limits_.requestsPerConnection; left > 0 && !closing_; --left) {
        if (!stream.WaitForRequest(Clock::now() + limits_.keepAliveIdle)) break;
        stream.BeginRequest(Clock::now() + limits_.requestDeadline, limits_.maxRequestBytes);
        bool closedByClient = false;
        ok = process_request(stream, left == 1, closedByClient, [](httplib::Request&) {});
        if (!ok || closedByClient) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace hexfeast::server
