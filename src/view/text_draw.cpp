/*
 * Draws numbers from fourteen small glyph sprites and draws text with an outline built from
 * shifted copies under the real text. A glyph index from 0 to 13 ties everything together: it
 * picks the sprite, its source character and its advance, and the number routines pass it between
 * them. The fonts have to be registered before the glyph sprites are painted, and the sprites
 * before a number can show. Drawing and measuring share the same advances, so a measured width
 * matches what is drawn at that scale.
 */
#include "view/text_draw.h"

#include <cmath>
#include <string>

#include "core/core.h"

namespace game {

namespace {
namespace d = eng::draw;

// The three tables run in parallel, and their order is the one DigitGlyphIndex returns: a digit is
// its own index, then percent, plus, minus and slash. Reordering one table alone would paint the
// wrong character under a name.
constexpr const char* kGlyphNames[14] = {"d_0", "d_1", "d_2", "d_3", "d_4", "d_5", "d_6",
                                        "d_7", "d_8", "d_9", "d_proc", "d_plus", "d_minus", "d_slash"};
constexpr const char* kGlyphText[14] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "%", "+", "-", "/"};
constexpr int kGlyphWidth[14] = {34, 28, 34, 34, 36, 34, 34, 34, 34, 34, 44, 34, 26, 28};
constexpr int kGlyphHeight = 52;

// Glyphs and advances: Config's when it exists, else looked up here (tools, bare tests).
struct Glyphs {
    const eng::SpriteId* id;
    const double* w;
};
// The pointers refer to Config's own storage or to the static arrays here, so each draw fetches
// them afresh and does not keep them.
Glyphs GetGlyphs() {
    if (ConfigExists()) return {config().d.data(), config().dw.data()};
    static eng::SpriteId ids[14];
    static double ws[14];
    for (int i = 0; i < 14; ++i) {
        ids[i] = eng::SpriteFind(kGlyphNames[i]);
        // The advance is tighter than the sprite, which leaves room for the rim: a width of 34
        // gives ceil(27.2) = 28. A glyph that is not registered yet advances by 0, and the lookup
        // is repeated on the next call.
        ws[i] = ids[i] >= 0 ? std::ceil(eng::SpriteWidth(ids[i]) * 0.8) : 0;
    }
    return {ids, ws};
}

void Glyph(const Glyphs& g, int i, double x, double y, double scale, int colour) {
    d::SpriteExt(g.id[i], 0, x, y, scale, scale, 0, colour, 1);
}

double StrokeWidth() { return ConfigExists() ? config().strokeWidth : 3; }
int Fidelity() { return ConfigExists() ? int(config().fidelity) : 6; }
}  // namespace

void TextFontInit() {
    // Font 0 first, as the engine's fallback has it, so that the default text
    // keeps one face whichever font is registered later (the digit glyphs'
    // own is made when they are first painted).
    if (eng::FontFind("font0") < 0) eng::FontAdd("font0", 16, false);
    if (eng::FontFind("font_hud") < 0) eng::FontAdd("font_hud", 40, true);
}

eng::FontId HudFont() {
    static eng::FontId id = -1;
    // A failed lookup leaves the id negative, so the next call tries again; once found, it is
    // kept.
    if (id < 0) {
        TextFontInit();
        id = eng::FontFind("font_hud");
    }
    return id;
}

// The old font is read in the initializer list, before the body changes it. Nested scopes
// therefore unwind in the right order.
HudFontScope::HudFontScope() : was(d::GetFont()) { d::SetFont(HudFont()); }
HudFontScope::~HudFontScope() { d::SetFont(was); }

void DigitSpritesInit() {
    TextFontInit();
    // Static, because the paint functions below use it after this function has returned; the first
    // glyph painted creates the font for the others.
    static eng::FontId font = -1;
    for (int i = 0; i < 14; ++i) {
        // Skipping names already registered makes repeated calls harmless.
        if (eng::SpriteFind(kGlyphNames[i]) >= 0) continue;
        eng::SpriteDef def;
        def.name = kGlyphNames[i];
        def.width = kGlyphWidth[i];
        def.height = kGlyphHeight;
        def.xorigin = 0;
        // With the origin at the left edge and half height, a number's x is an edge of the text
        // and its y is the vertical middle.
        def.yorigin = kGlyphHeight / 2.0;
        std::string text = kGlyphText[i];
        double cx = kGlyphWidth[i] / 2.0;
        def.paint = [text, cx](int) {
            if (font < 0) font = eng::FontAdd("digits", 40, true);
            eng::FontId was = d::GetFont();
            d::SetFont(font);
            d::SetHAlign(eng::HAlign::Center);
            d::SetVAlign(eng::VAlign::Middle);
            // A dark rim baked in, white body: the caller's colour tints the body only.
            d::SetColor(eng::MakeColor(60, 40, 56));
            // Eight copies at 45 degree steps on a circle of radius 3, centred 2 pixels below the
            // body: the rim reaches 1 pixel up but 5 down, like a small shadow.
            for (int k = 0; k < 8; ++k) {
                double a = k * M_PI / 4;
                d::Text(cx + 3 * std::cos(a), kGlyphHeight / 2.0 + 2 + 3 * std::sin(a), text);
            }
            d::SetColor(eng::c_white);
            d::Text(cx, kGlyphHeight / 2.0, text);
            d::SetHAlign(eng::HAlign::Left);
            d::SetVAlign(eng::VAlign::Top);
            d::SetFont(was);
        };
        eng::SpriteAdd(std::move(def));
    }
}

int DigitGlyphIndex(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    switch (ch) {
        case '%': return 10;
        case '+': return 11;
        case '-': return 12;
        case '/': return 13;
        default: return -1;
    }
}

// Here x is the left edge, and the result is the width used. Characters without a glyph are
// skipped and take no room. With advances 28, 28 and 36, "50%" at scale 2 returns 184.
double DrawNumber(std::string_view text, double x, double y, double scale, int colour) {
    Glyphs g = GetGlyphs();
    double x0 = x;
    for (char ch : text) {
        int i = DigitGlyphIndex(ch);
        if (i < 0) continue;
        Glyph(g, i, x, y, scale, colour);
        x += g.w[i] * scale;
    }
    return x - x0;
}

double DrawNumberWidth(std::string_view text, double scale) {
    Glyphs g = GetGlyphs();
    double w = 0;
    for (char ch : text) {
        int i = DigitGlyphIndex(ch);
        if (i >= 0) w += g.w[i] * scale;
    }
    return w;
}

// Here x is the right edge: digits are laid from the lowest leftwards, so no width has to be
// measured first. Value 42 with lead 4 paints 2, 4, 0, 0 and reads 0042; a lead below the digit
// count changes nothing.
double DrawNumberFaster(double value, double x, double y, double scale, int colour, int lead) {
    Glyphs g = GetGlyphs();
    // Fractions are dropped and negative values become 0, which the do loop still paints as one
    // digit.
    long long v = std::max(0LL, (long long)std::floor(value));
    double x0 = x;
    do {
        int digit = int(v % 10);
        // The advance comes off before the draw because a glyph's origin is its left edge.
        x -= g.w[digit] * scale;
        Glyph(g, digit, x, y, scale, colour);
        v /= 10;
        --lead;
    } while (v > 0);
    while (lead > 0) {
        x -= g.w[0] * scale;
        Glyph(g, 0, x, y, scale, colour);
        --lead;
    }
    return x0 - x;
}

namespace {
// The digits of NumberToArray one by one (lowest first, then the leading
// zeros), without building the list: the HUD measures a number at every pickup.
template <class F>
void ForEachDigit(double value, int lead, F&& fn) {
    long long v = std::max(0LL, (long long)std::floor(value));
    do {
        fn(int(v % 10));
        v /= 10;
        --lead;
    } while (v > 0);
    for (; lead > 0; --lead) fn(0);
}
}  // namespace

// The width is for scale 1, so the caller multiplies by its own scale. ForEachDigit must keep
// visiting the same digits as DrawNumberFaster, which has its own loop.
double DrawNumberFasterWidth(double value, int lead) {
    Glyphs g = GetGlyphs();
    double w = 0;
    ForEachDigit(value, lead, [&](int i) { w += g.w[i]; });
    return w;
}

// Lowest digit first: 42 with lead 4 gives {2, 4, 0, 0}.
std::vector<int> NumberToArray(double value, int lead) {
    std::vector<int> out;
    ForEachDigit(value, lead, [&](int i) { out.push_back(i); });
    return out;
}

// Lays the glyphs out left to right in list order, so a list as NumberToArray makes it has to be
// reversed to read normally.
double DrawNumberFromArray(const std::vector<int>& glyphs, double x, double y, double scale, int colour) {
    Glyphs g = GetGlyphs();
    double x0 = x;
    for (int i : glyphs) {
        // Guards the reads of the fourteen-entry tables.
        if (i < 0 || i > 13) continue;
        Glyph(g, i, x, y, scale, colour);
        x += g.w[i] * scale;
    }
    return x - x0;
}

// The text itself takes the colour that was current on entry, and that colour is current again
// afterwards. The body is drawn last so that it covers the inner part of the copies.
void draw_text_outline(double x, double y, std::string_view text, double width, int outline, int copies) {
    int was = d::GetColor();
    d::SetColor(outline);
    for (int k = 0; k < copies; ++k) {
        // Starting at 45 degrees puts four copies on the diagonals: width 2 shifts each by about
        // 1.41 pixels on both axes.
        double a = (45 + k * 360.0 / copies) * M_PI / 180;
        d::Text(x + width * std::cos(a), y - width * std::sin(a), text);
    }
    d::SetColor(was);
    d::Text(x, y, text);
}

void draw_text_outline_transformed(double x, double y, std::string_view text, double width, int outline,
                                   double scale, double angle) {
    int was = d::GetColor();
    double alpha = d::GetAlpha();
    // The ring's radius is not multiplied by the scale, so enlarged text keeps an outline of the
    // same reach.
    int copies = Fidelity();
    for (int k = 0; k < copies; ++k) {
        double a = (45 + k * 360.0 / copies) * M_PI / 180;
        d::TextExt(x + width * std::cos(a), y - width * std::sin(a), text, scale, scale, angle, outline, alpha);
    }
    d::TextExt(x, y, text, scale, scale, angle, was, alpha);
    d::SetColor(was);
}

void draw_text_outline_ext(double x, double y, std::string_view text, int outline, double scale,
                           double lineSeparation, double wrapWidth) {
    int was = d::GetColor();
    double width = StrokeWidth();
    int copies = Fidelity();
    d::SetColor(outline);
    for (int k = 0; k < copies; ++k) {
        double a = (45 + k * 360.0 / copies) * M_PI / 180;
        // Copies and body share the separation, wrap width and scale, so their lines break at the
        // same words and the outline stays aligned.
        d::TextWrapped(x + width * std::cos(a), y - width * std::sin(a), text, lineSeparation, wrapWidth, scale,
                       scale);
    }
    d::SetColor(was);
    d::TextWrapped(x, y, text, lineSeparation, wrapWidth, scale, scale);
}

void draw_stroked(double x, double y, std::string_view text, int outline) {
    if (outline < 0) outline = config().colorDark;
    draw_text_outline(x, y, text, StrokeWidth(), outline, Fidelity());
}

void draw_stroked_transformed(double x, double y, std::string_view text, double scale, int outline, double angle) {
    if (outline < 0) outline = config().colorDarkerPink;
    draw_text_outline_transformed(x, y, text, StrokeWidth(), outline, scale, angle);
}

void draw_stroked_ext(double x, double y, std::string_view text, double scale, int outline, double lineSeparation,
                      double wrapWidth) {
    draw_text_outline_ext(x, y, text, outline, scale, lineSeparation, wrapWidth);
}

void draw_sprite_origin_ext(eng::SpriteId sprite, double frame, double ox, double oy, double x, double y,
                            double xscale, double yscale, double angle, int colour, double alpha) {
    // Places the sprite so that its point (ox, oy) lands on (x, y): the offset from the real
    // origin is scaled, rotated and taken away. With an offset of 20 to the right and scale 1,
    // angle 0 draws at x - 20, and angle 90 at y + 20, since y grows downward.
    double dx = ox - eng::SpriteXOrigin(sprite), dy = oy - eng::SpriteYOrigin(sprite);
    double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    d::SpriteExt(sprite, frame, x - xscale * dx * c - yscale * dy * s, y + xscale * dx * s - yscale * dy * c, xscale,
                 yscale, angle, colour, alpha);
}

void draw_hidden_origin_ext(eng::SpriteId sprite, double frame, double ox, double oy, double x, double y,
                            double xscale, double yscale, double angle, int colour, double alpha) {
    // A flat silhouette: the sprite darkened to nothing, then the silhouette tint added on top.
    constexpr int kHidden = eng::RgbHex(0x9E8AA4);
    draw_sprite_origin_ext(sprite, frame, ox, oy, x, y, xscale, yscale, angle, eng::c_black, alpha * 0.5);
    d::SetAdditive(true);
    draw_sprite_origin_ext(sprite, frame, ox, oy, x, y, xscale, yscale, angle, kHidden, alpha * 0.5);
    // Blending is set to normal rather than put back to what it was, so a caller drawing
    // additively must switch it on again.
    d::SetAdditive(false);
}

}  // namespace game
