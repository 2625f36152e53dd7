#pragma once
// The co-op wire format: one MessagePack map per message. On a TCP stream
// each map is led by its length (unsigned 32-bit, little-endian); a Steam
// packet is the bare map. Whole numbers go out as integers (the smallest
// MessagePack form), other numbers as 64-bit floats.
//
// Everything that arrives is outside input: the decoder bounds sizes and
// nesting and refuses what no message of ours holds (binary, extensions,
// keys that are not texts).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/value.h"

namespace platform::wire {

// A frame (payload) above this drops the connection it came on.
inline constexpr size_t kMaxFrame = size_t(1) << 20;
// Limits of a decoded message.
inline constexpr size_t kMaxDepth = 8;
inline constexpr size_t kMaxText = 64 * 1024;
inline constexpr size_t kMaxItems = 64 * 1024;

// Appends the MessagePack encoding of `v` to `out`. Functions and handles
// are not written (a record leaves their keys out; elsewhere they are nil).
void Encode(const eng::Value& v, std::vector<uint8_t>& out);
// Appends length and payload. False (and nothing appended) when the payload
// would pass kMaxFrame.
bool AppendFrame(const eng::Value& msg, std::vector<uint8_t>& out);
std::vector<uint8_t> Frame(const eng::Value& msg);

// Decodes one MessagePack value from the start of `bytes` (bytes after it
// are not read; the game's own receiving refuses them, see wire_object.h). False with the reason in `error` when it is not a value
// within the limits.
bool Decode(std::span<const uint8_t> bytes, eng::Value& out, std::string& error);

inline uint32_t ReadLength(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void WriteLength(uint8_t* p, uint32_t n) {
    p[0] = uint8_t(n);
    p[1] = uint8_t(n >> 8);
    p[2] = uint8_t(n >> 16);
    p[3] = uint8_t(n >> 24);
}

// Cuts a TCP byte stream back into frame payloads. What does not yet make a
// whole frame is held as the tail for the next arrival.
class FrameCutter {
public:
    // Hands each whole payload to `onFrame(std::span<const uint8_t>)`, in
    // order. False when a length field passes kMaxFrame: the stream cannot be
    // trusted from there, so the caller drops the connection (the tail is
    // cleared).
    template <class F>
    bool feed(std::span<const uint8_t> bytes, F&& onFrame) {
        tail_.insert(tail_.end(), bytes.begin(), bytes.end());
        size_t p = 0;
        const size_t L = tail_.size();
        bool ok = true;
        while (p < L) {
            if (p + 4 > L) break;
            const size_t n = ReadLength(tail_.data() + p);
            if (n > kMaxFrame) {
                ok = false;
                break;
            }
            if (p + 4 + n > L) break;
            onFrame(std::span<const uint8_t>(tail_.data() + p + 4, n));
            p += 4 + n;
        }
        if (!ok) tail_.clear();
        else tail_.erase(tail_.begin(), tail_.begin() + std::ptrdiff_t(p));
        return ok;
    }
    size_t tailSize() const { return tail_.size(); }
    void clear() { tail_.clear(); }
    // The memory held for the tail, and giving it back (a server holding
    // many connections does, once no tail is held).
    size_t capacity() const { return tail_.capacity(); }
    void release() { std::vector<uint8_t>().swap(tail_); }

private:
    std::vector<uint8_t> tail_;
};

}  // namespace platform::wire
