#pragma once
// Uniform grids over the characters, rebuilt at most once a frame into
// arrays that keep their capacity, so that every shot's hit test and every
// nearest-enemy search look at a few cells instead of every character.
//
// Boxes and points come from the end-of-frame character pass, so they hold
// from one pass to the next; the filters (dead, protected, in view) are read
// live at each query. A character created after a grid was built this frame
// joins it next frame (its boxes are computed by that frame's pass anyway).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "engine/handle.h"
#include "engine/world.h"

namespace game {

class Character;

class CellGrid {
public:
    struct Entry {
        Character* c;
        eng::Handle h;
        uint64_t serial;
        double l, t, r, b;
        uint32_t order;  // place in the grid it was first added to (kept by copies)
    };

    static constexpr double kCell = 128;

    void clear();
    void add(Character* c, double l, double t, double r, double b);
    void add(const Entry& e) { entries_.push_back(e); }
    const std::vector<Entry>& entries() const { return entries_; }
    // Sorts the entries into buckets; entries of a bucket keep the order of add().
    void build();
    size_t size() const { return entries_.size(); }

    // Entries whose box holds the point, in the order they were added; `fn`
    // gets the live character (entries whose character is gone are skipped).
    // A `fn` that returns bool stops the walk by returning false (a spent shot
    // in a crowd need not look at the rest).
    template <class F>
    void queryPoint(double x, double y, F&& fn) const {
        if (entries_.empty()) return;
        uint32_t b = bucket(cellOf(x), cellOf(y));
        for (uint32_t i = start_[b]; i < start_[b + 1]; ++i) {
            const Entry& e = entries_[index_[i]];
            if (x < e.l || x > e.r || y < e.t || y > e.b) continue;
            if (!eng::W().find(e.h)) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<F&, Character&>, bool>) {
                if (!fn(*e.c)) return;
            } else {
                fn(*e.c);
            }
        }
    }
    // queryPoint over two grids whose entries were copied from one list (the
    // sides' hit grids): the entries of both in that list's order, each once.
    template <class F>
    static void queryPointEither(const CellGrid& a, const CellGrid& b, double x, double y, F&& fn) {
        if (a.entries_.empty()) return b.queryPoint(x, y, fn);
        if (b.entries_.empty()) return a.queryPoint(x, y, fn);
        const uint32_t bk = bucket(cellOf(x), cellOf(y));
        uint32_t i = a.start_[bk], ie = a.start_[bk + 1], j = b.start_[bk], je = b.start_[bk + 1];
        while (i < ie || j < je) {
            const Entry* ea = i < ie ? &a.entries_[a.index_[i]] : nullptr;
            const Entry* eb = j < je ? &b.entries_[b.index_[j]] : nullptr;
            const Entry* e;
            if (!eb || (ea && ea->order < eb->order)) {
                e = ea, ++i;
            } else if (!ea || eb->order < ea->order) {
                e = eb, ++j;
            } else {
                e = ea, ++i, ++j;  // in both
            }
            if (x < e->l || x > e->r || y < e->t || y > e->b) continue;
            if (!eng::W().find(e->h)) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<F&, Character&>, bool>) {
                if (!fn(*e->c)) return;
            } else {
                fn(*e->c);
            }
        }
    }
    // Entries whose box meets the rectangle; each once, in the order they were added.
    void queryRect(double l, double t, double r, double b, std::vector<const Entry*>& out) const;
    // The entry nearest to (x, y) (box centre) that `ok` accepts, closer than
    // `limit`; ties go to the one added first. nullptr when none.
    template <class F>
    const Entry* nearest(double x, double y, double limit, F&& ok) const;

    // Cells spanned by the entries (valid after build()).
    int minCx = 0, minCy = 0, maxCx = -1, maxCy = -1;

    static int cellOf(double v) {
        // floor(v / kCell) clamped, without a library call (the clamp bounds are whole).
        const double c = std::clamp(v / kCell, -1.0e6, 1.0e6);
        const int i = int(c);
        return i > c ? i - 1 : i;
    }

private:
    // Entries that lie in cell (cx, cy) by their centre (the point grids).
    template <class F>
    void visitCell(int cx, int cy, F& fn) const {
        uint32_t b = bucket(cx, cy);
        for (uint32_t i = start_[b]; i < start_[b + 1]; ++i) {
            const Entry& e = entries_[index_[i]];
            if (cellOf((e.l + e.r) * 0.5) == cx && cellOf((e.t + e.b) * 0.5) == cy) fn(e);
        }
    }
    static constexpr uint32_t kBuckets = 4096;
    static uint32_t bucket(int cx, int cy) {
        uint32_t h = uint32_t(cx) * 73856093u ^ uint32_t(cy) * 19349663u;
        return h & (kBuckets - 1);
    }
    std::vector<Entry> entries_;
    std::vector<uint32_t> index_;  // entry indices by bucket
    std::vector<uint32_t> start_ = std::vector<uint32_t>(kBuckets + 1, 0);
    std::vector<uint32_t> fill_ = std::vector<uint32_t>(kBuckets, 0);
    mutable std::vector<uint64_t> seen_;  // queryRect de-duplication stamps
    mutable uint64_t stamp_ = 0;
};

template <class F>
const CellGrid::Entry* CellGrid::nearest(double x, double y, double limit, F&& ok) const {
    const Entry* best = nullptr;
    double bestD2 = 0;
    const double limit2 = limit * limit;
    auto consider = [&](const Entry& e) {
        double ex = (e.l + e.r) * 0.5, ey = (e.t + e.b) * 0.5;
        double d2 = (ex - x) * (ex - x) + (ey - y) * (ey - y);
        if (!(d2 < limit2)) return;
        if (best && (d2 > bestD2 || (d2 == bestD2 && e.serial > best->serial))) return;
        if (!eng::W().find(e.h) || !ok(*e.c)) return;
        best = &e;
        bestD2 = d2;
    };
    if (entries_.empty()) return nullptr;
    // Few entries: one pass is cheaper than walking rings of cells.
    if (entries_.size() <= 32) {
        for (const Entry& e : entries_) consider(e);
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
                visitCell(xx, yy, consider);
                if (ring == 0) break;
            }
            if (!edgeRow) continue;
            for (int xx = std::max(cx - ring, minCx), x1 = std::min(cx + ring, maxCx); xx <= x1; ++xx)
                visitCell(xx, yy, consider);
        }
    }
    return best;
}

// Every character by its hit box (hbLeft..hbBottom), for projectile hit tests.
const CellGrid& HitGrid();
// The same boxes, taken at the same moment, split by side: the enemies in
// view (for shots that hit only enemies) and the players (for shots that hit
// only players). A shot that cannot hurt the crowd need not scan it.
const CellGrid& EnemyHitGrid();
const CellGrid& PlayerHitGrid();
// The characters' in-view marks were just set again: the enemies' grid
// is filtered afresh from this frame's boxes.
void HitGridsViewChanged();
// Every live enemy that can be aimed at, by its drawn position (x, y).
const CellGrid& AimGrid();
// Every character by its ground point (x, ground), for blast rings.
const CellGrid& GroundGrid();
// Forgets this frame's grids (tests that move characters between queries).
void CombatGridsInvalidate();

}  // namespace game
