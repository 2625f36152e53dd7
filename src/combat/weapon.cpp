/*
 * Runs a held weapon as a small state machine kept in the weapon's state string, from windup
 * through charge and strike to weaponStrikeEnd and back to idle. WeaponDoStrike aims, forces a
 * combo row through WeaponWindup and releases it at once; from then on WeaponAlign, called with
 * step set, poses the weapon on its owner and lets WeaponStep advance the state. WeaponStrike
 * turns the hand to the end angle, fires a projectile from the tip and starts the lock that leads
 * back to idle. Moves are rows spread over parallel vectors indexed by comboIndex, while sprites,
 * counts and first rows sit in vectors indexed by attack type.
 */
#include "combat/weapon.h"

#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "combat/blast.h"
#include "combat/combat_grid.h"
#include "combat/melee.h"
#include "combat/projectile.h"
#include "combat/weapon_trail.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {
Character* OwnerOf(const Weapon& w) { return eng::W().get<Character>(w.owner); }

// A row outside the table reads as 0, so a weapon with short or empty tables can still be stepped.
double RowValue(const std::vector<double>& v, int i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0; }
int RowType(const Weapon& w, int i) { return i >= 0 && size_t(i) < w.attackType.size() ? w.attackType[size_t(i)] : 0; }

// Even a read through here can grow the vector: type 3 on a vector of two slots resizes it to
// four, the new ones value-initialised. A negative type lands on slot 0. Don't hold the returned
// reference across another call on the same vector, since a resize may move the storage.
template <class T>
T& TypeSlot(std::vector<T>& v, int t) {
    if (t < 0) t = 0;
    if (size_t(t) >= v.size()) v.resize(size_t(t) + 1, T{});
    return v[size_t(t)];
}

eng::SpriteId SpriteOfType(Weapon& w, int t) { return TypeSlot(w.spriteOf, t); }

const char* RandomSwing() {
    static const char* swings[] = {"snd_swing1", "snd_swing2", "snd_swing3"};
    return swings[eng::GlobalRng().integer(2)];
}
}  // namespace

// Signed turn from b to a, folded into -180 to 180 so that angles may run past 360 elsewhere. For
// a = 350 and b = 10, fmod gives 340 and the fold gives -20; swapped, -340 becomes 20.
double AngleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void Weapon::onCreate() {
    // Starts from the global step counter when there is one; each accepted release then adds 1.
    strikeID = MiscExists() ? misc().step : 0;
    eng::SpriteId sword = eng::SpriteFind("sprite_weapon_sword");
    spriteOf[0] = spriteOf[1] = sword;
    sprite = sword;
    visible = false;
    depth = -199;
    imageSpeed = 0;
}

// The deferred set-up of WeaponEquip and the enemy set-up.
void Weapon::onTimer(int n) {
    // WeaponEquip arms timer 0, so set-up happens after it has returned. Until setup is set,
    // stepping and releasing do nothing.
    if (n == 0) WeaponSetup(*this);
    if (n == 1) comboIndex = 0;
}

void Weapon::onDraw() {
    Character* o = OwnerOf(*this);
    if (!o || !o->inView || o->traits().weaponDrawOnChar || o->appearance().hideWeapon || !visibility) return;
    drawSelf();
}

// The hit box is a separate entity held by handle, so it has to be removed along with the weapon;
// it may already be gone.
void Weapon::onDestroy() {
    if (eng::W().exists(hitbox)) eng::W().destroy(hitbox);
}

double WeaponDrawAngle(const Weapon& w) { return w.imageAngle; }

// ---- Strike entry and target search ----

bool WeaponDoStrike(Character& c, int row, const std::string& strikeType, std::optional<double> aim) {
    // For a ranged strike the result tells whether shots remain: with rangedShotsMax at 3, the
    // first two calls return true and the third false. Other strikes return true, and a missing
    // weapon returns false.
    bool result = true;
    c.appearanceMut().hideWeapon = false;
    if (eng::W().exists(c.armoury().throwable)) ThrowHookedItem(c);
    if (strikeType == "strikeDefault") StatInc("strikes");
    Weapon* w = eng::W().get<Weapon>(c.weapon);
    if (!w) return false;
    w->strikeType = strikeType;
    w->doesDamage = 0;
    if (strikeType == "strikeRanged") {
        w->autoaim = true;
        // Cleared only before the first shot of a volley, so later shots keep the previous aim
        // when no target is found.
        if (w->rangedShots == 0) w->aimat = 0;
        // A hooked character keeps its current target and may take the caller's aim; otherwise a
        // fresh search runs. A live target overrides either aim just below.
        if (!eng::W().exists(c.hookedTo))
            WeaponFindTargetForRanged(*w, c);
        else if (aim)
            w->aimat = *aim;
        if (Character* t = eng::W().get<Character>(c.pursuit().target)) {
            WeaponTrailsStop(w->id());
            double d = PointDirection(w->x, w->y, t->xAimAt, t->yAimAt);
            // Directions from 90 to 270 count as facing left, both ends included.
            w->aimDir = (d >= 90 && d <= 270) ? -1 : 1;
            w->aimat = d;
        }
        w->rangedShots += 1;
        result = w->rangedShots < w->rangedShotsMax;
    }
    // The aim must be settled by now because the windup copies it into the hand angle. The windup
    // must also precede the release, which treats a weapon in charge differently from one in any
    // other state.
    WeaponWindup(*w, row);
    WeaponButtonReleaseInMotion(*w);
    w->lastStrike = row;
    if (c.isPlayer) static_cast<Player&>(c).strikeCounter += 1;
    return result;
}

void WeaponFindTargetForRanged(Weapon&, Character& c) {
    // Cleared first, so a search that finds nothing leaves no stale target behind.
    c.pursuitMut().target = {};
    if (c.isPlayer && static_cast<Player&>(c).mouseTargetting) {
        // Stays 0 for a character that isn't a PlayerFighter, and then no enemy passes the
        // distance test.
        double reach = 0;
        if (auto* pf = dynamic_cast<PlayerFighter*>(&c)) reach = pf->sAttackRange;
        Handle found{};
        eng::W().each<Enemy>([&](Enemy& e) {
            // Takes the first match in iteration order, not the nearest. The loop can't be left
            // early, so a found handle turns the remaining visits into no-ops.
            if (found || !e.canBeAimedAt || CharIsDead(&e) || !e.appearance().targetted) return;
            if (std::hypot(e.x - c.x, e.basey - c.basey) < reach) found = e.id();
        });
        c.pursuitMut().target = found;
        return;
    }
    // The cast in the filter relies on the aim grid holding nothing but enemies.
    const PointGrid::Entry* e =
        AimGrid().nearest(c.x, c.y, 90000, [](Character& ch) { return static_cast<Enemy&>(ch).canBeAimedAt && !CharIsDead(&ch); });
    if (e) c.pursuitMut().target = e->h;
}

eng::Handle EnemyFindNearestValid(const eng::Entity& from) {
    const PointGrid::Entry* e = AimGrid().nearest(
        from.x, from.y, 99999, [](Character& ch) { return static_cast<Enemy&>(ch).canBeAimedAt && !CharIsDead(&ch); });
    return e ? e->h : eng::Handle{};
}

// ---- The machine ----

bool WeaponWindup(Weapon& w, std::optional<int> row) {
    // Restarts the swing's ramp-up, which WeaponStrike builds from this value. Given a row, the
    // windup jumps straight to charge; without one, each call turns the hand one step and the
    // caller has to repeat it.
    w.smoothMod = 0;
    bool forced = row.has_value();
    if (forced) {
        // A row outside the table falls back to row 0.
        w.comboIndex = (*row >= 0 && size_t(*row) < w.attackType.size()) ? *row : 0;
        w.attack = RowType(w, w.comboIndex);
        w.sprite = SpriteOfType(w, w.attack);
    } else {
        w.attack = WeaponAttackType(w);
    }
    // Moves the index up to the recorded first row of this attack type. With melee in rows 0 to 2
    // and comboMap[1] at 3, an index of 0 becomes 3.
    if (w.attack != 0 && w.comboIndex < TypeSlot(w.comboMap, w.attack)) w.comboIndex = TypeSlot(w.comboMap, w.attack);
    // Without any rows the state stays as it was, and false tells the caller so.
    if (w.windupAngle.empty()) return false;
    int ci = w.comboIndex;
    double dir = RowValue(w.windupDir, ci);
    double t = RowValue(w.windupAngle, ci);
    // Winding up onto the aim itself means the hand already stands at the strike's end angle, so
    // the shot needn't wait for a swing.
    if (w.attack == 1 && w.autoaim && w.aimat != kNoAim) t = w.aimat;
    if (std::fabs(AngleDifference(w.wpnAngle, RowValue(w.weaponAngle, ci))) >= 10)
        w.wpnAngle += RowValue(w.angleDir, ci) * 10;
    double turn = w.windupSpeed * w.spdMod;
    // Less than one turn away, the hand snaps to the target instead of stepping past it and
    // swinging back and forth.
    if (!forced && std::fabs(AngleDifference(w.handAngle, t)) >= turn) {
        w.adir = dir;
        w.handAngle += dir * turn;
        w.state = "windup";
        w.windTime += 1;
    } else {
        w.handAngle = t;
        w.wpnAngle = RowValue(w.weaponAngle, ci);
        w.state = "charge";
        w.charge = 0;
        // WeaponStep clears this after one particle, so the charge flashes once and not on each
        // step.
        w.blip = true;
    }
    w.sprite = SpriteOfType(w, w.attack);
    w.lock = 0;
    return true;
}

void WeaponCharge(Weapon& w) {
    // Feeds the shake, which WeaponStep caps at 10, and the player's ranged wiggle.
    w.charge += 1;
    w.blockIndex = 0;
    w.sprite = SpriteOfType(w, RowType(w, w.comboIndex));
}

bool WeaponButtonReleaseInMotion(Weapon& w) {
    if (!w.setup || GamePaused()) return false;
    // A release during a strike counts as accepted but doesn't restart it or change strikeID.
    if (w.state == "strike") return true;
    w.strikeTime = 0;
    if (Character* o = OwnerOf(w); o && !o->dead) {
        o->steerMut().hang = 0;
        o->tumbleMut().gravMod = 1;
    }
    // From charge the accumulated charge is kept, and sound and trail belong to type 0 rows alone.
    // From any other state the strike starts with no charge, a quieter swing sound and no trail
    // created here.
    if (w.state == "charge") {
        w.strikeID += 1;
        w.state = "strike";
        if (RowType(w, w.comboIndex) == 0) {
            PlaySound(RandomSwing());
            if (w.hasTrail) WeaponTrailCreate(w);
        }
        w.blockCount = 0;
    } else {
        w.blockCount = 0;
        w.strikeID += 1;
        PlaySoundAtGain(RandomSwing(), 0.8);
        w.state = "strike";
        w.charge = 0;
    }
    w.shake = 0;
    w.windTime = 0;
    return true;
}

void WeaponAlign(Character& c, bool step) { WeaponAlign(c, c.weapon, step); }

void WeaponAlign(Character& c, eng::Handle weapon, bool step) {
    Weapon* w = eng::W().get<Weapon>(weapon);
    if (!w) return;
    double h = w->handAngle;
    if (c.roll > 0 && c.spell().powerCharge == 0) w->spin = 0;
    // Only the local angle is pinned, so handAngle keeps its value. Forcing idle here stops a
    // strike that was under way at death.
    if (c.dead) {
        h = 190;
        w->state = "idle";
    }
    // A left-facing sprite is mirrored by imageXscale, so it needs half a turn to point the right
    // way. WeaponCalculateTipPosition adds another 180 to undo this: hand 180 with blade 0 gives
    // an image angle of 360 and a tip at 540, which is 180.
    double wa = w->wpnAngle + (w->aimDir == -1 ? 180 : 0);
    double s = c.traits().scale * c.traits().size;
    w->depth = c.depth - 1;
    double bx = c.x, by = c.y;
    if (c.armoury().wpnOffLen != 0) {
        // Facing left mirrors the offset around the vertical, so 30 degrees becomes 150.
        double a = (c.bdir < 0 ? 180 - c.armoury().wpnOffAngle : c.armoury().wpnOffAngle) * kDeg;
        bx += c.armoury().wpnOffLen * std::cos(a);
        by -= c.armoury().wpnOffLen * std::sin(a);
    }
    // Angles run counterclockwise while screen y grows downwards, hence the minus on the sine.
    w->x = bx + w->handRad * s * std::cos(h * kDeg);
    w->y = by - w->handRad * s * std::sin(h * kDeg);
    if (w->shake >= 1) {
        w->x += double(eng::GlobalRng().integer(int64_t(w->shake)));
        w->y += double(eng::GlobalRng().integer(int64_t(w->shake)));
    }
    w->imageAngle = h + wa + w->idleWiggle;
    w->imageXscale = w->aimDir;
    // The tip follows the hand every frame: the swing's trail and hit box ride on it.
    WeaponCalculateTipPosition(*w);
    // Stepping comes last, so the pose above uses the angles from before this step.
    if (step) WeaponStep(*w);
}

void WeaponStep(Weapon& w) {
    if (!w.setup) return;
    Character* o = OwnerOf(w);
    // A frozen owner halts the whole weapon, countdowns included.
    if (!o || o->defence().frozen || o->defence().freeze > 0) return;
    if (w.doesDamage > 0) w.doesDamage -= 1;
    // The block ends on the one step where the counter reaches 0; a counter already at 0 is left
    // alone.
    if (w.blockExpire > 0 && --w.blockExpire == 0) {
        w.blockCount = 0;
        o->armouryMut().blocking = false;
    }
    double sin01 = MiscExists() ? misc().sin01 : 0;
    // Charge widens the wiggle from 5 up to 10: at charge 40 the factor is 5 + 2 = 7, and from 100
    // on it stays at 10.
    if (o->isPlayer && w.attack == 1)
        w.idleWiggle = w.rangedIdleLock ? 0 : (5 + std::min(w.charge * 0.05, 5.0)) * sin01;
    else
        w.idleWiggle = w.idleWiggleRange * sin01;

    if (w.state == "strike") {
        WeaponStrike(w);
    } else if (w.state == "charge") {
        w.shake = std::min(10.0, w.charge);
        if (w.ranged) w.imageIndex = 0;
        if (w.blip) {
            PartCircle(Parts().psBack, w.tx, w.ty, Parts().pWhiteRectTiny, 5);
            w.blip = false;
        }
    } else if (w.state == "weaponStrikeEnd" || w.state == "lock") {
        w.shake = std::max(0.0, w.shake - 4);
        // The lock runs out first and only then does the spin drain, so a spin set during a strike
        // lengthens the recovery. With no spin, a lock of 10 returns to idle on the tenth step.
        if (w.lock > 0)
            w.lock -= 1;
        else if (w.spin > 0) {
            w.spin -= w.spinSpd;
            w.wpnAngle += w.spinSpd;
        } else
            w.spin = 0;
        if (w.lock <= 0 && w.spin == 0) {
            o->fightState = "idle";
            // Read before the state is overwritten, because only a finished strike notifies the
            // owner; a plain lock ends silently. The weapon is already idle when the events run,
            // so a handler that starts a new strike isn't overwritten here.
            bool fromStrike = w.state == "weaponStrikeEnd";
            w.state = "idle";
            if (fromStrike) {
                CharEvent(*o, 0);
                eng::W().userEvent(o, 0);
            }
        }
    } else if (w.state == "block") {
        WeaponBlock(w);
    } else if (w.state == "idle") {
        if (w.spin > 0) {
            w.spin -= w.spinSpd * w.spinSpdMod;
            w.wpnAngle += w.spinSpd * w.spinSpdMod;
        } else {
            w.spinSpdMod = std::max(1.0, w.spinSpdMod - 0.1);
            w.spin = 0;
        }
    }

    // Tests the state left by the step above. States other than charge and idle keep the last
    // target radius, such as the strike's reach during recovery.
    if (w.state == "charge") {
        w.targetHandRad = w.windHandRad;
        w.speedBonus = 1.5;
    } else {
        w.speedBonus = 0;
        if (w.state == "idle") w.targetHandRad = w.idleHandRad;
    }
    w.handRad = reach(w.handRad, w.targetHandRad, 4);
    // Runs after the strike code has set its shake, so an attack of type 1 isn't jittered when
    // next aligned.
    if (w.attack == 1) w.shake = 0;
}

void WeaponStrike(Weapon& w) {
    int ci = w.comboIndex;
    double dir = RowValue(w.strikeDir, ci);
    double e = RowValue(w.strikeAngle, ci);
    w.strikeTime += 1;
    w.adir = dir;
    w.blockIndex = 0;
    w.hasTrail = RowType(w, ci) == 0 && w.meleeTrail;
    // Auto-aim replaces the row's end angle whatever the attack type.
    if (w.autoaim) e = w.aimat;
    // With smoothing the speed grows from a tenth to full over ten steps: at v = 20 unsmoothed,
    // the hand moves 2, then 4, then 6 degrees. The floor of 0.1 keeps the swing from stalling.
    w.smoothMod = w.swingSmoothing ? std::min(1.0, std::max(0.1, w.smoothMod + 0.1)) : 1;
    double v = w.strikeSpeed * w.spdMod * (MiscExists() ? misc().spd : 1) * w.smoothMod;
    // The hand turns in the row's direction, not along the shorter way, so dir has to lead towards
    // the end angle.
    if (std::fabs(AngleDifference(w.handAngle, e)) >= v) {
        w.handAngle += dir * v;
        return;
    }
    // The strike ends and fires, whatever the attack type.
    w.handAngle = e;
    // Angle and reach are fixed before aligning, so that the projectile leaves from the tip of the
    // finished pose and not from the previous one.
    w.handRad = w.targetHandRad = w.strikeHandRad;
    Character* o = OwnerOf(w);
    // Step must be false: the state is still strike, and stepping would call back into this
    // function again and again.
    if (o) WeaponAlign(*o, w.id(), false);
    WeaponCalculateTipPosition(w);
    WeaponSpawnProjectile(w);
    if (o && o->isPlayer) StatInc("shotsFired");
    w.shake = 5;
    w.lock = std::round(10 * w.weight * 1e6) / 1e6;  // 10 x 1.1 is 11, not a hair above
    w.hasTrail = true;
    w.blockIndex = 0;
    w.state = "weaponStrikeEnd";
    // Has to follow the weight-based lock, which it replaces for the player.
    WeaponStrikeEnd(w);
    w.strikes += 1;
    // Cycles through as many rows as there are type 0 moves: with three, the index goes 1, 2, 0.
    if (w.count[0] > 0) w.comboIndex = w.strikes % w.count[0];
}

void WeaponStrikeEnd(Weapon& w) {
    Character* o = OwnerOf(w);
    if (o && o->isPlayer) {
        // The hero's gun locks 10 frames whatever the melee item weighs.
        w.doesDamage = 8;
        w.lock = 10;
        WeaponTrailsStop();
    } else {
        w.doesDamage = 2;
    }
}

void WeaponCalculateTipPosition(Weapon& w) {
    double a = w.attack == 1 ? w.tangleFix : 0;
    double tip = w.imageAngle + a * w.aimDir + (w.aimDir == -1 ? 180 : 0);
    // Types above 1 have no length of their own and borrow the melee one.
    double L = (w.attack == 0 || w.attack == 1) ? w.length[size_t(w.attack)] : w.length[0];
    w.tx = w.x + L * std::cos(tip * kDeg);
    w.ty = w.y - L * std::sin(tip * kDeg);
    if (auto* hb = eng::W().get<WeaponHitbox>(w.hitbox)) {
        hb->x = w.tx;
        hb->y = w.ty;
        hb->imageAngle = w.imageAngle;
        hb->imageXscale = w.imageXscale;
        // The hit box follows the tip for any attack type but is active for type 0 only.
        hb->active = w.attack == 0;
    }
}

int WeaponAttackType(Weapon& w) {
    if (!w.setup) return 0;
    Character* o = OwnerOf(w);
    // An explicit intent, with -1 meaning none, outranks fakeRanged and the distance checks below.
    if (o && o->armoury().attackIntent != -1) return o->armoury().attackIntent;
    if (w.fakeRanged) return 1;
    if (!o) return 0;
    // A minRange of 0 switches off the lower bound. With range 300 and minRange 50, a target at
    // 100 gets type 1, while one at 40 falls through to the weapon's own range.
    if (o->traits().ranged && o->fight().distToTarget < o->traits().range &&
        (o->pursuit().minRange == 0 || o->pursuit().minRange < o->fight().distToTarget))
        return 1;
    if (w.count[1] == 0 || o->fight().distToTarget <= w.range[0]) return 0;
    return 1;
}

Projectile* WeaponSpawnProjectile(Weapon& w) {
    Projectile* p = SpawnProjectile(w.projectile, w.owner, w.tx, w.ty, w.range[1], std::nullopt, &w);
    // Piercing is rolled per projectile, and only if one was actually spawned.
    if (p && chance(UpgradeGetValue("piercing"))) {
        p->isPiercing = true;
        p->maxHits = 3;
    }
    return p;
}

void WeaponAddComboMove(Weapon& w, double windupAngle, double windupDir, double strikeAngle, double strikeDir,
                        double weaponAngle, double angleDir, int attackType, std::optional<double> chargeMin) {
    // The new row goes at comboCount in all the parallel vectors, which must grow together or a
    // row would mix values of different moves.
    size_t r = size_t(w.comboCount);
    for (auto* v : {&w.windupAngle, &w.windupDir, &w.strikeAngle, &w.strikeDir, &w.weaponAngle, &w.angleDir})
        if (v->size() <= r) v->resize(r + 1, 0);
    if (w.attackType.size() <= r) w.attackType.resize(r + 1, 0);
    w.windupAngle[r] = windupAngle;
    w.windupDir[r] = windupDir;
    w.strikeAngle[r] = strikeAngle;
    w.strikeDir[r] = strikeDir;
    w.weaponAngle[r] = weaponAngle;
    w.angleDir[r] = angleDir;
    w.attackType[r] = attackType;
    // Kept per type, not per row, so the last move added for a type decides it.
    TypeSlot(w.chargeMin, attackType) = chargeMin.value_or(w.chargeDefault);
    TypeSlot(w.count, attackType) += 1;
    // A first row recorded above 0 isn't moved by later ones: for types 0, 0, 1, 1 the map entry
    // for type 1 stays at 2.
    if (attackType != 0 && TypeSlot(w.comboMap, attackType) == 0) TypeSlot(w.comboMap, attackType) = int(r);
    w.comboCount += 1;
    if (attackType > 1) {
        TypeSlot(w.strikeKbDir, attackType) = 1;
        TypeSlot(w.strikeKbHor, attackType) = 1;
        TypeSlot(w.strikeKbVer, attackType) = 1;
        TypeSlot(w.spriteOf, attackType) = w.sprite;
    }
}

void WeaponSetRangedMove(Weapon& w, double windupAngle, double windupDir, double strikeAngle, double strikeDir,
                         double weaponAngle, double angleDir) {
    // Angles go to row count[0] and the type to row comboCount. These are the same row only while
    // the moves added so far are all type 0, so melee moves must be added first.
    size_t r = size_t(std::max(0, w.count[0]));
    for (auto* v : {&w.windupAngle, &w.windupDir, &w.strikeAngle, &w.strikeDir, &w.weaponAngle, &w.angleDir})
        if (v->size() <= r) v->resize(r + 1, 0);
    w.windupAngle[r] = windupAngle;
    w.windupDir[r] = windupDir;
    w.strikeAngle[r] = strikeAngle;
    w.strikeDir[r] = strikeDir;
    w.weaponAngle[r] = weaponAngle;
    w.angleDir[r] = angleDir;
    size_t c = size_t(w.comboCount);
    if (w.attackType.size() <= c) w.attackType.resize(c + 1, 0);
    w.attackType[c] = 1;
    w.count[1] = 1;
    w.comboCount += 1;
}

void WeaponSpin(Weapon& w, double degrees, double speed, double speedMod) {
    // WeaponStep drains this: 360 degrees at speed 30 take 12 idle steps, or 6 with a modifier of
    // 2. The modifier counts only in idle. Speed must be positive, or the spin never ends and
    // holds a finished strike out of idle.
    w.spin = degrees;
    w.spinSpd = speed;
    w.spinSpdMod = speedMod;
}

void WeaponIdle(Weapon& w) {
    double turn = w.idleSpeed * w.spdMod;
    // Hand and blade turn by the shorter way, the blade by 20 a call, and both snap to rest once
    // neither is a full step off. The state string isn't touched here.
    if (std::fabs(AngleDifference(w.handAngle, w.idleAngle)) >= turn) {
        w.handAngle += AngleDirection(w.handAngle, w.idleAngle) * turn;
        w.idleTime += 1;
        if (w.idleTime > 10) w.blockIndex = 2;
        if (std::fabs(AngleDifference(w.wpnAngle, w.idleWeaponAngle)) >= 20)
            w.wpnAngle += AngleDirection(w.wpnAngle, w.idleWeaponAngle) * 20;
    } else if (std::fabs(AngleDifference(w.wpnAngle, w.idleWeaponAngle)) >= 20) {
        w.wpnAngle += AngleDirection(w.wpnAngle, w.idleWeaponAngle) * 20;
    } else {
        w.handAngle = w.idleAngle;
        w.wpnAngle = w.idleWeaponAngle;
        w.blockIndex = 2;
        w.charge = 0;
        w.idleTime = 0;
    }
    w.shake = 0;
    Character* o = OwnerOf(w);
    // A fixed combo keeps its place across idling; otherwise the next strike starts from the first
    // row.
    if (!o || !o->armoury().fixedCombo) {
        w.comboIndex = 0;
        w.strikes = 0;
    }
    w.charge = 0;
    w.windTime = 0;
}

Weapon* WeaponEquip(Character& c, const std::string& itemId, const std::string& altId) {
    // The kit fields are written even when the id yields no record; in that case the character
    // keeps whatever weapon it had, and the result is null if it had none.
    c.kitMut().wpnPrimary = itemId;
    c.kitMut().wpnAlt = "itemNone";
    c.kitMut().wpnCount = 1;
    eng::Value rec = ItemGetById(itemId);
    if (rec.isRecord()) {
        Weapon* w = eng::W().get<Weapon>(c.weapon);
        // Re-equipping reuses the weapon entity, so its handle stays valid and only its data is
        // replaced before set-up runs again.
        if (!w) {
            w = eng::W().create<Weapon>(c.x, c.y);
            w->owner = c.id();
            w->autoaim = false;
            c.weapon = w->id();
        }
        w->data = rec;
        w->timer[0] = 1;
        w->depth -= 1;
        w->visible = false;
        w->hasHitbox = false;
        w->meleeTrail = false;
        if (!altId.empty()) {
            c.kitMut().wpnAlt = altId;
            c.kitMut().wpnCount = 2;
        }
    }
    return eng::W().get<Weapon>(c.weapon);
}

void NadeEquip(Character&, const eng::Value&) {}

}  // namespace game
