/*
 * Fills a pool of random values, hands them out in a cycle and exchanges its state as a record.
 * Both generate and sync end by seeding the engine's global generator, so later draws from it
 * elsewhere are affected too.
 */
#include "core/randomizer.h"

#include "engine/random.h"

namespace game {

void Randomizer::make() {
    pool.clear();
    size = 0;
    index = 0;
    seed = int(eng::GlobalRng().integer(99999));
    generate(10);
}

void Randomizer::generate(int n) {
    pool.clear();
    for (int i = 0; i < n; ++i) pool.push_back(eng::GlobalRng().real(1.0));
    index = 0;
    size = n;
    // Seeded after the pool is drawn, so the pool itself does not follow from the seed and peers
    // must exchange it as well.
    eng::GlobalRng().setSeed(uint64_t(seed));
}

void Randomizer::sync(const eng::Value& data) {
    // Peer data is outside input: keep what we have where it is malformed.
    constexpr size_t kMaxPool = 1000;
    const eng::Value& p = data.get("pool");
    if (p.isArray() && p.size() > 0 && p.size() <= kMaxPool) {
        std::vector<double> next;
        next.reserve(p.size());
        for (auto& v : p.arr()) {
            double d = v.isNumber() ? v.num() : 0;
            // NaN fails both comparisons and becomes 0. Bad entries are replaced, not skipped, so
            // the positions stay aligned between peers.
            next.push_back(d >= 0 && d < 1 ? d : 0);
        }
        pool = std::move(next);
    }
    size = int(pool.size());
    const eng::Value& i = data.get("index");
    if (i.isNumber()) {
        double d = i.num();
        // With three values, index 2.7 becomes 2 and index 3 becomes 0.
        index = d >= 0 && d < size ? int(d) : 0;
    } else if (index >= size) {
        index = 0;
    }
    const eng::Value& s = data.get("seed");
    if (s.isNumber() && s.num() >= 0 && s.num() <= 99999) seed = int(s.num());
    eng::GlobalRng().setSeed(uint64_t(seed));
}

eng::Value Randomizer::getData() const {
    eng::Value p = eng::Value::array();
    for (double d : pool) p.push(d);
    return eng::Value::record({{"pool", p}, {"index", index}, {"seed", seed}});
}

double Randomizer::get() {
    if (pool.empty()) return 0;
    // A peer may set index alone; never read outside the pool.
    if (index < 0 || size_t(index) >= pool.size()) index = 0;
    double r = pool[size_t(index)];
    index = index < size - 1 ? index + 1 : 0;
    return r;
}

}  // namespace game
