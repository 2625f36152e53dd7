#pragma once
// The digit-sprite number font, outlined text and sprite draws about a chosen
// point. Glyphs and their advances live in Config.d and Config.dw.
#include <string_view>
#include <vector>

#include "engine/draw.h"

namespace game {

// Registers the 14 glyph sprites d_0..d_9, d_proc, d_plus, d_minus, d_slash.
void DigitSpritesInit();
// Registers the fonts once: "font0", the draw state's font 0 (the plain
// text font the engine falls back on), then the bold text font of the HUD,
// floating texts, banners, bubbles and the info strip.
void TextFontInit();
eng::FontId HudFont();
// The HUD's text font for the scope's lifetime; the font before comes back after.
struct HudFontScope {
    eng::FontId was;
    HudFontScope();
    ~HudFontScope();
    HudFontScope(const HudFontScope&) = delete;
    HudFontScope& operator=(const HudFontScope&) = delete;
};
// The glyph index of a character of a number text, or -1.
int DigitGlyphIndex(char ch);

double DrawNumber(std::string_view text, double x, double y, double scale, int colour);
double DrawNumberWidth(std::string_view text, double scale = 1);
double DrawNumberFaster(double value, double x, double y, double scale, int colour, int lead = 0);
double DrawNumberFasterWidth(double value, int lead = 0);
std::vector<int> NumberToArray(double value, int lead = 0);
double DrawNumberFromArray(const std::vector<int>& glyphs, double x, double y, double scale, int colour);

void draw_text_outline(double x, double y, std::string_view text, double width = 2, int outline = eng::c_black,
                       int copies = 4);
void draw_text_outline_transformed(double x, double y, std::string_view text, double width, int outline,
                                   double scale, double angle = 0);
void draw_text_outline_ext(double x, double y, std::string_view text, int outline, double scale,
                           double lineSeparation, double wrapWidth);
// Outlined with Config.strokeWidth and Config.fidelity; -1 takes the default outline colour.
void draw_stroked(double x, double y, std::string_view text, int outline = -1);
void draw_stroked_transformed(double x, double y, std::string_view text, double scale, int outline = -1,
                              double angle = 0);
void draw_stroked_ext(double x, double y, std::string_view text, double scale, int outline,
                      double lineSeparation, double wrapWidth);

void draw_sprite_origin_ext(eng::SpriteId sprite, double frame, double ox, double oy, double x, double y,
                            double xscale, double yscale, double angle, int colour, double alpha);
void draw_hidden_origin_ext(eng::SpriteId sprite, double frame, double ox, double oy, double x, double y,
                            double xscale, double yscale, double angle, int colour, double alpha);

}  // namespace game
