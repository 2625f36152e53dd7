// Triangle batching: geometry collects in target pixels and goes to the
// renderer in one call per run of the same texture and blend mode.
#include "engine/draw_internal.h"

namespace eng {

namespace gfx {

void Flush() {
    front::Front& g = front::G();
    if (!g.bi.empty() && g.real) {
        g.real->Geometry(g.bv.data(), int(g.bv.size()), g.bi.data(), int(g.bi.size()), g.btex);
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
