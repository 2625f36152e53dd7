/*
 * Splits 64-bit Steam ids into two 32-bit record fields, joins them again, and queues Steam events
 * with their type filled in.
 */
#include "platform/steam.h"

#include <string>

#include "platform/services.h"

namespace platform {

SteamId SteamIdOf(const eng::Value& data, std::string_view prefix) {
    std::string key(prefix);
    const eng::Value& hi = data.get(key + "_high");
    const eng::Value& lo = data.get(key + "_low");
    // 0 stands for no id, so one missing or non-number half voids the whole id.
    if (!hi.isNumber() || !lo.isNumber()) return 0;
    return SteamIdFrom(uint32_t(hi.num()), uint32_t(lo.num()));
}

eng::Value SteamLobbyFields(SteamId lobby) {
    return eng::Value::record({{"lobby_id_high", SteamIdHigh(lobby)}, {"lobby_id_low", SteamIdLow(lobby)}});
}

void PostSteamEvent(std::string_view eventType, eng::Value fields) {
    eng::Value data = fields.isRecord() ? std::move(fields) : eng::Value::record();
    data.set("event_type", eventType);
    Post(eng::AsyncEvent::Type::Steam, std::move(data));
}

}  // namespace platform
