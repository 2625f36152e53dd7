/*
 * Produces random numbers from one 64-bit state: next() advances it and the other draws are built
 * from its 32-bit results, so the sequence depends on the order of calls.
 */
#include "engine/random.h"

namespace eng {

void Rng::setSeed(uint64_t seed) {
    seed_ = seed;
    // Clearing the state makes a reseed restart the same sequence, whatever was drawn before.
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    next();
}

uint32_t Rng::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0; shifting by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

double Rng::real(double a) {
    // 53 random bits -> [0, 1)
    uint64_t hi = next(), lo = next();
    double u = double(((hi << 32) | lo) >> 11) * (1.0 / 9007199254740992.0);
    return u * a;
}

int64_t Rng::integer(int64_t n) {
    if (n < 0) return -integer(-n);
    return integerRange(0, n);
}

int64_t Rng::integerRange(int64_t lo, int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    uint64_t span = uint64_t(hi - lo) + 1;
    if (span == 0) return lo + int64_t((uint64_t(next()) << 32) | next());
    // Rejection sampling keeps the distribution even.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = (uint64_t(next()) << 32) | next();
    while (r >= limit);
    return lo + int64_t(r % span);
}

Rng& GlobalRng() {
    static Rng rng(1);
    return rng;
}

}  // namespace eng
