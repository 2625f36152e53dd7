#pragma once
// The shared pool of ten random values handed out in a fixed cycle, so that
// co-op peers that exchange pool, index and seed make the same picks.
#include <vector>

#include "engine/value.h"

namespace game {

struct Randomizer {
    std::vector<double> pool;
    int size = 0;
    int index = 0;
    int seed = 0;

    // Made during Config's creation: seed drawn first, then ten values.
    void make();
    void generate(int n);
    void sync(const eng::Value& data);
    eng::Value getData() const;
    double get();
};

}  // namespace game
