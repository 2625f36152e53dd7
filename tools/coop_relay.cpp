// coop-relay: the co-op relay server. Peers of one room reach each other
// through it; see src/platform/relay_server.h for what it answers.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/relay_server.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage(const char* why) {
    if (why) std::fprintf(stderr, "coop-relay: %s\n", why);
    std::fprintf(stderr,
                 "usage: coop-relay [--bind ADDRESS] [--port N] [--max-clients N] [--room-size N] [--quiet]\n"
                 "                  [--max-per-address N] [--peer-messages N] [--peer-bytes N]\n"
                 "                  [--max-buffered BYTES] [--join-timeout-ms N] [--stall-timeout-ms N]\n"
                 "                  [--budget-ms N]\n"
                 "  --bind ADDRESS        IPv4 address to listen on (default 127.0.0.1)\n"
                 "  --port N              TCP port (default 1338; 0 picks a free one)\n"
                 "  --max-clients N       connections in all (default 4096)\n"
                 "  --room-size N         peers in one room (default 16)\n"
                 "  --max-per-address N   connections from one address (default 64; 0: no cap)\n"
                 "  --peer-messages N     a peer's messages a second (default 600; 0: no limit)\n"
                 "  --peer-bytes N        a peer's bytes a second (default 4194304; 0: no limit)\n"
                 "  --max-buffered BYTES  buffers of all connections together (default 268435456; 0: no bound)\n"
                 "  --join-timeout-ms N   a connection that has not joined by then is closed (default 10000)\n"
                 "  --stall-timeout-ms N  a frame left incomplete this long closes its connection (default 10000)\n"
                 "  --budget-ms N         the span the peer budget counts over (default 1000)\n");
    return 2;
}

bool ParseInt(const char* s, int lo, int hi, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!*s || *end || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

bool ParseSize(const char* s, size_t& out) {
    char* end = nullptr;
    unsigned long long v = std::strtoull(s, &end, 10);
    if (!*s || *end || *s == '-' || v > (1ull << 40)) return false;
    out = size_t(v);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    platform::RelayOptions opt;
    opt.log = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--bind" && hasValue) {
            opt.bind = argv[++i];
        } else if (a == "--port" && hasValue) {
            if (!ParseInt(argv[++i], 0, 65535, opt.port)) return Usage("--port takes 0 to 65535");
        } else if (a == "--max-clients" && hasValue) {
            if (!ParseInt(argv[++i], 1, 100000, opt.maxClients)) return Usage("--max-clients takes 1 to 100000");
        } else if (a == "--room-size" && hasValue) {
            if (!ParseInt(argv[++i], 1, 64, opt.maxRoom)) return Usage("--room-size takes 1 to 64");
        } else if (a == "--max-per-address" && hasValue) {
            if (!ParseInt(argv[++i], 0, 100000, opt.maxPerAddress)) return Usage("--max-per-address takes 0 to 100000");
        } else if (a == "--peer-messages" && hasValue) {
            if (!ParseInt(argv[++i], 0, 100000000, opt.peerMessages)) return Usage("--peer-messages takes 0 to 100000000");
        } else if (a == "--peer-bytes" && hasValue) {
            if (!ParseSize(argv[++i], opt.peerBytes)) return Usage("--peer-bytes takes a count of bytes");
        } else if (a == "--max-buffered" && hasValue) {
            if (!ParseSize(argv[++i], opt.maxBuffered)) return Usage("--max-buffered takes a count of bytes");
        } else if (a == "--join-timeout-ms" && hasValue) {
            if (!ParseInt(argv[++i], 1, 3600000, opt.joinTimeoutMs)) return Usage("--join-timeout-ms takes 1 to 3600000");
        } else if (a == "--stall-timeout-ms" && hasValue) {
            if (!ParseInt(argv[++i], 1, 3600000, opt.stallTimeoutMs)) return Usage("--stall-timeout-ms takes 1 to 3600000");
        } else if (a == "--budget-ms" && hasValue) {
            if (!ParseInt(argv[++i], 1, 60000, opt.budgetMs)) return Usage("--budget-ms takes 1 to 60000");
        } else if (a == "--quiet") {
            opt.log = false;
        } else if (a == "--help" || a == "-h") {
            Usage(nullptr);
            return 0;
        } else {
            return Usage(("unknown option " + a).c_str());
        }
    }
    platform::RelayServer relay(opt);
    std::string error;
    if (!relay.start(error)) {
        std::fprintf(stderr, "coop-relay: cannot listen on %s:%d: %s\n", opt.bind.c_str(), opt.port, error.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::fprintf(stderr, "coop-relay: listening on %s:%d\n", opt.bind.c_str(), relay.port());
    while (!g_stop) relay.step(100);
    const platform::RelayCounts& c = relay.counts();
    std::fprintf(stderr,
                 "coop-relay: stopped; refused frames: not-one-map %llu, oversize %llu, over-budget %llu; "
                 "dropped: past-budget %llu, slow-reader %llu, no-join %llu, stalled %llu, memory %llu; "
                 "refused connections: per-address %llu; descriptor pauses %llu\n",
                 (unsigned long long)c.notOneMap, (unsigned long long)c.oversize, (unsigned long long)c.overBudget,
                 (unsigned long long)c.budgetDrops, (unsigned long long)c.slowReaders,
                 (unsigned long long)c.joinTimeouts, (unsigned long long)c.stalls, (unsigned long long)c.memoryDrops,
                 (unsigned long long)c.perAddress, (unsigned long long)c.acceptPauses);
    return 0;
}
