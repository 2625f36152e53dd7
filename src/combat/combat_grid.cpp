#include "combat/combat_grid.h"

#include <algorithm>
#include <cmath>

#include "characters/characters.h"

namespace game {

void CellGrid::clear() { entries_.clear(); }

void CellGrid::add(Character* c, double l, double t, double r, double b) {
    if (!std::isfinite(l) || !std::isfinite(t) || !std::isfinite(r) || !std::isfinite(b)) return;
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    entries_.push_back({c, c->id(), c->serial(), l, t, r, b, uint32_t(entries_.size())});
}

namespace {
// A box spans at most this many cells a side in the index (a larger one is
// clipped around its centre; no character comes near it).
constexpr int kMaxSpan = 32;

// The cells an entry's box covers in the index.
struct Span {
    int x0, x1, y0, y1;
};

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

void CellGrid::build() {
    std::fill(start_.begin(), start_.end(), 0);
    minCx = minCy = 0;
    maxCx = maxCy = -1;
    auto bucketOf = [](int x, int y) { return bucket(x, y); };
    // Each box's cells are worked out once, for the count and the fill.
    static std::vector<Span> spans;
    spans.resize(entries_.size());
    size_t total = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const int l = cellOf(e.l), r = cellOf(e.r), t = cellOf(e.t), b = cellOf(e.b);
        Span& sp = spans[i];
        sp = {l, r - l >= kMaxSpan ? l + kMaxSpan - 1 : r, t, b - t >= kMaxSpan ? t + kMaxSpan - 1 : b};
        ForEachBucketOf(sp, [&](uint32_t bk) { ++start_[bk + 1]; ++total; }, +bucketOf);
        int cx = cellOf((e.l + e.r) * 0.5), cy = cellOf((e.t + e.b) * 0.5);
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
    for (uint32_t i = 0; i < entries_.size(); ++i)
        ForEachBucketOf(spans[i], [&](uint32_t b) { index_[start_[b] + fill_[b]++] = i; }, +bucketOf);
}

void CellGrid::queryRect(double l, double t, double r, double b, std::vector<const Entry*>& out) const {
    out.clear();
    if (entries_.empty()) return;
    if (seen_.size() < entries_.size()) seen_.resize(entries_.size(), 0);
    ++stamp_;
    int x0 = std::max(cellOf(l), minCx), x1 = std::min(cellOf(r), maxCx);
    int y0 = std::max(cellOf(t), minCy), y1 = std::min(cellOf(b), maxCy);
    if (x1 < x0 || y1 < y0) return;
    if (size_t(x1 - x0 + 1) * size_t(y1 - y0 + 1) > entries_.size()) {
        // A rectangle wider than the crowd: test every entry once.
        for (const Entry& e : entries_)
            if (e.r >= l && e.l <= r && e.b >= t && e.t <= b) out.push_back(&e);
        return;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            uint32_t bk = bucket(x, y);
            for (uint32_t i = start_[bk]; i < start_[bk + 1]; ++i) {
                uint32_t idx = index_[i];
                if (seen_[idx] == stamp_) continue;
                const Entry& e = entries_[idx];
                if (e.r < l || e.l > r || e.b < t || e.t > b) continue;
                seen_[idx] = stamp_;
                out.push_back(&e);
            }
        }
    std::sort(out.begin(), out.end());  // entries are contiguous: address order is add order
}

namespace {
struct GridSlot {
    CellGrid grid;
    uint64_t world = 0;  // by uid: a later world may sit at a gone one's address
    int64_t frame = -1;
};
GridSlot gHit, gAim, gGround;

// The hit boxes are taken once a frame for all three hit grids; the bucket
// index of each is built when it is first asked for.
struct HitGrids {
    CellGrid enemies, players;
    bool allBuilt = false, enemiesBuilt = false, playersBuilt = false;
};
HitGrids gHits;

bool Fresh(GridSlot& s) {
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
    gHits.enemies.clear();
    const eng::World& w = eng::W();
    for (const CellGrid::Entry& e : gHit.grid.entries())
        if (w.findInactive(e.h) && e.c->isEnemy && e.c->inView) gHits.enemies.add(e);
}

void TakeHitBoxes() {
    if (Fresh(gHit)) return;
    gHits.players.clear();
    gHits.allBuilt = gHits.enemiesBuilt = gHits.playersBuilt = false;
    gHits.enemies.clear();
    // One pass, while each character is at hand (FilterEnemies' test).
    eng::W().each<Character>([](Character& c) {
        const size_t before = gHit.grid.size();
        gHit.grid.add(&c, c.hbLeft, c.hbTop, c.hbRight, c.hbBottom);
        if (gHit.grid.size() == before) return;
        const CellGrid::Entry& e = gHit.grid.entries().back();
        if (c.isPlayer) gHits.players.add(e);
        if (c.isEnemy && c.inView) gHits.enemies.add(e);
    });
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

const CellGrid& AimGrid() {
    if (!Fresh(gAim)) {
        eng::W().each<Enemy>([](Enemy& e) {
            if (e.canBeAimedAt && !e.dead && e.hp > 0) gAim.grid.add(&e, e.x, e.y, e.x, e.y);
        });
        gAim.grid.build();
    }
    return gAim.grid;
}

const CellGrid& GroundGrid() {
    if (!Fresh(gGround)) {
        eng::W().each<Character>([](Character& c) { gGround.grid.add(&c, c.x, c.ground, c.x, c.ground); });
        gGround.grid.build();
    }
    return gGround.grid;
}

void CombatGridsInvalidate() {
    gHit.frame = gAim.frame = gGround.frame = -1;
}

}  // namespace game
