#include "combat/combat_grid.h"

#include <algorithm>
#include <cmath>

#include "characters/characters.h"

namespace game {

namespace {
// A box spans at most this many cells a side in the index (a larger one is
// clipped around its centre; no character comes near it).
constexpr int kMaxSpan = 32;

// The cells an entry's box covers in the index.
struct Span {
    int x0, x1, y0, y1;
};
// Each box's cells are worked out once in build(), for the count and the
// fill. One array for all the grids, so the largest sets its size once.
std::vector<Span> gSpans;

template <class F>
void ForEachBucketOf(const Span& s, F&& fn, uint32_t (*bucketOf)(int, int)) {
    if (s.x0 == s.x1 && s.y0 == s.y1) {
        fn(bucketOf(s.x0, s.y0));
        return;
    }
    // A box covers few cells; skip buckets it already reached through another cell.
    uint32_t used[kMaxSpan * kMaxSpan];
    int n = 0;
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x) {
            uint32_t b = bucketOf(x, y);
            bool dup = false;
            for (int i = 0; i < n && !dup; ++i) dup = used[i] == b;
            if (dup) continue;
            used[n++] = b;
            fn(b);
        }
}
}  // namespace

template <class E>
void Grid<E>::build() {
    std::fill(start_.begin(), start_.end(), 0);
    minCx = minCy = 0;
    maxCx = maxCy = -1;
    auto bucketOf = [](int x, int y) { return bucket(x, y); };
    const E* es = base().data();
    const uint32_t* picks = from_ ? picks_.data() : nullptr;
    const size_t n = size();
    std::vector<Span>& spans = gSpans;
    spans.resize(n);
    size_t total = 0;
    for (size_t k = 0; k < n; ++k) {
        const E& e = es[picks ? picks[k] : k];
        const int l = cellOf(e.left()), t = cellOf(e.top());
        int r, b, cx, cy;
        if constexpr (std::is_same_v<E, PointEntry>) {
            r = cx = l, b = cy = t;
        } else {
            r = cellOf(e.right()), b = cellOf(e.bottom());
            cx = cellOf(e.cx()), cy = cellOf(e.cy());
        }
        Span& sp = spans[k];
        sp = {l, r - l >= kMaxSpan ? l + kMaxSpan - 1 : r, t, b - t >= kMaxSpan ? t + kMaxSpan - 1 : b};
        ForEachBucketOf(sp, [&](uint32_t bk) { ++start_[bk + 1]; ++total; }, +bucketOf);
        int x0 = std::min(l, cx), x1 = std::max(r, cx);
        int y0 = std::min(t, cy), y1 = std::max(b, cy);
        if (maxCx < minCx) {
            minCx = x0, maxCx = x1, minCy = y0, maxCy = y1;
        } else {
            minCx = std::min(minCx, x0), maxCx = std::max(maxCx, x1);
            minCy = std::min(minCy, y0), maxCy = std::max(maxCy, y1);
        }
    }
    for (uint32_t b = 0; b < kBuckets; ++b) start_[b + 1] += start_[b];
    index_.resize(total);
    std::fill(fill_.begin(), fill_.end(), 0);
    for (size_t k = 0; k < n; ++k) {
        const uint32_t i = picks ? picks[k] : uint32_t(k);
        ForEachBucketOf(spans[k], [&](uint32_t b) { index_[start_[b] + fill_[b]++] = i; }, +bucketOf);
    }
}

template <class E>
void Grid<E>::queryRect(double l, double t, double r, double b, std::vector<const E*>& out) const {
    out.clear();
    const size_t n = size();
    if (n == 0) return;
    const std::vector<E>& all = base();
    if (seen_.size() < all.size()) seen_.resize(all.size(), 0);
    if (++stamp_ == 0) {  // wrapped: no old stamp may match
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    int x0 = std::max(cellOf(l), minCx), x1 = std::min(cellOf(r), maxCx);
    int y0 = std::max(cellOf(t), minCy), y1 = std::min(cellOf(b), maxCy);
    if (x1 < x0 || y1 < y0) return;
    auto meets = [&](const E& e) { return e.right() >= l && e.left() <= r && e.bottom() >= t && e.top() <= b; };
    if (size_t(x1 - x0 + 1) * size_t(y1 - y0 + 1) > n) {
        // A rectangle wider than the crowd: test every entry once.
        for (size_t k = 0; k < n; ++k) {
            const E& e = all[from_ ? picks_[k] : k];
            if (meets(e)) out.push_back(&e);
        }
        return;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            uint32_t bk = bucket(x, y);
            for (uint32_t i = start_[bk]; i < start_[bk + 1]; ++i) {
                uint32_t idx = index_[i];
                if (seen_[idx] == stamp_) continue;
                const E& e = all[idx];
                if (!meets(e)) continue;
                seen_[idx] = stamp_;
                out.push_back(&e);
            }
        }
    std::sort(out.begin(), out.end());  // entries are contiguous: address order is add order
}

template class Grid<BoxEntry>;
template class Grid<PointEntry>;

namespace {
template <class G>
struct GridSlot {
    G grid;
    uint64_t world = 0;  // by uid: a later world may sit at a gone one's address
    int64_t frame = -1;
};
GridSlot<CellGrid> gHit;
GridSlot<PointGrid> gAim, gGround;

// The hit boxes are taken once a frame for all three hit grids; the bucket
// index of each is built when it is first asked for.
struct HitGrids {
    CellGrid enemies, players;
    bool allBuilt = false, enemiesBuilt = false, playersBuilt = false;
};
HitGrids gHits;

template <class G>
bool Fresh(GridSlot<G>& s) {
    eng::World& w = eng::W();
    if (s.world == w.uid() && s.frame == w.frame()) return true;
    s.world = w.uid();
    s.frame = w.frame();
    s.grid.clear();
    return false;
}
}  // namespace

namespace {
// Queries skip the enemies out of view, so their grid leaves them out.
// (An entry whose character is gone stays out: it can't come back.)
void FilterEnemies() {
    gHits.enemies.pickFrom(gHit.grid);
    const eng::World& w = eng::W();
    const std::vector<CellGrid::Entry>& all = gHit.grid.entries();
    for (uint32_t i = 0; i < all.size(); ++i) {
        const auto* c = static_cast<const Character*>(w.findInactive(all[i].h));
        if (c && c->isEnemy && c->inView) gHits.enemies.pick(i);
    }
}

void TakeHitBoxes() {
    if (Fresh(gHit)) return;
    gHits.players.pickFrom(gHit.grid);
    gHits.allBuilt = gHits.enemiesBuilt = gHits.playersBuilt = false;
    gHits.enemies.pickFrom(gHit.grid);
    // One pass, while each character is at hand (FilterEnemies' test).
    eng::W().eachAhead<Character>(
        [](Character& c) {
            const uint32_t i = uint32_t(gHit.grid.size());
            gHit.grid.add(&c, c.hbLeft, c.hbTop, c.hbRight, c.hbBottom);
            if (gHit.grid.size() == i) return;
            if (c.isPlayer) gHits.players.pick(i);
            if (c.isEnemy && c.inView) gHits.enemies.pick(i);
        },
        eng::Entity::IdField(), &Character::isPlayer, &Character::inView, &Character::hbLeft);
}
}  // namespace

const CellGrid& HitGrid() {
    TakeHitBoxes();
    if (!gHits.allBuilt) {
        gHit.grid.build();
        gHits.allBuilt = true;
    }
    return gHit.grid;
}

const CellGrid& EnemyHitGrid() {
    TakeHitBoxes();
    if (!gHits.enemiesBuilt) {
        gHits.enemies.build();
        gHits.enemiesBuilt = true;
    }
    return gHits.enemies;
}

const CellGrid& PlayerHitGrid() {
    TakeHitBoxes();
    if (!gHits.playersBuilt) {
        gHits.players.build();
        gHits.playersBuilt = true;
    }
    return gHits.players;
}

void HitGridsViewChanged() {
    const eng::World& w = eng::W();
    if (gHit.world != w.uid() || gHit.frame != w.frame()) return;  // not taken this frame yet
    FilterEnemies();
    gHits.enemiesBuilt = false;
}

const PointGrid& AimGrid() {
    if (!Fresh(gAim)) {
        eng::W().eachAhead<Enemy>(
            [](Enemy& e) {
                if (e.canBeAimedAt && !e.dead && e.hp > 0) gAim.grid.add(&e, e.x, e.y);
            },
            &Enemy::x, eng::Entity::IdField(), &Enemy::dead, &Enemy::hp);
        gAim.grid.build();
    }
    return gAim.grid;
}

const PointGrid& GroundGrid() {
    if (!Fresh(gGround)) {
        eng::W().eachAhead<Character>([](Character& c) { gGround.grid.add(&c, c.x, c.ground); }, &Character::x,
                                      eng::Entity::IdField(), &Character::ground);
        gGround.grid.build();
    }
    return gGround.grid;
}

void CombatGridsInvalidate() {
    gHit.frame = gAim.frame = gGround.frame = -1;
}

}  // namespace game
