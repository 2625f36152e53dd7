// relay_load: many peers in many rooms, each sending "input" every frame at
// 60 frames a second, against an in-process relay (its own thread) or a
// running one. Reports what was delivered and how late. Not a test: it
// prints figures and exits 0 unless it could not run.
//
// --flood adds one more peer in a room of its own that writes valid "input"
// frames as fast as the relay takes them (coming back when it is dropped),
// with a reader beside it: the delay figures then show what one flooding
// peer costs the other rooms.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/relay_server.h"
#include "platform/wire_peer.h"

namespace {

using Clock = std::chrono::steady_clock;

double NowUs() { return double(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count()); }

int Arg(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == name) return std::atoi(argv[i + 1]);
    return fallback;
}

// A blocking socket that writes a block of frames over and over until told
// to stop; reconnects and joins anew when the relay drops it.
void Flood(const std::string& host, int port, const std::atomic<bool>& stop, std::atomic<int>& drops) {
    std::vector<uint8_t> block;
    for (int i = 0; i < 2000; ++i)
        platform::wire::AppendFrame(
            eng::Value::record({{"cmd", "input"}, {"input", 2}, {"index", 0}, {"from", "flooder"}}), block);
    platform::WirePeer reader;
    reader.keepMessages(false);
    if (reader.connect(host, port))
        reader.send(eng::Value::record({{"cmd", "join"}, {"clientId", "flood-reader"}, {"room", "flood"}}));
    int round = 0;
    while (!stop) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, host.c_str(), &a.sin_addr);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        timeval tv{0, 200000};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        const std::vector<uint8_t> join = platform::wire::Frame(eng::Value::record(
            {{"cmd", "join"}, {"clientId", "flooder" + std::to_string(round++)}, {"room", "flood"}}));
        bool ok = ::send(fd, join.data(), join.size(), MSG_NOSIGNAL) == ssize_t(join.size());
        while (ok && !stop) {
            ssize_t n = ::send(fd, block.data(), block.size(), MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) n = 0;
            ok = n >= 0;
            reader.pump(0);
        }
        ::close(fd);
        if (!stop) ++drops;
        if (!reader.connected() && reader.connect(host, port))
            reader.send(eng::Value::record({{"cmd", "join"}, {"clientId", "flood-reader"}, {"room", "flood"}}));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int clients = Arg(argc, argv, "--clients", 1000);
    const int rooms = std::max(1, Arg(argc, argv, "--rooms", 100));
    const int seconds = Arg(argc, argv, "--seconds", 10);
    int port = Arg(argc, argv, "--port", 0);
    std::string host = "127.0.0.1";
    bool flood = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--host" && i + 1 < argc) host = argv[i + 1];
        if (std::string(argv[i]) == "--flood") flood = true;
    }

    std::unique_ptr<platform::RelayServer> relay;
    std::atomic<bool> stop{false};
    std::thread relayThread;
    if (port == 0) {
        platform::RelayOptions o;
        o.port = 0;
        o.maxClients = clients + 16;
        o.maxRoom = std::max(16, clients / rooms + 1);
        o.maxPerAddress = 0;  // every peer comes from this one address
        // The in-process relay's peer budget (0: none, to see the loop's own fairness).
        o.peerMessages = Arg(argc, argv, "--peer-messages", o.peerMessages);
        o.peerBytes = size_t(Arg(argc, argv, "--peer-bytes", int(o.peerBytes)));
        relay = std::make_unique<platform::RelayServer>(o);
        std::string err;
        if (!relay->start(err)) {
            std::fprintf(stderr, "relay_load: %s\n", err.c_str());
            return 1;
        }
        port = relay->port();
        relayThread = std::thread([&] {
            while (!stop) relay->step(5);
        });
    }

    std::vector<std::unique_ptr<platform::WirePeer>> peers;
    for (int i = 0; i < clients; ++i) {
        auto p = std::make_unique<platform::WirePeer>();
        if (!p->connect(host, port)) {
            std::fprintf(stderr, "relay_load: connect %d failed\n", i);
            stop = true;
            if (relayThread.joinable()) relayThread.join();
            return 1;
        }
        // One watcher a room decodes what it gets, to time it.
        p->keepMessages(i < rooms);
        p->send(eng::Value::record(
            {{"cmd", "join"}, {"clientId", "peer" + std::to_string(i)}, {"room", "room" + std::to_string(i % rooms)}}));
        peers.push_back(std::move(p));
    }
    // Let every join settle.
    const auto joinEnd = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < joinEnd)
        for (auto& p : peers) p->pump(0);
    std::atomic<int> floodDrops{0};
    std::thread flooder;
    if (flood) {
        flooder = std::thread([&] { Flood(host, port, stop, floodDrops); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    for (auto& p : peers) p->inbox().clear();
    std::vector<uint64_t> before(peers.size());
    for (size_t i = 0; i < peers.size(); ++i) before[i] = peers[i]->received();

    std::vector<double> lateMs;
    uint64_t sent = 0;
    int lost = 0;
    const auto start = Clock::now();
    const auto frame = std::chrono::microseconds(16667);
    auto next = start;
    int frames = 0;
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        for (auto& p : peers) {
            if (!p->connected()) continue;
            p->send(eng::Value::record({{"cmd", "input"}, {"input", 2}, {"index", 0}, {"t", NowUs()}}));
            ++sent;
        }
        ++frames;
        next += frame;
        do {
            for (size_t i = 0; i < peers.size(); ++i) {
                platform::WirePeer& p = *peers[i];
                if (!p.connected()) continue;
                p.pump(0);
                if (int(i) < rooms) {
                    const double now = NowUs();
                    for (const eng::Value& m : p.inbox())
                        if (m.get("t").isNumber()) lateMs.push_back((now - m.get("t").num()) / 1000.0);
                    p.inbox().clear();
                }
            }
        } while (Clock::now() < next);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    // Drain what is still on its way.
    const auto drainEnd = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < drainEnd)
        for (auto& p : peers) p->pump(0);
    uint64_t got = 0;
    for (size_t i = 0; i < peers.size(); ++i) {
        got += peers[i]->received() - before[i];
        if (!peers[i]->connected()) ++lost;
    }
    // Each message goes to the rest of its room.
    const double perRoom = double(clients) / rooms;
    const double expected = double(sent) * (perRoom - 1);
    std::sort(lateMs.begin(), lateMs.end());
    auto pct = [&](double q) { return lateMs.empty() ? 0.0 : lateMs[size_t(q * double(lateMs.size() - 1))]; };
    std::printf("relay_load: %d clients, %d rooms, %d frames in %.1f s (%.1f frames/s)\n", clients, rooms, frames, wall,
                frames / wall);
    std::printf("  sent %llu inputs (%.0f/s), delivered %llu of %.0f expected (%.2f%%), %d connections lost\n",
                (unsigned long long)sent, sent / wall, (unsigned long long)got, expected,
                expected > 0 ? 100.0 * double(got) / expected : 0.0, lost);
    std::printf("  delivery delay: median %.2f ms, 99th %.2f ms, max %.2f ms (%zu samples)\n", pct(0.5), pct(0.99),
                pct(1.0), lateMs.size());
    if (flood) std::printf("  one peer flooding in its own room (dropped and back %d times)\n", floodDrops.load());
    stop = true;
    if (flooder.joinable()) flooder.join();
    if (relayThread.joinable()) relayThread.join();
    return 0;
}
