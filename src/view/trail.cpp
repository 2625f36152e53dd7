/*
 * Remembers recent positions and turns them into a tapering strip of triangles. Both trail forms
 * keep their points newest first and share one strip builder. The self-contained form records,
 * draws and shifts in a single call, so each unfrozen draw ages the trail by a step. The grid form
 * records in its update, and drawing it again changes no points.
 */
#include "view/trail.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr double kPi = 3.14159265358979323846;

// The head's path length from the point behind it.
void HeadLength(std::vector<TrailPoint>& p) {
    // Only the head's length is recomputed; older points keep theirs, so the texture does not
    // slide along the ribbon as the head moves.
    if (p.size() > 1) p[0].len = std::hypot(p[0].x - p[1].x, p[0].y - p[1].y) + p[1].len;
    else p[0].len = 0;
}

// n point pairs from the newest; point n only gives the last direction.
void Ribbon(const std::vector<TrailPoint>& p, int n, std::vector<eng::Vertex>& verts, double width, int colour,
            eng::SpriteId sprite, bool slim, double alpha) {
    // The vector must hold at least n + 1 points, since each pair looks one point further back.
    if (n <= 0) return;
    verts.clear();
    double dir = 0;
    const double s = slim ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        const TrailPoint& a = p[size_t(i)];
        const TrailPoint& b = p[size_t(i) + 1];
        // Coinciding points have no direction, so the last one found is kept.
        if (a.x != b.x || a.y != b.y) dir = std::atan2(-(b.y - a.y), b.x - a.x) * 180 / kPi;
        // With slim, width 20 and n = 4, the half widths are 7.5, 5, 2.5 and 0; without it they
        // stay 10.
        const double half = width / 2 - double(i + 1) / n * width / 2 * s;
        // At alpha 1 the newer half is fully opaque and the rest fades: n = 4 gives 1, 1, 1, 0.5.
        const double al = std::min(1.0, (n - i) / (n / 2.0) * alpha);
        const double side = (dir + 90) * kPi / 180;
        const double dx = half * std::cos(side), dy = -half * std::sin(side);
        // The texture repeats once per ribbon width of path.
        const double u = width != 0 ? a.len / width : 0;
        verts.push_back({a.x + dx, a.y + dy, colour, al, u, 0});
        verts.push_back({a.x - dx, a.y - dy, colour, al, u, 1});
    }
    eng::draw::TriangleStrip(verts, sprite, 0);
}
}  // namespace

void draw_trail(RibbonTrail& t, double x, double y, int length, double width, int colour, eng::SpriteId sprite,
                bool slim, double alpha, bool frozen) {
    t.frozen = frozen;
    length = std::max(0, length);
    std::vector<TrailPoint>& p = t.points;
    if (p.empty()) {
        p.reserve(size_t(length) + 1);
        t.verts.reserve(2 * size_t(length));
        p.push_back({x, y, 0});
    }
    p[0].x = x;
    p[0].y = y;
    HeadLength(p);
    const int h = int(p.size());
    Ribbon(p, std::min(h - 1, length), t.verts, width, colour, sprite, slim, alpha);
    // A frozen trail keeps its history, though its head has still moved to (x, y).
    if (frozen) return;
    const int m = std::min(h, length);
    // The copy only makes room; the shift overwrites it. Going from the back, each point is read
    // before it is replaced, and slot 0 keeps its old position until the next call sets it.
    if (h < length + 1) p.push_back(p.back());
    for (int k = m; k >= 1; --k) p[size_t(k)] = p[size_t(k) - 1];
}

void trail_init(GridTrail& g) {
    g.exists = true;
    g.columns.clear();
}

void trail_destroy(GridTrail& g) {
    g.exists = false;
    g.columns.clear();
}

void trail_calculate(GridTrail& g, double x, double y, int length) {
    if (!g.exists) {
        g.exists = true;
        g.columns.assign(1, TrailPoint{});
    }
    std::vector<TrailPoint>& c = g.columns;
    const int w = int(c.size());
    // Grow, shift, then write the head: writing first would lose the previous position.
    if (w <= length) c.push_back(w > 0 ? c.back() : TrailPoint{});
    for (int k = std::min(w, length); k >= 1; --k) c[size_t(k)] = c[size_t(k) - 1];
    c[0].x = x;
    c[0].y = y;
    c[0].len = w > 1 ? std::hypot(x - c[1].x, y - c[1].y) + c[1].len : 0;
}

void draw_trail_ext(GridTrail& g, double width, int colour, eng::SpriteId sprite, bool slim, double alpha) {
    // A single column has no direction, so two are needed.
    if (!g.exists || g.columns.size() < 2) return;
    Ribbon(g.columns, int(g.columns.size()) - 1, g.verts, width, colour, sprite, slim, alpha);
}

}  // namespace game
