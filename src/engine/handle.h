#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// Generation-checked reference to an entity. A stale or empty handle reads as
// "no entity" and is shown as -4 wherever a number is needed.
struct Handle {
    uint32_t index = 0;
    uint32_t gen = 0;  // 0 = none

    static constexpr double kNoneNumber = -4;

    constexpr bool none() const { return gen == 0; }
    explicit constexpr operator bool() const { return gen != 0; }
    friend constexpr bool operator==(Handle a, Handle b) { return a.index == b.index && a.gen == b.gen; }
    friend constexpr bool operator!=(Handle a, Handle b) { return !(a == b); }
    // A number for dumps and logs: -4 when empty.
    double number() const { return gen == 0 ? kNoneNumber : double(uint64_t(gen) << 20 | index); }
};

inline constexpr Handle noone{};

}  // namespace eng

template <>
struct std::hash<eng::Handle> {
    size_t operator()(eng::Handle h) const noexcept { return (size_t(h.gen) << 32) ^ h.index; }
};
