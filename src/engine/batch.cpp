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

namespace front {
namespace {

// Hands one batch to the renderer and empties it.
void Hand(std::vector<gfx::RVert>& v, std::vector<int>& idx, int tex, bool additive) {
    Front& g = G();
    if (!idx.empty() && g.real) {
        if (additive != g.rAdditive) {
            g.real->SetAdditive(additive);
            g.rAdditive = additive;
        }
        const bool timed = g.timing && g.paintDepth == 0;
        const auto t0 = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        g.real->Geometry(v.data(), int(v.size()), idx.data(), int(idx.size()), tex);
        if (timed) {
            g.stats.renderMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            int w = 0, h = 0;
            g.real->TargetSize(w, h);
            g.stats.pixels += CoveredPixels(v, idx, w, h);
        }
        if (g.paintDepth == 0) {
            ++g.stats.batches;
            g.stats.vertices += int64_t(v.size());
        }
    }
    v.clear();
    idx.clear();
}

constexpr size_t kMaxBoxes = 256;  // past that a pending batch takes no one past it
constexpr float kBoxPad = 2;       // pixels a primitive may touch beyond its corners

void AddBox(const float* b) {
    Front& g = G();
    if (g.pbox.empty()) {
        std::copy(b, b + 4, g.pUnion);
    } else {
        g.pUnion[0] = std::min(g.pUnion[0], b[0]);
        g.pUnion[1] = std::min(g.pUnion[1], b[1]);
        g.pUnion[2] = std::max(g.pUnion[2], b[2]);
        g.pUnion[3] = std::max(g.pUnion[3], b[3]);
    }
    if (g.pbox.size() >= 4 * kMaxBoxes) g.pboxFull = true;
    else g.pbox.insert(g.pbox.end(), b, b + 4);
}

bool Meets(const float* a, const float* b) { return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]; }

// Whether the box may touch a pixel of the pending batch.
bool OverPending(const float* b) {
    Front& g = G();
    if (g.pboxFull) return true;
    if (g.pbox.empty() || !Meets(b, g.pUnion)) return false;
    for (size_t k = 0; k + 3 < g.pbox.size(); k += 4)
        if (Meets(b, &g.pbox[k])) return true;
    return false;
}

// The primitive being emitted is complete: its box joins the pending batch,
// or it moves to the held batch, or the batches move along.
void Close() {
    Front& g = G();
    if (!g.open) return;
    g.open = false;
    const bool cand = g.cand;
    g.cand = false;
    if (g.bi.size() == g.openI) {
        g.bv.resize(g.openV);
        return;
    }
    float b[4] = {g.bv[g.openV].x, g.bv[g.openV].y, g.bv[g.openV].x, g.bv[g.openV].y};
    bool finite = true;
    for (size_t k = g.openV; k < g.bv.size(); ++k) {
        const gfx::RVert& p = g.bv[k];
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        b[0] = std::min(b[0], p.x);
        b[1] = std::min(b[1], p.y);
        b[2] = std::max(b[2], p.x);
        b[3] = std::max(b[3], p.y);
    }
    b[0] -= kBoxPad;
    b[1] -= kBoxPad;
    b[2] += kBoxPad;
    b[3] += kBoxPad;
    if (!cand) {
        if (!finite) g.pboxFull = true;
        AddBox(b);
        return;
    }
    if (finite && !g.hi.empty() && g.htex == g.candTex && g.hAdditive == g.candAdditive &&
        g.hv.size() <= kBatchVerts && !OverPending(b)) {
        const int shift = int(g.hv.size()) - int(g.openV);
        g.hv.insert(g.hv.end(), g.bv.begin() + std::ptrdiff_t(g.openV), g.bv.end());
        for (size_t k = g.openI; k < g.bi.size(); ++k) g.hi.push_back(g.bi[k] + shift);
        g.bv.resize(g.openV);
        g.bi.resize(g.openI);
        return;
    }
    // The held batch goes, the pending one is held, the primitive starts the pending one.
    Hand(g.hv, g.hi, g.htex, g.hAdditive);
    std::swap(g.hv, g.bv);
    std::swap(g.hi, g.bi);
    g.htex = g.btex;
    g.hAdditive = g.bAdditive;
    g.bv.assign(g.hv.begin() + std::ptrdiff_t(g.openV), g.hv.end());
    for (size_t k = g.openI; k < g.hi.size(); ++k) g.bi.push_back(g.hi[k] - int(g.openV));
    g.hv.resize(g.openV);
    g.hi.resize(g.openI);
    g.btex = g.candTex;
    g.bAdditive = g.candAdditive;
    g.pbox.clear();
    g.pboxFull = !finite;
    AddBox(b);
}

}  // namespace

int BeginReordered(int tex) {
    Front& g = G();
    Close();
    const bool additive = g.st.additive;
    if (g.bi.empty()) {
        g.btex = tex;
        g.bAdditive = additive;
        g.pbox.clear();
        g.pboxFull = false;
    } else if (tex != g.btex || additive != g.bAdditive || g.bv.size() > kBatchVerts) {
        g.cand = true;
        g.candTex = tex;
        g.candAdditive = additive;
    }
    g.open = true;
    g.openV = g.bv.size();
    g.openI = g.bi.size();
    return int(g.bv.size());
}

void DropBatches() {
    Front& g = G();
    g.bv.clear();
    g.bi.clear();
    g.hv.clear();
    g.hi.clear();
    g.pbox.clear();
    g.pboxFull = false;
    g.open = g.cand = false;
}

}  // namespace front

namespace gfx {

void Flush() {
    front::Front& g = front::G();
    if (g.reorder) {
        front::Close();
        front::Hand(g.hv, g.hi, g.htex, g.hAdditive);
        front::Hand(g.bv, g.bi, g.btex, g.bAdditive);
        g.pbox.clear();
        g.pboxFull = false;
        return;
    }
    front::Hand(g.bv, g.bi, g.btex, g.rAdditive);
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
