// Triangle batching: geometry collects in target pixels and goes to the
// renderer in one call per run of the same texture and blend mode.
#include <chrono>

#include "engine/draw_internal.h"

namespace eng {

namespace {
// The pixels of the target the batch's triangles cover (each triangle cut to
// the target first; overlaps count each time).
int64_t CoveredPixels(const std::vector<gfx::RVert>& v, const std::vector<int>& idx, double w, double h) {
    double area2 = 0;
    double px[2][9], py[2][9];
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        int n = 3;
        for (int k = 0; k < 3; ++k) {
            px[0][k] = v[size_t(idx[i + size_t(k)])].x;
            py[0][k] = v[size_t(idx[i + size_t(k)])].y;
        }
        int cur = 0;
        // Cut by x >= 0, x <= w, y >= 0, y <= h in turn.
        for (int edge = 0; edge < 4 && n > 0; ++edge) {
            auto inside = [&](double x, double y) {
                return edge == 0 ? x >= 0 : edge == 1 ? x <= w : edge == 2 ? y >= 0 : y <= h;
            };
            int m = 0;
            for (int k = 0; k < n; ++k) {
                const double ax = px[cur][k], ay = py[cur][k];
                const double bx = px[cur][(k + 1) % n], by = py[cur][(k + 1) % n];
                const bool ain = inside(ax, ay), bin = inside(bx, by);
                if (ain) px[1 - cur][m] = ax, py[1 - cur][m++] = ay;
                if (ain != bin) {
                    const double bound = edge == 0 ? 0 : edge == 1 ? w : edge == 2 ? 0 : h;
                    const double t = edge < 2 ? (bound - ax) / (bx - ax) : (bound - ay) / (by - ay);
                    px[1 - cur][m] = ax + (bx - ax) * t;
                    py[1 - cur][m++] = ay + (by - ay) * t;
                }
            }
            n = m;
            cur = 1 - cur;
        }
        double a = 0;
        for (int k = 0; k < n; ++k)
            a += px[cur][k] * py[cur][(k + 1) % n] - px[cur][(k + 1) % n] * py[cur][k];
        area2 += std::fabs(a);
    }
    return int64_t(area2 / 2 + 0.5);
}
}  // namespace

namespace gfx {

void Flush() {
    front::Front& g = front::G();
    if (!g.bi.empty() && g.real) {
        const bool timed = g.timing && g.paintDepth == 0;
        const auto t0 = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        g.real->Geometry(g.bv.data(), int(g.bv.size()), g.bi.data(), int(g.bi.size()), g.btex);
        if (timed) {
            g.stats.renderMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            int w = 0, h = 0;
            g.real->TargetSize(w, h);
            g.stats.pixels += CoveredPixels(g.bv, g.bi, w, h);
        }
        if (g.paintDepth == 0) {
            ++g.stats.batches;
            g.stats.vertices += int64_t(g.bv.size());
        }
    }
    g.bv.clear();
    g.bi.clear();
}

}  // namespace gfx

const DrawStats& DrawStatsThisFrame() { return front::G().stats; }
void SetDrawTiming(bool on) { front::G().timing = on; }

namespace gfx {
void NoteFrameEnd(double flushMs, double presentMs) {
    front::Front& g = front::G();
    if (!g.timing) return;
    g.stats.flushMs += flushMs;
    g.stats.presentMs += presentMs;
}
bool DrawTimingOn() { return front::G().timing; }
}  // namespace gfx

namespace front {

void Quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, Col c1, Col c2,
          Col c3, Col c4) {
    int b = Begin(-1);
    V(x1, y1, c1);
    V(x2, y2, c2);
    V(x3, y3, c3);
    V(x4, y4, c4);
    Tri(b, 0, 1, 2);
    Tri(b, 0, 2, 3);
}

void TexQuad(const FrameUV& uv, double x, double y, double ox, double oy, double w, double h, double xs, double ys,
             double angle, double u0, double v0, double u1, double v1, Col c) {
    double th = angle * kPi / 180.0, co = std::cos(th), si = std::sin(th);
    // Counter-clockwise on screen (y down): local (dx, dy) -> (dx cos + dy sin, -dx sin + dy cos).
    auto P = [&](double lx, double ly, double& px, double& py) {
        double dx = (lx - ox) * xs, dy = (ly - oy) * ys;
        px = x + dx * co + dy * si;
        py = y - dx * si + dy * co;
    };
    double ax, ay, bx, by, cx, cy, dx, dy;
    P(0, 0, ax, ay);
    P(w, 0, bx, by);
    P(w, h, cx, cy);
    P(0, h, dx, dy);
    int b = Begin(uv.tex);
    V(ax, ay, c, float(u0), float(v0));
    V(bx, by, c, float(u1), float(v0));
    V(cx, cy, c, float(u1), float(v1));
    V(dx, dy, c, float(u0), float(v1));
    Tri(b, 0, 1, 2);
    Tri(b, 0, 2, 3);
}

}  // namespace front
}  // namespace eng
