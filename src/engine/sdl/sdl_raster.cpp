/*
 * Draws a textured triangle straight into a surface's pixels with integer arithmetic.
 * RasterTriangle checks the input, turns the vertices into fixed point and gathers edge functions,
 * steps and texel coordinates into a Setup; it then picks the Fill variant for the blend mode and
 * vertex colours. Fill finds the covered span of each row from the edge functions and walks it
 * with Quot, which carries quotients along without dividing per pixel. The checks in
 * RasterTriangle come before Fill runs, and Fill relies on them: it does no bounds checks of its
 * own.
 */
#include "engine/sdl/sdl_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::sdlx {

namespace {

// SDL's triangles are in fixed point with one fraction bit.
constexpr int kFp = 1;

// Holds vertex positions in fixed point as well as whole texel coordinates; Cross and TopLeft are
// used on the positions.
struct Pt {
    int x, y;
};

// Twice the signed area of a, b and c, positive when they run clockwise on a screen whose y points
// down. (0,0), (2,0), (0,2) gives 2 * 2 - 0 = 4. With c as a moving point it is the edge function
// of a to b.
int64_t Cross(Pt a, Pt b, int64_t cx, int64_t cy) {
    return int64_t(b.x - a.x) * (cy - a.y) - int64_t(b.y - a.y) * (cx - a.x);
}

// Decides who owns a pixel centre lying exactly on an edge. Clockwise, a top edge runs right and a
// left edge runs up; the other winding mirrors both. Two neighbours of like winding run along
// their shared edge in opposite directions, so just one of them takes the pixel and no blend hits
// it twice.
bool TopLeft(Pt a, Pt b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// C++ division rounds towards zero, so a negative inexact quotient needs one less: -3 / 2 is -1,
// the floor is -2.
int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

bool FitsInt(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// x / 255 for x up to 255 * 255 (checked for every such x). Spelled out: the
// compiler leaves a real division in the loop's rarely taken branches.
inline Uint32 Div255(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }

// n / area stepped along a row: n never negative where it is read.
struct Quot {
    // The value is q + r / d with 0 <= r < d; dq and dr are the step split the same way, so dr is
    // not negative even when the step is.
    int64_t q = 0, r = 0, dq = 0, dr = 0, d = 1;
    // With n = 7, dn = -3 and area = 5 this gives q = 1, r = 2, dq = -1, dr = 2. Next then reaches
    // q = 0, r = 4, which is 4 / 5 as expected. The area must be positive.
    void Start(int64_t n, int64_t dn, int64_t area) {
        d = area;
        q = FloorDiv(n, d);
        r = n - q * d;
        dq = FloorDiv(dn, d);
        dr = dn - dq * d;
    }
    void Next() {
        q += dq;
        r += dr;
        // Both r and dr are below d, so their sum is below 2 * d and one carry is enough.
        if (r >= d) {
            r -= d;
            ++q;
        }
    }
};

struct Setup {
    SDL_Rect rect;         // pixels visited
    int64_t wRow[3];       // edge functions at the rect's first pixel
    int64_t stepX[3];      // per pixel right
    int64_t stepY[3];      // per row down
    // 0 for an edge that owns the centres on it, -1 for one that does not, so w + bias >= 0 is the
    // whole inside test.
    int bias[3];
    // Twice the area in fixed-point units, made positive. The three edge functions add up to it at
    // every point, which makes w / area the weight of each vertex.
    int64_t area;
    int64_t su[3], sv[3];  // texel coordinates per vertex (after SDL's trim)
    SDL_Color c[3];
};

// Blend is -1 for a plain copy, 0 for replacing with modulation, 1 for blending and 2 for adding.
// Uniform means that all three vertices share c[0], so no colours are stepped. Both are template
// arguments so that the tests on them in the pixel loop are settled at compile time.
template <int Blend, bool Uniform>
void Fill(const Setup& s, const Texels& src, SDL_Surface* dst, bool modColor, bool modAlpha) {
    const SDL_Color c0 = s.c[0];
    Uint8* rowPtr = static_cast<Uint8*>(dst->pixels) + s.rect.y * dst->pitch + s.rect.x * 4;
    int64_t w[3] = {s.wRow[0], s.wRow[1], s.wRow[2]};
    for (int y = 0; y < s.rect.h; ++y, rowPtr += dst->pitch) {
        // The pixels of this row inside all three edges.
        int64_t lo = 0, hi = s.rect.w;
        for (int i = 0; i < 3 && lo < hi; ++i) {
            // Solves f + x * st >= 0 for whole x. Rising edge: f = -5, st = 2 gives lo = 3, where
            // the value is 1. Falling edge: f = 5, st = -2 gives hi = 3, so x = 2 is the last one
            // in. A level edge either keeps the row or empties it.
            const int64_t f = w[i] + s.bias[i], st = s.stepX[i];
            if (st > 0) lo = std::max(lo, FloorDiv(-f + st - 1, st));
            else if (st < 0) hi = std::min(hi, FloorDiv(f, -st) + 1);
            else if (f < 0) hi = lo;
        }
        if (lo < hi) {
            const int64_t x0 = lo;
            const int64_t w0 = w[0] + x0 * s.stepX[0], w1 = w[1] + x0 * s.stepX[1], w2 = w[2] + x0 * s.stepX[2];
            Quot u, v;
            // The weighted sum of the vertex texels over the area. Inside the span no weight is
            // negative and they sum to the area, so the quotient stays between the smallest and
            // largest vertex coordinate. That keeps the texel read below inside the texture, and
            // is why stepping starts at x0 and not at the rect's edge.
            u.Start(w0 * s.su[0] + w1 * s.su[1] + w2 * s.su[2],
                    s.stepX[0] * s.su[0] + s.stepX[1] * s.su[1] + s.stepX[2] * s.su[2], s.area);
            v.Start(w0 * s.sv[0] + w1 * s.sv[1] + w2 * s.sv[2],
                    s.stepX[0] * s.sv[0] + s.stepX[1] * s.sv[1] + s.stepX[2] * s.sv[2], s.area);
            Quot cr, cg, cb, ca;
            if (!Uniform) {
                auto start = [&](Quot& q, Uint8 a, Uint8 b, Uint8 c) {
                    q.Start(w0 * a + w1 * b + w2 * c, s.stepX[0] * a + s.stepX[1] * b + s.stepX[2] * c, s.area);
                };
                start(cr, s.c[0].r, s.c[1].r, s.c[2].r);
                start(cg, s.c[0].g, s.c[1].g, s.c[2].g);
                start(cb, s.c[0].b, s.c[1].b, s.c[2].b);
                start(ca, s.c[0].a, s.c[1].a, s.c[2].a);
            }
            Uint32* d = reinterpret_cast<Uint32*>(rowPtr) + x0;
            for (int64_t x = x0; x < hi; ++x, ++d) {
                const Uint32 p = src.px[size_t(v.q) * size_t(src.w) + size_t(u.q)];
                if (Blend < 0) {
                    *d = p;  // unblended, unmodulated: the texel itself
                } else if (Blend > 0 && !modAlpha && (p >> 24) == 0) {
                    // Blending or adding nothing leaves the pixel as it is.
                } else if (Blend == 1 && !modColor && !modAlpha && (p >> 24) == 255) {
                    *d = p;  // opaque: blending keeps the texel, alpha 255
                } else {
                    Uint32 sR = (p >> 16) & 255, sG = (p >> 8) & 255, sB = p & 255, sA = p >> 24;
                    const Uint32 q = *d;
                    Uint32 dR = (q >> 16) & 255, dG = (q >> 8) & 255, dB = q & 255, dA = q >> 24;
                    Uint32 mR = c0.r, mG = c0.g, mB = c0.b, mA = c0.a;
                    if (!Uniform) {
                        mR = Uint32(cr.q);
                        mG = Uint32(cg.q);
                        mB = Uint32(cb.q);
                        mA = Uint32(ca.q);
                    }
                    if (modColor) {
                        sR = Div255(sR * mR);
                        sG = Div255(sG * mG);
                        sB = Div255(sB * mB);
                    }
                    if (modAlpha) sA = Div255(sA * mA);
                    // Blending and adding both scale the source by its alpha first; at 255 the
                    // scaling would change nothing.
                    if (Blend > 0 && sA < 255) {
                        sR = Div255(sR * sA);
                        sG = Div255(sG * sA);
                        sB = Div255(sB * sA);
                    }
                    if (Blend == 0) {
                        dR = sR;
                        dG = sG;
                        dB = sB;
                        dA = sA;
                    } else if (Blend == 1) {
                        // Source 200 at alpha 128 over 100: 200 becomes 100, the old pixel gives
                        // 127 * 100 / 255 = 49, the sum is 149. The scaled source is at most sA
                        // and the rest at most 255 - sA, so no channel can pass 255.
                        dR = sR + Div255((255 - sA) * dR);
                        dG = sG + Div255((255 - sA) * dG);
                        dB = sB + Div255((255 - sA) * dB);
                        dA = sA + Div255((255 - sA) * dA);
                    } else {
                        // Adding can pass 255, so it is clamped; the surface keeps its own alpha.
                        dR = std::min<Uint32>(255, sR + dR);
                        dG = std::min<Uint32>(255, sG + dG);
                        dB = std::min<Uint32>(255, sB + dB);
                    }
                    *d = (dA << 24) | (dR << 16) | (dG << 8) | dB;
                }
                u.Next();
                v.Next();
                if (!Uniform) {
                    cr.Next();
                    cg.Next();
                    cb.Next();
                    ca.Next();
                }
            }
        }
        // Runs for empty rows too, or the rows after them would use the wrong edge values.
        for (int i = 0; i < 3; ++i) w[i] += s.stepY[i];
    }
}

}  // namespace

bool RasterTriangle(const Texels& src, SDL_BlendMode mode, SDL_Surface* dst, const SDL_Rect& clip,
                    const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
    if (!src.px || src.w <= 0 || src.h <= 0 || !dst || !dst->format ||
        dst->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(dst))
        return false;
    int blend;
    switch (mode) {
        case SDL_BLENDMODE_NONE: blend = 0; break;
        case SDL_BLENDMODE_BLEND: blend = 1; break;
        case SDL_BLENDMODE_ADD: blend = 2; break;
        default: return false;
    }
    const SDL_Vertex* vs[3] = {&v0, &v1, &v2};
    Pt d[3], t[3];
    for (int i = 0; i < 3; ++i) {
        // Written as a negated test so that NaN, which fails every comparison, is refused as well.
        const SDL_Vertex& v = *vs[i];
        // Far outside any frame the fixed-point sums no longer fit SDL's ints.
        if (!(std::fabs(v.position.x) < 8192 && std::fabs(v.position.y) < 8192)) return false;
        if (!(v.tex_coord.x >= 0 && v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1)) return false;
        // As SDL queues it: texels and pixels truncated, then fixed point.
        t[i] = {int(v.tex_coord.x * src.w), int(v.tex_coord.y * src.h)};
        // An x of 10.7 is cut to 10 and becomes 20 in half-pixel units.
        d[i] = {int(v.position.x * 1.0f) * (1 << kFp), int(v.position.y * 1.0f) * (1 << kFp)};
    }
    int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return true;  // flat: SDL draws nothing
    if (!FitsInt(area)) return false;

    Setup s;
    {
        // The box leaves out its far column and row: x from 4 to 20 in fixed point gives columns 2
        // to 9. When nothing is left after clipping the triangle counts as drawn.
        const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
        const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
        SDL_Rect r{minX >> kFp, minY >> kFp, (maxX - minX) >> kFp, (maxY - minY) >> kFp};
        const SDL_Rect whole{0, 0, dst->w, dst->h};
        SDL_Rect a, b;
        if (!SDL_IntersectRect(&r, &whole, &a) || !SDL_IntersectRect(&a, &clip, &b)) return true;
        s.rect = b;
    }
    // SDL reads up to the largest texel coordinate included: one less.
    {
        // The limits are taken before the loop, so all vertices on the maximum move together.
        // Across a 16 texel texture 0 to 16 becomes 0 to 15; an axis on which all three agree is
        // left alone.
        const int maxU = std::max({t[0].x, t[1].x, t[2].x}), minU = std::min({t[0].x, t[1].x, t[2].x});
        const int maxV = std::max({t[0].y, t[1].y, t[2].y}), minV = std::min({t[0].y, t[1].y, t[2].y});
        for (Pt& p : t) {
            if (maxU > minU && p.x == maxU) --p.x;
            if (maxV > minV && p.y == maxV) --p.y;
        }
    }
    const bool clockwise = area > 0;
    area = std::abs(area);
    // Flips the edge functions of a counterclockwise triangle, so that inside is positive for both
    // windings.
    const int sign = clockwise ? 1 : -1;
    const int e[3][2] = {{1, 2}, {2, 0}, {0, 1}};  // edge opposite each vertex
    // Centre of the rect's first pixel: column 3 becomes 7, which is 3.5 in half-pixel units.
    const int64_t px = (int64_t(s.rect.x) << kFp) + (1 << kFp) / 2, py = (int64_t(s.rect.y) << kFp) + (1 << kFp) / 2;
    // Edge i lies opposite vertex i, so its function is that vertex's weight. An edge function is
    // linear, so checking it at the four corners of the rect covers every pixel between them.
    for (int i = 0; i < 3; ++i) {
        const Pt a = d[e[i][0]], b = d[e[i][1]];
        s.wRow[i] = sign * Cross(a, b, px, py);
        s.stepX[i] = sign * (int64_t(a.y - b.y) << kFp);
        s.stepY[i] = sign * (int64_t(b.x - a.x) << kFp);
        s.bias[i] = TopLeft(a, b, clockwise) ? 0 : -1;
        // SDL steps these in ints across the whole rect.
        for (int64_t cx : {int64_t(0), int64_t(s.rect.w)})
            for (int64_t cy : {int64_t(0), int64_t(s.rect.h)})
                if (!FitsInt(s.wRow[i] + cx * s.stepX[i] + cy * s.stepY[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        s.su[i] = t[i].x;
        s.sv[i] = t[i].y;
        s.c[i] = vs[i]->color;
        // Fill indexes the texels with values between these, so all three must lie inside the
        // texture.
        if (t[i].x < 0 || t[i].x >= src.w || t[i].y < 0 || t[i].y >= src.h) return false;
    }
    // SDL keeps the third vertex's texel times the area in an int.
    if (!FitsInt(int64_t(t[2].x) * area) || !FitsInt(int64_t(t[2].y) * area)) return false;
    s.area = area;

    auto eq = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    const bool uniform = eq(s.c[0], s.c[1]) && eq(s.c[1], s.c[2]);
    bool modColor = false, modAlpha = false;
    // A factor of 255 changes nothing, so these flags let Fill leave out the multiplications.
    for (const SDL_Color& c : s.c) {
        modColor = modColor || c.r != 255 || c.g != 255 || c.b != 255;
        modAlpha = modAlpha || c.a != 255;
    }
    const bool modulated = !uniform || modColor || modAlpha;
    if (blend == 0 && !modulated) Fill<-1, true>(s, src, dst, false, false);
    else if (uniform) {
        if (blend == 0) Fill<0, true>(s, src, dst, modColor, modAlpha);
        else if (blend == 1) Fill<1, true>(s, src, dst, modColor, modAlpha);
        else Fill<2, true>(s, src, dst, modColor, modAlpha);
    } else {
        if (blend == 0) Fill<0, false>(s, src, dst, modColor, modAlpha);
        else if (blend == 1) Fill<1, false>(s, src, dst, modColor, modAlpha);
        else Fill<2, false>(s, src, dst, modColor, modAlpha);
    }
    return true;
}

}  // namespace eng::sdlx
