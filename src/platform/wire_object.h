#pragma once
// The wire format's MessagePack objects, for readers that take a large
// message (the co-op snapshot) without building a value tree of it.
#include <cstdint>
#include <msgpack.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace platform::wire {

// Unpacks one value from the start of `bytes` into `zone` (its memory is
// kept for reuse: clear the zone when done). False with the reason when it
// is not a value within the limits. `used` (when given) gets the bytes the
// value took: a receiver that wants one whole message compares it.
bool Unpack(std::span<const uint8_t> bytes, msgpack::zone& zone, msgpack::object& out, std::string& error,
            size_t* used = nullptr);
// The decoder's own conversion, with its limits.
bool ToValue(const msgpack::object& o, eng::Value& out, std::string& error);
// A map's field by key; nullptr when missing or not a map.
const msgpack::object* Field(const msgpack::object& map, std::string_view key);
inline std::string_view Text(const msgpack::object* o) {
    if (!o || o->type != msgpack::type::STR) return {};
    return std::string_view(o->via.str.ptr, o->via.str.size);
}
// A number field (integer or float); false when missing, not a number or not finite.
bool Number(const msgpack::object* o, double& out);

}  // namespace platform::wire
