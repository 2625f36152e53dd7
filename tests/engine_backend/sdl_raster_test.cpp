// Our copy of SDL's software triangle loop must leave the very pixels SDL
// leaves: random triangles drawn both ways, every pixel compared.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/sdl_internal.h"
#include "engine/sdl/sdl_raster.h"

using namespace eng;

namespace {

constexpr int kW = 97, kH = 71;

struct Rng {
    std::mt19937 g{1234};
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(g); }
    bool Chance(int percent) { return Int(0, 99) < percent; }
    Uint8 Channel() {
        switch (Int(0, 3)) {
            case 0: return 0;
            case 1: return 255;
            default: return Uint8(Int(0, 255));
        }
    }
    float Coord(float lo, float hi) {  // whole, half and any fractions
        float x = Real(lo, hi);
        switch (Int(0, 2)) {
            case 0: return std::floor(x);
            case 1: return std::floor(x) + 0.5f;
            default: return x;
        }
    }
    float Uv() {
        switch (Int(0, 5)) {
            case 0: return 0.f;
            case 1: return 1.f;
            default: return Real(0, 1);
        }
    }
    SDL_Color Color() {
        if (Chance(40)) return SDL_Color{255, 255, 255, 255};
        if (Chance(30)) return SDL_Color{255, 255, 255, Channel()};
        return SDL_Color{Channel(), Channel(), Channel(), Channel()};
    }
};

SDL_Surface* RandomSurface(Rng& rng, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < w * h; ++i)
        px[i] = Uint32(rng.Channel()) << 24 | Uint32(rng.Channel()) << 16 | Uint32(rng.Channel()) << 8 | rng.Channel();
    return s;
}

int Differing(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint32 pa = static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x];
            Uint32 pb = static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x];
            n += pa != pb;
        }
    return n;
}

class SdlRasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        texSurf = RandomSurface(rng, 37, 23);
        sdlFrame = RandomSurface(rng, kW, kH);
        ownFrame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(sdlFrame->pitch, ownFrame->pitch);
        std::memcpy(ownFrame->pixels, sdlFrame->pixels, size_t(kH) * size_t(sdlFrame->pitch));
        ren = SDL_CreateSoftwareRenderer(sdlFrame);
        ASSERT_TRUE(ren);
        tex = SDL_CreateTextureFromSurface(ren, texSurf);
        ASSERT_TRUE(tex);
        Uint32 fmt = 0;
        SDL_QueryTexture(tex, &fmt, nullptr, nullptr, nullptr);
        ASSERT_EQ(fmt, Uint32(SDL_PIXELFORMAT_ARGB8888));
    }
    void TearDown() override {
        SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(sdlFrame);
        SDL_FreeSurface(ownFrame);
        SDL_FreeSurface(texSurf);
    }
    Rng rng;
    SDL_Surface *texSurf = nullptr, *sdlFrame = nullptr, *ownFrame = nullptr;
    SDL_Renderer* ren = nullptr;
    SDL_Texture* tex = nullptr;
};

// Positions past the frame's edges, tiny and long thin triangles, both
// windings, uniform and per-vertex colours, the three blend modes, clips.
TEST_F(SdlRasterTest, RandomTrianglesLeaveSdlsPixels) {
    const sdlx::Texels texels{static_cast<const Uint32*>(texSurf->pixels), texSurf->w, texSurf->h};
    const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE, SDL_BLENDMODE_ADD};
    int drawn = 0;
    for (int i = 0; i < 4000; ++i) {
        const SDL_BlendMode mode = modes[rng.Int(0, 9) < 6 ? 0 : rng.Int(1, 2)];
        SDL_SetTextureBlendMode(tex, mode);
        SDL_Rect clip{0, 0, kW, kH};
        if (rng.Chance(25)) {
            clip = SDL_Rect{rng.Int(-5, kW), rng.Int(-5, kH), rng.Int(0, kW), rng.Int(0, kH)};
            SDL_RenderSetClipRect(ren, &clip);
        } else {
            SDL_RenderSetClipRect(ren, nullptr);
        }
        const SDL_Rect whole{0, 0, kW, kH};
        SDL_Rect surfClip;
        if (!SDL_IntersectRect(&clip, &whole, &surfClip)) surfClip = SDL_Rect{0, 0, 0, 0};
        SDL_Vertex v[3];
        const float span = rng.Chance(20) ? 160.f : 30.f;
        const float cx = rng.Coord(-20, kW + 20), cy = rng.Coord(-20, kH + 20);
        const SDL_Color one = rng.Color();
        const bool uniform = rng.Chance(60);
        for (SDL_Vertex& p : v) {
            p.position = {cx + rng.Coord(-span, span), cy + rng.Coord(-span, span)};
            p.tex_coord = {rng.Uv(), rng.Uv()};
            p.color = uniform ? one : rng.Color();
        }
        if (rng.Chance(10)) v[2].position.y = v[0].position.y;  // flat edges
        if (rng.Chance(10)) v[1].position.x = v[0].position.x;
        ASSERT_EQ(SDL_RenderGeometry(ren, tex, v, 3, nullptr, 0), 0) << SDL_GetError();
        SDL_RenderFlush(ren);
        if (!sdlx::RasterTriangle(texels, mode, ownFrame, surfClip, v[0], v[1], v[2])) {
            // Left to SDL (texels past the edge, say): take SDL's pixels.
            std::memcpy(ownFrame->pixels, sdlFrame->pixels, size_t(kH) * size_t(sdlFrame->pitch));
            continue;
        }
        ++drawn;
        if (i % 50 == 0 || i == 3999) {
            ASSERT_EQ(Differing(sdlFrame, ownFrame), 0) << "after triangle " << i;
        }
    }
    EXPECT_GT(drawn, 3900);
}

// A triangle whose sums would not fit SDL's integers is handed back.
TEST_F(SdlRasterTest, TrianglesTooFarOutAreLeftToSdl) {
    const sdlx::Texels texels{static_cast<const Uint32*>(texSurf->pixels), texSurf->w, texSurf->h};
    SDL_Vertex v[3] = {{{-20000, 0}, {255, 255, 255, 255}, {0, 0}},
                       {{50, 40}, {255, 255, 255, 255}, {1, 0}},
                       {{10, 60}, {255, 255, 255, 255}, {0, 1}}};
    EXPECT_FALSE(sdlx::RasterTriangle(texels, SDL_BLENDMODE_BLEND, ownFrame, SDL_Rect{0, 0, kW, kH}, v[0], v[1], v[2]));
    v[0].position.x = 5;
    EXPECT_FALSE(sdlx::RasterTriangle(texels, SDL_BLENDMODE_MOD, ownFrame, SDL_Rect{0, 0, kW, kH}, v[0], v[1], v[2]));
}

// A scene drawn through the whole renderer twice, by SDL alone and with our
// own roads, from a random image texture of the given size (saved as `png`);
// the scene is told which road it is on and gets the same random numbers
// both times. Returns the number of pixels the two frames differ in.
using Scene = std::function<void(sdlx::SdlRenderer& gfx, SDL_Renderer* ren, Rng& r2, const std::string& png,
                                 bool own)>;
int DrawnBothWays(const char* name, int texW, int texH, const Scene& scene) {
    Rng rng;
    const std::string png = ::testing::TempDir() + name;
    {
        SDL_Surface* s = RandomSurface(rng, texW, texH);
        EXPECT_EQ(IMG_SavePNG(s, png.c_str()), 0);
        SDL_FreeSurface(s);
    }
    SDL_Surface* frames[2];
    for (int road = 0; road < 2; ++road) {
        Rng r2;  // the same scene for both
        frames[road] = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* ren = SDL_CreateSoftwareRenderer(frames[road]);
        EXPECT_TRUE(ren);
        if (ren) {
            sdlx::SdlRenderer gfx(ren);
            gfx.SetFrame(nullptr, kW, kH);
            gfx.SetSurface(frames[road]);
            sdlx::SdlRenderer::SetOwnRaster(road == 1);
            scene(gfx, ren, r2, png, road == 1);
            SDL_RenderFlush(ren);
        }
        SDL_DestroyRenderer(ren);
    }
    sdlx::SdlRenderer::SetOwnRaster(true);
    const int differing = Differing(frames[0], frames[1]);
    SDL_FreeSurface(frames[0]);
    SDL_FreeSurface(frames[1]);
    return differing;
}

// The renderer's whole road: one call mixing upright quads (which SDL turns
// into rectangle copies), turned quads and lone triangles, from an image
// texture and from a painted page, drawn with and without our loop.
TEST(SdlRendererRaster, MixedMeshesDrawTheSamePixelsBothWays) {
    const Scene scene = [&](sdlx::SdlRenderer& gfx, SDL_Renderer* ren, Rng& r2, const std::string& png,
                            bool own) {
        int w = 0, h = 0;
        const int image = gfx.ImageTexture(png, w, h);
        ASSERT_GE(image, 0);
        // A page painted by drawing the image into it.
        const int page = gfx.CreateTarget(40, 40);
        ASSERT_GE(page, 0);
        gfx.SetTarget(page);
        const gfx::RVert pv[4] = {{2, 3, 255, 255, 255, 255, 0, 0},
                                  {37, 1, 255, 200, 255, 255, 1, 0},
                                  {38, 36, 255, 255, 255, 128, 1, 1},
                                  {1, 39, 255, 255, 255, 255, 0, 1}};
        const int pi[6] = {0, 1, 2, 0, 2, 3};
        gfx.Geometry(pv, 4, pi, 6, image);
        gfx.SetTarget(-1);
        gfx.Clear(0, 1);
        for (int round = 0; round < 60; ++round) {
            if (r2.Chance(30)) {
                // The page is painted on between draws: a small piece, a
                // turned copy, a clipped clear; our copy must follow.
                gfx.SetTarget(page);
                const float x = r2.Coord(-5, 40), y = r2.Coord(-5, 40), s = r2.Coord(2, 12);
                const gfx::RVert q[4] = {{x, y, 255, 255, 255, 255, 0, 0},
                                         {x + s, y, 255, 255, 255, 255, 1, 0},
                                         {x + s, y + s, 90, 255, 255, 255, 1, 1},
                                         {x, y + s, 255, 255, 255, 255, 0, 1}};
                gfx.Geometry(q, 4, pi, 6, image);
                gfx::CopyArgs c;
                c.tex = image;
                c.sw = float(w), c.sh = float(h);
                c.dx = r2.Coord(0, 30), c.dy = r2.Coord(0, 30), c.dw = 9, c.dh = 7;
                c.cx = 4.5f, c.cy = 3.5f;
                c.angle = r2.Chance(50) ? r2.Real(0, 360) : 0;
                gfx.Copy(c);
                if (r2.Chance(30)) {
                    gfx.SetClip(true, r2.Int(0, 35), r2.Int(0, 35), r2.Int(1, 8), r2.Int(1, 8));
                    gfx.Clear(0x336699, 0.5);
                    gfx.SetClip(false, 0, 0, 0, 0);
                }
                gfx.SetTarget(-1);
            }
            std::vector<gfx::RVert> v;
            std::vector<int> idx;
            for (int q = 0; q < 8; ++q) {
                const int base = int(v.size());
                const float x0 = r2.Coord(-15, kW), y0 = r2.Coord(-15, kH);
                const float x1 = x0 + r2.Coord(1, 40), y1 = y0 + r2.Coord(1, 40);
                const float u0 = r2.Real(0, 0.5f), v0 = r2.Real(0, 0.5f), u1 = r2.Real(0.5f, 1), v1 = r2.Real(0.5f, 1);
                const SDL_Color c = r2.Color();
                auto vert = [&](float x, float y, float u, float vv) {
                    SDL_Color k = r2.Chance(70) ? c : r2.Color();
                    v.push_back({x, y, k.r, k.g, k.b, k.a, u, vv});
                };
                const int kind = r2.Int(0, 2);
                if (kind == 0) {  // upright
                    vert(x0, y0, u0, v0), vert(x1, y0, u1, v0), vert(x1, y1, u1, v1), vert(x0, y1, u0, v1);
                } else if (kind == 1) {  // turned
                    const float dx = r2.Coord(1, 9);
                    vert(x0 + dx, y0, u0, v0), vert(x1, y0 + dx, u1, v0), vert(x1 - dx, y1, u1, v1),
                        vert(x0, y1 - dx, u0, v1);
                } else {  // a lone triangle
                    vert(x0, y0, u0, v0), vert(x1, y0, u1, v0), vert(x0, y1, u0, v1);
                    idx.insert(idx.end(), {base, base + 1, base + 2});
                    continue;
                }
                idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            gfx.SetAdditive(r2.Chance(15));
            if (r2.Chance(20)) gfx.SetClip(true, r2.Int(0, 40), r2.Int(0, 30), r2.Int(10, 60), r2.Int(10, 40));
            else gfx.SetClip(false, 0, 0, 0, 0);
            gfx.Geometry(v.data(), int(v.size()), idx.data(), int(idx.size()), r2.Chance(50) ? image : page);
        }
        SDL_RenderFlush(ren);
        if (own) EXPECT_GT(sdlx::SdlRenderer::OwnTriangles(), 100u);  // our loop did draw
    };
    const int differing = DrawnBothWays("raster_tex.png", 29, 31, scene);
    EXPECT_EQ(differing, 0);
}

// Sprites SDL stretches: the same frames at the same sizes again and again
// (the stretch is kept and reused), mirrored or not, at other places,
// colours, alphas and blend modes, partly off the frame or clipped, while the page they come from
// is painted on and textures are dropped and made anew.
TEST(SdlRendererRaster, RepeatedStretchesDrawTheSamePixelsBothWays) {
    const unsigned long keptBefore = sdlx::SdlRenderer::KeptStretches();
    const Scene scene = [&](sdlx::SdlRenderer& gfx, SDL_Renderer* ren, Rng& r2, const std::string& png,
                            bool own) {
        int w = 0, h = 0;
        int image = gfx.ImageTexture(png, w, h);
        ASSERT_GE(image, 0);
        const int page = gfx.CreateTarget(32, 32);
        ASSERT_GE(page, 0);
        const int pi[6] = {0, 1, 2, 0, 2, 3};
        auto paint = [&](float x, float y, float s, Uint8 g) {
            gfx.SetTarget(page);
            const gfx::RVert q[4] = {{x, y, 255, g, 255, 255, 0, 0},
                                     {x + s, y, 255, g, 255, 255, 1, 0},
                                     {x + s, y + s, 255, g, 255, 255, 1, 1},
                                     {x, y + s, 255, g, 255, 255, 0, 1}};
            gfx.Geometry(q, 4, pi, 6, image);
            gfx.SetTarget(-1);
        };
        paint(0, 0, 32, 255);
        gfx.Clear(0x204060, 1);
        // A few frames of a sheet at a few sizes: what a crowd draws.
        const float cells[3][4] = {{0, 0, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f}, {0.25f, 0.5f, 0.75f, 1}};
        const float sizes[3][2] = {{17, 13}, {9, 30}, {23.5f, 8.25f}};
        for (int round = 0; round < 40; ++round) {
            if (round % 9 == 4) paint(r2.Coord(-4, 28), r2.Coord(-4, 28), r2.Coord(3, 10), Uint8(r2.Int(0, 255)));
            if (round == 20) {  // the image goes; a new one may take its place and memory
                gfx.DestroyTexture(image);
                const std::string png2 = ::testing::TempDir() + "stretch_tex2.png";
                SDL_Surface* s = RandomSurface(r2, 24, 20);
                ASSERT_EQ(IMG_SavePNG(s, png2.c_str()), 0);
                SDL_FreeSurface(s);
                image = gfx.ImageTexture(png2, w, h);
                ASSERT_GE(image, 0);
            }
            std::vector<gfx::RVert> v;
            std::vector<int> idx;
            for (int q = 0; q < 12; ++q) {
                const int base = int(v.size());
                const float* cell = cells[r2.Int(0, 2)];
                const float* size = sizes[r2.Int(0, 2)];
                const float x0 = r2.Coord(-20, kW), y0 = r2.Coord(-20, kH);
                const SDL_Color c = r2.Chance(50) ? SDL_Color{255, 255, 255, 255} : r2.Color();
                auto vert = [&](float x, float y, float u, float vv) { v.push_back({x, y, c.r, c.g, c.b, c.a, u, vv}); };
                // Mirrored either way or both (a crowd facing left).
                const int flip = r2.Chance(50) ? r2.Int(1, 3) : 0;
                const float ua = cell[flip & 1 ? 2 : 0], ub = cell[flip & 1 ? 0 : 2];
                const float va = cell[flip & 2 ? 3 : 1], vb = cell[flip & 2 ? 1 : 3];
                vert(x0, y0, ua, va), vert(x0 + size[0], y0, ub, va);
                vert(x0 + size[0], y0 + size[1], ub, vb), vert(x0, y0 + size[1], ua, vb);
                idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            gfx.SetAdditive(r2.Chance(20));
            if (r2.Chance(25)) gfx.SetClip(true, r2.Int(0, 40), r2.Int(0, 30), r2.Int(10, 60), r2.Int(10, 40));
            else gfx.SetClip(false, 0, 0, 0, 0);
            gfx.Geometry(v.data(), int(v.size()), idx.data(), int(idx.size()), r2.Chance(50) ? image : page);
        }
        SDL_RenderFlush(ren);
    };
    const int differing = DrawnBothWays("stretch_tex.png", 24, 20, scene);
    EXPECT_GT(sdlx::SdlRenderer::KeptStretches() - keptBefore, 20u);  // the kept road was taken
    EXPECT_EQ(differing, 0);
}

// Stretched sprites reaching past an edge or a corner of the frame (a crowd
// walking in at the view's border): SDL stretches the whole rectangle and
// clips only the blit; the kept stretch must land on the same pixels, with
// and without a clip, in every blend and colour.
TEST(SdlRendererRaster, StretchesPastTheFrameEdgeDrawTheSamePixelsBothWays) {
    unsigned long kept = 0;
    const Scene scene = [&](sdlx::SdlRenderer& gfx, SDL_Renderer* ren, Rng& r2, const std::string& png,
                            bool own) {
        int w = 0, h = 0;
        const int image = gfx.ImageTexture(png, w, h);
        ASSERT_GE(image, 0);
        // Sprites come from a painted page, as the crowd's do.
        const int page = gfx.CreateTarget(32, 32);
        ASSERT_GE(page, 0);
        gfx.SetTarget(page);
        const int pi[6] = {0, 1, 2, 0, 2, 3};
        const gfx::RVert pq[4] = {{0, 0, 255, 255, 255, 255, 0, 0}, {32, 0, 255, 255, 255, 255, 1, 0},
                                  {32, 32, 255, 255, 255, 255, 1, 1}, {0, 32, 255, 255, 255, 255, 0, 1}};
        gfx.Geometry(pq, 4, pi, 6, image);
        gfx.SetTarget(-1);
        gfx.Clear(0x204060, 1);
        const unsigned long keptBefore = sdlx::SdlRenderer::KeptStretches();
        const float sizes[3][2] = {{17, 13}, {9, 30}, {23.5f, 8.25f}};
        for (int round = 0; round < 40; ++round) {
            std::vector<gfx::RVert> v;
            std::vector<int> idx;
            for (int q = 0; q < 12; ++q) {
                const int base = int(v.size());
                const float* size = sizes[r2.Int(0, 2)];
                // Straddling the left or right edge, the top or bottom one, or both.
                const int edge = r2.Int(0, 8);
                const float lx[3] = {-size[0] / 2 - 0.5f, r2.Coord(0, kW - size[0]), kW - size[0] / 2 + 0.25f};
                const float ly[3] = {-size[1] / 2 + 0.5f, r2.Coord(0, kH - size[1]), kH - size[1] / 2 - 0.75f};
                const float x0 = lx[edge % 3] + float(r2.Int(-3, 3)), y0 = ly[edge / 3] + float(r2.Int(-3, 3));
                const SDL_Color c = r2.Chance(40) ? SDL_Color{255, 255, 255, 255} : r2.Color();
                auto vert = [&](float x, float y, float u, float vv) { v.push_back({x, y, c.r, c.g, c.b, c.a, u, vv}); };
                vert(x0, y0, 0.25f, 0), vert(x0 + size[0], y0, 0.75f, 0);
                vert(x0 + size[0], y0 + size[1], 0.75f, 0.5f), vert(x0, y0 + size[1], 0.25f, 0.5f);
                idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            gfx.SetAdditive(r2.Chance(20));
            if (r2.Chance(30)) gfx.SetClip(true, r2.Int(-5, 40), r2.Int(-5, 30), r2.Int(10, 80), r2.Int(10, 60));
            else gfx.SetClip(false, 0, 0, 0, 0);
            gfx.Geometry(v.data(), int(v.size()), idx.data(), int(idx.size()), r2.Chance(50) ? image : page);
        }
        SDL_RenderFlush(ren);
        if (own) kept = sdlx::SdlRenderer::KeptStretches() - keptBefore;
    };
    const int differing = DrawnBothWays("edge_tex.png", 24, 20, scene);
    EXPECT_GT(kept, 100u);  // most past the edge took the kept road
    EXPECT_EQ(differing, 0);
}

}  // namespace
