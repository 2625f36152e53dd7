// Art of the rideable vehicles, from plain shapes under the shared dark rim:
// an olive bomber with a bomb rack (facing right, the rider's seat on top),
// a chunky orange motorbike without its wheels, its back wheel (drawn
// turning; the front one is the arena's saw wheel) and the down arrow of
// the eject hint.
#include <cmath>
#include <vector>

#include "arena/arena.h"
#include "arena/vehicles.h"
#include "engine/draw.h"
#include "engine/paint.h"

namespace game {

namespace {

using namespace eng::paint;
namespace d = eng::draw;

constexpr int kWhite = C(255, 255, 255);
constexpr int kOlive = C(118, 140, 78), kOliveDark = C(82, 100, 56), kOliveLight = C(156, 178, 108);
constexpr int kSteel = C(150, 160, 172), kSteelDark = C(98, 106, 120), kSteelLight = C(200, 208, 218);
constexpr int kGlass = C(170, 226, 250);
constexpr int kBomb = C(60, 62, 70), kStripe = C(250, 200, 50);
constexpr int kBikeOrange = C(240, 132, 40), kBikeOrangeDark = C(190, 92, 30), kBikeOrangeLight = C(255, 180, 90);
constexpr int kTyre = C(50, 50, 56), kChrome = C(214, 220, 230);

void Poly(const std::vector<double>& xy, int c, double rim = 3) { StrokedPolygon(xy, c, rim); }

void Bomber() {
    // Tail fin and elevator.
    Poly({16, 40, 42, 40, 80, 82, 38, 88}, kOlive);
    Fill(kStripe);
    d::Triangle(24, 48, 38, 48, 32, 62);
    Poly({8, 98, 68, 92, 72, 106, 16, 110}, kOliveDark);
    // Far wing and the bomb rack under it: two bombs with yellow bands.
    Poly({116, 110, 206, 106, 216, 122, 110, 130}, kOliveDark);
    for (double bx : {136.0, 184.0}) {
        RimEllipse(bx, 140, 18, 8, kBomb, 2.5);
        Fill(kStripe);
        d::Rect(bx - 4, 133, bx + 1, 147);
        Fill(kBomb);
        d::Triangle(bx - 18, 140, bx - 28, 132, bx - 28, 148);
    }
    // Fuselage.
    Poly({38, 84, 118, 64, 236, 66, 252, 80, 252, 114, 236, 126, 118, 126, 38, 106}, kOlive);
    Fill(kOliveDark);
    d::Polygon({42, 100, 118, 112, 236, 114, 250, 108, 250, 114, 236, 124, 118, 124, 42, 104});
    Fill(kOliveLight);
    d::Polygon({120, 68, 232, 70, 240, 76, 122, 76});
    // A white star roundel.
    RimCircle(92, 94, 13, kWhite, 2.5);
    Fill(kOliveDark);
    Star(92, 94, 10, 4, 5, -90);
    // The open seat and the windscreen.
    RimRoundRect(120, 60, 176, 68, 4, kOliveDark, 2.5);
    Fill(kGlass, 0.75);
    d::Polygon({176, 66, 190, 40, 200, 44, 198, 68});
    Fill(kRim);
    d::Line(176, 66, 190, 40, 2.5);
    d::Line(190, 40, 200, 44, 2.5);
    d::Line(200, 44, 198, 68, 2.5);
    // Engine cowl and the propeller disc.
    RimRoundRect(236, 70, 262, 122, 12, kSteel, 3);
    Fill(kSteelDark);
    d::Rect(244, 76, 248, 116);
    Fill(kWhite, 0.22);
    EllipseAt(272, 96, 7, 46);
    RimCircle(266, 96, 12, kSteelLight, 2.5);
    // Near wing on top of everything.
    Poly({112, 92, 214, 90, 224, 106, 106, 112}, kOliveLight);
    ShineRect(120, 94, 200, 98, 0.3);
    Reset();
}

void Bike() {
    // Swingarm to the back wheel (61, 92) and fork to the front one (288, 84);
    // the wheels themselves are drawn apart, turning.
    Fill(kRim);
    d::Line(61, 92, 124, 70, 10);
    d::Line(288, 84, 232, 18, 10);
    Fill(kChrome);
    d::Line(61, 92, 124, 70, 5.5);
    d::Line(288, 84, 232, 18, 5.5);
    // Engine block and exhaust.
    RimRoundRect(110, 62, 176, 104, 10, kSteelDark, 3);
    Fill(kSteelLight);
    d::Rect(120, 70, 166, 76);
    d::Rect(120, 82, 166, 88);
    RimRoundRect(40, 96, 130, 108, 6, kChrome, 2.5);
    // Tank and body.
    Poly({96, 40, 150, 26, 206, 30, 224, 48, 196, 66, 110, 66}, kBikeOrange);
    Fill(kBikeOrangeLight);
    d::Polygon({120, 34, 190, 32, 204, 40, 124, 42});
    Fill(kBikeOrangeDark);
    d::Polygon({110, 60, 196, 60, 190, 66, 112, 66});
    // Seat.
    RimRoundRect(44, 30, 112, 46, 8, C(60, 44, 40), 2.5);
    // Rear mudguard.
    Poly({20, 70, 60, 52, 92, 60, 70, 72}, kBikeOrangeDark);
    // Handlebar and the headlight.
    Fill(kRim);
    d::Line(214, 14, 240, 10, 7);
    Fill(kChrome);
    d::Line(214, 14, 240, 10, 3.5);
    RimCircle(250, 44, 13, kStripe, 2.5);
    Blob(246, 40, 4, kWhite);
    Reset();
}

void Wheel(double r) {
    const double c = r + 6;
    RimCircle(c, c, r, kTyre, 3);
    RimCircle(c, c, r * 0.62, kSteel, 2.5);
    Fill(kSteelDark);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        d::Line(c, c, c + std::cos(a) * r * 0.6, c + std::sin(a) * r * 0.6, 3);
    }
    RimCircle(c, c, r * 0.18, kChrome, 2);
    // A tread mark so the turning shows.
    Fill(kSteelLight);
    d::Rect(c - 3, c - r + 2, c + 3, c - r + 8);
    Reset();
}

void MoveArrow() {
    // Points right; drawn turned to point down.
    Poly({6, 22, 38, 22, 38, 8, 62, 32, 38, 56, 38, 42, 6, 42}, kStripe, 3.5);
    Reset();
}

}  // namespace

const VehicleSprites& VehicleArt() {
    static const VehicleSprites ids = [] {
        VehicleSprites s;
        s.bomber = eng::SpriteProvide("sprite_vehicle_bomber", 300, 170, 150, 95, 1, [](int) { Bomber(); });
        s.bike = eng::SpriteProvide("sprite_vehicle_bike", 330, 140, 150, 60, 1, [](int) { Bike(); });
        s.wheelBack = eng::SpriteProvide("sprite_bike_wheel_back", 88, 88, 44, 44, 1, [](int) { Wheel(38); });
        // The ramming front wheel is the saw wheel the arena paints.
        ArenaObjectSpritesInit();
        s.wheelFront = eng::SpriteFind("sprite_bike_wheel_front");
        s.moveArrow = eng::SpriteProvide("sprite_move_arrow", 64, 64, 32, 32, 1, [](int) { MoveArrow(); });
        return s;
    }();
    return ids;
}

}  // namespace game
