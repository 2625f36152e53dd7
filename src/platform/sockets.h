#pragma once
// TCP client sockets, for the co-op relay server. The relay's stream is a
// run of length-prefixed messages; the caller frames and cuts them, this
// layer moves bytes. Socket ids are 0 or more; -1 is no socket.
//
// What happens on a socket is a Network async event with its "id" and a
// "type" (NetEvent): connected; disconnected; data, with the bytes in
// "buffer" (a string holding them as they came) and their count in "size";
// the outcome of a non-blocking connect, with "succeeded".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace platform {

enum class NetEvent : int { Connected = 1, Disconnected = 2, Data = 3, ConnectResult = 4 };

// Queues a Network event of that type for the socket; `fields` (a record,
// or undefined) adds the rest.
void PostNetEvent(NetEvent type, int socket, eng::Value fields = {});
void PostNetData(int socket, std::span<const uint8_t> bytes);

class SocketService {
public:
    virtual ~SocketService() = default;
    // How long a connect may take before it counts as failed.
    virtual void setConnectTimeout(int milliseconds) = 0;
    // Makes a socket and starts a non-blocking connect to host:port; its
    // outcome comes as a ConnectResult event. The socket's id, or -1 when
    // no socket could be made.
    virtual int connect(std::string_view host, int port) = 0;
    // Hands bytes to a connected socket: the count taken, -1 when not connected.
    virtual int send(int socket, std::span<const uint8_t> bytes) = 0;
    virtual void close(int socket) = 0;
    // Moves what is waiting (connects finishing, bytes in and out) and posts
    // the events; the session runs it once a frame.
    virtual void poll() {}
};

// No network: a socket is made but its connect is refused.
class OfflineSockets final : public SocketService {
public:
    void setConnectTimeout(int) override {}
    int connect(std::string_view host, int port) override;
    int send(int, std::span<const uint8_t>) override { return -1; }
    void close(int) override {}

private:
    int nextSocket_ = 0;
};

// Real TCP over the system's sockets, non-blocking throughout.
class TcpSockets final : public SocketService {
public:
    TcpSockets();
    ~TcpSockets() override;
    void setConnectTimeout(int milliseconds) override { timeoutMs_ = milliseconds; }
    int connect(std::string_view host, int port) override;
    int send(int socket, std::span<const uint8_t> bytes) override;
    void close(int socket) override;
    void poll() override;

private:
    struct Sock;
    struct State;
    State* s_;
    int timeoutMs_ = 4000;
};

}  // namespace platform
