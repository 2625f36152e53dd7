// Fonts and text: the font registry, line metrics (cached, with a fallback
// when no font can be loaded) and the text draw calls.
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/draw_internal.h"

namespace eng {

namespace front {

namespace {

// The bold flag alone picks between these two files; the name given to FontAdd is just a lookup
// key.
const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Font file and size behind an id; the first font, or a default, when unknown.
void FontOf(FontId id, std::string& file, int& size) {
    // The -1 that FontFind returns for an unknown name is fine here and ends in one of the
    // fallbacks.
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

// Counts every byte that isn't a UTF-8 continuation byte (10xxxxxx), so a two-byte letter such as
// 0xC3 0xA9 counts once. The text is not validated.
size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Pixel width and height of a line, keyed by font file, size and text.
struct MetricCache {
    std::unordered_map<std::string, std::pair<int, int>> map;
};

// Gives the unscaled pixel size of one line, measuring it only when the cache has no entry. Both
// outputs are set on every path.
void LineSize(FontId font, std::string_view line, double& w, double& h) {
    static MetricCache cache;
    std::string file;
    int size;
    FontOf(font, file, size);
    std::string key;
    key.reserve(file.size() + line.size() + 8);
    // The key uses file and size, not the font id, so a font changed through FontAdd doesn't pick
    // up old metrics. The separators keep size 1 with text "6a" apart from size 16 with text "a".
    key.append(file).append(1, '\x1f').append(std::to_string(size)).append(1, '\x1f').append(line);
    if (auto it = cache.map.find(key); it != cache.map.end()) {
        w = it->second.first;
        h = it->second.second;
        return;
    }
    int iw = 0, ih = 0;
    // The estimate is cached like a real measurement. At size 16, "abc" gives 26.4 rounded up to
    // 27 wide and 18.72 rounded up to 19 high.
    if (!gfx::MeasureLine(file, size, line, iw, ih)) {
        // No font: keep layouts sane with a typical sans-serif advance.
        iw = int(std::ceil(0.55 * size * double(Utf8Length(line))));
        ih = int(std::ceil(size * 1.17));
    }
    // Text that changes all the time would grow the map without end, so it is emptied once it
    // passes 8192 entries. This comes before the insert so that the new entry survives.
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

// Calls fn for each line, without its newline and one trailing carriage return. Empty text still
// gives one call, and "a\n" gives two, the second with an empty line. The views point into text,
// so fn must copy what it keeps.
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
    // A negative sep means the font's own line height; zero is taken as given.
    double lh = sep >= 0 ? sep : LineHeight(g.st.font);
    double total = lh * double(lines.size());
    // Two lines of height 20 make a block of 40, so the offset is 0 for top, 20 for middle and 40
    // for bottom.
    double oy0 = g.st.va == VAlign::Top ? 0 : g.st.va == VAlign::Middle ? total / 2 : total;
    Col c = MakeCol(color, alpha);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Blank lines draw nothing but still take up their height, because the offset below
        // depends on i.
        if (lines[i].empty()) continue;
        // The renderer hands the pending batch over before its text cache
        // makes room, so the same line drawn again (an outline) joins it.
        int tex, w, h;
        if (!g.real->TextTexture(g.st.font, lines[i], tex, w, h)) continue;
        // Each line is aligned by its own width, not by the widest line of the block.
        double ox = g.st.ha == HAlign::Left ? 0 : g.st.ha == HAlign::Center ? w / 2.0 : double(w);
        // Lines are stepped through the quad's origin while x and y stay fixed, so the whole block
        // turns about one point. In the middle-aligned case above, the offsets are 20 and then 0.
        double oy = oy0 - lh * double(i);
        FrameUV uv{tex, 0, 0, 1, 1};
        TexQuad(uv, x, y, ox, oy, w, h, xs, ys, angle, 0, 0, 1, 1, c);
    }
}

// Returns the shared g.lines buffer, which the next SplitLines or TextWrapped call overwrites.
std::vector<std::string>& SplitLines(std::string_view text) {
    auto& lines = G().lines;
    lines.clear();
    ForLines(text, [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
}

}  // namespace
}  // namespace front

using front::Fonts;
using front::Front;
using front::G;

// Adding a known name changes that font in place and returns the same id, so ids already handed
// out pick up the new size and weight.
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

namespace draw {

void Text(double x, double y, std::string_view text) {
    TextExt(x, y, text, 1, 1, 0, G().st.color, G().st.alpha);
}

void TextExt(double x, double y, std::string_view text, double xscale, double yscale, double angle, int color,
             double alpha) {
    if (!G().on() || text.empty()) return;
    front::DrawLines(x, y, front::SplitLines(text), -1, xscale, yscale, angle, color, alpha);
}

// Fills the shared line buffer by greedy wrapping: words join the current line until the next one
// would make it too wide. Newlines in the text always break.
void TextWrapped(double x, double y, std::string_view text, double sep, double wrapWidth, double xscale,
                 double yscale, double angle) {
    Front& g = G();
    if (!g.on() || text.empty()) return;
    auto& lines = g.lines;
    lines.clear();
    front::ForLines(text, [&](std::string_view para) {
        // A width of zero or less turns wrapping off.
        if (wrapWidth <= 0) {
            lines.emplace_back(para);
            return;
        }
        std::string cur;
        size_t i = 0;
        // The <= lets an empty paragraph run once and so keep its blank line. The loop ends
        // because i becomes size + 1 after the last word.
        while (i <= para.size()) {
            size_t sp = para.find(' ', i);
            if (sp == std::string_view::npos) sp = para.size();
            std::string_view word = para.substr(i, sp - i);
            std::string trial = cur.empty() ? std::string(word) : cur + " " + std::string(word);
            double w, h;
            front::LineSize(g.st.font, trial, w, h);
            // A single word wider than wrapWidth is not cut but gets a line to itself. Widths are
            // measured before xscale, so wrapWidth is in unscaled pixels.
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
    front::DrawLines(x, y, lines, sep, xscale, yscale, angle, g.st.color, g.st.alpha);
}

// Width of the widest line in the current font, with neither scaling nor wrapping applied.
double TextWidth(std::string_view text) {
    double best = 0;
    front::ForLines(text, [&](std::string_view l) {
        double w, h;
        front::LineSize(G().st.font, l, w, h);
        best = std::max(best, w);
    });
    return best;
}

// Uses the font's line height, not a custom sep. A trailing newline adds a line, and empty text
// counts as one.
double TextHeight(std::string_view text) {
    double lines = 0;
    front::ForLines(text, [&](std::string_view) { lines += 1; });
    return lines * front::LineHeight(G().st.font);
}

}  // namespace draw

namespace gfx {

// The file and size are filled in even when the result is false, which only says that the id isn't
// registered and a fallback was used.
bool FontFileSize(int font, std::string& file, int& size) {
    front::FontOf(font, file, size);
    return font >= 0 && size_t(font) < Fonts().size();
}

}  // namespace gfx
}  // namespace eng
