// The saw ring: orbit, cut, budget; drawn by the ground layer.
#include "arena/saws.h"

#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

namespace {

constexpr double kOpenSpeed = 5;
constexpr int kCutRest = 10;
constexpr double kCutDamage = 2;

// The circle round (cx, cy) meets the box.
bool CircleMeetsBox(double cx, double cy, double r, double l, double t, double rr, double b) {
    const double nx = std::clamp(cx, l, rr), ny = std::clamp(cy, t, b);
    const double dx = cx - nx, dy = cy - ny;
    return dx * dx + dy * dy <= r * r;
}

// Degrees run counter-clockwise from 0 at the right; the y difference is negated because y grows
// downward, so a point straight above gives 90.
double Heading(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    return NormalizedAngle(std::atan2(-(y2 - y1), x2 - x1) / kDeg);
}

}  // namespace

// The ring starts at 0, 0 with radius 0; the first running onEndStep places the saws round the
// owner.
eng::Handle SawsCreate(eng::Handle owner, int count) {
    ArenaObjectSpritesInit();
    Saws* s = eng::W().create<Saws>(0, 0);
    s->owner = owner;
    s->saws.resize(size_t(std::max(count, 1)));
    s->count = int(s->saws.size());
    return s->id();
}

void Saws::onEndStep() {
    eng::World& world = eng::W();
    count = int(saws.size());
    if (count == 0) return;
    const double spread = 360.0 / count;
    // A stopped ring keeps its place, spin and cooldowns, and a vanished owner goes unnoticed
    // until it runs again.
    if (!isGameRunning) return;
    const eng::Entity* o = world.find(owner);
    if (!o) {
        world.destroy(this);
        return;
    }
    // Opens from 0 to 255 in 51 steps of 5, and already cuts while opening.
    if (radius < radiusTarget) radius += kOpenSpeed;
    for (int i = 0; i < count; ++i) {
        SawStruct& s = saws[size_t(i)];
        const double a = (angle + i * spread) * kDeg;
        s.x = o->x + radius * std::cos(a);
        s.y = o->y - radius * std::sin(a);
        // The cooldown is read once, before the sweep, so a saw touching several enemies in one
        // step cuts them all. It then counts 10 down to 0 and can cut again on the eleventh step.
        if (s.cooldown <= 0) {
            bool spent = false;
            world.each<Enemy>([&](Enemy& e) {
                // Returning ends only this enemy's visit, so spent turns away the remaining ones
                // once the budget is gone.
                if (spent || e.dead || e.altitude != 0) return;
                if (!CircleMeetsBox(s.x, s.y, hitboxSize, e.hbLeft, e.hbTop, e.hbRight, e.hbBottom)) return;
                s.cooldown = kCutRest;
                e.put(&Hits::hitStarTime, 10);
                e.put(&Hits::xHit, e.x);
                e.put(&Hits::yHit, e.y);
                e.put(&Hits::hitStarScale, 0.1);
                PlayPunchSound();
                CharDealDamage(e, kCutDamage);
                KnockbackChar(e, Heading(o->x, o->y, e.x, e.y), 2, 3);
                damage -= kCutDamage;
                // The budget is shared by all the saws: 100 at 2 a cut lasts 50 cuts.
                if (damage <= 0) spent = true;
            });
            if (spent) {
                world.destroy(this);
                return;
            }
        } else {
            s.cooldown -= 1;
        }
        s.angle += 6;
    }
    angle += 2;
}

void SawsSetGameRunning(bool running) {
    eng::W().each<Saws>([&](Saws& s) { s.isGameRunning = running; });
}

void SawsDrawGround() {
    // Looked up once and kept; the sprites are set up before the name is searched for.
    static const eng::SpriteId wheel = [] {
        ArenaObjectSpritesInit();
        return eng::SpriteFind("sprite_bike_wheel_front");
    }();
    eng::W().each<Saws>([&](Saws& r) {
        for (const SawStruct& s : r.saws)
            eng::draw::SpriteExt(wheel, 0, s.x, s.y, s.scale, s.scale, s.angle, eng::c_white, 1);
    });
}

}  // namespace game
