/*
 * Runs the relay from RelayServer::step, which polls, accepts, reads, writes, sweeps and reaps in
 * that order on the calling thread, without locks. Bytes read pass through the client's frame
 * cutter to handle, which answers the client itself or stamps the frame and queues it for the rest
 * of the room. Output gathers in the client's out buffer until the end of the round or a later
 * one. A failure only marks a client dead; reap then takes it out of its room and closes it, so
 * the pointers held by rooms stay valid during a round.
 */
#include "platform/relay_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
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
    // A cmd missing from this list gets no answer and no count in handle, so a new peer message
    // needs an entry here. The relay's own "welcome" and "host" are left out, so a peer cannot
    // have them forwarded.
    static constexpr std::string_view kPeer[] = {"input", "stats",     "hing",         "hong", "game-event",
                                                 "cosmetics", "outfits", "sync-request", "sync", "rand",
                                                 "bye"};
    return std::find(std::begin(kPeer), std::end(kPeer), cmd) != std::end(kPeer);
}

// Peer ids and room names: a bounded set of characters, no markup, no paths.
bool IsGoodName(std::string_view s, size_t maxLen) {
    // An empty name fails. Accepted characters take one byte each, and the length cap on ids is
    // what lets StampedFrame use a one-byte length.
    if (s.empty() || s.size() > maxLen) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
            return false;
    return true;
}

// The result points into the decoded message and is good only while that message lives. Null means
// the key is absent or the object is not a map.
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
    // Absent, non-string and empty text all look the same to the caller, so one empty() check
    // covers them.
    if (!o || o->type != msgpack::type::STR) return {};
    return std::string_view(o->via.str.ptr, o->via.str.size);
}

bool IsNumber(const msgpack::object* o) {
    return o && (o->type == msgpack::type::POSITIVE_INTEGER || o->type == msgpack::type::NEGATIVE_INTEGER ||
                 o->type == msgpack::type::FLOAT64 || o->type == msgpack::type::FLOAT32);
}

double Number(const msgpack::object* o) {
    // Needs a non-null object that passed IsNumber: the default branch reads the float member,
    // where msgpack keeps both float widths.
    switch (o->type) {
        case msgpack::type::POSITIVE_INTEGER: return double(o->via.u64);
        case msgpack::type::NEGATIVE_INTEGER: return double(o->via.i64);
        default: return o->via.f64;
    }
}

// Size of the map header at the start of a payload, and its count.
bool MapHeader(std::span<const uint8_t> p, size_t& headerLen, uint32_t& count) {
    if (p.empty()) return false;
    // The short form keeps the count in the low four bits: 0x83 is a one-byte header for 3 pairs.
    if ((p[0] & 0xf0) == 0x80) {
        headerLen = 1;
        count = p[0] & 0x0f;
        return true;
    }
    // The size check keeps the count bytes inside the payload. They are big-endian, so de 01 00
    // means 256 pairs.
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

// The frame of a payload map with one more key, "sender": id. The payload
// is exactly one map (checked before), so the stamp is its last pair: keys
// read later win, and it overrides any "sender" the peer wrote itself.
void StampedFrame(std::span<const uint8_t> payload, const std::string& id, std::vector<uint8_t>& out) {
    size_t hl = 0;
    uint32_t n = 0;
    MapHeader(payload, hl, n);
    out.clear();
    // Room for the length field, which is filled in last, when the size is known.
    out.resize(4);
    // The header is rebuilt because one more pair can need a wider form: 15 pairs fit in the byte
    // 0x8f, 16 need de 00 10. Header, key and a 64-byte id together add at most 2 + 7 + 66 = 75
    // bytes.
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
    // 0xa6 marks a string of six bytes, so the marker has to change with the key's length.
    static constexpr uint8_t kKey[] = {0xa6, 's', 'e', 'n', 'd', 'e', 'r'};
    out.insert(out.end(), std::begin(kKey), std::end(kKey));
    // The short form holds up to 31 bytes: a 5-byte id is written after 0xa5. A longer one takes
    // 0xd9 and a single length byte, which is enough because join caps ids at kMaxId.
    if (id.size() < 32) {
        out.push_back(uint8_t(0xa0 | id.size()));
    } else {
        out.push_back(0xd9);
        out.push_back(uint8_t(id.size()));
    }
    out.insert(out.end(), id.begin(), id.end());
    // The length leaves out its own four bytes: a buffer of 104 bytes is announced as 100.
    wire::WriteLength(out.data(), uint32_t(out.size() - 4));
}

constexpr size_t kMaxId = 64;
constexpr size_t kMaxRoomName = 31;
// A reader this far behind is dropped rather than buffered for ever; at
// least twice what a flooding peer gets through in its two seconds, so the
// flood drops its sender, not its readers.
constexpr size_t kMinBacklog = size_t(8) << 20;
// Buffers above this are given back once empty.
constexpr size_t kKeepCapacity = 64 * 1024;

using Clock = std::chrono::steady_clock;

// What the relay says on stderr when it refuses or drops something (at most
// one line a second of each kind).
enum Kind { kNotOneMap, kOversize, kOverBudget, kBudgetDrop, kSlowReader, kJoinTimeout, kStall, kPerAddress,
            kMemory, kKinds };
// Indexed by Kind, so the texts must stay in the enum's order; kKinds comes last there to size
// this table and the notes.
constexpr const char* kKindText[kKinds] = {
    "refused a frame that is not one whole map",
    "refused a message too large once stamped",
    "dropped frames past the peer's budget",
    "dropped a peer past its budget two seconds running",
    "dropped a reader too far behind",
    "closed a connection that did not join in time",
    "closed a connection whose frame stayed incomplete",
    "refused a connection past the per-address cap",
    "dropped the connection holding the most, to bound the buffers",
};

}  // namespace

struct RelayServer::Impl {
    // Owned by the clients map through a unique_ptr, so its address stays put when the map
    // rehashes. Room::members relies on that.
    struct Client {
        int fd = -1;
        uint64_t order = 0;
        uint32_t addr = 0;  // the peer's IPv4 address, network order
        std::string id, room;
        bool joined = false;
        // Asks for the connection to be closed at the next reap. Nothing more is queued for it,
        // but write still sends what was queued before.
        bool dead = false;
        wire::FrameCutter cut;
        std::vector<uint8_t> out;
        Clock::time_point since;         // connected, or last left a room: the join timeout runs from here
        bool partial = false;            // an incomplete frame is held ...
        Clock::time_point partialSince;  // ... since then
        // The budget: this "second"'s frames and bytes, and whether it and the
        // one before went past it.
        Clock::time_point windowStart;
        int windowFrames = 0;
        size_t windowBytes = 0;
        bool overNow = false, overBefore = false;
        // Counts capacity, not size, since an emptied vector still holds its memory.
        size_t held() const { return cut.capacity() + out.capacity(); }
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
    // Scratch for StampedFrame, overwritten by the next peer message; queue copies the bytes out
    // before that.
    std::vector<uint8_t> stamped;
    uint64_t in = 0, outCount = 0;
    RelayCounts counts;
    // Read by step before and after poll. Timeouts, budgets and log intervals compare against this
    // one reading instead of asking the clock again.
    Clock::time_point now = Clock::now();
    // Open connections by address. accept adds and drop subtracts, erasing at zero so that past
    // addresses do not pile up.
    std::unordered_map<uint32_t, int> perAddress;
    // Out of descriptors: the listening socket rests until then.
    Clock::time_point acceptResumes;
    // Keeps both log notices to one per shortage, however many pauses it spans.
    bool outOfDescriptors = false;
    struct Note {
        Clock::time_point last;
        bool said = false;
        uint64_t quiet = 0;
    };
    std::array<Note, kKinds> notes{};

    void log(const char* fmt, const std::string& a, const std::string& b) const {
        if (opt.log) std::fprintf(stderr, fmt, a.c_str(), b.c_str());
    }
    // One line a second of each kind at most: a flood of refusals must not
    // become a flood of log lines.
    void note(Kind k, const Client& c) {
        if (!opt.log) return;
        Note& n = notes[k];
        // If 40 more of a kind follow within the second, they only raise quiet, and the next line
        // printed ends in "(and 40 more)". The said flag lets the first one through whatever last
        // holds.
        if (n.said && now - n.last < std::chrono::seconds(1)) {
            ++n.quiet;
            return;
        }
        char who[80];
        if (c.joined) {
            std::snprintf(who, sizeof who, "%s", c.id.c_str());
        } else {
            in_addr a{c.addr};
            char ip[INET_ADDRSTRLEN] = "?";
            inet_ntop(AF_INET, &a, ip, sizeof ip);
            std::snprintf(who, sizeof who, "a connection from %s", ip);
        }
        if (n.quiet) std::fprintf(stderr, "relay: %s: %s (and %llu more)\n", kKindText[k], who, (unsigned long long)n.quiet);
        else std::fprintf(stderr, "relay: %s: %s\n", kKindText[k], who);
        n.last = now;
        n.said = true;
        n.quiet = 0;
    }
    void kill(Client& c, Kind k, uint64_t& count) {
        // The first reason wins: a client that trips several limits is counted and logged once.
        if (c.dead) return;
        c.dead = true;
        ++count;
        note(k, c);
    }
    // The default 4 MiB budget gives 16 MiB here. With no byte budget, or one below 2 MiB, the 8
    // MiB floor applies.
    size_t maxBacklog() const { return std::max(kMinBacklog, 4 * opt.peerBytes); }

    void queue(Client& c, std::span<const uint8_t> frame) {
        if (c.dead) return;
        // Tested before copying, so out stays within the bound. It is the slow reader that is
        // marked, not whoever sent the frame.
        if (c.out.size() + frame.size() > maxBacklog()) {
            kill(c, kSlowReader, counts.slowReaders);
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
        // Encoded once, and the same bytes are queued for each member.
        std::vector<uint8_t> f;
        if (!wire::AppendFrame(msg, f)) return;
        for (Client* m : r.members)
            if (m != except) queue(*m, f);
    }

    void lobbyInfo(Room& r, const std::string& name) {
        eng::Value members = eng::Value::array();
        for (const Client* m : r.members) members.push(m->id);
        toRoom(r, eng::Value::record({{"cmd", "lobby-info"}, {"room", name}, {"count", r.members.size()}, {"members", members}}));
    }

    void leave(Client& c) {
        // drop calls this for clients that never joined or already said "bye", so it has to do
        // nothing for them.
        if (!c.joined) return;
        c.joined = false;
        // The join timeout starts over, which gives a client that said "bye" the full time to join
        // another room.
        c.since = now;
        auto it = rooms.find(c.room);
        if (it == rooms.end()) return;
        Room& r = it->second;
        // Taken out before anything is sent, so the leaver hears neither the host change nor the
        // new member list.
        r.members.erase(std::remove(r.members.begin(), r.members.end(), &c), r.members.end());
        log("relay: %s left %s\n", c.id, c.room);
        if (r.members.empty()) {
            rooms.erase(it);
            return;
        }
        // Members are in joining order, so the front one has been there longest. The room hears
        // the new host before the updated list.
        if (r.host == c.id) {
            r.host = r.members.front()->id;
            log("relay: %s hosts %s\n", r.host, c.room);
            toRoom(r, eng::Value::record({{"cmd", "host"}, {"hostId", r.host}}));
        }
        lobbyInfo(r, c.room);
    }

    void say(Client& c, const char* text) { queue(c, eng::Value::record({{"cmd", "message"}, {"msg", text}})); }

    void join(Client& c, const msgpack::object& msg) {
        if (c.joined) return;
        std::string_view id = Text(Field(msg, "clientId"));
        std::string_view room = Text(Field(msg, "room"));
        if (room.empty()) room = kRelayDefaultRoom;
        if (!IsGoodName(id, kMaxId) || !IsGoodName(room, kMaxRoomName)) {
            // Queued before dead is set, because queue ignores dead clients. step writes before it
            // reaps, so the reason can still go out.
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
            // Unlike the refusals above, this keeps the connection: the client may try another
            // room until its join timeout.
            say(c, "The room is full.");
            return;
        }
        // The views point into the decoded message, which ends with handle, so the client keeps
        // copies.
        c.id = std::string(id);
        c.room = std::string(room);
        c.joined = true;
        // Set before "welcome" is built, so the first joiner finds its own id in hostId.
        if (r.members.empty()) r.host = c.id;
        r.members.push_back(&c);
        log("relay: %s joined %s\n", c.id, c.room);
        queue(c, eng::Value::record({{"cmd", "welcome"}, {"hostId", r.host}}));
        queue(c, eng::Value::record({{"cmd", "room-ready"}}));
        lobbyInfo(r, c.room);
    }

    void serverInfo(Client& c) {
        eng::Value lobbies = eng::Value::array();
        // The map is sorted, so past 100 rooms the first 100 names in order are listed. The count
        // below covers all connections, joined or not.
        for (const auto& [name, r] : rooms) {
            if (lobbies.size() >= 100) break;
            lobbies.push(eng::Value::record({{"room", name}, {"count", r.members.size()}}));
        }
        queue(c, eng::Value::record({{"cmd", "server-info"}, {"lobbies", lobbies}, {"count", clients.size()}}));
    }

    // Counts a frame against the peer's budget; false when it is past it.
    bool withinBudget(Client& c, size_t bytes) {
        // A zero switches off its own limit only; the windows are skipped when both are off.
        if (opt.peerMessages <= 0 && opt.peerBytes == 0) return true;
        const auto window = std::chrono::milliseconds(std::max(1, opt.budgetMs));
        if (now - c.windowStart >= window) {
            // With a 1000 ms window and 2300 ms gone by, k is 2: the start moves on 2000 ms and
            // overBefore is false, as a whole window passed in between. Only k == 1 carries the
            // last window's excess over.
            const auto k = (now - c.windowStart) / window;
            c.overBefore = k == 1 && c.overNow;
            c.windowStart += window * k;
            c.windowFrames = 0;
            c.windowBytes = 0;
            c.overNow = false;
        }
        ++c.windowFrames;
        c.windowBytes += bytes;
        if ((opt.peerMessages <= 0 || c.windowFrames <= opt.peerMessages) &&
            (opt.peerBytes == 0 || c.windowBytes <= opt.peerBytes))
            return true;
        ++counts.overBudget;
        if (!c.overNow) note(kOverBudget, c);
        c.overNow = true;
        // Falls on the first excess frame of a second window in a row. A peer that stays within
        // its budget in that window is kept.
        if (c.overBefore) kill(c, kBudgetDrop, counts.budgetDrops);
        return false;
    }

    void handle(Client& c, std::span<const uint8_t> payload) {
        // One read can cut several frames, and an earlier one may have killed the client; the rest
        // are skipped here.
        if (c.dead) return;
        ++in;
        // Charged before decoding, so a flood costs no unpacking. The extra 4 bytes are the length
        // field.
        if (!withinBudget(c, payload.size() + 4)) return;
        msgpack::object_handle oh;
        size_t off = 0;
        try {
            const msgpack::unpack_limit limit(wire::kMaxItems, wire::kMaxItems, wire::kMaxText, wire::kMaxText,
                                              wire::kMaxText, wire::kMaxDepth + 1);
            oh = msgpack::unpack(reinterpret_cast<const char*>(payload.data()), payload.size(), off, nullptr,
                                 nullptr, limit);
        } catch (const std::exception&) {
            off = 0;  // not a message: dropped, the stream stays in step
        }
        // Exactly one map and nothing after it: bytes after the map would come
        // before the stamp, and a reader could take them for the last pair.
        const msgpack::object& msg = oh.get();
        // An empty payload passes the length test with 0 == 0, but the handle then holds nil
        // instead of a map, so it is refused too.
        if (off != payload.size() || msg.type != msgpack::type::MAP) {
            ++counts.notOneMap;
            note(kNotOneMap, c);
            return;
        }
        const std::string_view cmd = Text(Field(msg, "cmd"));
        if (cmd == "ping") {
            const msgpack::object* t = Field(msg, "t");
            const msgpack::object* s = Field(msg, "s");
            // A missing or non-numeric field comes back as 0, so a ping still gets its answer.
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
            // Judged as it goes out: a frame at the limit grows past it once
            // stamped, and would make every reader hang up.
            if (stamped.size() - 4 > wire::kMaxFrame) {
                ++counts.oversize;
                note(kOversize, c);
                return;
            }
            for (Client* m : it->second.members)
                if (m != &c) queue(*m, stamped);
            // Only after the loop: the others receive the "bye" itself first, then any host change
            // and the new list.
            if (cmd == "bye") leave(c);
        }
    }

    void drop(Client& c) {
        // Has to run before the Client is freed, since its room holds a raw pointer to it.
        leave(c);
        if (c.fd >= 0) ::close(c.fd);
        c.fd = -1;
        auto it = perAddress.find(c.addr);
        if (it != perAddress.end() && --it->second <= 0) perAddress.erase(it);
    }

    void accept() {
        // Drains the waiting connections until accept4 has none left. Those taken here are first
        // polled in the next step.
        for (;;) {
            sockaddr_in from{};
            socklen_t len = sizeof from;
            int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&from), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                // Out of descriptors the connection stays waiting and the
                // socket stays readable: polling it again at once would spin.
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    acceptResumes = now + std::chrono::milliseconds(std::max(1, opt.acceptPauseMs));
                    ++counts.acceptPauses;
                    if (!outOfDescriptors && opt.log)
                        std::fprintf(stderr, "relay: out of file descriptors: taking no connections for now\n");
                    outOfDescriptors = true;
                }
                return;
            }
            if (outOfDescriptors && opt.log) std::fprintf(stderr, "relay: taking connections again\n");
            outOfDescriptors = false;
            const uint32_t addr = from.sin_addr.s_addr;
            if (int(clients.size()) >= opt.maxClients) {
                ::close(fd);
                continue;
            }
            // Tested before the increment, so a refused connection leaves the count alone. With a
            // cap of 64, the 64th is taken and the 65th closed.
            if (opt.maxPerAddress > 0 && perAddress[addr] >= opt.maxPerAddress) {
                ::close(fd);
                ++counts.perAddress;
                // Carries just the address, which note prints for a client that has not joined.
                Client probe;
                probe.addr = addr;
                note(kPerAddress, probe);
                continue;
            }
            ++perAddress[addr];
            int one = 1;
            // Sends small frames at once instead of letting TCP hold them back to merge them.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            auto c = std::make_unique<Client>();
            c->fd = fd;
            c->addr = addr;
            c->order = nextOrder++;
            c->since = c->windowStart = now;
            clients.emplace(fd, std::move(c));
        }
    }

    // One buffer at most a turn, so that one busy peer cannot hold the loop
    // while the other rooms wait.
    void read(Client& c) {
        ssize_t n = ::recv(c.fd, buf.data(), buf.size(), 0);
        if (n > 0) {
            bool whole = false;
            if (!c.cut.feed(std::span<const uint8_t>(buf.data(), size_t(n)), [&](std::span<const uint8_t> p) {
                    whole = true;
                    handle(c, p);
                })) {
                c.dead = true;  // a frame above the limit
                return;
            }
            if (c.cut.tailSize() == 0) {
                c.partial = false;
                if (c.cut.capacity() > kKeepCapacity) c.cut.release();
            } else if (whole || !c.partial) {
                // The clock restarts only for a new frame: after a whole one was cut, or when
                // nothing was pending. Bytes trickling into the same frame do not extend it, so
                // one byte a second still hits the stall timeout.
                c.partial = true;
                c.partialSince = now;
            }
            return;
        }
        // Zero means the peer closed its side. A read that would block or was interrupted leaves
        // the client for a later round.
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) c.dead = true;
    }

    void write(Client& c) {
        while (!c.out.empty()) {
            // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which ends
            // the process by default.
            ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
            if (n > 0) {
                // After a partial send the rest stays in front, and step asks for POLLOUT while
                // any is left.
                c.out.erase(c.out.begin(), c.out.begin() + n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) c.dead = true;
            return;
        }
        // Erasing keeps the capacity, which held() counts; the swap gives it back.
        if (c.out.capacity() > kKeepCapacity) std::vector<uint8_t>().swap(c.out);
    }

    void reap() {
        for (auto it = clients.begin(); it != clients.end();) {
            // drop can mark others dead through the messages leave sends. One that this loop has
            // already passed waits for the next step.
            if (it->second->dead) {
                drop(*it->second);
                it = clients.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Connections that never joined or left a frame half sent, and, while
    // the buffers in all pass their bound, the connection holding the most.
    void sweep() {
        const auto joinLimit = std::chrono::milliseconds(opt.joinTimeoutMs);
        const auto stallLimit = std::chrono::milliseconds(opt.stallTimeoutMs);
        size_t total = 0;
        for (auto& [fd, cp] : clients) {
            Client& c = *cp;
            if (!c.joined && opt.joinTimeoutMs > 0 && now - c.since > joinLimit)
                kill(c, kJoinTimeout, counts.joinTimeouts);
            if (c.partial && opt.stallTimeoutMs > 0 && now - c.partialSince > stallLimit)
                kill(c, kStall, counts.stalls);
            // Clients just killed are left out, as reap is about to free their buffers.
            if (!c.dead) total += c.held();
        }
        // With a bound of 256 MiB, a total of 300 and clients holding 16 each, three go: 284, 268,
        // 252.
        while (opt.maxBuffered > 0 && total > opt.maxBuffered) {
            Client* largest = nullptr;
            for (auto& [fd, cp] : clients)
                if (!cp->dead && (!largest || cp->held() > largest->held())) largest = cp.get();
            if (!largest) break;
            total -= largest->held();
            kill(*largest, kMemory, counts.memoryDrops);
        }
    }
};

RelayServer::RelayServer(RelayOptions options) : d_(std::make_unique<Impl>()) { d_->opt = std::move(options); }

RelayServer::~RelayServer() {
    // Closes the sockets directly: no room is told, and output still queued is not sent.
    for (auto& [fd, c] : d_->clients)
        if (c->fd >= 0) ::close(c->fd);
    if (d_->listenFd >= 0) ::close(d_->listenFd);
}

bool RelayServer::start(std::string& error) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(d_->opt.port));
    // The range is tested on the int, because the cast above would turn 65537 into port 1.
    // inet_pton takes numeric addresses only, so a host name fails here.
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
    // Lets a restarted relay bind its port while old connections still linger in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 1024) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof addr;
    // Reads back the port really bound, which matters when port 0 let the system choose.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    d_->boundPort = ntohs(addr.sin_port);
    // Set only once everything worked; after a failed first start, step returns at once.
    d_->listenFd = fd;
    return true;
}

int RelayServer::port() const { return d_->boundPort; }

void RelayServer::step(int timeoutMs) {
    Impl& d = *d_;
    if (d.listenFd < 0) return;
    d.now = Clock::now();
    // While out of descriptors the listening socket sits out (a negative fd
    // is skipped by poll), and the wait ends when it may be tried again.
    const bool resting = d.now < d.acceptResumes;
    if (resting) {
        // Rounded up: 0.4 ms left becomes 1. Rounded down it would be 0, and the loop would spin
        // until the pause ended.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(d.acceptResumes - d.now).count();
        timeoutMs = timeoutMs < 0 ? int(left) : std::min(timeoutMs, int(left));
    }
    d.fds.clear();
    d.fds.push_back({resting ? -1 : d.listenFd, POLLIN, 0});
    // POLLOUT is asked for only while output waits; an idle socket is nearly always writable and
    // would end each poll at once.
    for (auto& [fd, c] : d.clients) d.fds.push_back({fd, short(POLLIN | (c->out.empty() ? 0 : POLLOUT)), 0});
    const int ready = ::poll(d.fds.data(), d.fds.size(), timeoutMs);
    d.now = Clock::now();
    // Timeouts must run in quiet rounds as well, so sweep and reap follow a poll that timed out or
    // failed.
    if (ready <= 0) {
        d.sweep();
        d.reap();
        return;
    }
    if (d.fds[0].revents & POLLIN) d.accept();
    // Walks the polled list, not clients, since accept may just have added some that were not
    // polled.
    for (size_t i = 1; i < d.fds.size(); ++i) {
        if (!d.fds[i].revents) continue;
        auto it = d.clients.find(d.fds[i].fd);
        if (it == d.clients.end()) continue;
        Impl::Client& c = *it->second;
        // Hang-ups and errors go to read too, where recv reports them and the client is marked.
        if (d.fds[i].revents & (POLLIN | POLLHUP | POLLERR)) d.read(c);
    }
    // Write everything queued this round (a refused client still hears why),
    // then drop what died.
    for (auto& [fd, c] : d.clients)
        if (!c->out.empty()) d.write(*c);
    d.sweep();
    d.reap();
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
// Counts frames when they are queued for a client, so one message to three readers adds 3, sent or
// not.
uint64_t RelayServer::framesOut() const { return d_->outCount; }
const RelayCounts& RelayServer::counts() const { return d_->counts; }
// Uses the same measure as sweep, so the result compares directly with maxBuffered.
size_t RelayServer::buffered() const {
    size_t total = 0;
    for (const auto& [fd, c] : d_->clients) total += c->held();
    return total;
}

}  // namespace platform
