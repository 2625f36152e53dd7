#pragma once
// Uniform grids over the characters, rebuilt at most once a frame into
// arrays that keep their capacity, so that every shot's hit test and every
// nearest-enemy search look at a few cells instead of every character.
//
// Boxes and points come from the end-of-frame character pass, so they hold
// from one pass to the next; the filters (dead, protected, in view) are read
// live at each query. A character created after a grid was built this frame
// joins it next frame (its boxes are computed by that frame's pass anyway).
//
// An entry keeps the character's handle, not its address: the world finds
// the character by it, and a query has to ask anyway whether it is still
// there. Entries are small, so a crowd's grids stay in cache.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <utility>
#include <vector>

#include "characters/characters.h"
#include "engine/handle.h"
#include "engine/world.h"

namespace game {

// A box, for the hit tests.
struct BoxEntry {
    eng::Handle h;
    double l, t, r, b;
    double left() const { return l; }
    double top() const { return t; }
    double right() const { return r; }
    double bottom() const { return b; }
    double cx() const { return (l + r) * 0.5; }
    double cy() const { return (t + b) * 0.5; }
};

// A point, for the searches by position: a box of no size, in less room
// (a point's centre is the point itself, bit for bit).
struct PointEntry {
    eng::Handle h;
    double x, y;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x; }
    double bottom() const { return y; }
    double cx() const { return x; }
    double cy() const { return y; }
};

// A crowd's grids are as large as these times its size.
static_assert(sizeof(BoxEntry) == 40 && sizeof(PointEntry) == 24);

template <class E>
class Grid {
public:
    using Entry = E;

    static constexpr double kCell = 128;

    Grid() = default;
    Grid(const Grid&) = delete;  // a picking grid points at its source
    Grid& operator=(const Grid&) = delete;

    void clear() {
        entries_.clear();
        picks_.clear();
    }
    // A box whose corners come in either order; a non-finite one is left out.
    void add(const eng::Entity* c, double l, double t, double r, double b)
        requires std::is_same_v<E, BoxEntry>
    {
        if (!std::isfinite(l) || !std::isfinite(t) || !std::isfinite(r) || !std::isfinite(b)) return;
        if (r < l) std::swap(l, r);
        if (b < t) std::swap(t, b);
        entries_.push_back({c->id(), l, t, r, b});
    }
    void add(const eng::Entity* c, double x, double y)
        requires std::is_same_v<E, PointEntry>
    {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        entries_.push_back({c->id(), x, y});
    }
    // This grid as some of `all`'s entries, named by their place there in
    // rising order: four bytes an entry instead of a copy. `all` must keep
    // those entries while this grid is built and asked.
    void pickFrom(const Grid& all) {
        clear();
        from_ = &all;
    }
    void pick(uint32_t i) { picks_.push_back(i); }
    // The grid's own entries (a picking grid has none).
    const std::vector<E>& entries() const { return entries_; }
    // Sorts the entries into buckets; entries of a bucket keep the order of add().
    void build();
    size_t size() const { return from_ ? picks_.size() : entries_.size(); }

    // Entries whose box holds the point, in the order they were added; `fn`
    // gets the live character (entries whose character is gone are skipped).
    // A `fn` that returns bool stops the walk by returning false (a spent shot
    // in a crowd need not look at the rest).
    template <class F>
    void queryPoint(double x, double y, F&& fn) const {
        if (size() == 0) return;
        const E* es = base().data();
        uint32_t bk = bucket(cellOf(x), cellOf(y));
        for (uint32_t i = start_[bk]; i < start_[bk + 1]; ++i) {
            const E& e = es[index_[i]];
            if (!visit(e, x, y, fn)) return;
        }
    }
    // queryPoint over two grids that pick from one grid (the sides' hit
    // grids): the entries of both in that grid's order, each once.
    template <class F>
    static void queryPointEither(const Grid& a, const Grid& b, double x, double y, F&& fn) {
        if (a.size() == 0) return b.queryPoint(x, y, fn);
        if (b.size() == 0) return a.queryPoint(x, y, fn);
        const E* es = a.base().data();
        const uint32_t bk = bucket(cellOf(x), cellOf(y));
        uint32_t i = a.start_[bk], ie = a.start_[bk + 1], j = b.start_[bk], je = b.start_[bk + 1];
        // The buckets hold places in the shared grid, so they merge as numbers.
        constexpr uint32_t kEnd = UINT32_MAX;
        while (i < ie || j < je) {
            const uint32_t ka = i < ie ? a.index_[i] : kEnd, kb = j < je ? b.index_[j] : kEnd;
            uint32_t k;
            if (ka < kb) {
                k = ka, ++i;
            } else if (kb < ka) {
                k = kb, ++j;
            } else {
                k = ka, ++i, ++j;  // in both
            }
            if (!visit(es[k], x, y, fn)) return;
        }
    }
    // Entries whose box meets the rectangle; each once, in the order they were added.
    void queryRect(double l, double t, double r, double b, std::vector<const E*>& out) const;
    // The entry nearest to (x, y) (box centre) that `ok` accepts, closer than
    // `limit`; ties go to the one added first. nullptr when none.
    template <class F>
    const E* nearest(double x, double y, double limit, F&& ok) const;

    // Cells spanned by the entries (valid after build()).
    int minCx = 0, minCy = 0, maxCx = -1, maxCy = -1;

    static int cellOf(double v) {
        // floor(v / kCell) clamped, without a library call (the clamp bounds are whole).
        const double c = std::clamp(v / kCell, -1.0e6, 1.0e6);
        const int i = int(c);
        return i > c ? i - 1 : i;
    }

private:
    // The entries the buckets name: the grid's own, or its source's.
    const std::vector<E>& base() const { return from_ ? from_->entries_ : entries_; }
    // One entry of a point query: false stops the walk.
    template <class F>
    static bool visit(const E& e, double x, double y, F& fn) {
        if (x < e.left() || x > e.right() || y < e.top() || y > e.bottom()) return true;
        eng::Entity* c = eng::W().find(e.h);
        if (!c) return true;
        if constexpr (std::is_same_v<std::invoke_result_t<F&, Character&>, bool>) {
            return fn(*static_cast<Character*>(c));
        } else {
            fn(*static_cast<Character*>(c));
            return true;
        }
    }
    // Entries that lie in cell (cx, cy) by their centre (the point grids).
    template <class F>
    void visitCell(const E* es, int cx, int cy, F& fn) const {
        uint32_t b = bucket(cx, cy);
        for (uint32_t i = start_[b]; i < start_[b + 1]; ++i) {
            const E& e = es[index_[i]];
            if (cellOf(e.cx()) == cx && cellOf(e.cy()) == cy) fn(e);
        }
    }
    static constexpr uint32_t kBuckets = 4096;
    static uint32_t bucket(int cx, int cy) {
        uint32_t h = uint32_t(cx) * 73856093u ^ uint32_t(cy) * 19349663u;
        return h & (kBuckets - 1);
    }
    std::vector<E> entries_;
    const Grid* from_ = nullptr;    // a picking grid's source
    std::vector<uint32_t> picks_;   // places in it
    std::vector<uint32_t> index_;   // by bucket, places in base()
    std::vector<uint32_t> start_ = std::vector<uint32_t>(kBuckets + 1, 0);
    std::vector<uint32_t> fill_ = std::vector<uint32_t>(kBuckets, 0);
    mutable std::vector<uint32_t> seen_;  // queryRect de-duplication stamps, by place in base()
    mutable uint32_t stamp_ = 0;
};

using CellGrid = Grid<BoxEntry>;
using PointGrid = Grid<PointEntry>;

template <class E>
template <class F>
const E* Grid<E>::nearest(double x, double y, double limit, F&& ok) const {
    const E* best = nullptr;
    double bestD2 = 0;
    const double limit2 = limit * limit;
    // Entries sit in the order of add(), so on a tie the lower address came first.
    auto consider = [&](const E& e) {
        double ex = e.cx(), ey = e.cy();
        double d2 = (ex - x) * (ex - x) + (ey - y) * (ey - y);
        if (!(d2 < limit2)) return;
        if (best && (d2 > bestD2 || (d2 == bestD2 && &e > best))) return;
        eng::Entity* c = eng::W().find(e.h);
        if (!c || !ok(*static_cast<Character*>(c))) return;
        best = &e;
        bestD2 = d2;
    };
    const size_t n = size();
    if (n == 0) return nullptr;
    const E* es = base().data();
    // Few entries: one pass is cheaper than walking rings of cells.
    if (n <= 32) {
        for (size_t k = 0; k < n; ++k) consider(es[from_ ? picks_[k] : k]);
        return best;
    }
    // Rings of cells around the query cell, clipped to the occupied cells;
    // stop once the nearest point a ring could hold is farther than the best.
    const int cx = cellOf(x), cy = cellOf(y);
    const int maxRing = std::max(std::max(std::abs(cx - minCx), std::abs(cx - maxCx)),
                                 std::max(std::abs(cy - minCy), std::abs(cy - maxCy)));
    for (int ring = 0; ring <= maxRing; ++ring) {
        double gap = std::max(0, ring - 1) * kCell;
        if (best ? gap * gap > bestD2 : gap >= limit) break;
        int y0 = std::max(cy - ring, minCy), y1 = std::min(cy + ring, maxCy);
        for (int yy = y0; yy <= y1; ++yy) {
            bool edgeRow = yy == cy - ring || yy == cy + ring;
            for (int xx : {cx - ring, cx + ring}) {
                if (edgeRow) break;
                if (xx < minCx || xx > maxCx) continue;
                visitCell(es, xx, yy, consider);
                if (ring == 0) break;
            }
            if (!edgeRow) continue;
            for (int xx = std::max(cx - ring, minCx), x1 = std::min(cx + ring, maxCx); xx <= x1; ++xx)
                visitCell(es, xx, yy, consider);
        }
    }
    return best;
}

// Every character by its hit box (hbLeft..hbBottom), for projectile hit tests.
const CellGrid& HitGrid();
// The same boxes, taken at the same moment, split by side: the enemies in
// view (for shots that hit only enemies) and the players (for shots that hit
// only players). A shot that cannot hurt the crowd need not scan it. Both
// pick from HitGrid's entries.
const CellGrid& EnemyHitGrid();
const CellGrid& PlayerHitGrid();
// The characters' in-view marks were just set again: the enemies' grid
// is filtered afresh from this frame's boxes.
void HitGridsViewChanged();
// Every live enemy that can be aimed at, by its drawn position (x, y),
// added in creation order: a tie in nearest() goes to the first made.
const PointGrid& AimGrid();
// Every character by its ground point (x, ground), for blast rings.
const PointGrid& GroundGrid();
// Forgets this frame's grids (tests that move characters between queries).
void CombatGridsInvalidate();

}  // namespace game
