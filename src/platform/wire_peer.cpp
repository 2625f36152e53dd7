/*
 * Runs one TCP connection that carries length-framed messages in both directions. Outgoing bytes
 * gather in out_, and pump() writes what the socket accepts, then reads what has come and passes
 * it through cut_ into inbox_. Both send calls pump at once, and waitFor() pumps until its message
 * turns up, so traffic moves only inside these calls. An error or an end of stream closes the
 * socket, and connect() starts by closing the old one.
 */
#include "platform/wire_peer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {

WirePeer::~WirePeer() { close(); }

bool WirePeer::connect(const std::string& host, int port) {
    close();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &res) != 0 || !res) return false;
    // Only the first address that was resolved is tried.
    int fd = ::socket(res->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, res->ai_addr, res->ai_addrlen) != 0) {
        ::close(fd);
        fd = -1;
    }
    freeaddrinfo(res);
    if (fd < 0) return false;
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fd_ = fd;
    return true;
}

void WirePeer::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Unsent bytes and a half-received frame belong to the old stream and would corrupt the next
    // one. Messages in inbox_ and the received_ count survive.
    out_.clear();
    cut_.clear();
}

bool WirePeer::send(const eng::Value& msg) {
    // A message too large leaves out_ untouched, so frames queued earlier still go out whole.
    if (fd_ < 0 || !wire::AppendFrame(msg, out_)) return false;
    return pump(0);
}

bool WirePeer::sendRaw(const std::vector<uint8_t>& bytes) {
    if (fd_ < 0) return false;
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    return pump(0);
}

bool WirePeer::pump(int timeoutMs) {
    if (fd_ < 0) return false;
    while (!out_.empty()) {
        ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            out_.erase(out_.begin(), out_.begin() + n);
            continue;
        }
        // A full send buffer is no failure: the rest stays in out_ for the next pump.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        close();
        return false;
    }
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return true;
    for (;;) {
        ssize_t n = ::recv(fd_, buf_.data(), buf_.size(), MSG_DONTWAIT);
        if (n > 0) {
            bool ok = cut_.feed(std::span<const uint8_t>(buf_.data(), size_t(n)), [&](std::span<const uint8_t> f) {
                ++received_;
                if (!keep_) return;
                eng::Value v;
                std::string err;
                if (wire::Decode(f, v, err)) inbox_.push_back(std::move(v));
            });
            if (!ok) {
                close();
                return false;
            }
            // A read that did not fill the buffer has most likely drained the socket, so another
            // recv is spared.
            if (size_t(n) < buf_.size()) return true;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
        close();
        return false;
    }
}

eng::Value WirePeer::waitFor(const std::string& cmd, int timeoutMs) {
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        for (auto it = inbox_.begin(); it != inbox_.end(); ++it)
            if (it->get("cmd").str() == cmd) {
                eng::Value v = *it;
                inbox_.erase(it);
                return v;
            }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - clock::now()).count();
        // Waiting in slices of at most 20 ms lets the inbox be searched again soon after each
        // arrival.
        if (left <= 0 || !pump(int(std::min<long>(left, 20)))) return {};
    }
}

}  // namespace platform
