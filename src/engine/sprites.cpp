// The sprite registry. Each sprite keeps one texture of frame cells, painted
// a frame at a time the first time that frame is drawn.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw_internal.h"

namespace eng {

namespace front {

namespace {

// Looked up by any string view without making a key string (sprites are
// found by name in shot and enemy set-up, many times a frame).
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameMap = std::unordered_map<std::string, SpriteId, NameHash, std::equal_to<>>;

NameMap& SpriteNames() {
    static NameMap m;
    return m;
}

// Atlas pages: the painted sprites share a few textures, filled shelf by
// shelf, so that a crowd of mixed kinds draws in a few batches. A sprite's
// block keeps its own transparent cell borders, so nothing bleeds between
// neighbours. A block too big for a page gets a texture of its own.
constexpr int kPageSize = 2048;

struct AtlasPage {
    int tex = -1;
    int size = 0;
    int shelfY = 0, shelfH = 0, cursorX = 0;
};

std::vector<AtlasPage>& Pages() {
    static std::vector<AtlasPage> pages;
    return pages;
}

// Room for a w x h block on the newest page (a new page when it is full).
bool AtlasPlace(int w, int h, int maxT, SpriteRec& r) {
    Front& g = G();
    const int size = std::min(kPageSize, maxT);
    if (w > size || h > size / 2) return false;
    auto& pages = Pages();
    auto fits = [&](AtlasPage& p) {
        if (p.cursorX + w <= p.size && p.shelfY + std::max(p.shelfH, h) <= p.size) return true;
        if (p.shelfY + p.shelfH + h > p.size) return false;
        p.shelfY += p.shelfH;  // a new shelf under the last
        p.shelfH = 0;
        p.cursorX = 0;
        return true;
    };
    if (pages.empty() || !fits(pages.back())) {
        gfx::Flush();
        AtlasPage p;
        p.tex = g.real->CreateTarget(size, size);
        if (p.tex < 0) return false;
        p.size = size;
        pages.push_back(p);
    }
    AtlasPage& p = pages.back();
    r.tex = p.tex;
    r.ox = p.cursorX;
    r.oy = p.shelfY;
    r.texW = r.texH = p.size;
    r.shared = true;
    p.cursorX += w;
    p.shelfH = std::max(p.shelfH, h);
    return true;
}

void PaintFrame(SpriteRec& r, int f) {
    Front& g = G();
    r.painted[size_t(f)] = 1;  // before painting, so a painter drawing itself can't recurse
    if (!r.def.paint) return;
    gfx::Flush();
    DrawState savedSt = g.st;
    Xf savedXf = g.xf;
    int savedTarget = g.target;
    bool savedClipOn = g.clipOn;
    int savedClip[4] = {g.clip[0], g.clip[1], g.clip[2], g.clip[3]};
    int savedBtex = g.btex;

    int cw = r.def.width + 2 * kCellPad, ch = r.def.height + 2 * kCellPad;
    int cx = r.ox + (f % r.cols) * cw, cy = r.oy + (f / r.cols) * ch;
    g.real->SetTarget(r.tex);
    g.target = r.tex;
    g.clipOn = true;
    g.clip[0] = cx + kCellPad;
    g.clip[1] = cy + kCellPad;
    g.clip[2] = r.def.width;
    g.clip[3] = r.def.height;
    g.real->SetClip(true, g.clip[0], g.clip[1], g.clip[2], g.clip[3]);
    g.st = DrawState{};
    g.xf = Xf{};
    g.xf.tx = cx + kCellPad;
    g.xf.ty = cy + kCellPad;
    ++g.paintDepth;

    r.def.paint(f);

    gfx::Flush();
    g.real->FinishPaint(g.clip[0], g.clip[1], g.clip[2], g.clip[3]);
    --g.paintDepth;
    g.st = savedSt;
    g.xf = savedXf;
    g.target = savedTarget;
    g.real->SetTarget(savedTarget);
    g.clipOn = savedClipOn;
    std::copy(savedClip, savedClip + 4, g.clip);
    g.real->SetClip(g.clipOn, g.clip[0], g.clip[1], g.clip[2], g.clip[3]);
    g.btex = savedBtex;
    if (g.rAdditive != g.st.additive) {
        g.real->SetAdditive(g.st.additive);
        g.rAdditive = g.st.additive;
    }
}

// The sprite's texture with frame `f` painted; false when it can't be drawn.
bool EnsureFrame(SpriteRec& r, int f) {
    Front& g = G();
    if (r.failed) return false;
    if (r.tex < 0) {
        int w = std::max(1, r.def.width), h = std::max(1, r.def.height), n = std::max(1, r.def.frames);
        int maxT = g.real->MaxTextureSize();
        if (maxT <= 0) maxT = 8192;
        int cw = w + 2 * kCellPad, ch = h + 2 * kCellPad;
        // On a page: as many cells a row as the page holds.
        int pageCols = std::clamp(std::min(kPageSize, maxT) / cw, 1, n);
        int pageRows = (n + pageCols - 1) / pageCols;
        if (AtlasPlace(pageCols * cw, pageRows * ch, maxT, r)) {
            r.cols = pageCols;
        } else {
            int cols = std::clamp(maxT / cw, 1, n);
            int rows = (n + cols - 1) / cols;
            if (cw > maxT || rows * ch > maxT) {
                r.failed = true;
                return false;
            }
            gfx::Flush();
            r.tex = g.real->CreateTarget(cols * cw, rows * ch);
            if (r.tex < 0) {
                r.failed = true;
                return false;
            }
            r.cols = cols;
            r.texW = cols * cw;
            r.texH = rows * ch;
            r.ox = r.oy = 0;
            r.shared = false;
        }
        r.painted.assign(size_t(n), 0);
    }
    if (size_t(f) >= r.painted.size()) return false;
    if (!r.painted[size_t(f)]) PaintFrame(r, f);
    return true;
}

void ReleaseSprite(SpriteRec& r) {
    Front& g = G();
    if (r.tex >= 0 && g.real && !r.shared) {
        gfx::Flush();
        g.real->DestroyTexture(r.tex);
    }
    // A block on a page is left as it is: the sprite paints a fresh one.
    r.tex = -1;
    r.shared = false;
    r.ox = r.oy = 0;
    r.failed = false;
    r.painted.clear();
}

// An image file drawn into the sprite frame being painted, at w x h.
void PaintImageFile(const std::string& path, int w, int h) {
    Front& g = G();
    if (!g.real || !g.real->real()) return;
    gfx::Flush();
    int iw = 0, ih = 0;
    const int tex = g.real->ImageTexture(path, iw, ih);
    if (tex < 0) return;
    TexQuad(FrameUV{tex, 0, 0, 1, 1}, 0, 0, 0, 0, w, h, 1, 1, 0, 0, 0, 1, 1, MakeCol(c_white, 1));
    gfx::Flush();
    g.real->DestroyTexture(tex);
}

}  // namespace

void AtlasForget() { Pages().clear(); }

bool FrameCoords(SpriteId id, double frame, FrameUV& out, SpriteRec*& rec) {
    rec = Rec(id);
    if (!rec) return false;
    int n = std::max(1, rec->def.frames);
    double ff = std::floor(frame);
    if (!std::isfinite(ff)) ff = 0;
    int f = int(std::fmod(ff, double(n)));
    if (f < 0) f += n;
    if (!EnsureFrame(*rec, f)) return false;
    int cw = rec->def.width + 2 * kCellPad, ch = rec->def.height + 2 * kCellPad;
    int col = f % rec->cols, row = f / rec->cols;
    out.tex = rec->tex;
    out.u0 = double(rec->ox + col * cw + kCellPad) / rec->texW;
    out.v0 = double(rec->oy + row * ch + kCellPad) / rec->texH;
    out.du = double(rec->def.width) / rec->texW;
    out.dv = double(rec->def.height) / rec->texH;
    return true;
}

}  // namespace front

using front::Rec;
using front::SpriteRec;
using front::Sprites;

SpriteId SpriteAddPainted(std::string name, int width, int height, double xorigin, double yorigin, int frames,
                          std::function<void(int frame)> paint) {
    SpriteDef def;
    def.name = std::move(name);
    def.width = width;
    def.height = height;
    def.xorigin = xorigin;
    def.yorigin = yorigin;
    def.frames = frames;
    def.paint = std::move(paint);
    return SpriteAdd(std::move(def));
}

SpriteId SpriteProvide(std::string name, int width, int height, double xorigin, double yorigin, int frames,
                       std::function<void(int frame)> paint) {
    SpriteId have = SpriteFind(name);
    if (have >= 0) return have;
    return SpriteAddPainted(std::move(name), width, height, xorigin, yorigin, frames, std::move(paint));
}

SpriteId SpriteAddImage(std::string name, std::string path, int width, int height, double xorigin,
                        double yorigin) {
    const int w = std::clamp(width, 1, 8192), h = std::clamp(height, 1, 8192);
    return SpriteAddPainted(std::move(name), w, h, xorigin, yorigin, 1,
                            [path = std::move(path), w, h](int) { front::PaintImageFile(path, w, h); });
}

SpriteId SpriteAdd(SpriteDef def) {
    def.width = std::clamp(def.width, 1, 8192);
    def.height = std::clamp(def.height, 1, 8192);
    def.frames = std::clamp(def.frames, 1, 4096);
    auto& names = front::SpriteNames();
    if (auto it = names.find(def.name); it != names.end()) {
        SpriteRec& r = Sprites()[size_t(it->second)];
        front::ReleaseSprite(r);
        r.def = std::move(def);
        return it->second;
    }
    SpriteId id = SpriteId(Sprites().size());
    names.emplace(def.name, id);
    Sprites().push_back(SpriteRec{});
    Sprites().back().def = std::move(def);
    return id;
}

SpriteId SpriteFind(std::string_view name) {
    auto& names = front::SpriteNames();
    auto it = names.find(name);
    return it == names.end() ? -1 : it->second;
}
const SpriteDef* SpriteGet(SpriteId id) {
    SpriteRec* r = Rec(id);
    return r ? &r->def : nullptr;
}
std::string_view SpriteName(SpriteId id) {
    SpriteRec* r = Rec(id);
    return r ? std::string_view(r->def.name) : std::string_view();
}
int SpriteWidth(SpriteId id) {
    SpriteRec* r = Rec(id);
    return r ? r->def.width : 0;
}
int SpriteHeight(SpriteId id) {
    SpriteRec* r = Rec(id);
    return r ? r->def.height : 0;
}
double SpriteXOrigin(SpriteId id) {
    SpriteRec* r = Rec(id);
    return r ? r->def.xorigin : 0;
}
double SpriteYOrigin(SpriteId id) {
    SpriteRec* r = Rec(id);
    return r ? r->def.yorigin : 0;
}
int SpriteFrames(SpriteId id) {
    SpriteRec* r = Rec(id);
    return r ? r->def.frames : 0;
}

}  // namespace eng
