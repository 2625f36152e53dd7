// The drawing front: sprite and font registries, draw state, view spaces and
// all coordinate math. Geometry is batched per texture and handed to the
// renderer in target pixels. With no renderer (headless) every draw is a no-op
// while registries, state and text metrics keep working.
#include "engine/draw.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/sdl/platform.h"
#include "engine/sdl/render_api.h"

namespace eng {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCellPad = 1;  // transparent border around each sprite frame (no bleeding when scaled)
constexpr size_t kBatchVerts = 16384;

const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct SpriteRec {
    SpriteDef def;
    int tex = -1;
    int cols = 1, texW = 0, texH = 0;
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

Col MakeCol(int color, double alpha) {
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
    // frame times
    double frameMs[60] = {};
    int frameN = 0, frameI = 0;
    // scratch for wrapped text
    std::vector<std::string> lines;

    bool on() const { return rendering && real && real->real(); }
};

Front& G() {
    static Front f;
    return f;
}

std::deque<SpriteRec>& Sprites() {
    static std::deque<SpriteRec> s;
    return s;
}
std::unordered_map<std::string, SpriteId>& SpriteNames() {
    static std::unordered_map<std::string, SpriteId> m;
    return m;
}
std::vector<FontRec>& Fonts() {
    static std::vector<FontRec> f;
    return f;
}
std::vector<SurfaceRec>& Surfaces() {
    static std::vector<SurfaceRec> s;
    return s;
}

SpriteRec* Rec(SpriteId id) {
    auto& s = Sprites();
    return id >= 0 && size_t(id) < s.size() ? &s[size_t(id)] : nullptr;
}
SurfaceRec* Surf(SurfaceId id) {
    auto& s = Surfaces();
    return id >= 0 && size_t(id) < s.size() && s[size_t(id)].used ? &s[size_t(id)] : nullptr;
}

void FrameSize(double& w, double& h) {
    int iw, ih;
    platform::FrameSize(iw, ih);
    w = std::max(1, iw);
    h = std::max(1, ih);
}

Xf WorldXf() {
    Front& g = G();
    double W, H;
    FrameSize(W, H);
    const ViewSpace& v = g.view;
    double vw = std::abs(v.w) > 1e-9 ? v.w : 1, vh = std::abs(v.h) > 1e-9 ? v.h : 1;
    double sx = W / vw, sy = H / vh;
    double th = v.angle * kPi / 180.0, co = std::cos(th), si = std::sin(th);
    Xf x;
    x.a = sx * co;
    x.c = sx * si;
    x.b = -sy * si;
    x.d = sy * co;
    double cx = v.x + vw / 2, cy = v.y + vh / 2;
    x.tx = W / 2 - (x.a * cx + x.c * cy);
    x.ty = H / 2 - (x.b * cx + x.d * cy);
    return x;
}

Xf OverlayXf() {
    Front& g = G();
    double W, H;
    FrameSize(W, H);
    Xf x;
    x.a = W / std::max(1e-9, g.ow);
    x.d = H / std::max(1e-9, g.oh);
    return x;
}

void UpdateXf() {
    Front& g = G();
    if (g.paintDepth > 0) return;
    if (!g.targets.empty()) g.xf = Xf{};
    else g.xf = g.space == gfx::Space::World ? WorldXf() : OverlayXf();
}

void FlushBatch() {
    Front& g = G();
    if (!g.bi.empty() && g.real) g.real->Geometry(g.bv.data(), int(g.bv.size()), g.bi.data(), int(g.bi.size()), g.btex);
    g.bv.clear();
    g.bi.clear();
}

// Starts a run of geometry on `tex`; returns the base vertex index.
int Begin(int tex) {
    Front& g = G();
    if (tex != g.btex || g.st.additive != g.rAdditive || g.bv.size() > kBatchVerts) {
        FlushBatch();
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
          Col c3, Col c4) {
    int b = Begin(-1);
    V(x1, y1, c1);
    V(x2, y2, c2);
    V(x3, y3, c3);
    V(x4, y4, c4);
    Tri(b, 0, 1, 2);
    Tri(b, 0, 2, 3);
}

void FillRect(double x1, double y1, double x2, double y2, Col c) { Quad(x1, y1, x2, y1, x2, y2, x1, y2, c, c, c, c); }

void LineCol(double x1, double y1, double x2, double y2, double w, Col c1, Col c2) {
    double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-9) {
        FillRect(x1 - w / 2, y1 - w / 2, x1 + w / 2, y1 + w / 2, c1);
        return;
    }
    double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    Quad(x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny, c1, c2, c2, c1);
}

int Segments(double r) {
    double px = std::abs(r) * G().xf.scale();
    return std::clamp(int(std::ceil(2 * kPi * px / 5.0)), 12, 128);
}

// Filled ellipse fan, or a 1-unit ring when `outline`.
void EllipseShape(double cx, double cy, double rx, double ry, bool outline, Col inner, Col outer) {
    int n = Segments(std::max(rx, ry));
    double step = 2 * kPi / n, cs = std::cos(step), sn = std::sin(step);
    double ux = 1, uy = 0;
    if (outline) {
        int b = Begin(-1);
        for (int i = 0; i <= n; ++i) {
            V(cx + ux * (rx + 0.5), cy + uy * (ry + 0.5), outer);
            V(cx + ux * std::max(0.0, rx - 0.5), cy + uy * std::max(0.0, ry - 0.5), outer);
            double nx = ux * cs - uy * sn;
            uy = ux * sn + uy * cs;
            ux = nx;
            if (i > 0) {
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
        if (i > 0) Tri(b, 0, i, i + 1);
    }
}

void PolyOutline(const double* xy, int n, Col c) {
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        LineCol(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], 1, c, c);
    }
}

// The sprite's texture with frame `f` painted; false when it can't be drawn.
bool EnsureFrame(SpriteRec& r, int f);

struct FrameUV {
    int tex;
    double u0, v0, du, dv;  // frame origin and size in normalised texture coordinates
};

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
    out.u0 = double(col * cw + kCellPad) / rec->texW;
    out.v0 = double(row * ch + kCellPad) / rec->texH;
    out.du = double(rec->def.width) / rec->texW;
    out.dv = double(rec->def.height) / rec->texH;
    return true;
}

void PaintFrame(SpriteRec& r, int f) {
    Front& g = G();
    r.painted[size_t(f)] = 1;  // before painting, so a painter drawing itself can't recurse
    if (!r.def.paint) return;
    FlushBatch();
    DrawState savedSt = g.st;
    Xf savedXf = g.xf;
    int savedTarget = g.target;
    bool savedClipOn = g.clipOn;
    int savedClip[4] = {g.clip[0], g.clip[1], g.clip[2], g.clip[3]};
    int savedBtex = g.btex;

    int cw = r.def.width + 2 * kCellPad, ch = r.def.height + 2 * kCellPad;
    int cx = (f % r.cols) * cw, cy = (f / r.cols) * ch;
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

    FlushBatch();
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

bool EnsureFrame(SpriteRec& r, int f) {
    Front& g = G();
    if (r.failed) return false;
    if (r.tex < 0) {
        int w = std::max(1, r.def.width), h = std::max(1, r.def.height), n = std::max(1, r.def.frames);
        int maxT = g.real->MaxTextureSize();
        if (maxT <= 0) maxT = 8192;
        int cw = w + 2 * kCellPad, ch = h + 2 * kCellPad;
        int cols = std::clamp(maxT / cw, 1, n);
        int rows = (n + cols - 1) / cols;
        if (cw > maxT || rows * ch > maxT) {
            r.failed = true;
            return false;
        }
        FlushBatch();
        r.tex = g.real->CreateTarget(cols * cw, rows * ch);
        if (r.tex < 0) {
            r.failed = true;
            return false;
        }
        r.cols = cols;
        r.texW = cols * cw;
        r.texH = rows * ch;
        r.painted.assign(size_t(n), 0);
    }
    if (size_t(f) >= r.painted.size()) return false;
    if (!r.painted[size_t(f)]) PaintFrame(r, f);
    return true;
}

void ReleaseSprite(SpriteRec& r) {
    Front& g = G();
    if (r.tex >= 0 && g.real) {
        FlushBatch();
        g.real->DestroyTexture(r.tex);
    }
    r.tex = -1;
    r.failed = false;
    r.painted.clear();
}

// A textured quad: local corners (x, y) + rotated/scaled offsets.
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

// Font file and size behind an id; the first font, or a default, when unknown.
void FontOf(FontId id, std::string& file, int& size) {
    auto& f = Fonts();
    if (id >= 0 && size_t(id) < f.size()) {
        file = f[size_t(id)].bold ? kFontBold : kFontRegular;
        size = f[size_t(id)].size;
    } else if (!f.empty()) {
        file = f[0].bold ? kFontBold : kFontRegular;
        size = f[0].size;
    } else {
        file = kFontRegular;
        size = 16;
    }
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

struct MetricCache {
    std::unordered_map<std::string, std::pair<int, int>> map;
};

void LineSize(FontId font, std::string_view line, double& w, double& h) {
    static MetricCache cache;
    std::string file;
    int size;
    FontOf(font, file, size);
    std::string key;
    key.reserve(file.size() + line.size() + 8);
    key.append(file).append(1, '\x1f').append(std::to_string(size)).append(1, '\x1f').append(line);
    if (auto it = cache.map.find(key); it != cache.map.end()) {
        w = it->second.first;
        h = it->second.second;
        return;
    }
    int iw = 0, ih = 0;
    if (!gfx::MeasureLine(file, size, line, iw, ih)) {
        // No font: keep layouts sane with a typical sans-serif advance.
        iw = int(std::ceil(0.55 * size * double(Utf8Length(line))));
        ih = int(std::ceil(size * 1.17));
    }
    if (cache.map.size() > 8192) cache.map.clear();
    cache.map.emplace(std::move(key), std::make_pair(iw, ih));
    w = iw;
    h = ih;
}

double LineHeight(FontId font) {
    double w, h;
    LineSize(font, "", w, h);
    return h;
}

template <class Fn>
void ForLines(std::string_view text, Fn fn) {
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

// Draws prepared lines as a block aligned at (x, y), rotated about it.
void DrawLines(double x, double y, const std::vector<std::string>& lines, double sep, double xs, double ys,
               double angle, int color, double alpha) {
    Front& g = G();
    if (!g.on() || lines.empty()) return;
    double lh = sep >= 0 ? sep : LineHeight(g.st.font);
    double total = lh * double(lines.size());
    double oy0 = g.st.va == VAlign::Top ? 0 : g.st.va == VAlign::Middle ? total / 2 : total;
    Col c = MakeCol(color, alpha);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        FlushBatch();  // the text cache may evict the texture of a pending batch
        int tex, w, h;
        if (!g.real->TextTexture(g.st.font, lines[i], tex, w, h)) continue;
        double ox = g.st.ha == HAlign::Left ? 0 : g.st.ha == HAlign::Center ? w / 2.0 : double(w);
        double oy = oy0 - lh * double(i);
        FrameUV uv{tex, 0, 0, 1, 1};
        TexQuad(uv, x, y, ox, oy, w, h, xs, ys, angle, 0, 0, 1, 1, c);
    }
}

std::vector<std::string>& SplitLines(std::string_view text) {
    auto& lines = G().lines;
    lines.clear();
    ForLines(text, [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
}

}  // namespace

// ---------------------------------------------------------------- colours

int MergeColor(int a, int b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return MakeColor(mix(ColorR(a), ColorR(b)), mix(ColorG(a), ColorG(b)), mix(ColorB(a), ColorB(b)));
}

// ---------------------------------------------------------------- sprites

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

SpriteId SpriteAdd(SpriteDef def) {
    def.width = std::clamp(def.width, 1, 8192);
    def.height = std::clamp(def.height, 1, 8192);
    def.frames = std::clamp(def.frames, 1, 4096);
    auto& names = SpriteNames();
    if (auto it = names.find(def.name); it != names.end()) {
        SpriteRec& r = Sprites()[size_t(it->second)];
        ReleaseSprite(r);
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
    auto& names = SpriteNames();
    auto it = names.find(std::string(name));
    return it == names.end() ? -1 : it->second;
}
bool SpriteExists(SpriteId id) { return Rec(id) != nullptr; }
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
int SpriteCount() { return int(Sprites().size()); }

FontId FontAdd(std::string_view name, int pixelSize, bool bold) {
    auto& f = Fonts();
    pixelSize = std::clamp(pixelSize, 1, 512);
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].name == name) {
            f[i].size = pixelSize;
            f[i].bold = bold;
            return FontId(i);
        }
    f.push_back({std::string(name), pixelSize, bold});
    return FontId(f.size() - 1);
}

FontId FontFind(std::string_view name) {
    auto& f = Fonts();
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].name == name) return FontId(i);
    return -1;
}

// ---------------------------------------------------------------- draw

namespace draw {

void SetColor(int color) { G().st.color = color & 0xFFFFFF; }
int GetColor() { return G().st.color; }
void SetAlpha(double alpha) { G().st.alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0; }
double GetAlpha() { return G().st.alpha; }
void SetFont(FontId font) { G().st.font = font; }
FontId GetFont() { return G().st.font; }
void SetHAlign(HAlign a) { G().st.ha = a; }
void SetVAlign(VAlign a) { G().st.va = a; }
void SetAdditive(bool on) { G().st.additive = on; }

void Clear(int color) {
    Front& g = G();
    if (!g.on()) return;
    FlushBatch();
    g.real->Clear(color, 1);
}

void Point(double x, double y) {
    if (!G().on()) return;
    FillRect(x, y, x + 1, y + 1, MakeCol(G().st.color, G().st.alpha));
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
    Quad(x1, y1, x2, y1, x2, y1 + h, x1, y1 + h, k1, k2, k2, k1);
    Quad(x1, y2 - h, x2, y2 - h, x2, y2, x1, y2, k4, k3, k3, k4);
    Quad(x1, y1 + h, x1 + w, y1 + h, x1 + w, y2 - h, x1, y2 - h, k1, k1, k4, k4);
    Quad(x2 - w, y1 + h, x2, y1 + h, x2, y2 - h, x2 - w, y2 - h, k2, k2, k3, k3);
}

void RoundRect(double x1, double y1, double x2, double y2, double radius, bool outline) {
    if (!G().on()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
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
    if (!G().on() || !(r > 0)) return;
    Col c = MakeCol(G().st.color, G().st.alpha);
    EllipseShape(x, y, r, r, outline, c, c);
}

void CircleColor(double x, double y, double r, int inner, int outer, double innerAlpha, double outerAlpha) {
    if (!G().on() || !(r > 0)) return;
    double a = G().st.alpha;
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
    for (int i = 0; i < n; ++i) Tri(b, 0, 1 + i, 1 + (i + 1) % n);
}

namespace {
void Triangles(const std::vector<Vertex>& verts, SpriteId sprite, int frame, bool strip) {
    Front& g = G();
    if (!g.on() || verts.size() < 3) return;
    FrameUV uv{-1, 0, 0, 0, 0};
    SpriteRec* rec = nullptr;
    if (sprite >= 0 && !FrameCoords(sprite, frame, uv, rec)) return;
    int b = Begin(uv.tex);
    double a = g.st.alpha;
    for (const Vertex& v : verts)
        V(v.x, v.y, MakeCol(v.color, v.alpha * a), float(uv.u0 + v.u * uv.du), float(uv.v0 + v.v * uv.dv));
    int n = int(verts.size());
    if (strip) {
        for (int i = 0; i + 2 < n; ++i) Tri(b, i, i + 1, i + 2);
    } else {
        for (int i = 0; i + 2 < n; i += 3) Tri(b, i, i + 1, i + 2);
    }
}
}  // namespace

void TriangleStrip(const std::vector<Vertex>& verts, SpriteId sprite, int frame) {
    Triangles(verts, sprite, frame, true);
}
void TriangleList(const std::vector<Vertex>& verts, SpriteId sprite, int frame) {
    Triangles(verts, sprite, frame, false);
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
    int l = std::clamp(left, 0, d.width), t = std::clamp(top, 0, d.height);
    int rr = std::clamp(left + w, 0, d.width), bb = std::clamp(top + h, 0, d.height);
    if (rr <= l || bb <= t) return;
    // Clipping the left/top edge moves the drawn part along with it.
    double px = x + (l - left) * xscale, py = y + (t - top) * yscale;
    double su = uv.du / d.width, sv = uv.dv / d.height;
    TexQuad(uv, px, py, 0, 0, rr - l, bb - t, xscale, yscale, 0, uv.u0 + l * su, uv.v0 + t * sv, uv.u0 + rr * su,
            uv.v0 + bb * sv, MakeCol(color, alpha));
}

void SpriteTiled(SpriteId id, double frame, double x1, double y1, double x2, double y2) {
    if (!G().on()) return;
    FrameUV uv;
    SpriteRec* r;
    if (!FrameCoords(id, frame, uv, r)) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    double w = r->def.width, h = r->def.height;
    if ((x2 - x1) / w * (y2 - y1) / h > 200000) return;  // runaway rectangle
    Col c = MakeCol(c_white, G().st.alpha);
    for (double ty = y1; ty < y2; ty += h) {
        double th = std::min(h, y2 - ty);
        for (double tx = x1; tx < x2; tx += w) {
            double tw = std::min(w, x2 - tx);
            TexQuad(uv, tx, ty, 0, 0, tw, th, 1, 1, 0, uv.u0, uv.v0, uv.u0 + uv.du * tw / w, uv.v0 + uv.dv * th / h,
                    c);
        }
    }
}

void Text(double x, double y, std::string_view text) {
    TextExt(x, y, text, 1, 1, 0, G().st.color, G().st.alpha);
}

void TextExt(double x, double y, std::string_view text, double xscale, double yscale, double angle, int color,
             double alpha) {
    if (!G().on() || text.empty()) return;
    DrawLines(x, y, SplitLines(text), -1, xscale, yscale, angle, color, alpha);
}

void TextWrapped(double x, double y, std::string_view text, double sep, double wrapWidth, double xscale,
                 double yscale, double angle) {
    Front& g = G();
    if (!g.on() || text.empty()) return;
    auto& lines = g.lines;
    lines.clear();
    ForLines(text, [&](std::string_view para) {
        if (wrapWidth <= 0) {
            lines.emplace_back(para);
            return;
        }
        std::string cur;
        size_t i = 0;
        while (i <= para.size()) {
            size_t sp = para.find(' ', i);
            if (sp == std::string_view::npos) sp = para.size();
            std::string_view word = para.substr(i, sp - i);
            std::string trial = cur.empty() ? std::string(word) : cur + " " + std::string(word);
            double w, h;
            LineSize(g.st.font, trial, w, h);
            if (w > wrapWidth && !cur.empty()) {
                lines.push_back(std::move(cur));
                cur = std::string(word);
            } else {
                cur = std::move(trial);
            }
            i = sp + 1;
        }
        lines.push_back(std::move(cur));
    });
    DrawLines(x, y, lines, sep, xscale, yscale, angle, g.st.color, g.st.alpha);
}

double TextWidth(std::string_view text) {
    double best = 0;
    ForLines(text, [&](std::string_view l) {
        double w, h;
        LineSize(G().st.font, l, w, h);
        best = std::max(best, w);
    });
    return best;
}

double TextHeight(std::string_view text) {
    double lines = 0;
    ForLines(text, [&](std::string_view) { lines += 1; });
    return lines * LineHeight(G().st.font);
}

SurfaceId SurfaceCreate(int w, int h) {
    Front& g = G();
    w = std::clamp(w, 1, 8192);
    h = std::clamp(h, 1, 8192);
    auto& s = Surfaces();
    size_t id = 0;
    while (id < s.size() && s[id].used) ++id;
    if (id == s.size()) s.emplace_back();
    SurfaceRec& r = s[id];
    r = SurfaceRec{true, w, h, -1};
    if (g.real && g.real->real()) {
        FlushBatch();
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
        FlushBatch();
        if (g.target == r->tex) SurfaceResetTarget();
        g.real->DestroyTexture(r->tex);
    }
    *r = SurfaceRec{};
}

void SurfaceSetTarget(SurfaceId s) {
    Front& g = G();
    SurfaceRec* r = Surf(s);
    if (!r || g.paintDepth > 0) return;
    FlushBatch();
    g.targets.push_back(s);
    g.target = r->tex;
    if (g.real && r->tex >= 0) g.real->SetTarget(r->tex);
    UpdateXf();
}

void SurfaceResetTarget() {
    Front& g = G();
    if (g.targets.empty() || g.paintDepth > 0) return;
    FlushBatch();
    g.targets.pop_back();
    SurfaceRec* r = g.targets.empty() ? nullptr : Surf(g.targets.back());
    g.target = r ? r->tex : -1;
    if (g.real) g.real->SetTarget(g.target);
    UpdateXf();
}

void SurfaceDraw(SurfaceId s, double x, double y, double xscale, double yscale, int color, double alpha) {
    Front& g = G();
    SurfaceRec* r = Surf(s);
    if (!g.on() || !r || r->tex < 0 || r->tex == g.target) return;
    FrameUV uv{r->tex, 0, 0, 1, 1};
    TexQuad(uv, x, y, 0, 0, r->w, r->h, xscale, yscale, 0, 0, 0, 1, 1, MakeCol(color, alpha));
}

SpriteId SpriteFromSurface(SurfaceId s, int x, int y, int w, int h, double xorigin, double yorigin,
                           std::string_view name) {
    Front& g = G();
    SurfaceRec* sr = Surf(s);
    if (!g.real || !g.real->real() || !sr || sr->tex < 0) return -1;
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
    SpriteId id = SpriteAdd(std::move(def));
    SpriteRec& r = Sprites()[size_t(id)];
    FlushBatch();
    int tw = w + 2 * kCellPad, th = h + 2 * kCellPad;
    r.tex = g.real->CreateTarget(tw, th);
    if (r.tex < 0) return id;
    r.cols = 1;
    r.texW = tw;
    r.texH = th;
    r.painted.assign(1, 1);
    int prev = g.target;
    g.real->SetTarget(r.tex);
    g.real->SetClip(false, 0, 0, 0, 0);
    gfx::CopyArgs c;
    c.tex = sr->tex;
    c.sx = float(x);
    c.sy = float(y);
    c.sw = float(w);
    c.sh = float(h);
    c.dx = kCellPad;
    c.dy = kCellPad;
    c.dw = float(w);
    c.dh = float(h);
    c.replace = true;
    g.real->Copy(c);
    g.real->SetTarget(prev);
    g.real->SetClip(g.clipOn, g.clip[0], g.clip[1], g.clip[2], g.clip[3]);
    return id;
}

}  // namespace draw

// ---------------------------------------------------------------- views

void SetWorldView(const ViewSpace& v) {
    G().view = v;
    if (G().space == gfx::Space::World) UpdateXf();
}
const ViewSpace& GetWorldView() { return G().view; }
void SetOverlaySize(double w, double h) {
    if (!(w > 0) || !(h > 0)) return;
    G().ow = w;
    G().oh = h;
    if (G().space == gfx::Space::Overlay) UpdateXf();
}
double OverlayWidth() { return G().ow; }
double OverlayHeight() { return G().oh; }
int WindowWidth() {
    int w, h;
    platform::FrameSize(w, h);
    return w;
}
int WindowHeight() {
    int w, h;
    platform::FrameSize(w, h);
    return h;
}
void WindowSetSize(int w, int h) { platform::SetWindowSize(w, h); }
void WindowSetTitle(const std::string& title) { platform::SetWindowTitle(title); }
std::string WindowTitle() { return platform::WindowTitle(); }
void WindowSetFullscreen(bool on) { platform::SetFullscreen(on); }
bool WindowGetFullscreen() { return platform::Fullscreen(); }
void WindowCenter() { platform::CenterWindow(); }
int DisplayWidth() {
    int w, h;
    platform::DisplaySize(w, h);
    return w;
}
int DisplayHeight() {
    int w, h;
    platform::DisplaySize(w, h);
    return h;
}
double DisplayDpi() { return platform::DisplayDpi(); }

void NoteFrameTime(double ms) {
    Front& g = G();
    if (!std::isfinite(ms) || ms < 0) return;
    g.frameMs[g.frameI] = ms;
    g.frameI = (g.frameI + 1) % 60;
    g.frameN = std::min(g.frameN + 1, 60);
}

double FpsReal() {
    Front& g = G();
    if (g.frameN == 0) return 60;
    double sum = 0;
    for (int i = 0; i < g.frameN; ++i) sum += g.frameMs[i];
    double avg = sum / g.frameN;
    return avg > 0.01 ? 1000.0 / avg : 100000.0;
}

void WorldFromWindow(double wx, double wy, double& x, double& y) {
    Xf m = WorldXf();
    double det = m.a * m.d - m.b * m.c;
    if (std::abs(det) < 1e-12) {
        x = y = 0;
        return;
    }
    double X = wx - m.tx, Y = wy - m.ty;
    x = (m.d * X - m.c * Y) / det;
    y = (-m.b * X + m.a * Y) / det;
}

void WorldVisibleRect(double& x1, double& y1, double& x2, double& y2) {
    double W, H;
    FrameSize(W, H);
    const double cx[4] = {0, W, W, 0}, cy[4] = {0, 0, H, H};
    for (int i = 0; i < 4; ++i) {
        double x, y;
        WorldFromWindow(cx[i], cy[i], x, y);
        if (i == 0) {
            x1 = x2 = x;
            y1 = y2 = y;
        } else {
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = std::max(y2, y);
        }
    }
}

// ---------------------------------------------------------------- seam

namespace gfx {

void SetRenderer(Renderer* r) {
    Front& g = G();
    g.bv.clear();
    g.bi.clear();
    DropTextures();
    g.real = r;
}
Renderer* RealRenderer() { return G().real; }
void SetRendering(bool on) { G().rendering = on; }
bool Rendering() { return G().on(); }

void DropTextures() {
    Front& g = G();
    g.bv.clear();
    g.bi.clear();
    for (auto& s : Sprites()) {
        s.tex = -1;
        s.failed = false;
        s.painted.clear();
    }
    // Surface contents are gone; the game sees them as lost and recreates them.
    for (auto& s : Surfaces()) s = SurfaceRec{};
    g.targets.clear();
    g.target = -1;
}

void FrameStart() {
    Front& g = G();
    FlushBatch();
    g.st = DrawState{};
    g.targets.clear();
    g.target = -1;
    g.paintDepth = 0;
    g.clipOn = false;
    g.btex = -1;
    g.space = Space::World;
    if (g.real) {
        g.real->SetTarget(-1);
        g.real->SetClip(false, 0, 0, 0, 0);
        g.real->SetAdditive(false);
    }
    g.rAdditive = false;
    UpdateXf();
}

void Flush() { FlushBatch(); }

void UseSpace(Space s) {
    Front& g = G();
    g.space = s;
    UpdateXf();
}

bool FontFileSize(int font, std::string& file, int& size) {
    if (font < 0 || size_t(font) >= Fonts().size()) {
        FontOf(font, file, size);
        return false;
    }
    FontOf(font, file, size);
    return true;
}

}  // namespace gfx
}  // namespace eng
