// The level traps besides the mine: the poison puddle, the swinging axe and
// the bee hive, with their painted art. What a set-off trap does to the
// character is combat's CharTrapCollision; here is only when and how they move.
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/paint.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

using namespace eng::paint;
namespace d = eng::draw;

constexpr int kPoison = C(128, 206, 70), kPoisonDark = C(82, 150, 48), kPoisonLight = C(196, 240, 120);
constexpr int kWood = C(150, 100, 60), kWoodDark = C(104, 68, 40);
constexpr int kBlade = C(196, 204, 214), kBladeDark = C(120, 128, 142), kEdge = C(240, 244, 250);
constexpr int kHive = C(232, 176, 64), kHiveDark = C(186, 126, 40), kHiveLight = C(250, 212, 110);

void PaintPuddle() {
    RimEllipse(64, 32, 60, 26, kPoisonDark, 3);
    Fill(kPoison);
    EllipseAt(62, 30, 50, 19);
    Fill(kPoisonLight, 0.8);
    EllipseAt(44, 24, 14, 5);
    Blob(84, 36, 6, kPoisonLight, 0.9);
    Blob(72, 22, 4, kPoisonLight, 0.9);
    // A skull mark so nobody mistakes it for water.
    Blob(62, 33, 7, kPoisonDark, 0.9);
    Reset();
}

// The axe hangs with its haft along +x from the pivot (the sprite's origin);
// the blade sits at 128 px out.
void PaintAxe() {
    // The haft is centred on y = 40, the same height as the sprite's origin at 8, 40, so it turns
    // about its own middle line.
    RimRect(0, 35, 116, 45, kWood, 2.5);
    Fill(kWoodDark);
    d::Rect(4, 41, 112, 43);
    RimCircle(8, 40, 8, C(90, 96, 108), 2.5);
    // A bearded head: a crescent edge facing away from the haft.
    StrokedPolygon({108, 30, 126, 10, 150, 2, 158, 40, 150, 78, 126, 70, 108, 50}, kBlade, 3);
    Fill(kBladeDark);
    d::Polygon({110, 34, 122, 30, 124, 40, 122, 50, 110, 46});
    Fill(kEdge);
    d::Polygon({146, 6, 152, 6, 158, 40, 152, 74, 146, 74, 151, 40});
    Reset();
}

void PaintHive() {
    Fill(kRim);
    d::Line(48, 0, 48, 14, 4);
    // Five bands 14 px apart and 20 px high, so neighbours overlap by 6. The sine makes the hive
    // bulge: the half-width is about 24.6 at the top, 29.9 in the middle and 26.6 at the bottom.
    for (int i = 0; i < 5; ++i) {
        const double y = 20 + i * 14, rx = 20 + 10 * std::sin((i + 1) * kPi / 6.5);
        RimEllipse(48, y, rx, 10, i % 2 ? kHiveDark : kHive, 2.5);
    }
    Fill(kHiveLight, 0.7);
    EllipseAt(40, 34, 6, 4);
    RimEllipse(48, 70, 8, 7, C(70, 44, 24), 2);
    Reset();
}

// All three bees share one still frame, so the frame number goes unused; BeeHive::onDraw supplies
// their movement.
void PaintBees(int) {
    const double pts[3][2] = {{18, 14}, {70, 8}, {82, 46}};
    for (const auto& p : pts) {
        Fill(C(255, 255, 255), 0.8);
        EllipseAt(p[0] - 2, p[1] - 6, 5, 4);
        EllipseAt(p[0] + 4, p[1] - 6, 5, 4);
        RimEllipse(p[0], p[1], 7, 5, C(250, 210, 60), 2);
        Fill(kRim);
        d::Rect(p[0] - 1, p[1] - 5, p[0] + 1, p[1] + 5);
    }
    Reset();
}

struct TrapSpriteIds {
    eng::SpriteId puddle = -1, axe = -1, axeMask = -1, hive = -1, bees = -1;
};

// The sprites are provided on the first call and their ids kept, so any trap may ask for them at
// creation without a separate set-up step.
const TrapSpriteIds& TrapSprites() {
    static const TrapSpriteIds ids = [] {
        TrapSpriteIds s;
        s.puddle = eng::SpriteProvide("sprite_level_puddle", 128, 64, 64, 32, 1, [](int) { PaintPuddle(); });
        s.axe = eng::SpriteProvide("sprite_level_axe", 162, 82, 8, 40, 1, [](int) { PaintAxe(); });
        // The blade's reach as a box round the axe's point.
        s.axeMask = eng::SpriteProvide("sprite_level_axe_mask", 56, 56, 28, 28, 1, [](int) {});
        s.hive = eng::SpriteProvide("sprite_level_beehive", 96, 96, 48, 48, 1, [](int) { PaintHive(); });
        s.bees = eng::SpriteProvide("sprite_level_beehive_bees", 100, 60, 50, 30, 1, PaintBees);
        return s;
    }();
    return ids;
}

// The kind check must come first, because the cast is valid only for a Character.
// TrapCollisionTest then decides whether the overlap counts before the trap acts on the character.
void TouchTest(Trap& t, eng::Entity& other) {
    if (!other.is<Character>()) return;
    auto& c = static_cast<Character&>(other);
    if (TrapCollisionTest(c, t)) CharTrapCollision(c, t);
}


}  // namespace

eng::Handle PuddleCreate(double x, double y) { return eng::W().create<Puddle>(x, y)->id(); }
eng::Handle SwingingAxeCreate(double x, double y) { return eng::W().create<SwingingAxe>(x, y)->id(); }
eng::Handle BeeHiveCreate(double x, double y) { return eng::W().create<BeeHive>(x, y)->id(); }

// ---- Puddle ----

void Puddle::onCreate() {
    // The base runs first so that the values set below replace its defaults.
    Trap::onCreate();
    sprite = TrapSprites().puddle;
    ID = kTrapPuddle;
    // Left at the base's false, nobody could ever step in a puddle.
    triggerPlayer = triggerEnemy = true;
    hitable = false;
    touchable = true;
    depth = 101;
    scale = 0.1;
    offset = 0;
    // State 15 grows the puddle from a tenth of its size; onStep moves it on to 0.
    state = 15;
    basex = x;
    basey = ground = y;
    imageSpeed = 0;
    imageXscale = imageYscale = scale;
    overlapKinds = {Character::StaticKind()};
}

void Puddle::onStep() {
    // The offset is applied on the first step, not at creation, so a value set by the creator in
    // between still counts. The placed flag keeps it from being added again.
    if (!placed) {
        placed = true;
        ground += offset;
        y = ground;
    }
    switch (state) {
        case 15:  // growing
            // From 0.1 to full size at 0.05 a step takes about 18 steps.
            scale = std::min(1.0, scale + 0.05);
            if (scale >= 1) state = 0;
            break;
        case 0:  // resting
            // Set again on each resting step, so if a touch clears it, the puddle can be touched
            // again only after it has shrunk back to rest.
            touchable = true;
            scale += 0.01 * misc().sin01;
            break;
        case 2:  // swollen by a touch, shrinking back
            if (scale > 1) scale -= 0.05;
            // Repeated steps of 0.05 may miss 1 by a rounding error, so the test has a small
            // tolerance and the scale is then set to exactly 1.
            if (scale <= 1 + 1e-9) {
                scale = 1;
                state = 0;
            }
            break;
        default:
            break;
    }
    imageXscale = imageYscale = scale;
}

void Puddle::onOverlap(eng::Entity& other) { TouchTest(*this, other); }

void Puddle::onDraw() { eng::draw::SpriteExt(sprite, 0, x, y, scale, scale, 0, eng::c_white, 0.9); }

// ---- Swinging axe ----

void SwingingAxe::onCreate() {
    Trap::onCreate();
    sprite = TrapSprites().axe;
    // The mask is a 56 px box centred on x, y, which follow the blade, while the picture is drawn
    // from the pivot.
    mask = TrapSprites().axeMask;
    ID = kTrapAxe;
    triggerPlayer = triggerEnemy = true;
    touchable = true;
    damage = 5;
    // The pivot must be saved before x and y are moved out to the blade below; every later
    // position is worked out from it.
    basex = x;
    basey = y;
    strikeID = misc().step;
    depth = 99;
    imageSpeed = 0;
    overlapKinds = {Character::StaticKind()};
    x = basex + 128 * std::cos(angle * kDeg);
    y = basey - 128 * std::sin(angle * kDeg);
}

void SwingingAxe::onStep() {
    // Counted down ahead of the pause check, so a freeze runs out even while the game is paused. A
    // freeze of 5 skips five steps.
    if (freeze > 0) {
        --freeze;
        return;
    }
    if (GamePaused()) return;
    eng::Rng& r = eng::GlobalRng();
    // The jitter shifts pivot and blade together by up to shake px each way and fades by 2 a step,
    // so a shake of 10 lasts five steps.
    if (shake > 0) {
        const int s = int(shake);
        sx = double(r.integer(s)) * (r.integer(1) ? 1 : -1);
        sy = double(r.integer(s)) * (r.integer(1) ? 1 : -1);
        shake -= 2;
    } else {
        sx = sy = 0;
    }
    depth = 99;
    angle += 2 * bdir;
    // The first test stops the countdown at 0, so the axe is switched back on once per countdown.
    // The new strikeID sets the coming strike apart from the last one.
    if (activeIn > 0 && --activeIn == 0) {
        active = true;
        strikeID += 1;
    }
    // Wraps the angle into 0 to 360 for the test below, negative ones too: -90 becomes 270. The
    // second fmod brings angles that were already positive back under 360.
    const double a = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
    // The blade's point: where it meets the characters.
    x = basex + sx + 128 * std::cos(angle * kDeg);
    y = basey + sy - 128 * std::sin(angle * kDeg);
    // 270 points straight down, since y grows downward, so the sparks fly only within 20 to 40
    // degrees of the lowest point, on every third step.
    if (a >= 250 && a <= 310 && misc().step % 3 == 0) {
        // Sparks start 10 degrees behind the blade and fly back against the swing: with bdir 1 the
        // blade moves right at the bottom and they leave around 140, up and to the left; with -1
        // around 400, which is 40.
        const double sa = (angle - 10 * bdir) * kDeg;
        const double dir = 270 - 130 * bdir;
        const ParticleTable& pt = Parts();
        PartCircleInRange(pt.psFront, basex + 128 * std::cos(sa), basey - 128 * std::sin(sa), pt.sparks, 3,
                          dir - 40, dir + 40);
    }
}

void SwingingAxe::onOverlap(eng::Entity& other) { TouchTest(*this, other); }

// Drawn from the pivot, not from x, y. A bdir of -1 flips the picture across the haft, and the axe
// is slightly faded while inactive.
void SwingingAxe::onDraw() {
    // The haft turns with the blade; the sprite's +x runs along it.
    eng::draw::SpriteExt(sprite, 0, basex + sx, basey + sy, 1, bdir, angle, eng::c_white, active ? 1 : 0.85);
    Fill(kRim);
    d::Circle(basex + sx, basey + sy, 5);
    Reset();
}

// ---- Bee hive ----

void BeeHive::onCreate() {
    Trap::onCreate();
    sprite = TrapSprites().hive;
    ID = kTrapBeeHive;
    depth += 100;
    // Only the player's trigger is set here; the puddle and the axe set the enemies' as well.
    triggerPlayer = true;
    knockable = true;
    touchable = true;
    offset = -54;
    basex = x;
    basey = ground = y;
    imageSpeed = 0;
    overlapKinds = {Character::StaticKind()};
}

void BeeHive::onStep() {
    // The hive is lifted 160 px once, on the first step, while basey keeps the height it was
    // placed at.
    if (hung) return;
    hung = true;
    y -= 160;
    ground -= 160;
}

void BeeHive::onOverlap(eng::Entity& other) { TouchTest(*this, other); }

void BeeHive::onDraw() {
    static const eng::SpriteId shadow = eng::SpriteFind("sprite_char_shadow");
    // Adding back the 160 px puts the shadow at the placed height: a hive placed at 500 hangs at
    // 340 and its shadow lies at 500.
    if (shadow >= 0) eng::draw::SpriteExt(shadow, 0, x, ground + 160, 0.8, 0.8, 0, eng::c_white, 1);
    drawSelf();
    eng::draw::SpriteExt(TrapSprites().bees, 0, x, y + 8 * misc().sin01, 1, 1, 0, eng::c_white, 1);
}

}  // namespace game
