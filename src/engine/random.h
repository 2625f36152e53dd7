#pragma once
// The engine's seedable generator: PCG32 (XSH-RR), a fixed algorithm so one
// seed replays the same run on every platform and standard library.
// Ranges: whole numbers inclusive at both ends, reals in [0, a).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Rng {
public:
    explicit Rng(uint64_t seed = 0) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint32_t next();
    // Real in [0, a).
    double real(double a = 1.0);
    // Real in [lo, hi).
    // Whole number in [0, n] inclusive (n < 0 gives a number in [n, 0]).
    int64_t integer(int64_t n);
    // Whole number in [lo, hi] inclusive.
    int64_t integerRange(int64_t lo, int64_t hi);

    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            size_t j = size_t(integer(int64_t(i - 1)));
            std::swap(v[i - 1], v[j]);
        }
    }

private:
    uint64_t state_ = 0, inc_ = 0, seed_ = 0;
};

// The process-wide generator the game draws from (the "platform" generator).
Rng& GlobalRng();

}  // namespace eng
