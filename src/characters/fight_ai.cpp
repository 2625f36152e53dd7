// The side-view fight behaviour: fighters face their target along the ground,
// measure the horizontal distance and drive their weapon by its button like a
// player; the attack records and the two enemy spells.
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/world.h"

namespace game {

namespace {

// Counts a character as dead from 0 hp on, even if `dead` is not set yet.
bool IsDead(const Character& c) { return c.dead || c.hp <= 0; }

// Walks (or backs) along `dir`, speeding up by `inc` up to `top`; the
// distance still to go drops by the speed. The target speed follows so the
// shared step's easing leaves the push alone.
template <class F>
void ChargerPush(F& f, double inc, double top) {
    f.dir = f.dir < 0 ? -1 : 1;
    // At top speed hSpeed is left alone, sign included, so a later change of `dir` no longer turns
    // the run. The last increment may overshoot `top` by less than `inc`.
    if (std::abs(f.hSpeed) < top) f.hSpeed = f.dir * (std::abs(f.hSpeed) + inc);
    f.put(&Steering::thSpeed, f.hSpeed);
    f.distCheck -= std::abs(f.hSpeed);
}

// Runs idle, windup, strike and back to idle. The windup backs away from the target for
// windupDist, the strike rushes at it for attackDist. From rest, with windupDist 128 and 0.2 added
// per step, backing up takes 36 steps and ends at speed 7.2.
template <class F>
void ChargerStep(F& f) {
    if (f.fightState == "idle") {
        if (DelayThis(f)) {
            FightingStateChange(f, "windup");
            f.distCheck = f.windupDist;
            DelayThis(f, 20);
        }
    } else if (f.fightState == "windup") {
        f.dir = -f.fight().dirToChar;
        ChargerPush(f, 0.2, f.windupSpd);
        if (f.distCheck <= 0) {
            FightingStateChange(f, "strike");
            f.distCheck = f.traits().attackDist;
            // Both speeds are cleared, or the easing would carry the backward motion into the
            // pause before the rush.
            f.hSpeed = f.steerMut().thSpeed = 0;
            Lock(f, 10);
            f.strikeID += 1;
        }
    } else if (f.fightState == "strike") {
        f.dir = f.fight().dirToChar;
        ChargerPush(f, 0.4, f.attackSpd);
        if (f.distCheck <= 0) {
            f.hSpeed = f.steerMut().thSpeed = 0;
            Lock(f, 30);
            DelayThis(f, 10);
            FightingStateChange(f, "idle");
            // Leaves the fight after each rush, so the character's own state machine chooses what
            // comes next.
            f.state = CharState::Decide;
        }
    }
}

template <class F>
void ZombieStep(F& f) {
    // No steering while knocked back or in the air, which leaves the hop of a strike undisturbed.
    if (f.kb || !f.onGround) return;
    f.dir = f.bdir = f.fight().dirToTarget;
    const double walk = (f.hSpeedMax + f.steer().hSpeedBonus) * f.bdir;
    // Beyond attackDist it walks at full speed, inside it at half speed while it strikes. At
    // exactly attackDist neither branch runs and the last target speed stands.
    if (f.fight().distToTarget > f.traits().attackDist) {
        f.put(&Steering::thSpeed, walk);
        FightingStateChange(f, "windup");
    } else if (f.fight().distToTarget < f.traits().attackDist) {
        f.put(&Steering::thSpeed, walk * 0.5);
        if (DelayThis(f)) {
            RigJump(f, -2, 2 * f.bdir);
            FightingStateChange(f, "strike");
            if (Weapon* w = eng::W().get<Weapon>(f.weapon)) {
                w->meleeTrail = false;
                // Wind-up and release follow each other in one step, so this strike has no button
                // charge.
                WeaponWindup(*w, 0);
                WeaponButtonReleaseInMotion(*w);
            }
            RigJump(f, -2, 2 * f.bdir);
            DelayThis(f, 60);
        }
    }
}

// The first half sets the walking speed and decides inRange and inAttackRange from weapon kind,
// attackType and distance. The second half turns those flags into button presses and releases.
template <class F>
void FighterStep(F& f) {
    if (f.fightState != "strike" && f.fightState != "idle") return;
    if (f.fight().fightRest > 0) {
        f.fightMut().fightRest -= 1;
        return;
    }
    eng::World& world = eng::W();
    Weapon* w = world.get<Weapon>(f.weapon);
    int kind = 0;
    double chargeNeeded = 10;
    if (w) {
        // The kind of attack is chosen only while the weapon is idle, so a charge in progress
        // keeps its kind and the charge it needs.
        if (w->state == "idle") {
            w->attack = WeaponAttackType(*w);
            if (size_t(w->attack) < w->spriteOf.size() && w->spriteOf[size_t(w->attack)] >= 0)
                w->sprite = w->spriteOf[size_t(w->attack)];
        }
        kind = w->attack;
        // Kinds past the end of chargeMin use the weapon's default.
        chargeNeeded = size_t(kind) < w->chargeMin.size() ? w->chargeMin[size_t(kind)] : w->chargeDefault;
    }

    bool inRange = false, inAttackRange = false;
    // With the target behind it the fighter counts as in range, so a charged blow is let go and
    // not held back.
    if (f.bdir != f.fight().dirToChar) inRange = inAttackRange = true;

    const double walk = (f.hSpeedMax + f.steer().hSpeedBonus) * f.bdir;
    const double windupWalk = walk * f.windupMoveSpd;
    const double dist = f.fight().distToTarget;
    if (kind == 2) {
        inRange = true;
    } else if (w && f.traits().attackType != 2 &&
               ((kind == 0 && dist < f.windupDist) || (kind == 1 && dist < f.traits().range && f.appearance().inBounds))) {
        inRange = true;
        // Kind 0 keeps closing in until attackDist and then stands. Kind 1 stands as soon as it is
        // in range.
        f.put(&Steering::thSpeed, (kind == 0 && dist > f.traits().attackDist) ? windupWalk : 0);
        if (f.traits().attackType == 1) {
            // The take-off distance depends on the target's direction. For windupDist 512 it is
            // 256 when targetDir equals bdir, 348 when it is 0 and 440 when it is opposite, so a
            // target coming closer is leapt at from further away.
            const double leapFrom = f.windupDist - 256 + 92 - f.steer().targetDir * f.bdir * 92;
            if (f.bdir != f.fight().dirToChar) {
                f.state = CharState::Decide;
            } else if (dist < leapFrom && dist > f.traits().attackDist) {
                f.put(&Steering::thSpeed, windupWalk);
                // The leap waits until hSpeed has reached its target, because the jump takes its
                // forward speed from it.
                if (f.hSpeed == f.steer().thSpeed && f.onGround) {
                    inAttackRange = true;
                    // Puts the charge one short of the need, 9 for a need of 10, so the blow comes
                    // due during the leap and not after a full charge.
                    w->charge = chargeNeeded - 1;
                    RigJump(f, -7, 1.5 * f.hSpeed);
                }
            }
        } else if (dist < f.traits().attackDist) {
            inAttackRange = true;
        }
    } else if (f.traits().attackType == 2) {
        inRange = true;
        f.put(&Steering::thSpeed, 0);
        // Beyond attackDist it closes in with rolling hops. Inside it runs faster, and once at
        // that speed, with no roll in progress, it turns into the projectile.
        if (dist > f.traits().attackDist) {
            f.put(&Steering::thSpeed, windupWalk);
            if (dist < f.windupDist && f.hSpeed == f.steer().thSpeed && f.onGround && f.inView) {
                RigJump(f, -4, 1.5 * f.hSpeed);
                RigRoll(f, 310, -20 * f.bdir);
            }
        } else {
            f.put(&Steering::thSpeed, 1.5 * windupWalk);
            if (f.hSpeed == f.steer().thSpeed && f.roll == 0 && f.bdir == f.fight().dirToChar && !f.kb && !IsDead(f)) {
                if (Projectile* p =
                        SpawnProjectile("projectileHedgehog", f.id(), f.x, f.y, f.pursuit().attackRange)) {
                    p->visible = true;
                    p->visibility = true;
                    p->ground = f.ground;
                }
                // The body is hidden and parked at the origin only after the projectile has taken
                // its position. While `ghost` is set FightingStep returns early, so the parked
                // body does not fight.
                f.visible = false;
                f.defenceMut().frozen = true;
                f.defenceMut().ghost = true;
                f.x = f.y = f.basex = f.basey = 0;
            }
        }
        if (f.bdir != f.fight().dirToChar) f.state = CharState::Decide;
    } else {
        f.put(&Steering::thSpeed, walk);
    }

    // Movement above is updated even during the delay. The button needs both the delay over and a
    // weapon.
    if (!DelayThis(f) || !w) return;
    const Character* t = world.get<Character>(f.pursuit().target);
    const Weapon* tw = t ? world.get<Weapon>(t->weapon) : nullptr;
    const bool targetCharging = tw && tw->state == "charge" && tw->charge > 10;
    const bool ownBusy = w->state == "charge" || w->state == "windup";
    // A block is a press and release in one step against a target charging past 10. At most two
    // are made before a charged blow resets the counter. Needing more than 10 stamina to spend 10
    // keeps the rest above zero.
    if (inRange && f.pursuit().canBlock && f.fight().stamina > 10 && targetCharging && !ownBusy &&
        f.fight().blockCounter < 2) {
        WeaponButtonDown(*w, false);
        WeaponButtonRelease(*w, false);
        DelayThis(f, 10);
        f.fightMut().blockCounter += 1;
        f.fightMut().stamina -= 10;
    } else if (f.fight().stamina > 10 && inRange) {
        WeaponButtonDown(*w, false);
        // The press is undone at once, so a weapon limited to melee never builds up a charge of
        // kind 1.
        if (kind == 1 && w->meleeOnly) {
            w->state = "idle";
            w->charge = 0;
            w->comboIndex = 0;
        } else if (w->state == "charge" && w->charge > chargeNeeded && (f.traits().strikeOnCharge || inAttackRange)) {
            WeaponButtonRelease(*w, false);
            f.fightMut().stamina -= 10;
            f.fightMut().blockCounter = 0;
            f.put(&Hits::rage, 0);
            DelayThis(f, 10);
        }
    } else if (w->state == "charge") {
        WeaponButtonDown(*w, false);
        if (w->charge > chargeNeeded || f.hits().rage > 100) {
            WeaponButtonRelease(*w, false);
            f.put(&Hits::rage, 0);
            DelayThis(f, 10);
        }
    }
}

// Returns false if locked, ghosted or dead, with no fighting done. A type without a branch returns
// true and does nothing.
template <class F>
bool FightingStep(F& f) {
    if (!Lock(f)) return false;
    if (f.defence().ghost || f.dead) return false;
    // If the target is gone, the last direction stays.
    if (eng::Entity* t = eng::W().find(f.pursuit().target)) f.fightMut().dirToChar = t->x > f.x ? 1 : -1;
    if (f.type == "charger")
        ChargerStep(f);
    else if (f.type == "kamikaze") {
        FightingStateChange(f, "strike");
        f.dir = f.bdir = f.fight().dirToTarget;
        if (f.fight().distToTarget > f.traits().attackDist) f.put(&Steering::thSpeed, f.hSpeedMax * f.bdir);
    } else if (f.type == "enemyTypeZombie")
        ZombieStep(f);
    else if (f.type == "enemyFighter" || f.type == "enemyTypeRanged")
        FighterStep(f);
    return true;
}

}  // namespace

// The behaviour is a template because both families have the fields it uses. The kind check before
// each cast picks the right copy, and any other character gets false.
bool EnemyFightingStep(Character& c) {
    if (c.is<FollowerBase>()) return FightingStep(static_cast<FollowerBase&>(c));
    if (c.is<Enemy>()) return FightingStep(static_cast<Enemy&>(c));
    return false;
}

Attack AttackLeap(double windupDist, double attackDist) {
    Attack a(1);
    a.script = EnemyAttackLeap;
    a.windupDist = windupDist;
    a.attackDist = attackDist;
    return a;
}

// Stores a copy, so later changes to the caller's record have no effect.
void EnemyAddAttack(Character& c, const Attack& attack) {
    c.fightMut().attacks.push_back(attack);
    c.fightMut().testAi = true;
}

// Takes the first attack added and does not weigh the others. The pointer leads into the
// character's own list, so don't keep it across EnemyAddAttack.
Attack* EnemyChooseAnAttack(Character& c) {
    return c.fight().attacks.empty() ? nullptr : &c.fightMut().attacks.front();
}

void EnemyFighting(Character& c) {
    if (Attack* a = EnemyChooseAnAttack(c); a && a->script) a->script(c, *a);
}

void AttackUsed(Character&, Attack& attack, eng::Handle target) {
    attack.timeSince = 0;
    attack.counter += 1;
    attack.lastTarget = target;
}

// With attackDist 200 and windupDist 400, a distance of 300 gives small approach hops and 150 the
// real leap, if attackDistMin is below that. The landing step comes before the leap in the chain,
// so it is used to turn round and not to leap again.
void EnemyAttackLeap(Character& c, Attack& a) {
    c.put(&Steering::thSpeed, (c.hSpeedMax + c.steer().hSpeedBonus) * c.bdir * a.windupSpdMod);
    const bool atSpeed = c.onGround && c.hSpeed == c.steer().thSpeed;
    const double dist = c.fight().distToTarget;
    if (dist > a.attackDist && dist < a.windupDist) {
        if (atSpeed) RigJump(c, -4, c.hSpeed);
    } else if (c.justLanded) {
        if (c.bdir != c.fight().dirToTarget) StateSet(c, CharState::Decide);
    } else if (dist > a.attackDistMin && dist < a.attackDist) {
        if (atSpeed) {
            RigJump(c, a.leapJumpSpd, c.hSpeed * a.leapSpdMod);
            RigRoll(c, 360, -10 * c.bdir);
            AttackUsed(c, a, c.pursuit().target);
        }
    }
}

void EnemySpellCast(Character& c, const std::string& spellId) {
    const double f = c.bdir < 0 ? -1 : 1;
    const bool byPlayer = c.isPlayer;
    if (spellId == "spellRocketRain") {
        static const eng::SpriteId ice = eng::SpriteFind("sprite_projectile_ice_bigger");
        const int delays[3] = {10, 15, 20};
        for (int i = 0; i < 3; ++i) {
            // 270 points straight down. The 10 degrees lean the fall the way the caster faces: 280
            // to the right, 260 to the left.
            const double dir = 270 + 10 * f;
            Projectile* p =
                SpawnProjectileAtAngle("projectileRocket", c.id(), c.x + 256 * f + 192 * f * i, c.ground - 512, dir, 0);
            if (!p) continue;
            p->startSpeed = 12;
            p->delayed = true;
            p->wait = delays[i];
            p->imageAngle = dir;
            // If the sprite is not found, the projectile keeps its own.
            if (ice >= 0) p->sprite = ice;
            p->depth = c.depth + 1;
            p->hitsEnemies = byPlayer;
            p->homing = false;
            p->fixedDamage = 5;
            p->canBounceOffWpn = false;
            p->visibility = true;
        }
    } else if (spellId == "spellIceWall") {
        static const eng::SpriteId spike = eng::SpriteFind("sprite_spell_ice_spike");
        const int delays[3] = {1, 11, 21};
        for (int i = 0; i < 3; ++i) {
            // Spikes stand 128, 256 and 384 ahead and wait 1, 11 and 21 frames, so the wall rises
            // outwards from the caster.
            Projectile* p = SpawnProjectile("projectileGroundSpike", c.id(), c.x + 128 * f * (i + 1), c.ground, 0);
            if (!p) continue;
            p->basey = p->y = c.ground;
            if (spike >= 0) p->sprite = spike;
            p->depth = c.depth + 1;
            p->hitsEnemies = byPlayer;
            p->fixedDamage = 5;
            p->delayed = true;
            p->wait = delays[i];
            // Life counts once the wait is over: 70 frames after the start
            // (70 + the start delay from the cast).
            p->life = 71;
            p->scaleTarget = 1.2;
            p->imageXscale = f;
        }
        PlaySoundAtGain("snd_swords", 0.2);
    }
}

}  // namespace game
