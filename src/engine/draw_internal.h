#pragma once
// State the drawing front's files share (sprites, text, surfaces, views,
// batching, draw calls). Only src/engine/ includes this; game code uses draw.h.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/profile.h"
#include "engine/sdl/render_api.h"

namespace eng::front {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int kCellPad = 1;  // transparent border around each sprite frame (no bleeding when scaled)
inline constexpr size_t kBatchVerts = 16384;

struct SpriteRec {
    SpriteDef def;
    int tex = -1;
    int cols = 1, texW = 0, texH = 0;
    int ox = 0, oy = 0;   // where the frame cells start in the texture
    bool shared = false;  // the texture is an atlas page other sprites use too
    std::vector<uint8_t> painted;
    bool failed = false;  // too big for a texture
};

struct FontRec {
    std::string name;
    int size = 16;
    bool bold = false;
};

struct SurfaceRec {
    bool used = false;
    int w = 0, h = 0;
    int tex = -1;
};

struct Xf {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    double scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

struct DrawState {
    int color = c_white;
    double alpha = 1;
    FontId font = 0;
    HAlign ha = HAlign::Left;
    VAlign va = VAlign::Top;
    bool additive = false;
};

struct Col {
    uint8_t r, g, b, a;
};

inline Col MakeCol(int color, double alpha) {
    double a = std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5;
    return {uint8_t(ColorR(color)), uint8_t(ColorG(color)), uint8_t(ColorB(color)), uint8_t(a)};
}

struct Front {
    gfx::Renderer* real = nullptr;
    bool rendering = false;
    DrawState st;
    Xf xf;
    gfx::Space space = gfx::Space::World;
    ViewSpace view;
    double ow = 1280, oh = 720;
    std::vector<SurfaceId> targets;  // surface target stack
    int target = -1;                 // renderer texture currently bound
    int paintDepth = 0;
    bool clipOn = false;
    int clip[4] = {0, 0, 0, 0};
    bool rAdditive = false;
    // batch
    int btex = -1;
    std::vector<gfx::RVert> bv;
    std::vector<int> bi;
    // With a renderer that draws a batch alike however it is grouped, a
    // primitive may join the batch held before the pending one when it
    // overlaps nothing in the pending one: the same pixels in fewer batches
    // (a crowd's sprites alternating between two atlas pages).
    bool reorder = false;
    bool bAdditive = false;  // the pending batch's blending
    int htex = -1;
    bool hAdditive = false;
    std::vector<gfx::RVert> hv;
    std::vector<int> hi;
    std::vector<float> pbox;  // x0 y0 x1 y1 of each primitive in the pending batch
    float pUnion[4] = {0, 0, 0, 0};
    bool pboxFull = false;
    bool open = false, cand = false;  // a primitive is being emitted; it may move to the held batch
    size_t openV = 0, openI = 0;
    int candTex = -1;
    bool candAdditive = false;
    DrawStats stats;  // this frame's, outside sprite painting
    bool timing = false;
    // frame times
    double frameMs[60] = {};
    int frameN = 0, frameI = 0;
    // scratch for wrapped text
    std::vector<std::string> lines;

    bool on() const { return rendering && real && real->real(); }
};

inline Front& G() {
    static Front f;
    return f;
}

inline std::deque<SpriteRec>& Sprites() {
    static std::deque<SpriteRec> s;
    return s;
}
inline std::vector<FontRec>& Fonts() {
    static std::vector<FontRec> f;
    return f;
}
inline std::vector<SurfaceRec>& Surfaces() {
    static std::vector<SurfaceRec> s;
    return s;
}

inline SpriteRec* Rec(SpriteId id) {
    auto& s = Sprites();
    return id >= 0 && size_t(id) < s.size() ? &s[size_t(id)] : nullptr;
}
inline SurfaceRec* Surf(SurfaceId id) {
    auto& s = Surfaces();
    return id >= 0 && size_t(id) < s.size() && s[size_t(id)].used ? &s[size_t(id)] : nullptr;
}

// ---- views (views.cpp)

// The frame size in pixels, at least 1 x 1.
void FrameSize(double& w, double& h);
Xf WorldXf();
// Current transform from the space in use (left alone while a sprite frame paints).
void UpdateXf();

// ---- batching (batch.cpp)

int BeginReordered(int tex);
// Forgets the batches not handed over yet.
void DropBatches();

// Starts a run of geometry on `tex` (-1 plain colour); returns the base vertex index.
inline int Begin(int tex) {
    Front& g = G();
    if (g.reorder) return BeginReordered(tex);
    if (tex != g.btex || g.st.additive != g.rAdditive || g.bv.size() > kBatchVerts) {
        gfx::Flush();
        g.btex = tex;
        if (g.st.additive != g.rAdditive) {
            g.real->SetAdditive(g.st.additive);
            g.rAdditive = g.st.additive;
        }
    }
    return int(g.bv.size());
}

inline void V(double x, double y, Col c, float u = 0, float v = 0) {
    Front& g = G();
    const Xf& m = g.xf;
    g.bv.push_back({float(m.a * x + m.c * y + m.tx), float(m.b * x + m.d * y + m.ty), c.r, c.g, c.b, c.a, u, v});
}

inline void Tri(int base, int i, int j, int k) {
    auto& bi = G().bi;
    bi.push_back(base + i);
    bi.push_back(base + j);
    bi.push_back(base + k);
}

void Quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, Col c1, Col c2,
          Col c3, Col c4);

struct FrameUV {
    int tex;
    double u0, v0, du, dv;  // frame origin and size in normalised texture coordinates
};

// A textured quad: local corners (x, y) + rotated/scaled offsets.
void TexQuad(const FrameUV& uv, double x, double y, double ox, double oy, double w, double h, double xs, double ys,
             double angle, double u0, double v0, double u1, double v1, Col c);

// ---- sprite textures (sprites.cpp)

// Where frame `frame` of sprite `id` sits in its texture, painting it first if
// needed; false when the sprite can't be drawn.
bool FrameCoords(SpriteId id, double frame, FrameUV& out, SpriteRec*& rec);
// The atlas pages are gone with the renderer's textures.
void AtlasForget();

}  // namespace eng::front
