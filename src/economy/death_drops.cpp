// What a killed enemy leaves on the ground: from the second wave on a crate by
// chance, otherwise a coin by the kind's coin chance, and always a ring of
// experience pieces.
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"

namespace game {

void DropOnDeath(Character& e) {
    eng::Rng& r = eng::GlobalRng();
    const LevelControl* lc = levelControl();
    const double crateChance = UpgradeGetValue("crates") + e.traits().boxBonusChance;
    if (lc && lc->waveInfo.index > 0 && chance(crateChance)) {
        DropBox(e.holdings().boxDropId);
    } else if (chance(e.traits().coinChance)) {
        DropCoin(e.x, e.y, 1);
    }
    const int n = int(e.traits().xpDrops) + int(r.integer(2));
    if (n <= 0) return;
    double angle = double(r.integer(360));
    for (int i = 0; i < n; ++i, angle += 360.0 / n) {
        const double dx = 35 + double(r.integer(60)), dy = 35 + double(r.integer(60));
        DropXp(e.x + dx * std::cos(angle * kDeg), e.y - dy * std::sin(angle * kDeg), 1);
    }
}

}  // namespace game
