/*
 * Translates between engine values and MessagePack bytes. Going out, Pack walks a value
 * recursively into a byte vector, and AppendFrame puts the length in front. Coming in, msgpack
 * parses the bytes under size limits and ToValueAt turns the parsed tree into engine values with
 * checks of its own. Unpack, Field and Number serve callers that want single fields without
 * building values. Decode and Unpack turn the parser's exceptions into false and an error text.
 */
#include "platform/wire.h"

#include <cmath>
#include <msgpack.hpp>

#include "platform/wire_object.h"

namespace platform::wire {

namespace {

// A packer target over a byte vector (msgpack's own buffers are char-based).
struct VecBuffer {
    // Held by reference, so the vector must outlive the packer.
    std::vector<uint8_t>& out;
    void write(const char* p, size_t n) { out.insert(out.end(), p, p + n); }
};

// Functions and handles have no form on the wire. A record drops such fields, while an array sends
// nil in their place so that the other elements keep their indexes.
bool Skipped(const eng::Value& v) { return v.isFunction() || v.isHandle(); }

void Pack(msgpack::packer<VecBuffer>& pk, const eng::Value& v) {
    using T = eng::Value::Type;
    switch (v.type()) {
        case T::Undefined:
        case T::Null:
        case T::Handle:
        case T::Function: pk.pack_nil(); break;
        case T::Bool: v.num() != 0 ? pk.pack_true() : pk.pack_false(); break;
        case T::Number: {
            const double d = v.num();
            // Whole numbers inside the 64-bit range go as integers.
            if (std::isfinite(d) && d == std::floor(d) && d >= -9.2e18 && d <= 1.8e19) {
                // The bounds lie just inside the int64 and uint64 ranges, so neither cast can
                // overflow. Values from 0 up go unsigned because 1e19 fits uint64 but not int64.
                // So 3.0 goes as the integer 3, and 2.5 as a double.
                if (d < 0) pk.pack_int64(int64_t(d));
                else pk.pack_uint64(uint64_t(d));
            } else {
                pk.pack_double(d);
            }
            break;
        }
        case T::String: {
            const std::string& s = v.str();
            pk.pack_str(uint32_t(s.size()));
            pk.pack_str_body(s.data(), uint32_t(s.size()));
            break;
        }
        case T::Array: {
            const eng::Array& a = v.arr();
            pk.pack_array(uint32_t(a.size()));
            for (const eng::Value& e : a) Pack(pk, e);
            break;
        }
        case T::Record: {
            const eng::Record& r = v.rec();
            // The map header carries the entry count and comes first, so the kept fields are
            // counted beforehand: {a: 1, f: a function} gives 1. Both loops must use the same
            // test, or the reader would lose its place.
            uint32_t n = 0;
            for (const auto& [k, e] : r)
                if (!Skipped(e)) ++n;
            pk.pack_map(n);
            for (const auto& [k, e] : r) {
                if (Skipped(e)) continue;
                pk.pack_str(uint32_t(k.size()));
                pk.pack_str_body(k.data(), uint32_t(k.size()));
                Pack(pk, e);
            }
            break;
        }
    }
}

// Writes `out` only on success; on failure `error` says why. The root has depth 0, and the depth
// check bounds the recursion for trees that come in through ToValue too.
bool ToValueAt(const msgpack::object& o, eng::Value& out, size_t depth, std::string& error) {
    if (depth > kMaxDepth) {
        error = "nested too deep";
        return false;
    }
    switch (o.type) {
        case msgpack::type::NIL: out = eng::Value::null(); return true;
        case msgpack::type::BOOLEAN: out = o.via.boolean; return true;
        // Doubles are exact up to 2^53; larger integers may be rounded, as 9007199254740993
        // becomes 9007199254740992.
        case msgpack::type::POSITIVE_INTEGER: out = double(o.via.u64); return true;
        case msgpack::type::NEGATIVE_INTEGER: out = double(o.via.i64); return true;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            // msgpack stores 32-bit floats widened in f64 as well, so one branch serves both. NaN
            // and infinities are refused here, although Pack would send them.
            if (!std::isfinite(o.via.f64)) {
                error = "number is not finite";
                return false;
            }
            out = o.via.f64;
            return true;
        case msgpack::type::STR:
            if (o.via.str.size > kMaxText) {
                error = "text too long";
                return false;
            }
            // Copies the text, so the value does not depend on the parsed tree's memory.
            out = std::string(o.via.str.ptr, o.via.str.size);
            return true;
        case msgpack::type::ARRAY: {
            eng::Array a;
            a.resize(o.via.array.size);
            for (uint32_t i = 0; i < o.via.array.size; ++i)
                if (!ToValueAt(o.via.array.ptr[i], a[i], depth + 1, error)) return false;
            out = eng::Value(std::move(a));
            return true;
        }
        case msgpack::type::MAP: {
            eng::Value r = eng::Value::record();
            eng::Record& rec = r.rec();
            for (uint32_t i = 0; i < o.via.map.size; ++i) {
                const msgpack::object_kv& kv = o.via.map.ptr[i];
                if (kv.key.type != msgpack::type::STR) {
                    error = "a key is not a text";
                    return false;
                }
                eng::Value v;
                if (!ToValueAt(kv.val, v, depth + 1, error)) return false;
                // When a key appears twice the last one wins: {"a": 1, "a": 2} gives 2.
                rec[std::string(kv.key.via.str.ptr, kv.key.via.str.size)] = std::move(v);
            }
            out = std::move(r);
            return true;
        }
        default: error = "binary or extension data"; return false;
    }
}

}  // namespace

// Appends to `out` and keeps what it already holds.
void Encode(const eng::Value& v, std::vector<uint8_t>& out) {
    VecBuffer buf{out};
    msgpack::packer<VecBuffer> pk(buf);
    Pack(pk, v);
}

bool AppendFrame(const eng::Value& msg, std::vector<uint8_t>& out) {
    const size_t start = out.size();
    // Leaves 4 bytes for the length, which is known only after encoding. With 10 bytes already in
    // `out` and a 5-byte message, the size becomes 19 and n is 19 - 10 - 4 = 5.
    out.resize(start + 4);
    Encode(msg, out);
    const size_t n = out.size() - start - 4;
    if (n > kMaxFrame) {
        // Takes back the partial frame, so earlier frames in `out` stay intact.
        out.resize(start);
        return false;
    }
    // The address is taken only now because encoding may have moved the vector's storage.
    WriteLength(out.data() + start, uint32_t(n));
    return true;
}

// Empty when the message is over kMaxFrame.
std::vector<uint8_t> Frame(const eng::Value& msg) {
    std::vector<uint8_t> out;
    AppendFrame(msg, out);
    return out;
}

bool Decode(std::span<const uint8_t> bytes, eng::Value& out, std::string& error) {
    if (bytes.empty()) {
        error = "empty message";
        return false;
    }
    try {
        size_t off = 0;
        // The limits are for array items, map entries, text, binary, extension data and depth, in
        // that order. Going over one throws, and the catch below turns that into an error text.
        const msgpack::unpack_limit limit(kMaxItems, kMaxItems, kMaxText, kMaxText, kMaxText, kMaxDepth + 1);
        msgpack::object_handle oh = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), off,
                                                    nullptr, nullptr, limit);
        // `oh` owns the parsed tree, so the conversion has to finish before it goes out of scope.
        return ToValueAt(oh.get(), out, 0, error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool ToValue(const msgpack::object& o, eng::Value& out, std::string& error) { return ToValueAt(o, out, 0, error); }

// The parsed objects live in `zone`, so `out` may be used only as long as the zone exists and is
// not cleared. `used`, if given, receives the number of bytes read, and only on success.
bool Unpack(std::span<const uint8_t> bytes, msgpack::zone& zone, msgpack::object& out, std::string& error,
            size_t* used) {
    if (bytes.empty()) {
        error = "empty message";
        return false;
    }
    try {
        size_t off = 0;
        const msgpack::unpack_limit limit(kMaxItems, kMaxItems, kMaxText, kMaxText, kMaxText, kMaxDepth + 1);
        out = msgpack::unpack(zone, reinterpret_cast<const char*>(bytes.data()), bytes.size(), off, nullptr, nullptr,
                              limit);
        if (used) *used = off;
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Searches in order and returns the first match, or null when the key is missing or the object is
// not a map. The pointer leads into the map's own storage.
const msgpack::object* Field(const msgpack::object& map, std::string_view key) {
    if (map.type != msgpack::type::MAP) return nullptr;
    for (uint32_t i = 0; i < map.via.map.size; ++i) {
        const msgpack::object_kv& kv = map.via.map.ptr[i];
        if (kv.key.type == msgpack::type::STR && std::string_view(kv.key.via.str.ptr, kv.key.via.str.size) == key)
            return &kv.val;
    }
    return nullptr;
}

// Takes null, so the result of Field can be passed straight in. On false `out` must not be used: a
// NaN or infinity has already been written to it.
bool Number(const msgpack::object* o, double& out) {
    if (!o) return false;
    switch (o->type) {
        case msgpack::type::POSITIVE_INTEGER: out = double(o->via.u64); return true;
        case msgpack::type::NEGATIVE_INTEGER: out = double(o->via.i64); return true;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: out = o->via.f64; return std::isfinite(out);
        default: return false;
    }
}

}  // namespace platform::wire
