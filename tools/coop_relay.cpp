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
                 "  --bind ADDRESS   IPv4 address to listen on (default 127.0.0.1)\n"
                 "  --port N         TCP port (default 1338; 0 picks a free one)\n");
    return 2;
}

bool ParseInt(const char* s, int lo, int hi, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!*s || *end || v < lo || v > hi) return false;
    out = int(v);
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
    return 0;
}
