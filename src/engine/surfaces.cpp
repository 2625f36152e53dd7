// Off-screen surfaces: render targets the game draws into in their own pixel
// space, draws back as quads, or cuts new sprites from.
#include <string>

#include "engine/draw_internal.h"

namespace eng::draw {

using front::Front;
using front::G;
using front::Surf;
using front::SurfaceRec;

// Sizes outside 1 to 8192 are pulled into that range, so the surface can differ in size from what
// was asked for.
SurfaceId SurfaceCreate(int w, int h) {
    Front& g = G();
    w = std::clamp(w, 1, 8192);
    h = std::clamp(h, 1, 8192);
    auto& s = front::Surfaces();
    // The lowest free slot is reused, so an id held after SurfaceFree may later name a different
    // surface.
    size_t id = 0;
    while (id < s.size() && s[id].used) ++id;
    if (id == s.size()) s.emplace_back();
    SurfaceRec& r = s[id];
    r = SurfaceRec{true, w, h, -1};
    // Without a real renderer the record is still made with tex at -1, and SurfaceDraw skips it.
    if (g.real && g.real->real()) {
        gfx::Flush();
        r.tex = g.real->CreateTarget(w, h);
    }
    return SurfaceId(id);
}

bool SurfaceExists(SurfaceId s) { return Surf(s) != nullptr; }

void SurfaceFree(SurfaceId s) {
    Front& g = G();
    SurfaceRec* r = Surf(s);
    if (!r) return;
    if (r->tex >= 0 && g.real) {
        gfx::Flush();
        // Step off this surface before its texture is destroyed, or the renderer would stay bound
        // to a dead target.
        if (g.target == r->tex) SurfaceResetTarget();
        g.real->DestroyTexture(r->tex);
    }
    *r = SurfaceRec{};
}

void SurfaceSetTarget(SurfaceId s) {
    Front& g = G();
    SurfaceRec* r = Surf(s);
    // Refused while a sprite frame is being painted: PaintFrame saves and restores g.target but
    // not the g.targets stack.
    if (!r || g.paintDepth > 0) return;
    // Batched quads belong to the old target, so they go out before the switch.
    gfx::Flush();
    g.targets.push_back(s);
    g.target = r->tex;
    if (g.real && r->tex >= 0) g.real->SetTarget(r->tex);
    front::UpdateXf();
}

void SurfaceResetTarget() {
    Front& g = G();
    if (g.targets.empty() || g.paintDepth > 0) return;
    gfx::Flush();
    g.targets.pop_back();
    // The stack holds ids, so the texture is looked up afresh; with no surface left the target is
    // -1.
    SurfaceRec* r = g.targets.empty() ? nullptr : Surf(g.targets.back());
    g.target = r ? r->tex : -1;
    if (g.real) g.real->SetTarget(g.target);
    front::UpdateXf();
}

void SurfaceDraw(SurfaceId s, double x, double y, double xscale, double yscale, int color, double alpha) {
    Front& g = G();
    SurfaceRec* r = Surf(s);
    // A surface is never drawn into itself, since its texture can't be read while it is being
    // written.
    if (!g.on() || !r || r->tex < 0 || r->tex == g.target) return;
    front::FrameUV uv{r->tex, 0, 0, 1, 1};
    front::TexQuad(uv, x, y, 0, 0, r->w, r->h, xscale, yscale, 0, 0, 0, 1, 1, front::MakeCol(color, alpha));
}

SpriteId SpriteFromSurface(SurfaceId s, int x, int y, int w, int h, double xorigin, double yorigin,
                           std::string_view name) {
    Front& g = G();
    SurfaceRec* sr = Surf(s);
    if (!g.real || !g.real->real() || !sr || sr->tex < 0) return -1;
    // On a surface 100 wide, x 90 with w 20 gives w 10. A negative x moves to 0 without shortening
    // w.
    x = std::clamp(x, 0, sr->w);
    y = std::clamp(y, 0, sr->h);
    w = std::clamp(w, 0, sr->w - x);
    h = std::clamp(h, 0, sr->h - y);
    if (w <= 0 || h <= 0) return -1;
    SpriteDef def;
    def.name = std::string(name);
    def.width = w;
    def.height = h;
    def.xorigin = xorigin;
    def.yorigin = yorigin;
    // A name already registered keeps its id, and its old texture is let go here, before the new
    // one is made.
    SpriteId id = SpriteAdd(std::move(def));
    front::SpriteRec& r = front::Sprites()[size_t(id)];
    gfx::Flush();
    // The same padded cell as a painted sprite, because FrameCoords skips kCellPad when it works
    // out the texture coordinates.
    int tw = w + 2 * front::kCellPad, th = h + 2 * front::kCellPad;
    r.tex = g.real->CreateTarget(tw, th);
    if (r.tex < 0) return id;
    r.cols = 1;
    r.texW = tw;
    r.texH = th;
    // Marking frame 0 as painted stops EnsureFrame from calling PaintFrame; the sprite has no
    // painter, so the copied pixels are its only content.
    r.painted.assign(1, 1);
    int prev = g.target;
    g.real->SetTarget(r.tex);
    // The current clip belongs to the caller's target and could cut the copy; g.clip itself is
    // untouched, so it can be put back below.
    g.real->SetClip(false, 0, 0, 0, 0);
    gfx::CopyArgs c;
    c.tex = sr->tex;
    c.sx = float(x);
    c.sy = float(y);
    c.sw = float(w);
    c.sh = float(h);
    c.dx = front::kCellPad;
    c.dy = front::kCellPad;
    c.dw = float(w);
    c.dh = float(h);
    c.replace = true;
    g.real->Copy(c);
    g.real->SetTarget(prev);
    g.real->SetClip(g.clipOn, g.clip[0], g.clip[1], g.clip[2], g.clip[3]);
    return id;
}

}  // namespace eng::draw
