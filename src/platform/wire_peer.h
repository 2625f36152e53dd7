#pragma once
// A plain co-op peer over one TCP connection to a relay: the scripted test
// peer, the load tool and the relay's tests speak through it. Blocking
// connect, non-blocking traffic; nothing to do with the game's session.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/value.h"
#include "platform/wire.h"

namespace platform {

class WirePeer {
public:
    WirePeer() = default;
    ~WirePeer();
    WirePeer(const WirePeer&) = delete;
    WirePeer& operator=(const WirePeer&) = delete;

    bool connect(const std::string& host, int port);
    bool connected() const { return fd_ >= 0; }
    void close();
    // Queues one framed message; flushed by pump() (and tried at once).
    bool send(const eng::Value& msg);
    // Raw bytes as they are, for tests of broken streams.
    bool sendRaw(const std::vector<uint8_t>& bytes);
    // Writes what is queued and reads what came, waiting up to `timeoutMs`
    // for something to arrive. False once the connection is gone.
    bool pump(int timeoutMs = 0);
    // Messages received and not yet taken, oldest first.
    std::deque<eng::Value>& inbox() { return inbox_; }
    // Takes the first waiting message with that cmd, pumping up to
    // `timeoutMs`; undefined when none comes.
    eng::Value waitFor(const std::string& cmd, int timeoutMs = 2000);
    uint64_t received() const { return received_; }

private:
    int fd_ = -1;
    wire::FrameCutter cut_;
    std::vector<uint8_t> out_;
    std::vector<uint8_t> buf_ = std::vector<uint8_t>(64 * 1024);
    std::deque<eng::Value> inbox_;
    uint64_t received_ = 0;
    bool keep_ = true;

public:
    // False: count what arrives but keep none (the load tool).
    void keepMessages(bool keep) { keep_ = keep; }
};

}  // namespace platform
