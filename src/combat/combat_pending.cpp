// Stand-ins until projectiles land: there are none to pause or remove yet.
#include "combat/combat_hooks.h"
#include "core/standin.h"
#include "characters/character.h"

#include <algorithm>
#include <cmath>

namespace game {

SURVIVOR_STANDIN void ProjectilesSetPaused(bool) {}
SURVIVOR_STANDIN void ProjectilesDestroyAll() {}

// Until the hit routine lands: the knockback fields as the hit routine would
// set them, and plain hit-point loss.
SURVIVOR_STANDIN void KnockbackChar(Character& c, double direction, double power, double lift, double spins) {
    c.kb = true;
    c.kbCooldown = 10;
    c.kbDirection = direction;
    c.kbPower = power * c.kbRatio;
    c.altSpeed = std::clamp(c.altSpeed, 0.0, 10.0) + lift * c.kbRatio;
    if (spins > 0) {
        c.kbRoll += 360 * spins;
        c.kbRollSpd = 10 * c.bdir;
        c.kbRollSpdAbs = std::abs(c.kbRollSpd);
    }
}
SURVIVOR_STANDIN void KnockBackHard(Character& c, double dir, double vKb, double hKb, bool, bool) {
    c.kb = true;
    c.thSpeed = c.hSpeed = dir * hKb / std::max(c.weight, 0.01);
    c.vSpeed = vKb;
}
SURVIVOR_STANDIN void CharGetsEffectDamage(Character& c, double dmg, int) { c.hp -= dmg; }
SURVIVOR_STANDIN void PlayerEnemyCollision(Player&, Character&) {}

}  // namespace game
