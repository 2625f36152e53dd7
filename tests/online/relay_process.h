#pragma once
// A real `coop-relay` process on a loopback port of its own, and raw TCP
// connections to it, for tests that play a hostile peer. The relay is the
// build's own executable, found beside the test binary.
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <arpa/inet.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace relay_test {

using Clock = std::chrono::steady_clock;

inline std::string RelayBinary() {
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    std::string path(self, size_t(n));
    return path.substr(0, path.rfind('/') + 1) + "coop-relay";
}

class RelayProcess {
public:
    // `openFiles` > 0 runs the relay with that many file descriptors at most.
    explicit RelayProcess(std::vector<std::string> args = {}, int openFiles = 0) {
        const std::string bin = RelayBinary();
        std::vector<std::string> all = {bin, "--bind", "127.0.0.1", "--port", "0"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        int p[2];
        if (::pipe2(p, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(p[1], 2);
            if (openFiles > 0) {
                rlimit r{rlim_t(openFiles), rlim_t(openFiles)};
                ::setrlimit(RLIMIT_NOFILE, &r);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(p[1]);
        err_ = p[0];
        ::fcntl(err_, F_SETFL, O_NONBLOCK);
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (port_ == 0 && Clock::now() < end) {
            waitLog("listening on", 50);
            const size_t at = log_.find("listening on 127.0.0.1:");
            if (at != std::string::npos) port_ = std::atoi(log_.c_str() + at + 23);
        }
    }
    ~RelayProcess() { stop(); }
    RelayProcess(const RelayProcess&) = delete;
    RelayProcess& operator=(const RelayProcess&) = delete;

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    // Everything the relay wrote on stderr so far.
    const std::string& log() {
        drain();
        return log_;
    }
    bool waitLog(const std::string& text, int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            drain();
            if (log_.find(text) != std::string::npos) return true;
            if (Clock::now() >= end) return false;
            pollfd f{err_, POLLIN, 0};
            ::poll(&f, 1, 20);
        }
    }
    int count(const std::string& text) {
        drain();
        int n = 0;
        for (size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1)) ++n;
        return n;
    }
    // The processor time the relay has used, in seconds.
    double cpuSeconds() const {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid_));
        FILE* f = std::fopen(path, "r");
        if (!f) return -1;
        char buf[1024] = {};
        const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        buf[n] = 0;
        const char* p = std::strrchr(buf, ')');
        if (!p) return -1;
        unsigned long utime = 0, stime = 0;
        // Fields after the name: state, then 10 more before utime and stime.
        if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return -1;
        return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
    }
    // SIGTERM (the relay writes its counts and exits), waited for a bounded
    // time; the log is complete afterwards.
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        const auto end = Clock::now() + std::chrono::seconds(5);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() >= end) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        drain();
        ::close(err_);
        err_ = -1;
    }
    // A count from the relay's closing line ("... not-one-map 3, ..."), -1
    // when the line lacks it.
    long counted(const std::string& name) {
        const size_t line = log_.find("coop-relay: stopped");
        if (line == std::string::npos) return -1;
        const size_t at = log_.find(" " + name + " ", line);
        return at == std::string::npos ? -1 : std::atol(log_.c_str() + at + name.size() + 2);
    }

private:
    void drain() {
        if (err_ < 0) return;
        char b[4096];
        for (;;) {
            const ssize_t n = ::read(err_, b, sizeof b);
            if (n <= 0) break;
            log_.append(b, size_t(n));
        }
    }
    pid_t pid_ = -1;
    int err_ = -1;
    int port_ = 0;
    std::string log_;
};

// A plain TCP connection that writes whatever bytes it is given.
class RawConn {
public:
    explicit RawConn(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ >= 0) {
            int one = 1;
            ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            ::fcntl(fd_, F_SETFL, O_NONBLOCK);
        }
    }
    ~RawConn() { close(); }
    RawConn(const RawConn&) = delete;
    RawConn& operator=(const RawConn&) = delete;
    bool ok() const { return fd_ >= 0; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Writes all of it within `ms`; false when the connection went or the
    // time ran out.
    bool send(const std::vector<uint8_t>& bytes, int ms = 2000) {
        size_t done = 0;
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (fd_ >= 0 && done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n > 0) {
                done += size_t(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
            if (Clock::now() >= end) return false;
            pollfd f{fd_, POLLOUT, 0};
            ::poll(&f, 1, 10);
        }
        return fd_ >= 0;
    }
    // Writes what the socket takes now; false once the relay has hung up.
    bool sendSome(const std::vector<uint8_t>& bytes) {
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return n >= 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
    void waitWritable(int ms) {
        pollfd f{fd_, POLLOUT, 0};
        ::poll(&f, 1, ms);
    }
    // Reads and throws away what came; true once the relay has closed the
    // connection (waiting up to `ms` for it).
    bool closedWithin(int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        char b[65536];
        for (;;) {
            const ssize_t n = ::recv(fd_, b, sizeof b, MSG_DONTWAIT);
            if (n == 0) return true;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return true;
            if (n > 0) {
                got_.insert(got_.end(), b, b + n);
                continue;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return false;
            pollfd f{fd_, POLLIN, 0};
            ::poll(&f, 1, int(std::min<long>(left, 20)));
        }
    }
    const std::vector<uint8_t>& received() const { return got_; }

private:
    int fd_ = -1;
    std::vector<uint8_t> got_;
};

}  // namespace relay_test
