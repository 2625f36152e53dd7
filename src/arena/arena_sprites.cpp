// Procedural art of the arena objects: the saw of the saw ring (it doubles as
// the bike's front wheel: a spoked wheel with a toothed steel rim) and the
// mine lying on the ground, also at icon size for the mines upgrade.
#include <cmath>
#include <vector>

#include "arena/arena.h"
#include "engine/paint.h"

namespace game {

namespace {
using namespace eng;
using namespace eng::paint;
namespace d = eng::draw;

constexpr int kSteel = C(196, 204, 214);
constexpr int kSteelDark = C(112, 122, 138);
constexpr int kTyre = C(58, 56, 66);
constexpr int kHub = C(255, 196, 40);


void PaintSawWheel() {
    constexpr double c = 64;
    Blob(c + 2, c + 4, 58, C(20, 24, 30), 0.25);  // soft drop shadow
    StrokedPolygon(ToothedRing(c, c, 60, 50, 18), kSteel, 2);
    RimCircle(c, c, 46, kTyre, 2);
    RimCircle(c, c, 38, kSteelDark, 1.5);
    Fill(kSteel);
    for (int k = 0; k < 6; ++k) {
        const double a = kPi * k / 3;
        d::Line(c + 10 * std::cos(a), c + 10 * std::sin(a), c + 36 * std::cos(a), c + 36 * std::sin(a), 4);
    }
    RimCircle(c, c, 12, kHub, 2);
    Blob(c, c, 4, kRim);
    ShineEllipse(c - 18, c - 22, 14, 6, 0.4);
    Reset();
}

// The mine at `k` times its field size, centred on (cx, cy).
void PaintMine(double cx, double cy, double k) {
    Fill(C(20, 24, 30), 0.22);  // its shadow on the grass
    EllipseAt(cx + k, cy + 6 * k, 30 * k, 12 * k);
    RimEllipse(cx, cy + 2 * k, 27 * k, 12 * k, C(72, 82, 60), 2 * k);   // the flat base plate
    RimEllipse(cx, cy - 2 * k, 21 * k, 13 * k, C(104, 118, 78), 2 * k);  // the dome
    for (double sx : {-17.0, -6.0, 6.0, 17.0}) RimCircle(cx + sx * k, cy + 6 * k, 2.2 * k, kSteel, k);
    RimRoundRect(cx - 6 * k, cy - 16 * k, cx + 6 * k, cy - 9 * k, 2 * k, kSteelDark, 1.5 * k);  // pressure cap
    RimCircle(cx, cy - 18 * k, 4 * k, C(240, 64, 48), 1.5 * k);  // the warning light
    Blob(cx - 1.2 * k, cy - 19.4 * k, 1.4 * k, C(255, 210, 200));
    ShineEllipse(cx - 8 * k, cy - 7 * k, 7 * k, 3 * k, 0.35);
    Reset();
}

bool g_ready = false;

}  // namespace

void ArenaObjectSpritesInit() {
    if (g_ready) return;
    g_ready = true;
    SpriteProvide("sprite_bike_wheel_front", 128, 128, 64, 64, 1, [](int) { PaintSawWheel(); });
    SpriteProvide("sprite_mine_on_ground", 64, 48, 32, 28, 1, [](int) { PaintMine(32, 26, 1); });
    // The mines upgrade's icon: the same mine at icon size.
    SpriteProvide("sprite_upgrade_mines", 128, 128, 64, 64, 1, [](int) { PaintMine(62, 70, 2); });
}

}  // namespace game
