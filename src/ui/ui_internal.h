#pragma once
// What the toolkit's own files share and nobody else reads: walks over the
// elements, the camera view, the painted sprites, the fonts and text drawing.
#include <string_view>

#include "engine/draw.h"
#include "engine/world.h"
#include "ui/element.h"

namespace game::ui {

// The first live element of kind T (children included) in creation order
// that satisfies `pred`; safe while `pred` creates or destroys entities.
template <class T = UiElement, class P>
T* First(P&& pred) {
    const auto& list = eng::W().kindList(T::StaticKind());
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        eng::Entity* e = list[i];
        if (e->alive() && e->active() && pred(*static_cast<T*>(e))) return static_cast<T*>(e);
    }
    return nullptr;
}
template <class P>
UiElement* FirstElement(P&& pred) {
    return First<UiElement>(std::forward<P>(pred));
}

// The camera view in world coordinates (the engine's view without a camera).
struct View {
    double left = 0, top = 0, width = 1280, height = 720;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    double centerX() const { return left + width / 2; }
    double centerY() const { return top + height / 2; }
};
View ViewRect();
bool InGameScene();

}  // namespace game::ui

namespace game {
// The pause menu's panel ID.
inline constexpr const char* kPauseMenuId = "MenuShowPause";
}  // namespace game

namespace game::ui {

// Painted sprites of the toolkit, registered once (a sprite of the same name
// registered earlier is kept).
struct Sprites {
    eng::SpriteId buttonIcons = -1, selectedCircle = -1, shopItemBgs = -1, bonusTag = -1, lock = -1,
                  uiBubbles = -1, shopItemTriangle = -1, iconItemAd = -1, uiBgs128 = -1, pcActionIcons = -1,
                  npcTriangle = -1, circle128 = -1, btnIconDice = -1, boostIcons = -1, handPoint = -1,
                  beam = -1, upgradeBg = -1, upgradeBgUnlock = -1, checkmark = -1;
};
const Sprites& Spr();
void SpritesInit();

// Text. Scale 1 is the toolkit's base size (40 px bold); alignment is about
// (x, y). Wrapping widths and line separations are in unscaled pixels, as
// the layouts give them.
struct TextStyle {
    double scale = 1;
    int color = eng::c_white;
    double alpha = 1;
    int outline = -1;  // -1: no outline
    double outlineWidth = 3;
    eng::HAlign halign = eng::HAlign::Center;
    eng::VAlign valign = eng::VAlign::Middle;
    double angle = 0;
    double wrap = -1;  // unscaled wrap width; -1: no wrapping
    double sep = -1;   // unscaled line separation; -1: the font's
    bool bold = true;
};
void Text(double x, double y, std::string_view text, const TextStyle& s);
// Drawn width and height of the text in that style (wrapping included).
double TextWidth(std::string_view text, const TextStyle& s);
double TextHeight(std::string_view text, const TextStyle& s);
// The distance between the elements of a panel's row.
inline constexpr double kMenuSlot = 188;
// How far a text may shrink to fit its box: to this share of its scale.
inline constexpr double kLeastTextShrink = 0.75;
// The largest scale not above `scale` at which the text's lines fit
// `maxWidth`, but never below kLeastTextShrink of `scale`.
double FitScale(std::string_view text, double scale, double maxWidth, bool bold = true);
// The largest scale not above `scale` (and not below kLeastTextShrink of it) at which the
// text, wrapped to `maxWidth`, takes at most `maxLines` lines; `wrap` is the
// unscaled wrapping width to draw it with.
struct Fit {
    double scale = 1, wrap = -1;
};
// `least` (when given) is the smallest scale instead: a highlight grown over
// the Part's scale may shrink back to three quarters of the plain one.
Fit FitLines(std::string_view text, double scale, double maxWidth, int maxLines, bool bold = true,
             double least = -1);

// A flat box with rounded corners (corner size 32 x scale); -1 skips the fill or the border.
void RoundBox(double x1, double y1, double x2, double y2, int fill, int border, double scale = 1, double alpha = 1,
              double borderWidth = 4);

// Random offsets of a shake: a whole number from 0 up to below `range`
// (nothing drawn from the generator when the range is empty).
double Jitter(double range);

}  // namespace game::ui
