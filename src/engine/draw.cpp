// The draw calls: draw state, shapes tessellated into the batch, triangle
// strips and sprite frames. With no renderer (headless) every draw is a no-op.
#include "engine/draw_internal.h"

namespace eng {

using namespace front;

namespace {

void FillRect(double x1, double y1, double x2, double y2, Col c) { Quad(x1, y1, x2, y1, x2, y2, x1, y2, c, c, c, c); }

// The quad's corners sit half the width either side of the line, along its normal: (0, 0) to (10,
// 0) at width 2 gives ny = 1, so the corners lie at y = 1 and y = -1.
void LineCol(double x1, double y1, double x2, double y2, double w, Col c1, Col c2) {
    double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    // Too short to have a direction, and dividing by the length would blow up, so a square of side
    // w in the first colour stands for it.
    if (len < 1e-9) {
        FillRect(x1 - w / 2, y1 - w / 2, x1 + w / 2, y1 + w / 2, c1);
        return;
    }
    double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    Quad(x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny, c1, c2, c2, c1);
}

// About one segment per 5 target pixels of circumference, so the current scale counts: a radius of
// 20 pixels gives 125.7 / 5, rounded up to 26.
int Segments(double r) {
    double px = std::abs(r) * G().xf.scale();
    return std::clamp(int(std::ceil(2 * kPi * px / 5.0)), 12, 128);
}

// Filled ellipse fan, or a 1-unit ring when `outline`.
void EllipseShape(double cx, double cy, double rx, double ry, bool outline, Col inner, Col outer) {
    int n = Segments(std::max(rx, ry));
    // One sine and cosine serve the whole shape: (ux, uy) turns by the same step each time. The
    // loops run to n inclusive, so the last point repeats the first and closes the shape.
    double step = 2 * kPi / n, cs = std::cos(step), sn = std::sin(step);
    double ux = 1, uy = 0;
    if (outline) {
        int b = Begin(-1);
        for (int i = 0; i <= n; ++i) {
            V(cx + ux * (rx + 0.5), cy + uy * (ry + 0.5), outer);
            // The inner radius stops at 0, or a radius below 0.5 would put the ring's inner edge
            // on the opposite side.
            V(cx + ux * std::max(0.0, rx - 0.5), cy + uy * std::max(0.0, ry - 0.5), outer);
            double nx = ux * cs - uy * sn;
            uy = ux * sn + uy * cs;
            ux = nx;
            if (i > 0) {
                // Step i added outer vertex 2i and inner vertex 2i + 1, so i = 1 joins 0, 1, 2 and
                // then 1, 3, 2.
                int k = 2 * i;
                Tri(b, k - 2, k - 1, k);
                Tri(b, k - 1, k + 1, k);
            }
        }
        return;
    }
    int b = Begin(-1);
    V(cx, cy, inner);
    for (int i = 0; i <= n; ++i) {
        V(cx + ux * rx, cy + uy * ry, outer);
        double nx = ux * cs - uy * sn;
        uy = ux * sn + uy * cs;
        ux = nx;
        // Vertex 0 is the centre and rim point i is vertex i + 1, hence nothing to join until the
        // second rim point.
        if (i > 0) Tri(b, 0, i, i + 1);
    }
}

void PolyOutline(const double* xy, int n, Col c) {
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        LineCol(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], 1, c, c);
    }
}

}  // namespace

int MergeColor(int a, int b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Rounds to the nearest step, halves away from zero: 0 to 255 at t = 0.5 is 127.5 and gives
    // 128.
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return MakeColor(mix(ColorR(a), ColorR(b)), mix(ColorG(a), ColorG(b)), mix(ColorB(a), ColorB(b)));
}

namespace draw {

void SetColor(int color) { G().st.color = color & 0xFFFFFF; }
int GetColor() { return G().st.color; }
// The finite test comes first because clamp would let NaN through; NaN and both infinities give
// full opacity.
void SetAlpha(double alpha) { G().st.alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0; }
double GetAlpha() { return G().st.alpha; }
void SetFont(FontId font) { G().st.font = font; }
FontId GetFont() { return G().st.font; }
void SetHAlign(HAlign a) { G().st.ha = a; }
void SetVAlign(VAlign a) { G().st.va = a; }
// Only recorded here. The next Begin compares it with the batch's blending, so geometry already
// collected keeps the mode it was emitted under.
void SetAdditive(bool on) { G().st.additive = on; }

void Clear(int color) {
    Front& g = G();
    if (!g.on()) return;
    // Pending geometry was drawn before the clear and has to reach the renderer before it, or it
    // would appear on top of the cleared target.
    gfx::Flush();
    g.real->Clear(color, 1);
}

void Line(double x1, double y1, double x2, double y2, double width) {
    if (!G().on()) return;
    Col c = MakeCol(G().st.color, G().st.alpha);
    LineCol(x1, y1, x2, y2, std::max(0.0, width), c, c);
}

void Rect(double x1, double y1, double x2, double y2, bool outline) {
    if (!G().on()) return;
    RectColor(x1, y1, x2, y2, G().st.color, G().st.color, G().st.color, G().st.color, outline);
}

void RectColor(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4, bool outline) {
    if (!G().on()) return;
    // Only coordinates are swapped, not colours: c1 stays at the smaller x and y whichever corners
    // the caller passed.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    double a = G().st.alpha;
    Col k1 = MakeCol(c1, a), k2 = MakeCol(c2, a), k3 = MakeCol(c3, a), k4 = MakeCol(c4, a);
    if (!outline) {
        Quad(x1, y1, x2, y1, x2, y2, x1, y2, k1, k2, k3, k4);
        return;
    }
    // 1-unit edges inside the rectangle.
    double w = std::min(1.0, (x2 - x1) / 2), h = std::min(1.0, (y2 - y1) / 2);
    // The top and bottom strips take the full width and the sides fit between them, so a
    // translucent outline isn't blended twice at its corners. At a height of 1.5 the strips are
    // 0.75 each and the sides shrink to nothing.
    Quad(x1, y1, x2, y1, x2, y1 + h, x1, y1 + h, k1, k2, k2, k1);
    Quad(x1, y2 - h, x2, y2 - h, x2, y2, x1, y2, k4, k3, k3, k4);
    Quad(x1, y1 + h, x1 + w, y1 + h, x1 + w, y2 - h, x1, y2 - h, k1, k1, k4, k4);
    Quad(x2 - w, y1 + h, x2, y1 + h, x2, y2 - h, x2 - w, y2 - h, k2, k2, k3, k3);
}

void RoundRect(double x1, double y1, double x2, double y2, double radius, bool outline) {
    if (!G().on()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Half the shorter side is the limit, so neighbouring arcs can't overlap: a 10 x 4 rectangle
    // asked for radius 5 gets 2. The swaps above keep that limit from going negative.
    double r = std::clamp(radius, 0.0, std::min(x2 - x1, y2 - y1) / 2);
    if (r <= 0) {
        Rect(x1, y1, x2, y2, outline);
        return;
    }
    int n = std::max(3, Segments(r) / 4);
    // Corner arcs, clockwise from the top-left.
    static thread_local std::vector<double> xy;
    xy.clear();
    const double cxs[4] = {x2 - r, x2 - r, x1 + r, x1 + r}, cys[4] = {y1 + r, y2 - r, y2 - r, y1 + r};
    // With y down, -90 points up: the first arc leaves the top edge at x2 - r and turns to the
    // right side. Each arc includes both its ends, and the straight sides come from joining one
    // arc's end to the next one's start.
    const double a0[4] = {-90, 0, 90, 180};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= n; ++i) {
            double t = (a0[k] + 90.0 * i / n) * kPi / 180.0;
            xy.push_back(cxs[k] + r * std::cos(t));
            xy.push_back(cys[k] + r * std::sin(t));
        }
    Polygon(xy, outline);
}

void Circle(double x, double y, double r, bool outline) {
    // Written as !(r > 0) so that a NaN radius is refused along with zero and negative ones.
    if (!G().on() || !(r > 0)) return;
    Col c = MakeCol(G().st.color, G().st.alpha);
    EllipseShape(x, y, r, r, outline, c, c);
}

void CircleColor(double x, double y, double r, int inner, int outer, double innerAlpha, double outerAlpha) {
    if (!G().on() || !(r > 0)) return;
    double a = G().st.alpha;
    // Both alphas are scaled by the draw alpha, so an inner alpha of 0.5 under a draw alpha of 0.5
    // reaches the vertex as 64 of 255.
    EllipseShape(x, y, r, r, false, MakeCol(inner, innerAlpha * a), MakeCol(outer, outerAlpha * a));
}

void Ellipse(double x1, double y1, double x2, double y2, bool outline) {
    if (!G().on()) return;
    Col c = MakeCol(G().st.color, G().st.alpha);
    EllipseShape((x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2, outline, c, c);
}

void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
    if (!G().on()) return;
    Col c = MakeCol(G().st.color, G().st.alpha);
    if (outline) {
        double xy[6] = {x1, y1, x2, y2, x3, y3};
        PolyOutline(xy, 3, c);
        return;
    }
    int b = Begin(-1);
    V(x1, y1, c);
    V(x2, y2, c);
    V(x3, y3, c);
    Tri(b, 0, 1, 2);
}

// Filled as a fan around the mean of the corners. An odd trailing value is ignored; an outline
// needs two points, a fill three.
void Polygon(const std::vector<double>& xy, bool outline) {
    if (!G().on()) return;
    int n = int(xy.size() / 2);
    if (n < 2) return;
    Col c = MakeCol(G().st.color, G().st.alpha);
    if (outline) {
        PolyOutline(xy.data(), n, c);
        return;
    }
    if (n < 3) return;
    double cx = 0, cy = 0;
    for (int i = 0; i < n; ++i) {
        cx += xy[2 * i];
        cy += xy[2 * i + 1];
    }
    cx /= n;
    cy /= n;
    int b = Begin(-1);
    V(cx, cy, c);
    for (int i = 0; i < n; ++i) V(xy[2 * i], xy[2 * i + 1], c);
    // The modulo closes the fan: with four corners the last triangle is 0, 4, 1.
    for (int i = 0; i < n; ++i) Tri(b, 0, 1 + i, 1 + (i + 1) % n);
}

void TriangleStrip(const std::vector<Vertex>& verts, SpriteId sprite, int frame) {
    Front& g = G();
    if (!g.on() || verts.size() < 3) return;
    FrameUV uv{-1, 0, 0, 0, 0};
    SpriteRec* rec = nullptr;
    // Looked up before Begin because it may paint the frame, which issues draw calls of its own; a
    // base index taken earlier could no longer match the batch.
    if (sprite >= 0 && !FrameCoords(sprite, frame, uv, rec)) return;
    int b = Begin(uv.tex);
    double a = g.st.alpha;
    for (const Vertex& v : verts)
        V(v.x, v.y, MakeCol(v.color, v.alpha * a), float(uv.u0 + v.u * uv.du), float(uv.v0 + v.v * uv.dv));
    int n = int(verts.size());
    for (int i = 0; i + 2 < n; ++i) Tri(b, i, i + 1, i + 2);
}

void Sprite(SpriteId id, double frame, double x, double y) {
    SpriteExt(id, frame, x, y, 1, 1, 0, c_white, G().st.alpha);
}

void SpriteExt(SpriteId id, double frame, double x, double y, double xscale, double yscale, double angle,
               int color, double alpha) {
    if (!G().on()) return;
    FrameUV uv;
    SpriteRec* r;
    if (!FrameCoords(id, frame, uv, r)) return;
    const SpriteDef& d = r->def;
    // The alpha is used as given, without the draw alpha; Sprite passes the draw alpha in itself.
    TexQuad(uv, x, y, d.xorigin, d.yorigin, d.width, d.height, xscale, yscale, angle, uv.u0, uv.v0, uv.u0 + uv.du,
            uv.v0 + uv.dv, MakeCol(color, alpha));
}

void SpritePart(SpriteId id, double frame, int left, int top, int w, int h, double x, double y, double xscale,
                double yscale, int color, double alpha) {
    if (!G().on()) return;
    FrameUV uv;
    SpriteRec* r;
    if (!FrameCoords(id, frame, uv, r)) return;
    const SpriteDef& d = r->def;
    // Both edges are clamped to the frame separately: left = -4 and w = 10 give l = 0 and rr = 6,
    // so 6 pixels are drawn, starting 4 * xscale further right.
    int l = std::clamp(left, 0, d.width), t = std::clamp(top, 0, d.height);
    int rr = std::clamp(left + w, 0, d.width), bb = std::clamp(top + h, 0, d.height);
    if (rr <= l || bb <= t) return;
    // Clipping the left/top edge moves the drawn part along with it.
    double px = x + (l - left) * xscale, py = y + (t - top) * yscale;
    // Texture step per sprite pixel. An empty part has returned by now, so a frame of zero width
    // or height never reaches these divisions.
    double su = uv.du / d.width, sv = uv.dv / d.height;
    TexQuad(uv, px, py, 0, 0, rr - l, bb - t, xscale, yscale, 0, uv.u0 + l * su, uv.v0 + t * sv, uv.u0 + rr * su,
            uv.v0 + bb * sv, MakeCol(color, alpha));
}

}  // namespace draw
}  // namespace eng
