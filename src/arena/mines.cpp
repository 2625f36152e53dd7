// The trap contact rule and the mine: laid, armed, set off or aged away.
#include <algorithm>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "engine/world.h"

namespace game {

bool TrapCollisionTest(const Character& c, const Trap& trap) {
    if (!GameRunning()) return false;
    if (!c.inView) return false;
    if (!trap.touchable || !trap.active) return false;
    if (c.isPlayer && !trap.triggerPlayer) return false;
    if (c.isEnemy && !trap.triggerEnemy) return false;
    if (c.dead || !c.active) return false;
    if (c.altitude > 10) return false;
    if (c.inVehicle) return false;
    switch (trap.ID) {
        case 0:  // mine
            return c.isPlayer || c.isEnemy;
        case 2:  // axe: a player rolling on the ground ducks under it; an enemy only while flung
            if (c.isPlayer) return !(c.roll > 0 && RigOnGround(c));
            return c.isEnemy && c.kb && !RigOnGround(c);
        default:
            return true;
    }
}

void MineCreate(double x, double y) { eng::W().create<Mine>(x, y); }

void Mine::onCreate() {
    Trap::onCreate();
    ArenaObjectSpritesInit();
    sprite = eng::SpriteFind("sprite_mine_on_ground");
    ID = 0;
    active = false;
    activateIn = 30;
    depth = -100;
    offset = 12;
    touchable = true;
    hitable = false;
    lifeSpan = 900;
    destroyOnTouch = true;
    triggerPlayer = triggerEnemy = true;
    scale = 0;
    imageXscale = imageYscale = 0;
    imageSpeed = 0;
    owner = eng::GlobalRng().integer(1) == 1 ? Player::StaticKind() : eng::kNoKind;
    overlapKinds = {Character::StaticKind()};
}

void Mine::onStep() {
    if (activateIn > 0 && --activateIn == 0) active = true;
}

void Mine::onOverlap(eng::Entity& other) {
    if (!other.is<Character>()) return;
    auto& c = static_cast<Character&>(other);
    if (TrapCollisionTest(c, *this)) CharTrapCollision(c, *this);
}

// The mine ages in its draw: it grows in, lives its span, then shrinks away.
void Mine::onDraw() {
    if (lifeSpan > 0) {
        if (--lifeSpan == 0) active = false;
        scale = reach(scale, 1, 0.05);
    } else {
        scale = reach(scale, 0, 0.05);
        if (scale <= 0) {
            eng::W().destroy(this);
            return;
        }
    }
    imageXscale = imageYscale = scale;
    eng::draw::SpriteExt(sprite, 0, x, y, scale, scale, 0, eng::c_white, 1);
}

}  // namespace game
