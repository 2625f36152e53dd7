#include "platform/relay_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <msgpack.hpp>
#include <string_view>
#include <unordered_map>

#include "platform/wire.h"

namespace platform {

namespace {

// What a joined peer may send on to its room.
bool IsPeerMessage(std::string_view cmd) {
    static constexpr std::string_view kPeer[] = {"input", "stats",     "hing",         "hong", "game-event",
                                                 "cosmetics", "outfits", "sync-request", "sync", "rand",
                                                 "bye"};
    return std::find(std::begin(kPeer), std::end(kPeer), cmd) != std::end(kPeer);
}

// Peer ids and room names: a bounded set of characters, no markup, no paths.
bool IsGoodName(std::string_view s, size_t maxLen) {
    if (s.empty() || s.size() > maxLen) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
            return false;
    return true;
}

const msgpack::object* Field(const msgpack::object& map, std::string_view key) {
    if (map.type != msgpack::type::MAP) return nullptr;
    for (uint32_t i = 0; i < map.via.map.size; ++i) {
        const msgpack::object_kv& kv = map.via.map.ptr[i];
        if (kv.key.type == msgpack::type::STR && std::string_view(kv.key.via.str.ptr, kv.key.via.str.size) == key)
            return &kv.val;
    }
    return nullptr;
}

std::string_view Text(const msgpack::object* o) {
    if (!o || o->type != msgpack::type::STR) return {};
    return std::string_view(o->via.str.ptr, o->via.str.size);
}

bool IsNumber(const msgpack::object* o) {
    return o && (o->type == msgpack::type::POSITIVE_INTEGER || o->type == msgpack::type::NEGATIVE_INTEGER ||
                 o->type == msgpack::type::FLOAT64 || o->type == msgpack::type::FLOAT32);
}

double Number(const msgpack::object* o) {
    switch (o->type) {
        case msgpack::type::POSITIVE_INTEGER: return double(o->via.u64);
        case msgpack::type::NEGATIVE_INTEGER: return double(o->via.i64);
        default: return o->via.f64;
    }
}

// Size of the map header at the start of a payload, and its count.
bool MapHeader(std::span<const uint8_t> p, size_t& headerLen, uint32_t& count) {
    if (p.empty()) return false;
    if ((p[0] & 0xf0) == 0x80) {
        headerLen = 1;
        count = p[0] & 0x0f;
        return true;
    }
    if (p[0] == 0xde && p.size() >= 3) {
        headerLen = 3;
        count = uint32_t(p[1]) << 8 | p[2];
        return true;
    }
    if (p[0] == 0xdf && p.size() >= 5) {
        headerLen = 5;
        count = uint32_t(p[1]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 8 | p[4];
        return true;
    }
    return false;
}

// The frame of a payload map with one more key, "sender": id. Keys read
// later win, so the stamp overrides any "sender" the peer wrote itself.
void StampedFrame(std::span<const uint8_t> payload, const std::string& id, std::vector<uint8_t>& out) {
    size_t hl = 0;
    uint32_t n = 0;
    MapHeader(payload, hl, n);
    out.clear();
    out.resize(4);
    const uint32_t m = n + 1;
    if (m < 16) {
        out.push_back(uint8_t(0x80 | m));
    } else if (m < 65536) {
        out.push_back(0xde);
        out.push_back(uint8_t(m >> 8));
        out.push_back(uint8_t(m));
    } else {
        out.push_back(0xdf);
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(m >> s));
    }
    out.insert(out.end(), payload.begin() + std::ptrdiff_t(hl), payload.end());
    static constexpr uint8_t kKey[] = {0xa6, 's', 'e', 'n', 'd', 'e', 'r'};
    out.insert(out.end(), std::begin(kKey), std::end(kKey));
    if (id.size() < 32) {
        out.push_back(uint8_t(0xa0 | id.size()));
    } else {
        out.push_back(0xd9);
        out.push_back(uint8_t(id.size()));
    }
    out.insert(out.end(), id.begin(), id.end());
    wire::WriteLength(out.data(), uint32_t(out.size() - 4));
}

constexpr size_t kMaxId = 64;
constexpr size_t kMaxRoomName = 31;
// A reader this far behind is dropped rather than buffered for ever.
constexpr size_t kMaxBacklog = size_t(8) << 20;

}  // namespace

struct RelayServer::Impl {
    struct Client {
        int fd = -1;
        uint64_t order = 0;
        std::string id, room;
        bool joined = false;
        bool dead = false;
        wire::FrameCutter cut;
        std::vector<uint8_t> out;
    };
    struct Room {
        std::vector<Client*> members;  // joining order
        std::string host;
    };

    RelayOptions opt;
    int listenFd = -1;
    int boundPort = 0;
    uint64_t nextOrder = 0;
    std::unordered_map<int, std::unique_ptr<Client>> clients;
    std::map<std::string, Room> rooms;
    std::vector<pollfd> fds;
    std::vector<uint8_t> buf = std::vector<uint8_t>(256 * 1024);
    std::vector<uint8_t> stamped;
    uint64_t in = 0, outCount = 0;

    void log(const char* fmt, const std::string& a, const std::string& b) const {
        if (opt.log) std::fprintf(stderr, fmt, a.c_str(), b.c_str());
    }

    void queue(Client& c, std::span<const uint8_t> frame) {
        if (c.dead) return;
        if (c.out.size() + frame.size() > kMaxBacklog) {
            c.dead = true;
            return;
        }
        c.out.insert(c.out.end(), frame.begin(), frame.end());
        ++outCount;
    }
    void queue(Client& c, const eng::Value& msg) {
        std::vector<uint8_t> f;
        if (wire::AppendFrame(msg, f)) queue(c, f);
    }
    void toRoom(Room& r, const eng::Value& msg, const Client* except = nullptr) {
        std::vector<uint8_t> f;
        if (!wire::AppendFrame(msg, f)) return;
        for (Client* m : r.members)
            if (m != except) queue(*m, f);
    }

    void leave(Client& c) {
        if (!c.joined) return;
        c.joined = false;
        auto it = rooms.find(c.room);
        if (it == rooms.end()) return;
        Room& r = it->second;
        r.members.erase(std::remove(r.members.begin(), r.members.end(), &c), r.members.end());
        log("relay: %s left %s\n", c.id, c.room);
        if (r.members.empty()) {
            rooms.erase(it);
            return;
        }
        if (r.host == c.id) {
            r.host = r.members.front()->id;
            log("relay: %s hosts %s\n", r.host, c.room);
            toRoom(r, eng::Value::record({{"cmd", "host"}, {"hostId", r.host}}));
        }
        toRoom(r, eng::Value::record({{"cmd", "lobby-info"}, {"room", c.room}, {"count", r.members.size()}}));
    }

    void say(Client& c, const char* text) { queue(c, eng::Value::record({{"cmd", "message"}, {"msg", text}})); }

    void join(Client& c, const msgpack::object& msg) {
        if (c.joined) return;
        std::string_view id = Text(Field(msg, "clientId"));
        std::string_view room = Text(Field(msg, "room"));
        if (room.empty()) room = kRelayDefaultRoom;
        if (!IsGoodName(id, kMaxId) || !IsGoodName(room, kMaxRoomName)) {
            say(c, "The relay refused the join: a bad id or room name.");
            c.dead = true;
            return;
        }
        Room& r = rooms[std::string(room)];
        for (Client* m : r.members)
            if (m->id == id) {
                say(c, "The relay refused the join: that id is already in the room.");
                c.dead = true;
                if (r.members.empty()) rooms.erase(std::string(room));
                return;
            }
        if (int(r.members.size()) >= opt.maxRoom) {
            say(c, "The room is full.");
            return;
        }
        c.id = std::string(id);
        c.room = std::string(room);
        c.joined = true;
        if (r.members.empty()) r.host = c.id;
        r.members.push_back(&c);
        log("relay: %s joined %s\n", c.id, c.room);
        queue(c, eng::Value::record({{"cmd", "welcome"}, {"hostId", r.host}}));
        queue(c, eng::Value::record({{"cmd", "room-ready"}}));
        toRoom(r, eng::Value::record({{"cmd", "lobby-info"}, {"room", c.room}, {"count", r.members.size()}}));
    }

    void serverInfo(Client& c) {
        eng::Value lobbies = eng::Value::array();
        for (const auto& [name, r] : rooms) {
            if (lobbies.size() >= 100) break;
            lobbies.push(eng::Value::record({{"room", name}, {"count", r.members.size()}}));
        }
        queue(c, eng::Value::record({{"cmd", "server-info"}, {"lobbies", lobbies}, {"count", clients.size()}}));
    }

    void handle(Client& c, std::span<const uint8_t> payload) {
        ++in;
        msgpack::object_handle oh;
        try {
            size_t off = 0;
            const msgpack::unpack_limit limit(wire::kMaxItems, wire::kMaxItems, wire::kMaxText, wire::kMaxText,
                                              wire::kMaxText, wire::kMaxDepth + 1);
            oh = msgpack::unpack(reinterpret_cast<const char*>(payload.data()), payload.size(), off, nullptr,
                                 nullptr, limit);
        } catch (const std::exception&) {
            return;  // not a message: dropped, the stream stays in step
        }
        const msgpack::object& msg = oh.get();
        if (msg.type != msgpack::type::MAP) return;
        const std::string_view cmd = Text(Field(msg, "cmd"));
        if (cmd == "ping") {
            const msgpack::object* t = Field(msg, "t");
            const msgpack::object* s = Field(msg, "s");
            queue(c, eng::Value::record({{"cmd", "pong"},
                                         {"t", IsNumber(t) ? Number(t) : 0.0},
                                         {"s", IsNumber(s) ? Number(s) : 0.0}}));
        } else if (cmd == "server-info") {
            serverInfo(c);
        } else if (cmd == "join") {
            join(c, msg);
        } else if (c.joined && IsPeerMessage(cmd)) {
            auto it = rooms.find(c.room);
            if (it == rooms.end()) return;
            StampedFrame(payload, c.id, stamped);
            for (Client* m : it->second.members)
                if (m != &c) queue(*m, stamped);
            if (cmd == "bye") leave(c);
        }
    }

    void drop(Client& c) {
        leave(c);
        if (c.fd >= 0) ::close(c.fd);
        c.fd = -1;
    }

    void accept() {
        for (;;) {
            int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            if (int(clients.size()) >= opt.maxClients) {
                ::close(fd);
                continue;
            }
            int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            auto c = std::make_unique<Client>();
            c->fd = fd;
            c->order = nextOrder++;
            clients.emplace(fd, std::move(c));
        }
    }

    void read(Client& c) {
        for (;;) {
            ssize_t n = ::recv(c.fd, buf.data(), buf.size(), 0);
            if (n > 0) {
                if (!c.cut.feed(std::span<const uint8_t>(buf.data(), size_t(n)),
                                [&](std::span<const uint8_t> p) { handle(c, p); })) {
                    c.dead = true;  // a frame above the limit
                    return;
                }
                if (size_t(n) < buf.size()) return;
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) c.dead = true;
            return;
        }
    }

    void write(Client& c) {
        while (!c.out.empty()) {
            ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
            if (n > 0) {
                c.out.erase(c.out.begin(), c.out.begin() + n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) c.dead = true;
            return;
        }
    }
};

RelayServer::RelayServer(RelayOptions options) : d_(std::make_unique<Impl>()) { d_->opt = std::move(options); }

RelayServer::~RelayServer() {
    for (auto& [fd, c] : d_->clients)
        if (c->fd >= 0) ::close(c->fd);
    if (d_->listenFd >= 0) ::close(d_->listenFd);
}

bool RelayServer::start(std::string& error) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(d_->opt.port));
    if (d_->opt.port < 0 || d_->opt.port > 65535 || inet_pton(AF_INET, d_->opt.bind.c_str(), &addr.sin_addr) != 1) {
        error = "not an IPv4 address and port: " + d_->opt.bind + ":" + std::to_string(d_->opt.port);
        return false;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 1024) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    d_->boundPort = ntohs(addr.sin_port);
    d_->listenFd = fd;
    return true;
}

int RelayServer::port() const { return d_->boundPort; }

void RelayServer::step(int timeoutMs) {
    Impl& d = *d_;
    if (d.listenFd < 0) return;
    d.fds.clear();
    d.fds.push_back({d.listenFd, POLLIN, 0});
    for (auto& [fd, c] : d.clients) d.fds.push_back({fd, short(POLLIN | (c->out.empty() ? 0 : POLLOUT)), 0});
    if (::poll(d.fds.data(), d.fds.size(), timeoutMs) <= 0) return;
    if (d.fds[0].revents & POLLIN) d.accept();
    for (size_t i = 1; i < d.fds.size(); ++i) {
        if (!d.fds[i].revents) continue;
        auto it = d.clients.find(d.fds[i].fd);
        if (it == d.clients.end()) continue;
        Impl::Client& c = *it->second;
        if (d.fds[i].revents & (POLLIN | POLLHUP | POLLERR)) d.read(c);
    }
    // Write everything queued this round (a refused client still hears why),
    // then drop what died.
    for (auto& [fd, c] : d.clients)
        if (!c->out.empty()) d.write(*c);
    for (auto it = d.clients.begin(); it != d.clients.end();) {
        if (it->second->dead) {
            d.drop(*it->second);
            it = d.clients.erase(it);
        } else {
            ++it;
        }
    }
}

size_t RelayServer::clientCount() const { return d_->clients.size(); }
size_t RelayServer::roomCount() const { return d_->rooms.size(); }
std::string RelayServer::hostOf(const std::string& room) const {
    auto it = d_->rooms.find(room);
    return it == d_->rooms.end() ? "" : it->second.host;
}
std::vector<std::string> RelayServer::membersOf(const std::string& room) const {
    std::vector<std::string> out;
    auto it = d_->rooms.find(room);
    if (it != d_->rooms.end())
        for (auto* m : it->second.members) out.push_back(m->id);
    return out;
}
uint64_t RelayServer::framesIn() const { return d_->in; }
uint64_t RelayServer::framesOut() const { return d_->outCount; }

}  // namespace platform
