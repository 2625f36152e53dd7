// The one hit routine, the health primitives and the knockback primitives.
#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "combat/projectile.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {
// Resolves hits: works out the damage, pushes the victim, adds effects and takes the health.
// CharGetsHitByWeapon is the main path; it gets a player's damage from PlayerHitDamage, pushes
// through KnockBackHard or KnockbackChar, and ends in PlayerReceivesDamage for players or in
// CharDamage and EnemyDestroy for others. CharDealDamage, CharGetsEffectDamage and
// CharGetsDamageOnHit take health without that path. Characters are reached through handles, and a
// reaction may remove the victim midway, so it is looked up again before the damage is applied.
double ModOr(std::string_view key, double fallback) {
    const eng::Value& v = Mod(key);
    return v.isNumeric() ? v.num() : fallback;
}

int64_t RandWhole(int64_t n) { return eng::GlobalRng().integer(n); }

// The damage of a player's hit before the victim's side.
double PlayerHitDamage(Character& a, Projectile* p, bool& critical) {
    double critChance = UpgradeGetValue("critChance");
    double critDamage = UpgradeGetValue("critDamage");
    critical = chance(critChance);
    Weapon* w = eng::W().get<Weapon>(a.weapon);
    double base = ItemProp(w ? w->data : eng::Value(-1), 0);
    double typeBuff = 0;
    if (p) {
        // A shot's own fixed damage comes first; otherwise a weapon whose alt is a record supplies
        // the base, rolled around its value, so 10 is rolled between 9 and 11.
        if (p->fixedDamage != 0) {
            base = p->fixedDamage;
        } else if (w && w->alt.isRecord()) {
            int64_t g = int64_t(std::llround(ItemProp(w->alt, 0)));
            base = double(eng::GlobalRng().integerRange(g - 1, g + 1));
        }
        typeBuff = BuffValue(a, "propRangedDamage");
    }
    // Both buffs are percentages of the base and add up. With base 20, buffs of 10 and 25 and a
    // critical damage of 50, the bonus is 7 and the critical part 13.5, which makes 40.5 at a
    // modifier of 1.
    double bonus = base * BuffValue(a, "damage") / 100 + base * typeBuff / 100;
    double critBonus = critical && critDamage != 0 ? (base + bonus) * critDamage / 100 : 0;
    // The modifier scales base and bonus but not the critical part, which is added after it. The
    // upgrade then applies to the sum.
    double damage = (base + bonus) * ModOr("mPlayerDmgMod", 1) + critBonus;
    return UpgradeApply(damage, "damage");
}

// Matched by ID, so a new kind must be listed here to get the extra flip, lift and power of the
// directKb branch.
bool IsKnockKind(const std::string& id) {
    return id == "projectileRocket" || id == "projectileHeadBomb" || id == "projectileJunknade" ||
           id == "projectileGrenade" || id == "projectileRocketStrike";
}
}  // namespace

// A refusal makes CharGetsHitByWeapon skip its whole reaction block: no push, blood, ice, poison
// or bomber burst. The damage itself still lands.
bool CanBeKnockbacked(const Character& c) {
    if (c.isStatic || c.dead || !c.defence().canBeKnocked) return false;
    if ((c.fightState == "strike" || c.fightState == "windup") && !c.traits().kbDuringAttack) return false;
    return true;
}

// Returns false when no hit took place: someone is gone, the victim is a ghost, dead or in its god
// time, the attacker is cooling down, or a player dodged. True does not mean that the victim still
// exists. A fixedDamage of 0 means none was given; any other value replaces the computed damage
// for victims that are not players.
bool CharGetsHitByWeapon(eng::Handle attacker, eng::Handle victim, eng::Handle projectile, double fixedDamage) {
    eng::World& world = eng::W();
    GameObject* A = world.get<GameObject>(attacker);
    Character* V = world.get<Character>(victim);
    if (!A || !V) return false;
    if (V->god > 0 || V->defence().ghost || V->dead) return false;
    if (A->dmgCooldown > 0) return false;
    Projectile* P = world.get<Projectile>(projectile);
    Character* AC = A->is<Character>() ? static_cast<Character*>(A) : nullptr;
    double starX = V->x, starY = V->y;
    int killKind = 1;

    if (CameraExists()) CameraShake(20, 1, 1);

    A->state = CharState::Fight;
    double damage = 0;
    bool critical = false;
    if (A->isPlayer && AC) {
        damage = PlayerHitDamage(*AC, P, critical);
        PlayerAddComboHit(static_cast<Player&>(*AC));
    } else if (P && P->fixedDamage != 0) {
        damage = P->fixedDamage;
    } else if (A->is<Follower>()) {
        // A pet's blow (or the shot its strike fires) deals its levelled
        // damage: without it pets would fight and never wear an enemy down.
        damage = AC->dmg;
    }

    bool stars = false;
    double strikeId = 0;
    double kbMod = 1;
    Weapon* W = world.get<Weapon>(A->weapon);
    // A direct blow takes its strike ID, star position and push strength from the weapon. With a
    // shot, kbMod starts at 1 and no stars are shown.
    if (!P) {
        if (W) {
            stars = !W->ranged;
            strikeId = W->strikeID;
            if (fixedDamage == 0) starX = W->tx, starY = W->ty;
            kbMod = W->weight;
        } else {
            if (A->is<Enemy>()) strikeId = static_cast<Enemy*>(A)->strikeID;
            stars = true;
            double h = PointDirection(A->x, A->y, V->x, V->y) * kDeg;
            // Puts the stars 64 units from the attacker towards the victim. The sine is subtracted
            // because y grows downwards.
            starX = A->x + 64 * std::cos(h);
            starY = A->y - 64 * std::sin(h);
        }
    }

    V->put(&Defence::freeze, 0);
    double heading;
    if (P) {
        strikeId = P->strikeID;
        // The kill kind ends up in EnemyDestroy: 1 for a blow, 2 for a shot, 4 for a nade, 3 for a
        // skill. The skill test comes last, so a shot that is both counts as 3.
        killKind = 2;
        if (P->isNade) killKind = 4;
        if (P->isSkill) killKind = 3;
        heading = PointDirection(P->x, P->y, V->x, V->y);
    } else {
        heading = PointDirection(A->x, A->y, V->x, V->y);
    }
    double s = A->x < V->x ? 1 : -1;
    bool weaponCounts = W && killKind != 4;
    bool ridesVehicle = world.exists(A->hookedTo);

    // The dodge is rolled after the camera shake, the attacker's state change and the combo hit,
    // so those remain when the blow is dodged. Hit counter, push and damage are not reached.
    if (V->isPlayer && chance(BuffValue(*V, "propDodgeChance"))) {
        PopText(V->x, V->y, _s("chat_dodged"), eng::MakeColor(0x00, 0x80, 0x00));
        return false;
    }

    V->put(&Hits::justHit, true);
    V->hitsMut().hitCounter += 1;
    if (V->traits().canRage) V->hitsMut().rage += 40;
    V->isAngry = true;
    PlayPunchSound();
    if (V->isStatic && V->type == "enemyTypeZombie") ZombieGetUp(*V);

    bool poison = false;
    if (CanBeKnockbacked(*V) && GameIs(2)) {
        V->dir = s;
        double headDir = 90 - 45 * s;
        double bloodOff = double(RandWhole(20));
        if (!V->isPlayer) ProjectileOwnerDisowned(*V);  // its shots in flight turn stray
        // These factors shape the push of a player victim through KnockBackHard. Other victims are
        // pushed with heading, power and lift instead.
        double kv = 1, kh = 1;
        if (weaponCounts) {
            if (W->adir == 1 || ridesVehicle) {
                kv = 2.5 * std::min(1.5, AC ? AC->traits().weight : 1.0);
                kh = 1.5;
                headDir = 90 - 40 * s;
                bloodOff = 20 + double(RandWhole(30));
            } else {
                kh = 1.5;
                headDir = 90 - 65 * s;
            }
            // Must follow the adir test, because these strike types overwrite the factors it has
            // just chosen.
            if (W->strikeType == "strikeUppercut") {
                kv = 3.8, kh = 1.3, headDir = 90 - 30 * s;
            } else if (W->strikeType == "strikeBackflipUppercut") {
                kv = 4.8, kh = 1.6, headDir = 90 - 30 * s;
            } else if (W->strikeType == "strikeDownSlam") {
                kv = 2.6, kh = 1.9, headDir = 90 - 60 * s;
                if (V->altitude > 30) kh += 0.2;
            }
        }
        // Adds to the slam's own height bonus: a down slam on a victim above 30 reaches 1.9 + 0.2
        // + 0.3, plus the random part.
        if (V->altitude > 30) kh += 0.3 + eng::GlobalRng().real(0.1);
        if (ridesVehicle && fixedDamage == 0) {
            kv *= 1.5;
            V->basey -= 32;
        }
        double hAdd = 0, vAdd = 0, flip = 0, lift = 1, power = 1;
        if (P && P->directKb && V->defence().canGetDirectKb) {
            double h = P->direction * kDeg;
            hAdd = std::fabs(2 * std::cos(h));
            vAdd = std::fabs(2 * std::sin(h));
            // Shifts the victim along the shot's heading at once, before any speed acts: at speed
            // 10 and kbMod 1 by 20 units.
            V->basex += 2 * kbMod * P->speed * std::cos(h);
            V->basey -= 2 * kbMod * P->speed * std::sin(h);
            V->basey -= 12;
            V->vSpeed = -3;
            DelayThis(*V, 30);
            if (P->isBig) flip = 1, lift = 2.5, power = 2;
            // Added on top of the isBig values. A big rocket gets flip 2, lift 4.5 and power 3.5;
            // one that is not big gets 1, 3 and 2.5.
            if (IsKnockKind(P->ID)) flip += 1, lift += 2, power += 1.5;
        }
        if (P && P->isPoisonous) poison = true;
        if (V->roll != 0 && !V->kb) {
            V->roll = 0;
            V->imageAngle = 0;
        }
        if (V->isPlayer) {
            bool reset = P && P->resetHorKb;
            // Weakens the push to half. The same flag goes to KnockBackHard as force, so the
            // upward part also acts on a player in the air.
            if (reset) kbMod = 0.5;
            KnockBackHard(*V, s, -2 * kbMod * kv + vAdd, 2.2 * kbMod * kh + hAdd, true, reset);
        } else if (V->state != CharState::Dodge) {
            // A direct blow counts as type 1. Type 2 uses fixed strengths and ignores power, lift
            // and flip; any other type gives no push.
            int kbType = P ? P->kbType : 1;
            if (kbType == 1)
                KnockbackChar(*V, heading, 3 * power, 3 * lift, flip);
            else if (kbType == 2)
                KnockbackChar(*V, heading, 2, 3);
        }
        V->pin = 2;
        // A shot makes the bomber burst, while a blow takes its head and turns it into a plain
        // zombie. From then on it follows the enemyZombie branch, where an explosive shot bursts
        // it.
        if (V->ID == "enemyZombieBomber") {
            if (P) {
                EnemyExplode(*V);
            } else {
                EnemyPopHead(*V, headDir, 14);
                V->ID = "enemyZombie";
                V->type = "enemyTypeZombie";
            }
        } else if (V->ID == "enemyZombie" && P && P->explosive) {
            EnemyExplode(*V);
        }
        bool performance = ConfigExists() && config().performance;
        if (!performance && V->traits().bleeds) {
            BloodSplat(V->x + double(RandWhole(24)) * s, V->ground);
            BloodSplat(V->x + double(RandWhole(64)) * s, V->ground - double(RandWhole(24)) + double(RandWhole(32)));
            int n = 4 + int(RandWhole(3));
            PartCircleInRange(Parts().psFront, V->x - V->bdir * double(RandWhole(32)), V->y, Parts().blood, n,
                              -20 + bloodOff, 45 + bloodOff);
        }
        if (P && (P->ID == "projectileIceShard" || P->ID == "projectileSnowball")) EffectAdd(*V, EffectId::Ice, 3, 1);
        if (P && P->effect == 2) EffectAdd(*V, EffectId::Ice, 1, 1);
        // The reactions above may have removed the victim (a bomber that burst).
        if (!world.find(victim)) return true;
    }

    V->put(&Hits::lock, V->traits().lockOnHit);
    V->put(&Hits::lastHit, strikeId);
    if (A->isPlayer) StatChange("dmgDealt", damage);

    if (V->isPlayer) {
        damage *= ModOr("mEnemyDmgMod", 1);
        if (GameState("gameRunning") && PlayerReceivesDamage(*V, damage, attacker)) PopDamage(*V, damage, critical);
        // While god is above 0 the check at the top refuses further hits; players get a longer
        // pause than the others, 10 against 1.
        V->god = 10;
    } else {
        if (fixedDamage != 0) damage = fixedDamage;
        PopDamage(*V, damage, critical);
        if (poison) EffectAdd(*V, EffectId::Poison, 5, 1);
        if (V->traits().canBeInterrupted) V->dmgCooldown = 20;
        V->god = 1;
        if (V->isStatic) V->put(&Hits::shake, 10);
        V->put(&Defence::timeSinceDamage, 0);
        if (V->state != CharState::Dodge) {
            if (P) {
                V->put(&Hits::lastDamageType, 1);
                V->hitsMut().pressure += V->defence().pressureRanged * V->defence().pressureMod;
            } else {
                V->put(&Hits::lastDamageType, 0);
                V->hitsMut().pressure += V->defence().pressureMelee * V->defence().pressureMod;
            }
        }
        // Fighters and characters in the middle of a strike keep their state; the others may be
        // thrown into their kbState.
        if (V->type != "enemyFighter" && V->fightState != "strike") {
            if (V->state == CharState::Wait) CharStateChange(*V, V->defence().kbState);
            if (V->state != CharState::Dodge && V->traits().canBeInterrupted) CharStateChange(*V, V->defence().kbState, 10);
        }
        // A hit adds 40 rage to those that can rage, so from 0 the third hit passes 100 if nothing
        // lowers it in between. The fighter then strikes back at once, which is why the lock set
        // above is cleared again.
        if (V->type == "enemyFighter" && V->hits().rage > 100) {
            V->pin = 0;
            V->dmgCooldown = 0;
            V->mDelay = 0;
            V->put(&Hits::lock, 0);
            V->put(&Defence::freeze, 0);
            V->fightState = "strike";
            V->state = CharState::Fight;
            if (Weapon* vw = world.get<Weapon>(V->weapon)) vw->lock = 0;
        }
        V->put(&Hits::hitStarTime, 10);
        V->put(&Hits::xHit, starX);
        V->put(&Hits::yHit, starY);
        CharDamage(*V, damage);
        // CharDamage just lowers the health, so death has to be checked here.
        if (CharIsDead(V)) EnemyDestroy(*V, attacker, true, killKind);
    }
    // Uses the copied coordinates and not V, because the victim may have been destroyed just
    // above.
    if (stars) PartCircle(Parts().psFront, starX, starY, Parts().starParticle, 6);
    return true;
}

// ---- Health ----

void CharScaleBump(Character& c, double v) {
    if (!c.defence().damageBump) return;
    c.bumped = true;
    c.scaleBumpValue = v;
}

// The bar is given at most 9999, although CharDamage lets health go up to 99999. Characters
// without a live bar are skipped.
void HpBarUpdate(Character& c) {
    if (eng::W().exists(c.appearance().hpBar))
        HpBarSetTarget(c.appearance().hpBar, std::clamp(c.hp, 0.0, 9999.0));
}

// Shows no number and destroys nobody; callers do both, as CharDealDamage does.
bool CharDamage(Character& c, double n) {
    c.hp = std::clamp(c.hp - n, 0.0, 99999.0);
    CharScaleBump(c, 0.15);
    HpBarUpdate(c);
    return true;
}

bool CharIsDead(const Character* c) { return c && eng::W().find(c->id()) && (c->hp <= 0 || c->dead); }

// Not the opposite of CharIsDead: for null or a character no longer in the world both are false,
// and with the dead flag set and health left both are true.
bool CharIsAlive(const Character* c) { return c && eng::W().find(c->id()) && c->hp > 0; }

// Damage without an attacker of its own: a kill is credited to the player, or to an empty handle
// when no game exists.
void CharDealDamage(Character& c, double n) {
    PopDamage(c, n, false);
    CharDamage(c, n);
    if (CharIsDead(&c)) {
        eng::Handle killer = GameExists() ? GameGetPlayer() : eng::Handle{};
        EnemyDestroy(c, killer, true, 0);
    }
}

// Shows the number and leaves the health as it is.
void CharGetDamage(Character& c, double n) { PopDamage(c, n, false); }

void CharGetsEffectDamage(Character& c, double dmg, int colour) {
    int red = config().colorRed;
    EffectsRigFlash(c, red, 2, 7);
    // The damage number takes the effect's colour.
    if (PopDmgText* pop = PopDamage(c, dmg, false)) pop->strokeColor = colour;
    if (c.isPlayer) {
        PlayerDamage(static_cast<Player&>(c), dmg);
        return;
    }
    // Taken directly and not through CharDamage, so there is no scale bump and health may drop
    // below 0.
    c.hp -= dmg;
    HpBarUpdate(c);
    if (c.hp <= 0) {
        c.pin = 0;
        eng::Handle killer = GameExists() ? GameGetPlayer() : eng::Handle{};
        if (EnemyDestroy(c, killer, true, 0)) StatInc("spellKills");
    }
}

bool CharGetsDamageOnHit(Character& c, double n) {
    n = std::floor(n);
    // This damage cannot kill: it is refused unless some health would remain. With n = 3.7,
    // rounded down to 3, a character with 3 health is left alone and one with 4 keeps 1.
    if (n == 0 || c.hp <= n) return false;
    int red = config().colorRed;
    EffectsRigFlash(c, red, 2, 7);
    if (CanBeKnockbacked(c)) {
        c.vSpeed = -0.9;
        c.hSpeed = 0.6;
        c.kb = true;
    }
    PopDamage(c, n, false);
    c.hp -= n;
    HpBarUpdate(c);
    return true;
}

void CharHang(Character& c, double v) {
    c.put(&Posture::hanging, true);
    // The fraction is dropped, so 2.9 is stored as 2.
    c.steerMut().hang = int(v);
}

// ---- Knockback ----

void KnockbackChar(Character& c, double direction, double power, double lift, double spins) {
    c.kb = true;
    c.kbCooldown = 10;
    c.kbDirection = direction;
    c.kbPower = power * c.traits().kbRatio;
    // A negative speed is dropped and a high one held at 10 before the lift is added. With lift 3
    // and ratio 1, a speed of -4 becomes 3 and one of 14 becomes 13.
    c.altSpeed = std::clamp(c.altSpeed, 0.0, 10.0) + lift * c.traits().kbRatio;
    if (spins > 0) {
        c.defenceMut().kbRoll += 360 * spins;
        c.kbRollSpd = 10 * c.bdir;
        c.kbRollSpdAbs = std::fabs(c.kbRollSpd);
    }
}

void KnockBackHard(Character& c, double dir, double vKb, double hKb, bool, bool force) {
    double weight = c.traits().weight != 0 ? c.traits().weight : 1;
    if (c.onGround || c.flying || force) {
        c.vSpeed = vKb / weight;
        // The position moves by the full vKb while the speed is divided by weight: -4 at weight 2
        // gives a speed of -2 and a shift of -4.
        c.basey += vKb;
    }
    c.kb = true;
    c.kbCooldown = 10;
    // A character without horizontal speed does not count as moving the same way, so it takes the
    // push. One already moving that way at hKb or faster keeps its speed instead of being slowed
    // by the hit.
    bool sameSign = (c.hSpeed > 0) == (dir > 0) && c.hSpeed != 0;
    if (!sameSign || std::fabs(c.hSpeed) < hKb) {
        c.put(&Steering::thSpeed, hKb * dir / weight);
        c.hSpeed = c.steer().thSpeed;
        c.dir = dir;
    }
    // Runs even when the speed was kept, and then uses the thSpeed from before.
    c.basex += 2 * c.steer().thSpeed;
}

// Differs from KnockBackHard in dividing the vertical speed by size, leaving the horizontal one
// undivided and not shifting basex. Static characters are refused with false.
bool KnockBack(Character& c, double dir, double vKb, double hKb) {
    if (c.isStatic) return false;
    double size = c.traits().size != 0 ? c.traits().size : 1;
    if (c.onGround) c.vSpeed = vKb / size;
    c.basey += vKb;
    c.kb = true;
    c.kbCooldown = 10;
    bool sameSign = (c.hSpeed > 0) == (dir > 0) && c.hSpeed != 0;
    if (!sameSign || std::fabs(c.hSpeed) < hKb) {
        c.dir = dir;
        c.put(&Steering::thSpeed, hKb * dir);
        c.hSpeed = c.steer().thSpeed;
    }
    return true;
}

}  // namespace game
