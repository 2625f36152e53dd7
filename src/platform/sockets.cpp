/*
 * Packs socket events and received bytes into records for the async queue, and gives the offline
 * socket service its failing connect.
 */
#include "platform/sockets.h"

#include "platform/services.h"

namespace platform {

void PostNetEvent(NetEvent type, int socket, eng::Value fields) {
    eng::Value data = fields.isRecord() ? std::move(fields) : eng::Value::record();
    // Set last, so these replace any "type" or "id" among the fields.
    data.set("type", int(type));
    data.set("id", socket);
    Post(eng::AsyncEvent::Type::Network, std::move(data));
}

void PostNetData(int socket, std::span<const uint8_t> bytes) {
    // Built with an explicit size, so zero bytes in the data are kept.
    std::string buffer(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    PostNetEvent(NetEvent::Data, socket, eng::Value::record({{"buffer", std::move(buffer)}, {"size", bytes.size()}}));
}

int OfflineSockets::connect(std::string_view, int) {
    int socket = nextSocket_++;
    PostNetEvent(NetEvent::ConnectResult, socket, eng::Value::record({{"succeeded", false}}));
    return socket;
}

}  // namespace platform
