// The painting kit of the cosmetics, the registration of every cosmetic
// sprite, the item-icon sheet (each frame shows the item it stands for), the
// slot-type icons, and the icon draw the item lists use.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/core.h"
#include "economy/cosmetic_art.h"
#include "economy/economy.h"
#include "engine/draw.h"

namespace game {

namespace art {

namespace {

namespace d = eng::draw;
namespace p = eng::paint;

// Paints cosmetic art through one shared pen and turns it into worn sprites and icons. Each shape
// call either draws through the pen or, while measuring, only widens a box in body coordinates.
// Registration runs each painter once that way, stores the box by sprite name and hands the engine
// a callback that paints the frames later. Icon code then uses the box to centre and scale the
// same art. Pen and measuring flag are shared state, so a callback sets its pen before painting.
Pen g_pen;

// While measuring, shapes only grow the box of the art instead of drawing.
bool g_measure = false;
double g_x0, g_y0, g_x1, g_y1;
// The reach r pads all four sides: a circle at (10, 0) with radius 5 widens the box to at least
// 5..15 by -5..5.
void Grow(double x, double y, double r = 0) {
    g_x0 = std::min(g_x0, x - r);
    g_y0 = std::min(g_y0, y - r);
    g_x1 = std::max(g_x1, x + r);
    g_y1 = std::max(g_y1, y + r);
}
void GrowAll(const std::vector<double>& xy, double r = 0) {
    for (size_t i = 0; i + 1 < xy.size(); i += 2) Grow(xy[i], xy[i + 1], r);
}

// Body to sprite pixels: with the head frame's pen (100, 140, scale 1), the body point (16, -30)
// lands on (116, 110).
double X(double x) { return g_pen.ox + x * g_pen.s; }
double Y(double y) { return g_pen.oy + y * g_pen.s; }
double S(double v) { return v * g_pen.s; }
// The outline never gets thinner than one pixel: at scale 0.3 it would be 0.75 and is raised to 1.
double Rim() { return std::max(1.0, kRimW * g_pen.s); }

std::vector<double> Map(const std::vector<double>& xy) {
    std::vector<double> out(xy.size());
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        out[i] = X(xy[i]);
        out[i + 1] = Y(xy[i + 1]);
    }
    return out;
}


}  // namespace

void UsePen(const Pen& pen) { g_pen = pen; }

ArtBox Measure(Painter paint) {
    g_measure = true;
    // The box starts inside out, so the first point sets all four sides. If it is still inside out
    // after the run, the painter grew nothing and gets the all-zero box.
    g_x0 = g_y0 = 1e9;
    g_x1 = g_y1 = -1e9;
    // Only frame 0 is measured, so an animated item is framed by its first frame.
    paint(0);
    g_measure = false;
    if (g_x1 < g_x0) return {};
    return {g_x0, g_y0, g_x1, g_y1};
}

void Fill(int color, double alpha) { p::Fill(color, alpha); }
void Circle(double x, double y, double r) {
    // The raw arguments go into the box, not the pen's mapping, so the result does not depend on
    // whichever pen was set last.
    if (g_measure) return Grow(x, y, r);
    d::Circle(X(x), Y(y), S(r));
}
void Ellipse(double cx, double cy, double rx, double ry) {
    if (g_measure) return GrowAll({cx - rx, cy - ry, cx + rx, cy + ry});
    p::EllipseAt(X(cx), Y(cy), S(rx), S(ry));
}
void Rect(double x1, double y1, double x2, double y2) {
    if (g_measure) return GrowAll({x1, y1, x2, y2});
    d::Rect(X(x1), Y(y1), X(x2), Y(y2));
}
void RRect(double x1, double y1, double x2, double y2, double r) {
    if (g_measure) return GrowAll({x1, y1, x2, y2});
    d::RoundRect(X(x1), Y(y1), X(x2), Y(y2), S(r));
}
void Tri(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (g_measure) return GrowAll({x1, y1, x2, y2, x3, y3});
    d::Triangle(X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3));
}
void Poly(std::vector<double> xy) {
    if (g_measure) return GrowAll(xy);
    d::Polygon(Map(xy));
}
void Line(double x1, double y1, double x2, double y2, double w) {
    if (g_measure) return GrowAll({x1, y1, x2, y2}, w / 2);
    d::Line(X(x1), Y(y1), X(x2), Y(y2), S(w));
}
void Ring(double x, double y, double r, double w) {
    if (g_measure) return Grow(x, y, r + w / 2);
    // The band is built from thin outlines half a body unit apart: r 10 and w 2 give radii 9, 9.5,
    // 10, 10.5 and 11.
    for (double k = r - w / 2; k <= r + w / 2; k += 0.5) d::Circle(X(x), Y(y), S(k), true);
}

void OCircle(double x, double y, double r, int color) {
    // Outlined shapes add the rim to the box, so an icon scaled to that box keeps its outline
    // inside the cell.
    if (g_measure) return Grow(x, y, r + kRimW);
    p::RimCircle(X(x), Y(y), S(r), color, Rim(), kLine);
}
void OEllipse(double cx, double cy, double rx, double ry, int color) {
    if (g_measure) return GrowAll({cx - rx, cy - ry, cx + rx, cy + ry}, kRimW);
    p::RimEllipse(X(cx), Y(cy), S(rx), S(ry), color, Rim(), kLine);
}
void ORect(double x1, double y1, double x2, double y2, int color) {
    if (g_measure) return GrowAll({x1, y1, x2, y2}, kRimW);
    p::RimRect(X(x1), Y(y1), X(x2), Y(y2), color, Rim(), kLine);
}
void ORRect(double x1, double y1, double x2, double y2, double r, int color) {
    if (g_measure) return GrowAll({x1, y1, x2, y2}, kRimW);
    p::RimRoundRect(X(x1), Y(y1), X(x2), Y(y2), S(r), color, Rim(), kLine);
}
void OPoly(const std::vector<double>& xy, int color) {
    if (g_measure) return GrowAll(xy, kRimW);
    const std::vector<double> m = Map(xy);
    // The rim is a larger polygon filled first, with the coloured one laid over it; in the other
    // order the rim would hide the colour.
    p::Fill(kLine);
    d::Polygon(p::GrownPolygon(m, Rim()));
    p::Fill(color);
    d::Polygon(m);
}
void OTri(double x1, double y1, double x2, double y2, double x3, double y3, int color) {
    OPoly({x1, y1, x2, y2, x3, y3}, color);
}
void OLine(double x1, double y1, double x2, double y2, double w, int color) {
    if (g_measure) return GrowAll({x1, y1, x2, y2}, w / 2 + kRimW);
    // Both rim parts and end circles go down before any colour, otherwise a dark end circle would
    // cover the coloured line. At scale 1 a width of 8 gives a 13 wide dark line under an 8 wide
    // coloured one, leaving 2.5 on each side.
    p::Fill(kLine);
    d::Line(X(x1), Y(y1), X(x2), Y(y2), S(w) + 2 * Rim());
    d::Circle(X(x1), Y(y1), S(w) / 2 + Rim());
    d::Circle(X(x2), Y(y2), S(w) / 2 + Rim());
    p::Fill(color);
    d::Line(X(x1), Y(y1), X(x2), Y(y2), S(w));
    d::Circle(X(x1), Y(y1), S(w) / 2);
    d::Circle(X(x2), Y(y2), S(w) / 2);
}

void Shine(double cx, double cy, double rx, double ry, double alpha) {
    // A highlight adds nothing to the box, so it cannot change how an icon is framed.
    if (g_measure) return;
    p::ShineEllipse(X(cx), Y(cy), S(rx), S(ry), alpha);
}

void StarAt(double cx, double cy, double r1, double r2, int points, int color, double turn) {
    if (g_measure) return Grow(cx, cy, r1 + kRimW);
    p::Fill(kLine);
    // The inner radius grows by only 0.6 of the rim: at scale 1 the tips move out 2.5 and the
    // notches 1.5.
    p::Star(X(cx), Y(cy), S(r1) + Rim(), S(r2) + Rim() * 0.6, points, turn);
    p::Fill(color);
    p::Star(X(cx), Y(cy), S(r1), S(r2), points, turn);
}

std::vector<double> Dome(double cx, double cy, double rx, double ry) {
    std::vector<double> xy;
    // Runs from the right end over the top to the left end in 25 points; the straight base comes
    // from the polygon closing itself. The sine is subtracted because y grows downward.
    for (int i = 0; i <= 24; ++i) {
        const double a = p::kPi * i / 24.0;
        xy.push_back(cx + rx * std::cos(a));
        xy.push_back(cy - ry * std::sin(a));
    }
    return xy;
}

std::vector<double> EllipseCut(double cx, double cy, double rx, double ry, double cut, bool below) {
    // y grows downward, so angles whose sine is at least the cut's lie below it.
    const double t = std::asin(std::clamp((cut - cy) / ry, -1.0, 1.0));
    // With the cut through the centre t is 0, so the lower part runs from 0 to pi and the upper
    // from pi to 2 pi. A cut past the bottom clamps t to pi / 2: the part above becomes the whole
    // ellipse and the part below shrinks to a single point.
    const double a0 = below ? t : p::kPi - t, a1 = below ? p::kPi - t : 2 * p::kPi + t;
    std::vector<double> xy;
    for (int i = 0; i <= 32; ++i) {
        const double a = a0 + (a1 - a0) * i / 32.0;
        xy.push_back(cx + rx * std::cos(a));
        xy.push_back(cy + ry * std::sin(a));
    }
    return xy;
}

void ArcBand(double cx, double cy, double r0, double r1, double a0, double a1, int color) {
    // About one piece per 8 degrees, at least two: a 90 degree band gets 11. Each piece is a small
    // four-sided polygon, since a whole curved band would break Poly's rule on shapes.
    const int n = std::max(2, int(std::abs(a1 - a0) / 8));
    for (int i = 0; i < n; ++i) {
        const double t0 = (a0 + (a1 - a0) * i / n) * p::kPi / 180, t1 = (a0 + (a1 - a0) * (i + 1) / n) * p::kPi / 180;
        const std::vector<double> q = {cx + r0 * std::cos(t0), cy - r0 * std::sin(t0), cx + r1 * std::cos(t0),
                                       cy - r1 * std::sin(t0), cx + r1 * std::cos(t1), cy - r1 * std::sin(t1),
                                       cx + r0 * std::cos(t1), cy - r0 * std::sin(t1)};
        if (g_measure) {
            GrowAll(q);
            continue;
        }
        p::Fill(color);
        d::Polygon(Map(q));
    }
}

}  // namespace art

namespace {

namespace d = eng::draw;
using art::ArtRow;

// Frame sizes and origins by slot: hats have room above the head, glasses sit
// on the eye line, pants and neck pieces share the body's frame.
struct SlotFrame {
    int w, h;
    double ox, oy;
};
// The origin at 140 of 200 leaves 140 pixels above the body centre and 60 below it.
constexpr SlotFrame kHeadFrame{200, 200, 100, 140};
constexpr SlotFrame kBodyFrame{180, 160, 90, 90};
constexpr SlotFrame kNeckFrame{180, 160, 90, 90};
constexpr SlotFrame kFaceFrame{140, 120, 70, 50};

// Row and frame are borrowed pointers, so the art lists and frame constants must outlive the
// table.
struct ArtEntry {
    const ArtRow* row;
    const SlotFrame* frame;
    art::ArtBox box;
};
// The transparent comparison lets ArtFor search with a string_view without building a string.
std::map<std::string, ArtEntry, std::less<>>& ArtByName() {
    static std::map<std::string, ArtEntry, std::less<>> m;
    return m;
}

constexpr int kIconCell = 100;
constexpr int kIconFrames = 126;
constexpr double kIconFill = 84;  // the art's longer side in a cell

// The art's centre and the scale that fits it into a cell.
void IconFraming(const ArtEntry& e, double& cx, double& cy, double& s) {
    const art::ArtBox& b = e.box;
    cx = (b.x0 + b.x1) / 2;
    cy = (b.y0 + b.y1) / 2;
    const double side = std::max(b.x1 - b.x0, b.y1 - b.y0);
    // Art 60 long is scaled by 84 / 60 = 1.4; art 30 long would need 2.8 and is held at 2.2. An
    // empty box has side 0 and keeps scale 1, which avoids the division.
    s = side > 0 ? std::min(2.2, kIconFill / side) : 1;
}

void PaintArtIcon(const ArtEntry& e) {
    double cx, cy, s;
    IconFraming(e, cx, cy, s);
    // Puts the art's centre on the cell's centre: with cx 10 and s 1.4 the pen's ox is 36, and
    // X(10) gives 36 + 14 = 50.
    art::UsePen({kIconCell / 2.0 - cx * s, kIconCell / 2.0 - cy * s, s});
    e.row->paint(0);
    eng::paint::Reset();
}

// Null means the sprite is not cosmetic art, which ItemIconDraw uses to choose its way of
// centring. The pointer stays good as more art is registered, because map nodes do not move.
const ArtEntry* ArtFor(std::string_view sprite) {
    auto it = ArtByName().find(sprite);
    return it == ArtByName().end() ? nullptr : &it->second;
}

// A weapon's own sprite fitted into an icon cell, tilted like a held weapon.
void PaintWeaponIcon(const std::string& spriteName) {
    const eng::SpriteId s = eng::SpriteFind(spriteName);
    if (s < 0) return;
    const double w = eng::SpriteWidth(s), h = eng::SpriteHeight(s);
    const double k = std::min(1.6, 84.0 / std::max(w, h));
    const double a = 30 * eng::paint::kPi / 180;
    // Centre of the sprite's box relative to its origin, turned with it.
    const double mx = (w / 2 - eng::SpriteXOrigin(s)) * k, my = (h / 2 - eng::SpriteYOrigin(s)) * k;
    // Turns the offset counter-clockwise with y down: (10, 0) becomes about (8.7, -5). Subtracting
    // it from the cell's centre puts the middle of the tilted sprite there.
    const double rx = mx * std::cos(a) + my * std::sin(a), ry = -mx * std::sin(a) + my * std::cos(a);
    d::SpriteExt(s, 0, kIconCell / 2.0 - rx, kIconCell / 2.0 - ry, k, k, 30, eng::c_white, 1);
}

// Each frame of the icon sheet shows the cosmetic that names it; frames only
// weapon rows name show that weapon's own art.
void PaintIconSheet(int frame) {
    for (const CosmeticRow& row : CosmeticRows()) {
        if (row.icon != frame) continue;
        if (const ArtEntry* e = ArtFor(row.sprite)) PaintArtIcon(*e);
        // The first cosmetic row with this frame settles it, even when it has no registered art;
        // the cell then stays empty and no weapon is tried.
        return;
    }
    for (const char* slot : {"slotWeapon", "invSlotWeaponAlt", "invSlotNade"}) {
        for (const Value& r : ItemArrayBySlot(slot)) {
            // The sheet name is compared too, since a frame number alone could belong to another
            // sheet.
            if (r.get(ItemKey::IconSet).str() == "sprite_item_icons" && r.get(ItemKey::Icon).num() == frame) {
                PaintWeaponIcon(r.get(ItemKey::Sprite).str());
                return;
            }
        }
    }
}

// The slot-type icons: 0 pants, 1 head, 2 neck, 3 glasses, 4 weapon, 5 grenade.
void PaintTypeIcon(int frame) {
    using namespace art;
    const int c = eng::paint::C(214, 198, 162), dark = eng::paint::C(150, 128, 96);
    // The pen sits in the middle of the 100 pixel cell at scale 1, so the shapes below use
    // coordinates from -50 to 50.
    UsePen({50, 50, 1});
    switch (frame) {
        case 0:
            OPoly({-30, -18, 30, -18, 34, 22, 6, 22, 0, 2, -6, 22, -34, 22}, c);
            break;
        case 1:
            OEllipse(0, 14, 36, 9, dark);
            OPoly(Dome(0, 12, 22, 30), c);
            break;
        case 2:
            OTri(-30, -14, -30, 14, 0, 0, c);
            OTri(30, -14, 30, 14, 0, 0, c);
            OCircle(0, 0, 7, dark);
            break;
        case 3:
            OCircle(-16, 0, 13, c);
            OCircle(16, 0, 13, c);
            OLine(-4, -2, 4, -2, 3, dark);
            break;
        case 4:
            OLine(-26, 26, 20, -20, 8, c);
            OLine(-30, 16, -16, 30, 6, dark);
            break;
        case 5:
            OCircle(0, 6, 22, c);
            ORect(-6, -26, 6, -14, dark);
            break;
        default:
            break;
    }
    eng::paint::Reset();
}

bool g_made = false;

void Register(const std::vector<ArtRow>& rows, const SlotFrame& f) {
    for (const ArtRow& row : rows) {
        // A sprite name registered twice keeps the later row, because the assignment replaces the
        // entry.
        ArtByName()[row.sprite] = {&row, &f, art::Measure(row.paint)};
        // The callback outlives this loop, so it captures plain pointers by value; a captured
        // reference to a local would dangle.
        const ArtRow* rp = &row;
        const SlotFrame* fp = &f;
        eng::SpriteProvide(row.sprite, f.w, f.h, f.ox, f.oy, row.frames, [rp, fp](int frame) {
            art::UsePen({fp->ox, fp->oy, 1});
            rp->paint(frame);
            eng::paint::Reset();
        });
    }
}

}  // namespace

void CosmeticSpritesInit() {
    if (g_made) return;
    // A repeated call would measure and register everything again; the flag makes it return at
    // once.
    g_made = true;
    // The art is registered before the icon sheets because their painters look it up by name and
    // leave a cell empty when it is missing.
    Register(art::HeadArt(), kHeadFrame);
    Register(art::BodyArt(), kBodyFrame);
    Register(art::NeckArt(), kNeckFrame);
    Register(art::FaceArt(), kFaceFrame);
    eng::SpriteProvide("sprite_item_icons", kIconCell, kIconCell, kIconCell / 2.0, kIconCell / 2.0, kIconFrames,
                       PaintIconSheet);
    eng::SpriteProvide("sprite_item_type_icons", kIconCell, kIconCell, kIconCell / 2.0, kIconCell / 2.0, 6,
                       PaintTypeIcon);
    eng::SpriteProvide("sprite_icon_pacifier", kIconCell, kIconCell, kIconCell / 2.0, kIconCell / 2.0, 1, [](int) {
        if (const ArtEntry* e = ArtFor("sprite_pacifier")) PaintArtIcon(*e);
    });
}

bool CosmeticSlotAnchor(std::string_view slot, double w, double h, double& ox, double& oy) {
    // The rig draws head, neck and pants items at the body centre and glasses
    // at the point between the eyes; the places are those of the painted art
    // (cosmetic_art.h): the caps' base line on the crown at (16, -30), the
    // collar's middle at (16, 12), the belly at (-6, 6).
    if (slot == "slotHead") {
        // A 40 × 20 image gets the origin (4, 50): drawn at the body centre, its middle falls on x
        // 16 and its bottom edge on y -30. For an unknown slot the function returns false and
        // leaves ox and oy untouched.
        ox = w / 2 - 16;
        oy = h + 30;
    } else if (slot == "slotNeck") {
        ox = w / 2 - 16;
        oy = h / 2 - 12;
    } else if (slot == "slotPants") {
        ox = w / 2 + 6;
        oy = h / 2 - 6;
    } else if (slot == "slotGlasses") {
        ox = w / 2;
        oy = h / 2;
    } else {
        return false;
    }
    return true;
}

void ItemIconDraw(const Value& item, double x, double y, double scale, double alpha) {
    const std::string& sheet = item.get(ItemKey::IconSet).str();
    const eng::SpriteId s = eng::SpriteFind(sheet);
    if (s < 0) return;
    const double k = item.get(ItemKey::IconScale).num(1) * scale;
    const double frame = item.get(ItemKey::Icon).num();
    if (const ArtEntry* e = ArtFor(sheet)) {
        double cx, cy, fit;
        IconFraming(*e, cx, cy, fit);
        // Here the item's icon is its own worn sprite, whose origin is the body centre, so the
        // box's centre is shifted onto (x, y). With cx 16, fit 1.4 and k 0.5 the sprite moves 11.2
        // left. The fit gives it the same size as an icon-sheet cell.
        d::SpriteExt(s, frame, x - cx * fit * k, y - cy * fit * k, fit * k, fit * k, 0, eng::c_white, alpha);
        return;
    }
    // Any other sprite is centred on its own box.
    const double w = eng::SpriteWidth(s), h = eng::SpriteHeight(s);
    // For a sheet whose origin is already its middle, such as the 100 pixel icon cells at 50, both
    // shifts are 0.
    d::SpriteExt(s, frame, x - (w / 2 - eng::SpriteXOrigin(s)) * k, y - (h / 2 - eng::SpriteYOrigin(s)) * k, k, k,
                 0, eng::c_white, alpha);
}

}  // namespace game
