/*
 * Draws two decorations that follow a weapon's tip: a ribbon of recent tip positions and a turning
 * ring. Both hold only a handle and look the weapon up again at each end step, so the weapon may
 * vanish first. A ribbon told to stop follows for a few more frames, then lets go, stands still
 * and counts down to its removal. Pausing halts the ribbon's counters but not the ring.
 */
#include "combat/weapon_trail.h"

#include <cmath>

#include "characters/characters.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/paint.h"
#include "engine/world.h"

namespace game {

namespace {
eng::SpriteId RingSprite() {
    // The static makes this run once; later calls return the same sprite id.
    static const eng::SpriteId id = eng::SpriteProvide("sprite_weapon_ring", 96, 96, 48, 48, 1, [](int) {
        namespace d = eng::draw;
        using eng::paint::C;
        eng::paint::Fill(eng::c_white, 0.85);
        for (double r = 36; r <= 42; r += 0.5) d::Circle(48, 48, r, true);
        eng::paint::Fill(C(255, 240, 160), 0.9);
        for (int k = 0; k < 4; ++k) {
            const double a = k * eng::paint::kPi / 2;
            // Radius 39 is the middle of the 36 to 42 band, so the dots sit on the ring at (87,
            // 48), (48, 87), (9, 48) and (48, 9).
            d::Circle(48 + 39 * std::cos(a), 48 + 39 * std::sin(a), 5);
        }
        eng::paint::Reset();
    });
    return id;
}

// A melee record's property, or the catalogue's default when there is no record.
double MeleeProp(const Weapon& w, int property, double fallback) {
    return w.data.isRecord() ? ItemProp(w.data, property) : fallback;
}
}  // namespace

void WeaponTrail::onCreate() {
    const double spd = MiscExists() && misc().spd > 0 ? misc().spd : 1;
    const bool perf = ConfigExists() && config().performance;
    // Faster game speed means fewer points: 9 at speed 1, 5 at speed 2, or 6 and 3 in performance
    // mode. The check above rules out division by zero.
    maxPoints = int(std::ceil((perf ? 6 : 9) / spd));
}

void WeaponTrail::onEndStep() {
    frozen = GamePaused();
    if (frozen) return;
    if (endTracking) {
        // With the default 5 the trail follows for five more frames and lets go on the sixth,
        // which is also the first frame to count down expire.
        if (trackEnd <= 0) track = {};
        else --trackEnd;
    }
    eng::World& w = eng::W();
    if (const Weapon* weapon = w.get<Weapon>(track)) {
        const Character* o = w.get<Character>(weapon->owner);
        x = weapon->tx + 15 * (o ? o->bdir : 1);
        y = weapon->ty;
    } else if (--expire <= 0) {
        w.destroy(this);
        return;
    }
    auto& p = ribbon.points;
    if (!p.empty()) {
        p[0].x = x;
        p[0].y = y;
        // len is the distance along the ribbon from its far end: with p[1].len at 20 and the tip 6
        // across and 8 down from it, this gives 30.
        p[0].len = p.size() > 1 ? std::hypot(x - p[1].x, y - p[1].y) + p[1].len : 0;
    }
}

void WeaponTrail::onDraw() { draw_trail(ribbon, x, y, maxPoints, width, color, -1, slim, 1, frozen); }

void WeaponRing::onCreate() {
    sprite = RingSprite();
    imageSpeed = 0;
    imageXscale = imageYscale = scale;
}

void WeaponRing::onEndStep() {
    eng::World& w = eng::W();
    if (const Weapon* weapon = w.get<Weapon>(this->weapon)) {
        x = weapon->tx;
        y = weapon->ty;
        // The added angle grows by 3 a frame, a full turn in 120 frames on top of the weapon's
        // own.
        imageAngle = WeaponDrawAngle(*weapon) - 90 + angle;
        depth = weapon->depth + 1;
        angle += 3;
    }
    if (destroy) {
        scale -= 0.1;
        if (mDelay <= 0) {
            w.destroy(this);
            return;
        }
        --mDelay;
    } else if (scale < maxScale) {
        scale += 0.05;
    }
    imageXscale = imageYscale = scale;
}

WeaponTrail* WeaponTrailCreate(Weapon& w) {
    auto* t = eng::W().create<WeaponTrail>(w.x, w.y);
    t->color = int(MeleeProp(w, 7, eng::c_white));
    t->width = MeleeProp(w, 8, 58);
    t->slim = MeleeProp(w, 9, 1) != 0;
    t->track = w.id();
    const eng::Entity* o = eng::W().find(w.owner);
    // Without an owner the weapon's own depth is used instead.
    t->depth = (o ? o->depth : w.depth) + 1;
    return t;
}

void WeaponTrailsStop(eng::Handle weapon) {
    eng::W().each<WeaponTrail>([&](WeaponTrail& t) {
        if (!weapon || t.track == weapon) t.endTracking = true;
    });
}

void WeaponTrailsEndRun() {
    eng::W().each<WeaponTrail>([](WeaponTrail& t) {
        t.endTracking = true;
        // The trail follows for 30 frames, then lets go and is removed in the same step, as expire
        // is 1.
        t.trackEnd = 30;
        t.expire = 1;
    });
}

}  // namespace game
