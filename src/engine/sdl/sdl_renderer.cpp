/*
 * Draws triangles, sprites, images and text lines through an SDL_Renderer, with textures named by
 * integer handles that index tex_. Geometry and Copy choose a blend mode and call Wrote before
 * they draw, so that whatever was derived from the target's old pixels is dropped. On the software
 * renderer triangles go on through SoftwareGeometry and Submit, which share them out between
 * RasterTriangle, kept stretches and SDL itself. Those roads read copies of the texels in memory,
 * and kept stretches are keyed by the address of such a copy, so they must go before the copy
 * changes. Fonts are cached per process, apart from any renderer.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include <SDL_image.h>

#include "engine/sdl/sdl_internal.h"
#include "engine/sdl/sdl_raster.h"

// Geometry reads RVert arrays as SDL_Vertex arrays, so the fields must also agree in order and
// type, which a size check cannot show.
static_assert(sizeof(eng::gfx::RVert) == sizeof(SDL_Vertex), "RVert must match SDL_Vertex");

namespace eng::sdlx {

// TextTexture and MeasureLine cut at the same length, so a line is measured as it is drawn.
constexpr size_t kMaxLineBytes = 4096;

namespace {

// Shared by all renderers in the process, as are the two counters, which count up and are not
// reset here.
bool g_ownRaster = true;
unsigned long g_ownTriangles = 0;
unsigned long g_keptStretches = 0;

// TextTexture evicts until both limits hold; the second is 48 MiB of texels at four bytes each.
constexpr size_t kTextMaxEntries = 768;
constexpr size_t kTextMaxBytes = 48u << 20;

// Set when TTF_Init was called here, so that ShutdownFonts does not quit a library somebody else
// started.
bool g_ttfInitByUs = false;

struct FontKey {
    std::string file;
    int size;
    // Sizes are compared first; the file names matter for equal sizes alone.
    bool operator<(const FontKey& o) const { return size != o.size ? size < o.size : file < o.file; }
};

// Open until the backend shuts down; a process that never starts one (a bare
// world that measures text) has its fonts closed when the cache goes at exit.
struct FontMap : std::map<FontKey, TTF_Font*> {
    ~FontMap() {
        for (auto& [k, f] : *this)
            if (f) TTF_CloseFont(f);
    }
};

FontMap& FontCache() {
    static FontMap m;
    return m;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) return false;
    g_ttfInitByUs = true;
    return true;
}

}  // namespace

// The cache owns the font: callers must not close it, and the pointer is good until ShutdownFonts.
// A null result is cached like any other, so a missing file is not tried again on each draw.
TTF_Font* OpenFont(const std::string& file, int size) {
    auto& cache = FontCache();
    FontKey key{file, size};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TTF_Font* f = nullptr;
    if (EnsureTtf()) {
        f = TTF_OpenFont(file.c_str(), size);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    cache.emplace(std::move(key), f);  // failures are remembered too
    return f;
}

// Composes the four blend modes, tests whether the renderer takes them and falls back to SDL's
// fixed ones if not. The renderer is borrowed; the destructor leaves it alone.
SdlRenderer::SdlRenderer(SDL_Renderer* r) : r_(r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r_, &info) == 0) {
        // The smaller side serves for both, capped at 8192. A renderer that reports no limit gives
        // 0 and gets 4096.
        int m = std::min(info.max_texture_width, info.max_texture_height);
        maxTex_ = m > 0 ? std::min(m, 8192) : 4096;
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    // Colour is weighted by the source alpha, while alpha itself is added at full weight;
    // otherwise half-transparent drawing on a transparent page would store its alpha squared.
    straight_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The additive modes keep the target's alpha, so glowing things do not make a page more
    // opaque.
    straightAdd_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // For texels already multiplied by their alpha: multiplying again would darken soft edges.
    premul_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                         SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    premulAdd_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                            SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Probe: the software renderer only knows the fixed modes.
    SDL_Texture* probe = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // One refusal, by a texture or by the draw colour, turns custom modes off as a whole, so
    // premul_ and straight_ do not end up from different families.
    custom_ = probe && SDL_SetTextureBlendMode(probe, premul_) == 0 &&
              SDL_SetTextureBlendMode(probe, premulAdd_) == 0 && SDL_SetTextureBlendMode(probe, straight_) == 0 &&
              SDL_SetRenderDrawBlendMode(r_, straight_) == 0 && SDL_SetRenderDrawBlendMode(r_, straightAdd_) == 0;
    if (probe) SDL_DestroyTexture(probe);
    if (!custom_) {
        straight_ = premul_ = SDL_BLENDMODE_BLEND;
        straightAdd_ = premulAdd_ = SDL_BLENDMODE_ADD;
    }
    SDL_SetRenderDrawBlendMode(r_, straight_);
}

// Text lines need no step of their own, as their textures sit in tex_ too. The frame texture is
// not destroyed here.
SdlRenderer::~SdlRenderer() {
    DropAllScaled();
    for (auto& t : tex_) {
        if (t.overBlack) SDL_DestroyTexture(t.overBlack);
        if (t.t) SDL_DestroyTexture(t.t);
    }
}

// From here until Wrote ends it, black_ says that the frame is opaque black except under the boxes
// in drawn_. Only the software renderer makes use of that.
void SdlRenderer::FrameCleared() {
    black_ = software_;
    drawn_.clear();
}

// Call before each draw into the current target, with box_ set to what the draw may touch. On the
// frame it ends the black state. On a page it throws away the twin blended over black along with
// its stretches, and adds the box to dirty, the part ReadTexels must fetch again.
void SdlRenderer::Wrote() {
    if (cur_ < 0) {
        black_ = false;
        return;
    }
    Tex& t = tex_[size_t(cur_)];
    if (t.overBlack) SDL_DestroyTexture(t.overBlack);
    t.overBlack = nullptr;
    DropScaled(t.overTexels);
    t.overTexels.clear();
    if (t.texels.empty()) return;
    // Our copy of a page goes stale only where this write can reach.
    const SDL_Rect whole{0, 0, t.w, t.h};
    SDL_Rect b = box_;
    if (clipOn_ && !SDL_IntersectRect(&b, &clip_, &b)) return;
    if (!SDL_IntersectRect(&b, &whole, &b)) return;
    // One rectangle holds all the changes, so two small writes far apart cause everything between
    // them to be read again.
    if (t.dirty.w > 0 && t.dirty.h > 0) SDL_UnionRect(&t.dirty, &b, &t.dirty);
    else t.dirty = b;
}

// Reaches from -2^20 to 2^20 both ways, beyond any page, since sides are at most 8192.
void SdlRenderer::BoxAll() { box_ = SDL_Rect{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21}; }

// Huge or NaN coordinates fail the negated test and take the whole target, before a cast to int
// could go out of range.
void SdlRenderer::BoxOf(float x0, float y0, float x1, float y1) {
    // A pixel to spare past SDL's own rounding of the edges.
    if (!(x0 > -1e6f && y0 > -1e6f && x1 < 1e6f && y1 < 1e6f)) return BoxAll();
    // x from 10.2 to 20.5 gives a left edge of 8 and a right edge of 23, so a width of 15.
    const int bx = int(std::floor(x0)) - 2, by = int(std::floor(y0)) - 2;
    box_ = SDL_Rect{bx, by, int(std::ceil(x1)) + 2 - bx, int(std::ceil(y1)) + 2 - by};
}

// The frame stays the caller's. While a page is the target it is only remembered; SetTarget binds
// it later.
void SdlRenderer::SetFrame(SDL_Texture* frame, int w, int h) {
    frame_ = frame;
    frameW_ = w;
    frameH_ = h;
    if (cur_ < 0) Bind(frame_);
}

// Takes a freed slot first, so a handle kept after DestroyTexture may come to name another
// texture. Growing tex_ can move the records: do not hold a Tex reference across this call.
int SdlRenderer::Store(SDL_Texture* t, int w, int h, bool premul) {
    Tex rec{t, w, h, premul, -1, nullptr, {}, {}, false, {0, 0, 0, 0}};
    if (!free_.empty()) {
        int id = free_.back();
        free_.pop_back();
        tex_[size_t(id)] = rec;
        return id;
    }
    tex_.push_back(rec);
    return int(tex_.size() - 1);
}

void SdlRenderer::Bind(SDL_Texture* t) { SDL_SetRenderTarget(r_, t); }

// Makes a page that starts fully transparent and is marked as holding premultiplied colour.
// Returns -1 for a bad size or when SDL fails. The clear goes to SDL directly, without Wrote, as a
// new page has nothing derived from it yet.
int SdlRenderer::CreateTarget(int w, int h) {
    if (w <= 0 || h <= 0 || w > maxTex_ || h > maxTex_) return -1;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return -1;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(r_, t);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    int id = Store(t, w, h, true);
    tex_[size_t(id)].target = true;
    // Back to whatever was bound.
    SetTarget(cur_);
    return id;
}

// Handles that are out of range or already freed are ignored. A bound page is unbound first. Its
// stretches go while the texels still exist, because they are found by the buffer's address, and a
// later buffer at that address would otherwise match them.
void SdlRenderer::DestroyTexture(int tex) {
    if (tex < 0 || size_t(tex) >= tex_.size() || !tex_[size_t(tex)].t) return;
    if (cur_ == tex) SetTarget(-1);
    DropScaled(tex_[size_t(tex)].texels);
    DropScaled(tex_[size_t(tex)].overTexels);
    if (tex_[size_t(tex)].overBlack) SDL_DestroyTexture(tex_[size_t(tex)].overBlack);
    SDL_DestroyTexture(tex_[size_t(tex)].t);
    tex_[size_t(tex)] = Tex{};
    free_.push_back(tex);
}

// A handle that names no live texture selects the frame. The clip is set again each time since SDL
// does not carry it from one target to the next.
void SdlRenderer::SetTarget(int tex) {
    if (tex >= 0 && (size_t(tex) >= tex_.size() || !tex_[size_t(tex)].t)) tex = -1;
    cur_ = tex;
    Bind(tex < 0 ? frame_ : tex_[size_t(tex)].t);
    if (clipOn_) SDL_RenderSetClipRect(r_, &clip_);
    else SDL_RenderSetClipRect(r_, nullptr);
}

void SdlRenderer::TargetSize(int& w, int& h) const {
    if (cur_ >= 0) {
        w = tex_[size_t(cur_)].w;
        h = tex_[size_t(cur_)].h;
    } else {
        w = frameW_;
        h = frameH_;
    }
}

// Colours hold red in the lowest byte. A page with custom blending stores premultiplied colour, so
// a channel of 200 at alpha 0.5 is written as 100 with alpha 128.
void SdlRenderer::Clear(int color, double alpha) {
    double a = std::clamp(alpha, 0.0, 1.0);
    bool pm = cur_ >= 0 && custom_;
    auto ch = [&](int v) { return Uint8(std::lround((pm ? v * a : v))); };
    BoxAll();
    // Black tracking starts with an opaque black clear of the whole frame; with a clip, another
    // colour or some transparency this is an ordinary write.
    if (cur_ < 0 && !clipOn_ && (color & 0xFFFFFF) == 0 && a >= 1) FrameCleared();
    else Wrote();
    SDL_SetRenderDrawColor(r_, ch(color & 255), ch((color >> 8) & 255), ch((color >> 16) & 255),
                           Uint8(std::lround(a * 255)));
    if (clipOn_) {
        // RenderClear ignores the clip; painting a sprite frame must stay inside it.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r_, &clip_);
    } else {
        SDL_RenderClear(r_);
    }
}

// The rectangle is kept as well as set, because SetTarget and the clipped branch of Clear need it
// again.
void SdlRenderer::SetClip(bool on, int x, int y, int w, int h) {
    clipOn_ = on;
    clip_ = SDL_Rect{x, y, w, h};
    SDL_RenderSetClipRect(r_, on ? &clip_ : nullptr);
}

// On a renderer without custom modes both halves give the same answer, as the constructor made the
// pairs equal.
SDL_BlendMode SdlRenderer::ModeFor(bool premul) const {
    if (premul) return additive_ ? premulAdd_ : premul_;
    return additive_ ? straightAdd_ : straight_;
}

namespace {
// SDL's software renderer steps a triangle's texture coordinates in 32-bit
// fixed point: once twice its area in pixels times its largest texel
// coordinate (or colour value) nears 2^29, the steps overflow and it reads
// outside the texture. Triangles past half of that are cut in four at their
// midpoints, which maps the same (the mapping is affine), until they fit.
constexpr double kSoftwareLimit = double(1 << 28);
// Each cut halves the sides and so quarters the area; eight of them shrink it by 65536.
constexpr int kMaxCuts = 8;
// Indices for one triangle stored as three vertices in a row, the form Cut puts out.
constexpr int kTri[3] = {0, 1, 2};  // 4^8 pieces: beyond that a triangle is far larger than any view

// A right triangle with sides of 1024 pixels and a 512 texel texture: 1048576 * 513 is about 538
// million, past the limit of 268 million. One cut gives about 134 million, which fits.
double SoftwareLoad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH) {
    const double area2 = std::fabs(double(b.position.x - a.position.x) * double(c.position.y - a.position.y) -
                                   double(b.position.y - a.position.y) * double(c.position.x - a.position.x));
    double reach = 256;  // the colour range, for untextured triangles
    for (const SDL_Vertex* p : {&a, &b, &c})
        reach = std::max({reach, std::fabs(double(p->tex_coord.x)) * texW + 1, std::fabs(double(p->tex_coord.y)) * texH + 1});
    return area2 * reach;
}

// Gives the same point for (a, b) and (b, a), so two triangles cut along a shared edge meet in the
// same corner. Colours round up at a half: 254 and 255 give 255.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2};
    m.color = {Uint8((a.color.r + b.color.r + 1) / 2), Uint8((a.color.g + b.color.g + 1) / 2),
               Uint8((a.color.b + b.color.b + 1) / 2), Uint8((a.color.a + b.color.a + 1) / 2)};
    return m;
}

// Appends to out, three vertices a piece, and does not clear it, so OverBlack can gather both
// halves of a quad. The four pieces keep the winding of a, b, c.
void Cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH, int depth,
         std::vector<SDL_Vertex>& out) {
    if (SoftwareLoad(a, b, c, texW, texH) < kSoftwareLimit) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    if (depth == kMaxCuts) return;  // would still overflow: left out rather than read out of bounds
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Cut(a, ab, ca, texW, texH, depth + 1, out);
    Cut(ab, b, bc, texW, texH, depth + 1, out);
    Cut(ca, bc, c, texW, texH, depth + 1, out);
    Cut(ab, bc, ca, texW, texH, depth + 1, out);
}
}  // namespace

void SdlRenderer::SetOwnRaster(bool on) { g_ownRaster = on; }
unsigned long SdlRenderer::OwnTriangles() { return g_ownTriangles; }
unsigned long SdlRenderer::KeptStretches() { return g_keptStretches; }

// Keeps the texels of a newly made texture for Submit and ScaledCopy. Empty texels mean that there
// is no copy, and the texture is then left to SDL. The surface must have the size recorded in t.
void SdlRenderer::KeepTexels(Tex& t, SDL_Surface* s) {
    // Only where SDL holds the same ARGB8888 texels (no key, no palette).
    if (!software_ || !surface_ || !s || SDL_HasColorKey(s)) return;
    Uint32 fmt = 0;
    if (SDL_QueryTexture(t.t, &fmt, nullptr, nullptr, nullptr) != 0 || fmt != SDL_PIXELFORMAT_ARGB8888) return;
    const Uint32 sf = s->format->format;
    if (sf != SDL_PIXELFORMAT_ARGB8888 && sf != SDL_PIXELFORMAT_ABGR8888) return;
    // The resize may move the buffer, and the stretches can be found by its old address only.
    DropScaled(t.texels);
    t.texels.resize(size_t(t.w) * size_t(t.h));
    if (SDL_ConvertPixels(t.w, t.h, sf, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, t.texels.data(), t.w * 4) != 0)
        t.texels.clear();
}

// Brings the copy of a page up to date: all of it the first time, later the dirty rectangle. It
// changes SDL's target and clip, and SetTarget puts both back.
void SdlRenderer::ReadTexels(Tex& t) {
    // The buffer usually stays at its address while its contents change, so old stretches would
    // still match the key.
    DropScaled(t.texels);
    SDL_SetRenderTarget(r_, t.t);
    SDL_RenderSetClipRect(r_, nullptr);
    bool read;
    if (t.texels.empty()) {
        t.texels.resize(size_t(t.w) * size_t(t.h));
        read = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, t.texels.data(), t.w * 4) == 0;
    } else {
        // Only what was drawn since the last read.
        const SDL_Rect d = t.dirty;
        // The row length is that of the whole page, so the rows read land in their places: the
        // first goes to index y * w + x.
        read = SDL_RenderReadPixels(r_, &d, SDL_PIXELFORMAT_ARGB8888, t.texels.data() + size_t(d.y) * size_t(t.w) + size_t(d.x),
                                    t.w * 4) == 0;
    }
    t.dirty = SDL_Rect{0, 0, 0, 0};
    SetTarget(cur_);
    // An empty copy makes Geometry ask for a full read next time, which is why dirty can be reset
    // even after a failure.
    if (!read) t.texels.clear();
}

// Hands SDL the triangles queued by Submit. It has to run before anything is written straight to
// the surface, or the drawing order would change.
void SdlRenderer::SubmitPending(SDL_Texture* tex) {
    if (pendIdx_.empty()) return;
    SDL_RenderGeometry(r_, tex, pend_.data(), int(pend_.size()), pendIdx_.data(), int(pendIdx_.size()));
    pend_.clear();
    pendIdx_.clear();
}

// Draws on the frame's own surface where the result can be matched, and otherwise passes the whole
// call to SDL. Triangles are taken in pairs as SDL takes them: an upright rectangle goes to
// ScaledCopy or into the queue, a single triangle to RasterTriangle. Both direct roads write to
// surface_, so the frame must be the target and the texel copy must be complete.
void SdlRenderer::Submit(SDL_Texture* tex, const std::vector<Uint32>* texels, int texW, int texH, const SDL_Vertex* v,
                         int n, const int* idx, int ni) {
    int vx = 0, vy = 0, vw = 0, vh = 0;
    float scx = 0, scy = 0;
    bool own = g_ownRaster && surface_ && cur_ < 0 && tex && texels && !texels->empty() && ni % 3 == 0 &&
               size_t(texW) * size_t(texH) == texels->size();
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    // With a viewport over the whole surface and a scale of 1, vertex positions are surface pixels
    // and need no mapping.
    if (own) {
        SDL_Rect vp;
        SDL_RenderGetViewport(r_, &vp);
        SDL_RenderGetScale(r_, &scx, &scy);
        vx = vp.x, vy = vp.y, vw = vp.w, vh = vp.h;
        own = vx == 0 && vy == 0 && vw == surface_->w && vh == surface_->h && scx == 1.0f && scy == 1.0f &&
              SDL_GetTextureBlendMode(tex, &mode) == 0;
    }
    // SDL refuses the whole call for one bad coordinate or index.
    for (int i = 0; i < n && own; ++i) {
        const SDL_FPoint& t = v[i].tex_coord;
        own = t.x >= 0 && t.y >= 0 && t.x <= 1 && t.y <= 1;
    }
    // The code below reads v through these indices, so a bad one has to be found before that.
    for (int i = 0; i < ni && own; ++i) own = idx[i] >= 0 && idx[i] < n;
    if (!own) {
        SDL_RenderGeometry(r_, tex, v, n, idx, ni);
        return;
    }
    SDL_Rect clip{0, 0, surface_->w, surface_->h};
    if (SDL_RenderIsClipEnabled(r_)) {
        SDL_Rect c;
        SDL_RenderGetClipRect(r_, &c);
        // With nothing visible the clip becomes empty, and RasterTriangle then reports success
        // without drawing.
        if (!SDL_IntersectRect(&clip, &c, &clip)) clip = SDL_Rect{0, 0, 0, 0};
    }
    const Texels src{texels->data(), texW, texH};
    // SDL's own pairing of triangles (SDL_SW_RenderGeometryRaw): two that
    // make an upright, evenly coloured rectangle become a rectangle copy (left
    // to SDL); the others are drawn one by one.
    auto local = [&](const int* ks, int count) {
        int map[6], base = int(pend_.size());
        for (int i = 0; i < count; ++i) {
            int j = 0;
            while (j < i && ks[j] != ks[i]) ++j;
            if (j == i) {
                map[i] = int(pend_.size()) - base;
                pend_.push_back(v[ks[i]]);
            } else {
                map[i] = map[j];
            }
            pendIdx_.push_back(base + map[i]);
        }
    };
    // RasterTriangle writes at once, so both the queue and SDL's own pending commands are carried
    // out first. A triangle it declines goes to SDL in a call of its own and cannot be paired with
    // a neighbour there.
    auto triangle = [&](const int* k) {
        SubmitPending(tex);
        SDL_RenderFlush(r_);
        if (RasterTriangle(src, mode, surface_, clip, v[k[0]], v[k[1]], v[k[2]])) {
            ++g_ownTriangles;
        } else {
            local(k, 3);
            SubmitPending(tex);
        }
    };
    auto pos = [&](int k) { return v[k].position; };
    auto col = [&](int k) {
        const SDL_Color& c = v[k].color;
        return Uint32(c.r) | Uint32(c.g) << 8 | Uint32(c.b) << 16 | Uint32(c.a) << 24;
    };
    // The triangle waiting for a partner; -1 in the first place means none.
    int prev[3] = {-1, -1, -1};
    for (int i = 0; i + 2 < ni; i += 3) {
        const int k0 = idx[i], k1 = idx[i + 1], k2 = idx[i + 2];
        if (prev[0] == -1) {
            prev[0] = k0, prev[1] = k1, prev[2] = k2;
            continue;
        }
        int cnt = 0;
        // Two corners in common make a shared edge, the first condition for a rectangle.
        for (int p : prev) cnt += (p == k0 || p == k1 || p == k2);
        bool quad = cnt == 2;
        int topLeft = -1, bottomRight = -1;
        if (quad) {
            // A becomes the upper left corner and B the lower right; C and C2 are what is left of
            // each triangle. For the square (0,0), (10,0), (10,10), (0,10) with indices 0, 1, 2,
            // 0, 2, 3 that gives A = 0, B = 2, C = 3 and C2 = 1. The tests after it confirm that
            // the sides are upright.
            const float x0 = pos(k0).x, y0 = pos(k0).y, x1 = pos(k1).x, y1 = pos(k1).y, x2 = pos(k2).x, y2 = pos(k2).y;
            int A, B, C, C2;
            if (x0 <= x1 && y0 <= y1) A = (x0 <= x2 && y0 <= y2) ? k0 : k2;
            else A = (x1 <= x2 && y1 <= y2) ? k1 : k2;
            if (x0 >= x1 && y0 >= y1) B = (x0 >= x2 && y0 >= y2) ? k0 : k2;
            else B = (x1 >= x2 && y1 >= y2) ? k1 : k2;
            C = (k0 != A && k0 != B) ? k0 : (k1 != A && k1 != B) ? k1 : k2;
            C2 = (prev[0] != A && prev[0] != B) ? prev[0] : (prev[1] != A && prev[1] != B) ? prev[1] : prev[2];
            const SDL_FPoint a = pos(A), b = pos(B), c = pos(C), c2 = pos(C2);
            if (!((a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x))) quad = false;
            if (!((a.x == c2.x && b.y == c2.y) || (a.y == c2.y && b.x == c2.x))) quad = false;
            if (quad && !(col(A) == col(B) && col(A) == col(C) && col(A) == col(C2))) quad = false;
            topLeft = A, bottomRight = B;
        }
        if (quad) {
            if (!ScaledCopy(tex, mode, *texels, texW, texH, clip, v[topLeft], v[bottomRight])) {
                const int ks[6] = {prev[0], prev[1], prev[2], k0, k1, k2};
                local(ks, 6);
            }
            // Both triangles are used up, so the next one starts a new pair.
            prev[0] = -1;
        } else {
            // No pair: the older triangle is drawn alone and the current one waits, as it may
            // still match the next.
            triangle(prev);
            prev[0] = k0, prev[1] = k1, prev[2] = k2;
        }
    }
    if (prev[0] != -1) triangle(prev);
    SubmitPending(tex);
}

// Must run before a texel buffer is changed, moved or freed. The bytes taken off equal those
// ScaledCopy added, width * height * 4.
void SdlRenderer::DropScaled(const std::vector<Uint32>& texels) {
    if (texels.empty() || scaled_.empty()) return;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->first.px == texels.data()) {
            scaledBytes_ -= size_t(it->second->w) * size_t(it->second->h) * 4;
            SDL_FreeSurface(it->second);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::DropAllScaled() {
    for (auto& [k, surf] : scaled_) SDL_FreeSurface(surf);
    scaled_.clear();
    scaledBytes_ = 0;
}

// Draws a stretched rectangle from a kept, already stretched surface, making that on first use.
// Here a is the upper left corner and b the lower right. False means that nothing was drawn and
// the caller queues the pair for SDL.
bool SdlRenderer::ScaledCopy(SDL_Texture* tex, SDL_BlendMode mode, const std::vector<Uint32>& texels, int texW,
                             int texH, const SDL_Rect& clip, const SDL_Vertex& a, const SDL_Vertex& b) {
    // 64 MiB in all, and one stretch may take an eighth of it: 8 MiB, or 2048 by 1024 pixels.
    constexpr size_t kScaledMaxBytes = 64u << 20;
    constexpr size_t kScaledMaxEntries = 8192;
    if (SDL_MUSTLOCK(surface_) || surface_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    // The rectangle as SDL takes it from the pair (SDL_SW_RenderGeometryRaw),
    // then as its copy command holds it (whole pixels).
    SDL_Rect s;
    s.x = int(a.tex_coord.x * texW);
    s.y = int(a.tex_coord.y * texH);
    s.w = int(b.tex_coord.x * texW - s.x);
    s.h = int(b.tex_coord.y * texH - s.y);
    // Mirrored and empty sources end up here too, as their width or height is not positive.
    if (s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > texW || s.y + s.h > texH) return false;
    const float fw = b.position.x - a.position.x, fh = b.position.y - a.position.y;
    // x from 10.6 to 50.2 gives a left edge of 10 and a width of 39: the difference is cut, not
    // the right edge.
    const SDL_Rect d{int(a.position.x), int(a.position.y), int(fw), int(fh)};
    // Inside the frame, only a stretch wholly inside the clip: SDL then does
    // not clip it, and the stretch depends on nothing but the texels, the
    // source rectangle and the size. Reaching past the frame, SDL stretches
    // the whole rectangle first and clips only the blit, so any clip will do.
    if (d.w <= 0 || d.h <= 0 || (d.w == s.w && d.h == s.h)) return false;
    const bool past = d.x < 0 || d.y < 0 || d.x + d.w > surface_->w || d.y + d.h > surface_->h;
    if (past) {
        SDL_Rect seen;
        if (!SDL_IntersectRect(&d, &clip, &seen)) return false;
    } else if (d.x < clip.x || d.y < clip.y || d.x + d.w > clip.x + clip.w || d.y + d.h > clip.y + clip.h) {
        return false;
    }
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(tex, &scale) != 0 || scale != SDL_ScaleModeLinear) return false;
    // One corner's colour will do, since Submit has checked that all four are the same.
    const SDL_Color c = a.color;
    const bool modulated = (c.r & c.g & c.b) != 0xFF || c.a != 0xFF;
    // Unblended and unmodulated, SDL stretches straight into the frame.
    if (!(mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD || (mode == SDL_BLENDMODE_NONE && modulated)))
        return false;
    // Position, colour and blend mode are left out of the key, so a sprite that moves or fades
    // reuses its stretch.
    const ScaledKey key{texels.data(), s.x, s.y, s.w, s.h, d.w, d.h};
    SDL_Surface* st = nullptr;
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        st = it->second;
        ++g_keptStretches;
    } else {
        const size_t bytes = size_t(d.w) * size_t(d.h) * 4;
        if (bytes > kScaledMaxBytes / 8) return false;
        // Over the limit the whole cache is emptied; stretches still in use are made again when
        // next drawn.
        if (scaledBytes_ + bytes > kScaledMaxBytes || scaled_.size() >= kScaledMaxEntries) DropAllScaled();
        // This surface only borrows the texels, so freeing it leaves the buffer alone. The
        // const_cast holds because it is only read from.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(texels.data()), texW, texH, 32,
                                                               texW * 4, SDL_PIXELFORMAT_ARGB8888);
        st = SDL_CreateRGBSurfaceWithFormat(0, d.w, d.h, 32, SDL_PIXELFORMAT_ARGB8888);
        const bool ok = from && st && SDL_SoftStretchLinear(from, &s, st, nullptr) == 0;
        if (from) SDL_FreeSurface(from);
        if (!ok) {
            if (st) SDL_FreeSurface(st);
            return false;
        }
        scaled_.emplace(key, st);
        scaledBytes_ += bytes;
    }
    // What went before is drawn first.
    SubmitPending(tex);
    SDL_RenderFlush(r_);
    // The surface is shared between draws, so colour, alpha and mode are set each time and not
    // left from the last use.
    SDL_SetSurfaceColorMod(st, c.r, c.g, c.b);
    SDL_SetSurfaceAlphaMod(st, c.a);
    SDL_SetSurfaceBlendMode(st, mode);
    SDL_Rect whole{0, 0, d.w, d.h}, to = d;
    if (past) {
        // As SDL's blit of its stretch: clipped to the frame and the clip.
        SDL_Rect was;
        // The surface's clip is borrowed for one blit and put back, as SDL's renderer draws on the
        // same surface.
        SDL_GetClipRect(surface_, &was);
        SDL_SetClipRect(surface_, &clip);
        SDL_UpperBlit(st, &whole, surface_, &to);
        SDL_SetClipRect(surface_, &was);
    } else {
        // This call does no clipping, which is allowed here because the rectangle was found to lie
        // within the clip.
        SDL_LowerBlit(st, &whole, surface_, &to);
    }
    return true;
}

// Builds an opaque twin of the texture that can be copied without blending onto black. t is
// changed only once the new texture is complete, so a failure leaves no half-made twin.
bool SdlRenderer::MakeOverBlack(Tex& t) {
    pixels_.resize(size_t(t.w) * size_t(t.h));
    SDL_SetRenderTarget(r_, t.t);
    SDL_RenderSetClipRect(r_, nullptr);
    const bool read = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), t.w * 4) == 0;
    SetTarget(cur_);
    if (!read) return false;
    // What SDL's blending leaves over opaque black (its own integer steps).
    for (Uint32& p : pixels_) {
        const Uint32 a = p >> 24;
        // Opaque texels stay as they are. A channel of 200 at alpha 128 becomes 200 * 128 / 255 =
        // 100.
        if (a == 255) continue;
        auto over = [a](Uint32 c) { return c * a / 255; };
        p = 0xFF000000u | (over((p >> 16) & 255) << 16) | (over((p >> 8) & 255) << 8) | over(p & 255);
    }
    SDL_Texture* ob = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
    if (!ob) return false;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(t.t, &mode);
    if (SDL_UpdateTexture(ob, nullptr, pixels_.data(), t.w * 4) != 0 ||
        SDL_SetTextureBlendMode(ob, SDL_BLENDMODE_NONE) != 0 || SDL_SetTextureScaleMode(ob, mode) != 0) {
        SDL_DestroyTexture(ob);
        return false;
    }
    t.overBlack = ob;
    // Stretches of the former twin go before the assignment overwrites the buffer they are keyed
    // by.
    DropScaled(t.overTexels);
    if (surface_) t.overTexels = pixels_;
    return true;
}

// Draws a quad, given as corners 0, 1, 2 and 0, 2, 3, onto a frame that is black except under
// drawn_. True means that both triangles are dealt with, false that nothing was drawn. Since fewer
// than 16 quads may come before it, the grid has at most 31 by 31 cells.
bool SdlRenderer::OverBlack(Tex& t, const SDL_Vertex* v, const int* idx) {
    if (idx[3] != idx[0] || idx[4] != idx[2] || drawn_.size() >= 16) return false;
    const SDL_Vertex* q[4] = {&v[idx[0]], &v[idx[1]], &v[idx[2]], &v[idx[5]]};
    float x0 = q[0]->position.x, x1 = x0, y0 = q[0]->position.y, y1 = y0;
    for (const SDL_Vertex* p : q) {
        const SDL_Color& c = p->color;
        // The twin holds untinted texels, so a coloured or faded quad has to be blended the
        // ordinary way.
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
        x0 = std::min(x0, p->position.x);
        x1 = std::max(x1, p->position.x);
        y0 = std::min(y0, p->position.y);
        y1 = std::max(y1, p->position.y);
    }
    if (!(x0 > -1e6f && x1 < 1e6f && y0 > -1e6f && y1 < 1e6f)) return false;
    // Every pixel the quad may touch, with a pixel to spare.
    const int bx0 = std::max(0, int(std::floor(x0)) - 1), by0 = std::max(0, int(std::floor(y0)) - 1);
    const int bx1 = std::min(frameW_, int(std::ceil(x1)) + 1), by1 = std::min(frameH_, int(std::ceil(y1)) + 1);
    if (bx1 <= bx0 || by1 <= by0) return true;  // off the frame: nothing to draw
    // Made at most once while the texture stays unchanged: Wrote drops it when the page is drawn
    // on.
    if (!t.overBlack && !MakeOverBlack(t)) return false;
    const SDL_Rect box{bx0, by0, bx1 - bx0, by1 - by0};
    // Cells split by the edges of what is drawn already: each cell is black
    // all over (the unblended twin draws it) or lies under an earlier quad
    // (blended, as ever).
    xs_.assign({box.x, box.x + box.w});
    ys_.assign({box.y, box.y + box.h});
    for (const SDL_Rect& d : drawn_) {
        SDL_Rect in;
        if (!SDL_IntersectRect(&d, &box, &in)) continue;
        xs_.insert(xs_.end(), {in.x, in.x + in.w});
        ys_.insert(ys_.end(), {in.y, in.y + in.h});
    }
    // Once sorted and without doubles, each neighbouring pair of edges bounds a cell that is not
    // empty. A box from 0 to 100 with an earlier quad from 60 to 160 gives 0, 60, 100: the first
    // part is still black, the second is not.
    std::sort(xs_.begin(), xs_.end());
    xs_.erase(std::unique(xs_.begin(), xs_.end()), xs_.end());
    std::sort(ys_.begin(), ys_.end());
    ys_.erase(std::unique(ys_.begin(), ys_.end()), ys_.end());
    cut_.clear();
    Cut(*q[0], *q[1], *q[2], t.w, t.h, 0, cut_);
    Cut(*q[0], *q[2], *q[3], t.w, t.h, 0, cut_);
    for (size_t j = 0; j + 1 < ys_.size(); ++j)
        for (size_t i = 0; i + 1 < xs_.size(); ++i) {
            const SDL_Rect cell{xs_[i], ys_[j], xs_[i + 1] - xs_[i], ys_[j + 1] - ys_[j]};
            bool under = false;
            // Edges of earlier quads are grid lines, so a cell lies wholly inside or wholly
            // outside each of them, and touching one means being covered by it.
            for (const SDL_Rect& d : drawn_) under = under || SDL_HasIntersection(&d, &cell);
            // Every cell submits the same pieces; the clip limits what shows, so the texture
            // mapping does not shift from cell to cell.
            SDL_RenderSetClipRect(r_, &cell);
            SDL_Texture* tex = under ? t.t : t.overBlack;
            const std::vector<Uint32>* texels = under ? &t.texels : &t.overTexels;
            // One piece a call, as below.
            for (size_t k = 0; k + 2 < cut_.size(); k += 3) Submit(tex, texels, t.w, t.h, &cut_[k], 3, kTri, 3);
        }
    // SoftwareGeometry comes here only while no clip is set, so none is the state to go back to.
    SDL_RenderSetClipRect(r_, nullptr);
    // Recorded with its spare pixel, so later quads blend wherever this one may have drawn.
    drawn_.push_back(box);
    return true;
}

// Sends a call through in one piece if no triangle would overflow SDL's steps. Otherwise each
// triangle is cut into pieces that fit, or, over a fresh black frame, each quad is first offered
// to OverBlack. A null t means untextured triangles.
void SdlRenderer::SoftwareGeometry(Tex* t, const SDL_Vertex* v, int n, const int* idx, int ni) {
    SDL_Texture* tex = t ? t->t : nullptr;
    const std::vector<Uint32>* texels = t ? &t->texels : nullptr;
    const int texW = t ? t->w : 0, texH = t ? t->h : 0;
    bool fits = true;
    for (int i = 0; i + 2 < ni && fits; i += 3)
        fits = SoftwareLoad(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], texW, texH) < kSoftwareLimit;
    if (fits) {
        Wrote();
        Submit(tex, texels, texW, texH, v, n, idx, ni);
        return;
    }
    // Background tiles onto the frame just cleared: blending over black is
    // known beforehand, so most of their pixels are plain copies of texels
    // blended once (SDL's fast loop), the same pixels as blending each frame.
    const bool overBlack = t && black_ && cur_ < 0 && !clipOn_ && t->mode == int(SDL_BLENDMODE_BLEND);
    // Wrote ends black_ on the frame, so after the first triangle drawn the ordinary way the rest
    // of the call no longer tries OverBlack.
    for (int i = 0; i + 2 < ni; i += 3) {
        if (overBlack && black_ && i + 5 < ni && OverBlack(*t, v, idx + i)) {
            // Skips the second triangle of the quad; the loop itself steps over the first.
            i += 3;
            continue;
        }
        Wrote();
        cut_.clear();
        Cut(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], texW, texH, 0, cut_);
        // One piece a call: handed over together, SDL takes two pieces that
        // share an edge for a rectangle and can drop both (a tile's top half
        // went missing).
        for (size_t k = 0; k + 2 < cut_.size(); k += 3) Submit(tex, texels, texW, texH, &cut_[k], 3, kTri, 3);
    }
}

// A negative tex draws plain coloured triangles. The order matters: box_ is set first, since Wrote
// reads it further down, then the blend mode, the colours and, for a page, its texel copy, and the
// drawing comes last.
void SdlRenderer::Geometry(const gfx::RVert* v, int n, const int* idx, int ni, int tex) {
    if (n <= 0 || ni <= 0) return;
    // Wrote looks at the box for pages alone, so drawing on the frame saves the loop.
    if (cur_ >= 0) {
        float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
        for (int i = 1; i < n; ++i) {
            x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
            y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
        }
        BoxOf(x0, y0, x1, y1);
    }
    const SDL_Vertex* sv = reinterpret_cast<const SDL_Vertex*>(v);
    if (tex < 0 || size_t(tex) >= tex_.size() || !tex_[size_t(tex)].t) {
        if (tex >= 0) return;  // stale handle
        SDL_SetRenderDrawBlendMode(r_, ModeFor(false));
        if (software_) {
            SoftwareGeometry(nullptr, sv, n, idx, ni);
        } else {
            Wrote();
            SDL_RenderGeometry(r_, nullptr, sv, n, idx, ni);
        }
        return;
    }
    Tex& t = tex_[size_t(tex)];
    SDL_BlendMode mode = ModeFor(t.premul);
    // Remembers the mode last given to SDL, so a run of draws with one texture sets it once.
    if (t.mode != int(mode)) {
        SDL_SetTextureBlendMode(t.t, mode);
        t.mode = int(mode);
    }
    if (t.premul && custom_) {
        // Premultiplied texture: the vertex colour must carry its alpha too.
        tmp_.resize(size_t(n));
        // A channel of 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100. The work is done in
        // tmp_, because the caller's vertices are const.
        for (int i = 0; i < n; ++i) {
            SDL_Vertex q = sv[i];
            unsigned a = q.color.a;
            q.color.r = Uint8((q.color.r * a + 127) / 255);
            q.color.g = Uint8((q.color.g * a + 127) / 255);
            q.color.b = Uint8((q.color.b * a + 127) / 255);
            tmp_[size_t(i)] = q;
        }
        sv = tmp_.data();
    }
    if (software_) {
        // A page is read back when it is about to be drawn on the frame and not after each write,
        // so many strokes cost one read.
        if (t.target && (t.texels.empty() || t.dirty.w > 0) && surface_ && cur_ < 0 && g_ownRaster) ReadTexels(t);
        SoftwareGeometry(&t, sv, n, idx, ni);
    } else {
        Wrote();
        SDL_RenderGeometry(r_, t.t, sv, n, idx, ni);
    }
}

// Draws one sprite, turned or mirrored if asked, through SDL's own copy call. A stale handle draws
// nothing.
void SdlRenderer::Copy(const gfx::CopyArgs& c) {
    if (c.tex < 0 || size_t(c.tex) >= tex_.size() || !tex_[size_t(c.tex)].t) return;
    // The box is that of the upright sprite; a negative width or height is put in order by min and
    // max.
    if (c.angle == 0) {
        BoxOf(std::min(c.dx, c.dx + c.dw), std::min(c.dy, c.dy + c.dh), std::max(c.dx, c.dx + c.dw),
              std::max(c.dy, c.dy + c.dh));
    } else {
        // Turned about its centre: within the circle through its farthest corner.
        const float rx = std::max(std::fabs(c.cx), std::fabs(c.dw - c.cx));
        const float ry = std::max(std::fabs(c.cy), std::fabs(c.dh - c.cy));
        const float r = std::sqrt(rx * rx + ry * ry), px = c.dx + c.cx, py = c.dy + c.cy;
        BoxOf(px - r, py - r, px + r, py + r);
    }
    Wrote();
    Tex& t = tex_[size_t(c.tex)];
    SDL_BlendMode mode = c.replace ? SDL_BLENDMODE_NONE : ModeFor(t.premul);
    SDL_SetTextureBlendMode(t.t, mode);
    t.mode = int(mode);
    double a = std::clamp(c.alpha, 0.0, 1.0);
    // A premultiplied texture has to fade in colour as well as in alpha. With replace the texels
    // are written as they are, so the colour is not scaled.
    double m = t.premul && custom_ && !c.replace ? a : 1.0;
    SDL_SetTextureColorMod(t.t, Uint8(std::lround((c.color & 255) * m)), Uint8(std::lround(((c.color >> 8) & 255) * m)),
                           Uint8(std::lround(((c.color >> 16) & 255) * m)));
    SDL_SetTextureAlphaMod(t.t, Uint8(std::lround(a * 255)));
    SDL_Rect src{int(c.sx), int(c.sy), int(c.sw), int(c.sh)};
    SDL_FRect dst{c.dx, c.dy, c.dw, c.dh};
    SDL_FPoint centre{c.cx, c.cy};
    int flip = (c.flipH ? SDL_FLIP_HORIZONTAL : 0) | (c.flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(r_, t.t, &src, &dst, c.angle, &centre, SDL_RendererFlip(flip));
    // Colour and alpha stick to the texture, and Geometry expects it untinted, so both go back to
    // 255.
    SDL_SetTextureColorMod(t.t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.t, 255);
}

// Finds or makes the texture of one text line. It is rendered in white, so any colour can be given
// by the vertices and one entry serves all colours. The handle belongs to the cache and may be
// evicted by a later call with a new line.
bool SdlRenderer::TextTexture(int font, std::string_view line, int& tex, int& w, int& h) {
    std::string file;
    int size;
    gfx::FontFileSize(font, file, size);
    if (line.size() > kMaxLineBytes) line = line.substr(0, kMaxLineBytes);
    // The separator keeps the parts apart, so a file name ending in a digit cannot run into the
    // size.
    std::string key = file + '\x1f' + std::to_string(size) + '\x1f' + std::string(line);
    if (auto it = text_.find(key); it != text_.end()) {
        // Splicing moves the entry to the front without invalidating the iterator held in text_.
        lru_.splice(lru_.begin(), lru_, it->second);
        const Tex& t = tex_[size_t(it->second->tex)];
        tex = it->second->tex;
        w = t.w;
        h = t.h;
        return true;
    }
    // A new line may evict the texture of the front's pending batch.
    gfx::Flush();
    TTF_Font* f = OpenFont(file, size);
    if (!f) return false;
    // A string_view need not end in a zero byte, and SDL_ttf wants a C string.
    std::string text(line);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    SDL_Texture* t = nullptr;
    if (s->w <= maxTex_ && s->h <= maxTex_) t = SDL_CreateTextureFromSurface(r_, s);
    // Set before the check below, so the caller learns the size even of a line too large for a
    // texture.
    w = s->w;
    h = s->h;
    if (!t) {
        SDL_FreeSurface(s);
        return false;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    tex = Store(t, w, h, false);
    KeepTexels(tex_[size_t(tex)], s);
    SDL_FreeSurface(s);
    size_t bytes = size_t(w) * size_t(h) * 4;
    // The key is copied here and moved on the next line; swapping the two would store an empty key
    // in the list.
    lru_.push_front({key, tex, bytes});
    text_.emplace(std::move(key), lru_.begin());
    textBytes_ += bytes;
    // Evict the least recently used lines, never the one just made.
    while ((lru_.size() > kTextMaxEntries || textBytes_ > kTextMaxBytes) && lru_.size() > 1) {
        // A reference into the list, so the key is used to clear text_ before pop_back destroys
        // the entry.
        TextEntry& e = lru_.back();
        textBytes_ -= e.bytes;
        DestroyTexture(e.tex);
        text_.erase(e.key);
        lru_.pop_back();
    }
    return true;
}

// Loads from disk on each call and keeps no cache, so the caller holds the handle and gives it
// back through DestroyTexture. -1 means failure; w and h are still filled in if the file could be
// read.
int SdlRenderer::ImageTexture(const std::string& path, int& w, int& h) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return -1;
    SDL_Texture* t = nullptr;
    if (s->w > 0 && s->h > 0 && s->w <= maxTex_ && s->h <= maxTex_) t = SDL_CreateTextureFromSurface(r_, s);
    w = s->w;
    h = s->h;
    if (!t) {
        SDL_FreeSurface(s);
        return -1;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const int id = Store(t, w, h, false);
    KeepTexels(tex_[size_t(id)], s);
    SDL_FreeSurface(s);
    return id;
}

// To be called once after painting an area of the current page, as a second pass would brighten it
// again. At alpha 128 a stored 100 becomes (100 * 255 + 64) / 128 = 199.
void SdlRenderer::FinishPaint(int x, int y, int w, int h) {
    // Without custom blending the frame holds colour already multiplied by its
    // alpha, and is drawn with plain blending later: undo the multiply once here.
    if (custom_ || cur_ < 0 || w <= 0 || h <= 0) return;
    box_ = SDL_Rect{x, y, w, h};
    Wrote();
    pixels_.resize(size_t(w) * size_t(h));
    SDL_Rect r{x, y, w, h};
    if (SDL_RenderReadPixels(r_, &r, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) != 0) return;
    bool any = false;
    for (Uint32& p : pixels_) {
        Uint32 a = p >> 24;
        // Alpha 0 would divide by zero, and at 255 the colour is already right.
        if (a == 0 || a == 255) continue;
        // Rounding and additive drawing can leave a channel above its alpha, hence the cap at 255.
        auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
        any = true;
    }
    // Skips the upload if every pixel was clear or opaque.
    if (any) SDL_UpdateTexture(tex_[size_t(cur_)].t, &r, pixels_.data(), w * 4);
}

// The textures go first, while the list still holds their handles. The renderer stays usable and
// makes lines again on demand.
void SdlRenderer::DropTextCache() {
    for (auto& e : lru_) DestroyTexture(e.tex);
    lru_.clear();
    text_.clear();
    textBytes_ = 0;
}

}  // namespace eng::sdlx

namespace eng::gfx {

// Needs fonts but no renderer, so text can be laid out without a window. An empty line is 0 wide
// and still has the font's height, which keeps blank lines from collapsing.
bool MeasureLine(const std::string& file, int size, std::string_view line, int& w, int& h) {
    TTF_Font* f = sdlx::OpenFont(file, size);
    if (!f) return false;
    if (line.empty()) {
        w = 0;
        h = TTF_FontHeight(f);
        return true;
    }
    std::string text(line.substr(0, sdlx::kMaxLineBytes));
    return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0;
}

// Fonts are closed before the library quits, and the map is emptied so that its destructor does
// not close them twice. Remembered failures go too, so a later OpenFont tries those files again.
void ShutdownFonts() {
    auto& cache = sdlx::FontCache();
    for (auto& [k, f] : cache)
        if (f) TTF_CloseFont(f);
    cache.clear();
    if (sdlx::g_ttfInitByUs && TTF_WasInit()) TTF_Quit();
    sdlx::g_ttfInitByUs = false;
}

}  // namespace eng::gfx
