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
    eng::GlobalRng().setSeed(uint64_t(seed));
}

void Randomizer::sync(const eng::Value& data) {
    // Peer data is outside input: keep what we have where it is malformed.
    const eng::Value& p = data.get("pool");
    if (p.isArray() && p.size() > 0) {
        std::vector<double> next;
        for (auto& v : p.arr()) {
            double d = v.num(0);
            next.push_back(d >= 0 && d < 1 ? d : 0);
        }
        pool = std::move(next);
    }
    size = int(pool.size());
    int i = data.get("index").integer(index);
    index = size > 0 && i >= 0 && i < size ? i : 0;
    seed = data.get("seed").integer(seed);
    eng::GlobalRng().setSeed(uint64_t(seed));
}

eng::Value Randomizer::getData() const {
    eng::Value p = eng::Value::array();
    for (double d : pool) p.push(d);
    return eng::Value::record({{"pool", p}, {"index", index}, {"seed", seed}});
}

double Randomizer::get() {
    if (pool.empty()) return 0;
    double r = pool[size_t(index)];
    index = index < size - 1 ? index + 1 : 0;
    return r;
}

}  // namespace game
