// Client TCP sockets over poll(2): connects, reads and writes never block
// the frame; outcomes become Network events for the next frame.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/sockets.h"

namespace platform {

namespace {
// The steady clock does not jump when the system time is set, so connect deadlines stay right.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// One socket. An fd of -1 marks a failed connect, whose entry stays until close() removes it.
struct TcpSockets::Sock {
    int fd = -1;
    bool connecting = true;
    // The NowMs() value after which a pending connect counts as failed.
    int64_t deadline = 0;
    // Bytes send accepted that the system has not taken yet, oldest first.
    std::vector<uint8_t> out;
};

struct TcpSockets::State {
    std::map<int, Sock> socks;
    // Ids are not used again, so a late event cannot be mistaken for one of a newer socket.
    int next = 0;
    // One receive buffer serves all sockets, since poll reads them one after another.
    std::vector<uint8_t> in = std::vector<uint8_t>(64 * 1024);
};

TcpSockets::TcpSockets() : s_(new State) {}

TcpSockets::~TcpSockets() {
    for (auto& [id, s] : s_->socks)
        if (s.fd >= 0) ::close(s.fd);
    delete s_;
}

int TcpSockets::connect(std::string_view host, int port) {
    if (port <= 0 || port > 65535) return -1;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    const std::string h(host), p = std::to_string(port);
    if (getaddrinfo(h.c_str(), p.c_str(), &hints, &res) != 0 || !res) return -1;
    int fd = ::socket(res->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        freeaddrinfo(res);
        return -1;
    }
    int one = 1;
    // Sends small messages at once instead of holding them back to be merged with later ones.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const int id = s_->next++;
    Sock s;
    s.fd = fd;
    s.deadline = NowMs() + timeoutMs_;
    int r = ::connect(fd, res->ai_addr, res->ai_addrlen);
    freeaddrinfo(res);
    if (r == 0) {
        s.connecting = false;
        // A connect that finishes at once is reported by the same event as a slow one, so the
        // caller has one path to handle.
        PostNetEvent(NetEvent::ConnectResult, id, eng::Value::record({{"succeeded", true}}));
    } else if (errno != EINPROGRESS) {
        ::close(fd);
        s.fd = -1;
        // The caller still gets a valid id, and the event tells of the failure. The socket is not
        // stored, so send answers -1 for it and close does nothing.
        PostNetEvent(NetEvent::ConnectResult, id, eng::Value::record({{"succeeded", false}}));
        return id;
    }
    s_->socks.emplace(id, std::move(s));
    return id;
}

int TcpSockets::send(int socket, std::span<const uint8_t> bytes) {
    auto it = s_->socks.find(socket);
    if (it == s_->socks.end() || it->second.fd < 0 || it->second.connecting) return -1;
    Sock& s = it->second;
    size_t done = 0;
    // Writes directly only when nothing is queued; otherwise the new bytes would overtake older
    // ones.
    if (s.out.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
        // ends the process.
        ssize_t n = ::send(s.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n > 0) done = size_t(n);
    }
    // Queues what the system did not take, and the full count is returned: of 1000 bytes with 600
    // written, 400 wait here for poll.
    s.out.insert(s.out.end(), bytes.begin() + std::ptrdiff_t(done), bytes.end());
    return int(bytes.size());
}

// Drops bytes still queued and posts no Disconnected event.
void TcpSockets::close(int socket) {
    auto it = s_->socks.find(socket);
    if (it == s_->socks.end()) return;
    if (it->second.fd >= 0) ::close(it->second.fd);
    s_->socks.erase(it);
}

void TcpSockets::poll() {
    const int64_t now = NowMs();
    // Closed sockets are erased after the loop, because erasing the current entry inside it would
    // break the iteration.
    std::vector<int> gone;
    for (auto& [id, s] : s_->socks) {
        if (s.fd < 0) continue;
        // Asks for writability only when it matters: it signals the end of a connect, or room for
        // queued bytes.
        pollfd p{s.fd, short(POLLIN | (s.connecting || !s.out.empty() ? POLLOUT : 0)), 0};
        if (::poll(&p, 1, 0) < 0) continue;
        if (s.connecting) {
            if (p.revents & (POLLOUT | POLLERR | POLLHUP)) {
                int err = 0;
                socklen_t len = sizeof err;
                // Writable alone does not mean connected; SO_ERROR holds the outcome, 0 for
                // success.
                getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &err, &len);
                s.connecting = false;
                PostNetEvent(NetEvent::ConnectResult, id, eng::Value::record({{"succeeded", err == 0}}));
                if (err != 0) {
                    ::close(s.fd);
                    s.fd = -1;
                }
            } else if (now > s.deadline) {
                s.connecting = false;
                ::close(s.fd);
                s.fd = -1;
                PostNetEvent(NetEvent::ConnectResult, id, eng::Value::record({{"succeeded", false}}));
            }
            // Data is first read in a later poll, so ConnectResult comes before any Data event.
            continue;
        }
        if (!s.out.empty() && (p.revents & POLLOUT)) {
            ssize_t n = ::send(s.fd, s.out.data(), s.out.size(), MSG_NOSIGNAL);
            if (n > 0) s.out.erase(s.out.begin(), s.out.begin() + n);
        }
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
            bool closed = false;
            for (;;) {
                ssize_t n = ::recv(s.fd, s_->in.data(), s_->in.size(), 0);
                if (n > 0) {
                    PostNetData(id, std::span<const uint8_t>(s_->in.data(), size_t(n)));
                    // A short read means nothing more waits for now, while a full buffer may have
                    // more behind it: 100,000 waiting bytes come as 65,536 and then 34,464.
                    if (size_t(n) < s_->in.size()) break;
                    continue;
                }
                // 0 means the peer has closed. The three listed errors only mean nothing could be
                // read this time, so the socket stays open.
                if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) closed = true;
                break;
            }
            if (closed) {
                ::close(s.fd);
                s.fd = -1;
                PostNetEvent(NetEvent::Disconnected, id);
                gone.push_back(id);
            }
        }
    }
    for (int id : gone) s_->socks.erase(id);
}

}  // namespace platform
