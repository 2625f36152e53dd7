// What a swinging weapon meets, the block, and ammunition. None of it runs in
// the arena: the hero's only strikes there are aimed shots with a ranged move.
#include "combat/melee.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "combat/combat.h"
#include "combat/projectile.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/paint.h"
#include "engine/random.h"
#include "engine/world.h"
#include "online/online.h"
#include "view/view.h"

namespace game {

namespace {

// A weapon's end step runs one pass of melee tests: an enemy's weapon against the player it
// pursues, then a striking weapon against shots, arena enemies and, for a player's swing,
// side-view enemies. The tests turn sprites into oriented boxes and pass a hit to
// CharGetsHitByWeapon. A swing is known by its strikeID: a target whose lastHit equals it is
// passed over. Releasing the button raises strikeID, or starts the block that WeaponBlock turns
// step by step into a locked pose. Ammunition is counted on the character and in the run statistic
// propAmmo.
Character* OwnerOf(const Weapon& w) { return eng::W().get<Character>(w.owner); }

const char* RandomSwing() {
    static const char* swings[] = {"snd_swing1", "snd_swing2", "snd_swing3"};
    return swings[eng::GlobalRng().integer(2)];
}

// A blade-sized box reaching past the tip; its origin sits on the tip.
eng::SpriteId HitboxSprite() {
    // Built on the first call and kept, so all hit boxes share one sprite id.
    static const eng::SpriteId id = eng::SpriteProvide("sprite_weapon_hitbox", 64, 40, 16, 20, 1, [](int) {
        eng::paint::Fill(eng::paint::C(255, 60, 60), 1);
        eng::draw::Rect(0, 0, 64, 40, false);
        eng::paint::Reset();
    });
    return id;
}

// The owner looks toward the character: right when it stands left of it.
bool Faces(const Character& owner, const Character& c) { return owner.bdir == (owner.x < c.x ? 1 : -1); }

// Carried characters take melee hits only when their carrier allows it.
bool CarriedAndSafe(const Character& c) { return eng::W().exists(c.hookedTo) && !c.defence().hookedDamage; }

bool ReachesHitBox(const Weapon& w, const Character& c) {
    return WeaponReachesBox(w, c.hbLeft, c.hbTop, c.hbRight, c.hbBottom);
}

bool WeaponShapeMeetsBox(const Weapon& w, double l, double t, double r, double b) {
    MeleeShape s;
    return MeleeShapeOf(w, s) && MeleeShapeMeetsBox(s, l, t, r, b);
}

// A fighting enemy's weapon reaches the player it fights by touching it: no
// strike type test here.
void WeaponTouchesPlayer(Weapon& w, Character& owner) {
    if (owner.dead || !w.hasHitbox) return;
    if (w.state != "strike" && w.doesDamage <= 0) return;
    Player* p = eng::W().get<Player>(owner.pursuit().target);
    if (!p || p == &owner || p->hits().lastHit == w.strikeID || owner.bdir != owner.fight().dirToTarget) return;
    // Only the weapon's own sprite counts here; the extra hit box used by WeaponReachesBox plays
    // no part.
    if (WeaponShapeMeetsBox(w, p->hbLeft, p->hbTop, p->hbRight, p->hbBottom)) CharGetsHitByWeapon(owner.id(), p->id());
}

}  // namespace

// ---- The hit box ----

void WeaponHitbox::onCreate() {
    sprite = HitboxSprite();
    imageSpeed = 0;
    imageAlpha = 0.5;
    visible = false;
}

void WeaponHitbox::onDrawLate() {
    if (visible) drawSelf();
}

// ---- Shapes ----

bool MeleeShapeOf(const eng::Entity& e, MeleeShape& out) {
    // A mask, when set, replaces the drawn sprite, so it alters reach without altering the
    // picture. On false, out is left untouched.
    const eng::SpriteDef* d = eng::SpriteGet(e.mask >= 0 ? e.mask : e.sprite);
    if (!d) return false;
    double bl = d->bboxLeft, bt = d->bboxTop;
    // The right and bottom bounds name the last pixel inside, hence the + 1; a negative one falls
    // back to the sprite's full size. Bounds 0 to 63 become the span 0 to 64.
    double br = (d->bboxRight >= 0 ? d->bboxRight : d->width - 1) + 1;
    double bb = (d->bboxBottom >= 0 ? d->bboxBottom : d->height - 1) + 1;
    // Offset of the box centre from the origin before rotation. A 64 by 40 box with its origin at
    // (16, 20) and scale 1 gives (16, 0); at 90 degrees its centre then lies 16 above the entity.
    double lx = ((bl + br) / 2 - d->xorigin) * e.imageXscale, ly = ((bt + bb) / 2 - d->yorigin) * e.imageYscale;
    double a = e.imageAngle * kDeg, co = std::cos(a), si = std::sin(a);
    // Counter-clockwise on screen, y down, as sprites are drawn.
    out.cx = e.x + lx * co + ly * si;
    out.cy = e.y - lx * si + ly * co;
    // A mirrored sprite has a negative scale, while the overlap test needs half sizes that are not
    // negative.
    out.hw = std::fabs((br - bl) / 2 * e.imageXscale);
    out.hh = std::fabs((bb - bt) / 2 * e.imageYscale);
    out.ux = co;
    out.uy = -si;
    out.vx = si;
    out.vy = co;
    return true;
}

bool MeleeShapeMeetsBox(const MeleeShape& s, double l, double t, double r, double b) {
    // One axis on which the centres lie at least the summed half extents apart proves a miss. For
    // an unrotated shape of half width 32 and a box 40 wide, a distance of 52 only touches and is
    // no hit, while 51 overlaps on that axis. A box of zero size works as a point.
    double bx = (l + r) / 2, by = (t + b) / 2, ex = (r - l) / 2, ey = (b - t) / 2;
    double dx = s.cx - bx, dy = s.cy - by;
    // Separating axes: the box's two and the shape's two.
    if (std::fabs(dx) >= ex + s.hw * std::fabs(s.ux) + s.hh * std::fabs(s.vx)) return false;
    if (std::fabs(dy) >= ey + s.hw * std::fabs(s.uy) + s.hh * std::fabs(s.vy)) return false;
    if (std::fabs(dx * s.ux + dy * s.uy) >= s.hw + ex * std::fabs(s.ux) + ey * std::fabs(s.uy)) return false;
    if (std::fabs(dx * s.vx + dy * s.vy) >= s.hh + ex * std::fabs(s.vx) + ey * std::fabs(s.vy)) return false;
    return true;
}

bool WeaponReachesBox(const Weapon& w, double l, double t, double r, double b) {
    if (WeaponShapeMeetsBox(w, l, t, r, b)) return true;
    const WeaponHitbox* hb = eng::W().get<WeaponHitbox>(w.hitbox);
    MeleeShape s;
    // The hit box can only add reach: when it is missing or inactive, the weapon's own shape
    // decides alone.
    return hb && hb->active && MeleeShapeOf(*hb, s) && MeleeShapeMeetsBox(s, l, t, r, b);
}

// ---- Hit tests ----

bool WeaponShouldHit(const Weapon& w, const Character& c) {
    if (!c.appearance().hasHitbox || c.pursuit().isFriend || c.defence().ghost || c.dead ||
        CarriedAndSafe(c))
        return false;
    if (!w.hasHitbox) return false;
    const Character* o = OwnerOf(w);
    // Facing and target are read from the owner, so a weapon without one hits nothing.
    if (!o || w.strikeType == "strikeRanged") return false;
    if (!((w.state == "strike" && w.strikeTime > 1) || w.doesDamage > 0)) return false;
    // A player may hit whoever it faces; any other owner hits just the character it pursues.
    return c.hits().lastHit != w.strikeID && Faces(*o, c) && (o->pursuit().target == c.id() || o->isPlayer);
}

bool WeaponIsInStrike(const Weapon& w) {
    const Character* o = OwnerOf(w);
    return w.strikeType != "strikeRanged" && ((w.state == "strike" && w.strikeTime > 1) || w.doesDamage > 0) && o &&
           o->isPlayer;
}

bool WeaponIsStrikingMelee(const Weapon& w) {
    // Stricter than the > 1 in WeaponShouldHit, and doesDamage does not waive it. WeaponMeleeHits
    // asks this first, so at a strikeTime of 2 the swing meets neither shots nor enemies.
    return w.strikeTime > 2 && w.attack != 1 && (w.state == "strike" || w.doesDamage > 0);
}

void WeaponHitsProjectile(Weapon* w, Projectile* p) {
    eng::World& world = eng::W();
    if (!w || !p || !world.find(w->id()) || !world.find(p->id())) return;
    Log("Weapon: " + w->ID[0] + "/" + w->ID[1] + " -> " + p->ID);
    if (p->destroyed || p->ignoreAll != 0) return;
    Character* o = OwnerOf(*w);
    bool aimedAtUs = o && !p->owner.none() && o->pursuit().target == p->owner;
    bool playerSwing = o && o->isPlayer;
    // A shot that can bounce yields to a player's swing whoever fired it. Another swinger needs a
    // stray shot, a hedgehog or one fired by the character it pursues.
    if (!(aimedAtUs || p->stray || p->ID == "projectileHedgehog" || (p->canBounceOffWpn && playerSwing))) return;
    if (p->destroyOnHit) {
        PlaySoundAtGain("snd_punch", 0.8);
        if (playerSwing) PlayerAddComboHit(static_cast<Player&>(*o));
        p->ignoreAll = 100;
        PartCircle(Parts().psBack, p->x, p->y, Parts().cloudParticle, 3);
        // Set before end(), so another weapon that still meets the shot skips it.
        p->destroyed = true;
        p->end();
        return;
    }
    if (!p->canBounceOffWpn) return;
    // Struck back.
    if (playerSwing) {
        PlayerAddComboHit(static_cast<Player&>(*o));
        StatInc("projectileDeflects");
    }
    double a = ProjectileBounceAngle(*p, *w);
    PartCircle(Parts().psFront, p->x, p->y, Parts().starParticle, 6);
    p->homing = false;
    p->direction = a;
    if (p->isNade)
        if (const GameObject* po = world.get<GameObject>(p->owner))
            p->direction = AngleCloser(p->direction, po->bdir == 1 ? 0 : 180, 30);
    p->speed += 3;
    p->bouncesOffWpn += 1;
    // Equality makes one shot ask for the award once, on its third bounce.
    if (p->bouncesOffWpn == 3) Achieve("ach_juggler");
    if (p->ID == "projectileRocket" || p->ID == "projectileHedgehog") {
        // With the 3 above, these two kinds gain 7 per bounce; fixedDamage is set, so it does not
        // build up.
        p->speed += 4;
        p->fixedDamage = 10;
    }
    if (p->transferOwner && o) ProjectileSetOwner(*p, o->id());
    // Assigned both ways: a strike by anyone but a player clears what an earlier player's swing
    // set.
    p->hitsEnemies = playerSwing;
    double h = p->direction * kDeg;
    // Carries the shot 32 along its new heading. Screen y points down, hence the minus: heading 90
    // gives (0, -32). The base moves by the same amount, so the shot keeps its offset from it.
    double dx = 32 * std::cos(h), dy = -32 * std::sin(h);
    p->x += dx;
    p->y += dy;
    p->basex += dx;
    p->basey += dy;
    p->ignoreAll = 20;
}

void WeaponMeleeHits(Weapon& w) {
    eng::World& world = eng::W();
    Character* o = OwnerOf(w);
    if (!o) return;
    // Held as a handle because a hit may remove the owner; o must not be used after the next call
    // without a new lookup.
    const eng::Handle owner = o->id();
    WeaponTouchesPlayer(w, *o);
    if (!world.exists(owner) || !WeaponIsStrikingMelee(w)) return;
    world.each<Projectile>([&](Projectile& p) {
        if (p.destroyed || p.ignoreAll != 0 || p.ignoreWeapons != 0) return;
        double l, t, r, b;
        // A shot without a bounding box is tested as a point, at its position.
        if (!p.bbox(l, t, r, b)) l = r = p.x, t = b = p.y;
        if (!WeaponReachesBox(w, l, t, r, b)) return;
        WeaponHitsProjectile(&w, &p);
        p.ignoreAll = 2;
        p.ignoreWeapons = 10;
    });
    world.each<Enemy>([&](Enemy& e) {
        // The owner is checked again for each enemy, as an earlier hit in this loop may have
        // removed it.
        if (!world.exists(owner) || e.dead || e.god != 0 || e.hits().lastHit == w.strikeID) return;
        if (!WeaponShouldHit(w, e) || !ReachesHitBox(w, e)) return;
        CharGetsHitByWeapon(owner, e.id());
    });
    // The side-view enemies are fighters of the follower family, not of the
    // arena's enemy kind; only a player's swing looks for them.
    const Character* striker = world.get<Character>(owner);
    if (!striker || !striker->isPlayer) return;
    world.each<FollowerBase>([&](FollowerBase& e) {
        if (!e.isEnemy || !world.exists(owner) || e.dead || e.god != 0 || e.hits().lastHit == w.strikeID) return;
        if (!WeaponShouldHit(w, e) || !ReachesHitBox(w, e)) return;
        CharGetsHitByWeapon(owner, e.id());
    });
}

void Weapon::onEndStep() { WeaponMeleeHits(*this); }

// ---- Buttons and the block ----

bool WeaponButtonDown(Weapon& w, bool force) {
    if ((!w.setup || GamePaused()) && !force) return false;
    const Character* o = OwnerOf(w);
    // WeaponBlock starts the lock with lock at 30 and blockExpire at 32. A player may wind up
    // again once lock is below 10, provided blockExpire is still above 10.
    bool lateInBlock = o && o->isPlayer && w.state == "lock" && w.lock < 10 && w.blockExpire > 10;
    if (w.state == "idle" || w.state == "windup" || lateInBlock)
        WeaponWindup(w);
    else if (w.state == "charge")
        WeaponCharge(w);
    // True means the press was accepted, even in a state such as strike where it starts nothing.
    return true;
}

bool WeaponButtonRelease(Weapon& w, bool force) {
    if ((!w.setup || GamePaused()) && !force) return false;
    // A release in mid-strike is accepted but must not reset strikeTime or raise strikeID.
    if (w.state == "strike") return true;
    w.strikeTime = 0;
    Character* o = OwnerOf(w);
    if (o && !o->dead) {
        o->steerMut().hang = 0;
        o->tumbleMut().gravMod = 1;
    }
    // A short press blocks and a longer one strikes: with timeToBlock at 10, a release at windTime
    // 9 blocks and one at 10 strikes. A charged weapon strikes whatever its windTime.
    if (w.windTime < w.timeToBlock && w.state != "charge") {
        w.blockIndex = w.blockIndex == 2 ? 0 : int(w.adir) + 1;
        w.blockCount += 1;
        w.blockDelay = 0;
        w.state = "block";
        w.idleTime = 0;
        if (o && o->onGround && !o->kb) o->hSpeed = 0;
        if (!force) PlaySoundAtGain("snd_block", 0.8);
    } else if (w.state == "charge") {
        // The new strikeID makes targets of the previous swing eligible again. charge is kept
        // here, while the plain strike below clears it.
        w.strikeID += 1;
        if (o && !o->kb && o->onGround) {
            // A charged strike hops the owner forward (or back, by the move's type).
            size_t t = size_t(std::clamp(w.attack, 0, int(w.strikeKbDir.size()) - 1));
            o->dir = o->bdir * w.strikeKbDir[t];
            // Up is negative, so min takes the stronger hop. At hSpeed 5 the least hop is -2: a
            // strikeKbVer of -1 becomes -2, and one of -4 stays.
            RigJump(*o, std::min(w.strikeKbVer[t], -(1.5 + o->hSpeed * 0.1)), o->dir * w.strikeKbHor[t]);
        }
        PlaySound(RandomSwing());
        w.state = "strike";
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

void WeaponBlock(Weapon& w) {
    // Brings any index into 0 to 2, negative ones included: -1 gives 2.
    size_t k = size_t(((w.blockIndex % 3) + 3) % 3);
    double d = AngleDifference(w.handAngle, w.blockAngle[k]);
    double turn = d > 0 ? -1 : d < 0 ? 1 : 0;
    w.blockDelay += 1;
    w.handRad = w.blockHandRad;
    if (Character* o = OwnerOf(w)) o->armouryMut().blocking = true;
    double wpnOff = std::fabs(AngleDifference(w.wpnAngle, w.blockWpnAngle[k]));
    // The hand turns by blockSpeed while it is at least one step away, the weapon following by 30.
    // Once the hand is close, the weapon turns alone by 40. When both are within a step they snap
    // to the exact angles and the block locks.
    if (std::fabs(d) >= w.blockSpeed) {
        w.handAngle += turn * w.blockSpeed;
        if (wpnOff >= 30) w.wpnAngle += w.blockAngleDir[k] * 30;
    } else if (wpnOff >= 40) {
        w.wpnAngle += w.blockAngleDir[k] * 40;
    } else {
        w.lock = 30;
        w.state = "lock";
        w.blockExpire = 32;
        w.handAngle = w.blockAngle[k];
        w.wpnAngle = w.blockWpnAngle[k];
    }
}

// ---- Ammunition ----

namespace {
bool KeepsLocalAmmo(const Character& c) { return !c.isPlayer || static_cast<const Player&>(c).useLocalAmmo; }
}  // namespace

bool CharHasAmmo(const Character& c, double n) {
    return KeepsLocalAmmo(c) ? c.armoury().ammo >= n : StatRun("propAmmo") >= n;
}

bool AmmoUse(Character& c, double n) {
    if (KeepsLocalAmmo(c)) {
        if (!CharHasAmmo(c, n)) return false;
        c.armouryMut().ammo -= n;
        StatUpdateStrings();
        PlayerStatSet(c.id(), KEY_AMMO, c.armoury().ammo);
        return true;
    }
    if (StatRun("propAmmo") < n) return false;
    // The run statistic alone decided that there is enough; the character's counter is lowered
    // beside it. A refusal has changed neither.
    c.armouryMut().ammo -= n;
    StatRunChange("propAmmo", -n);
    StatUpdateStrings();
    return true;
}

void AmmoGain(Character& c, double n) {
    const eng::Value& cap = Mod("mAmmoMax");
    // Held between zero and the cap: 8 plus 5 under a cap of 10 gives 10, and a loss larger than
    // the count gives 0. A negative cap counts as 0.
    c.armouryMut().ammo = std::clamp(c.armoury().ammo + n, 0.0, std::max(0.0, cap.num(c.armoury().ammo + n)));
    StatRunSet("propAmmo", c.armoury().ammo);
    PlayerStatSet(c.id(), KEY_AMMO, c.armoury().ammo);
    StatUpdateStrings();
}

bool WeaponHasAmmo(const Weapon& w) {
    const Character* o = OwnerOf(w);
    bool rule = GameExists() && game().ammo;
    // Without a game, or with its ammo rule off, the answer is yes even for a weapon with no
    // owner. Otherwise the character's own counter is read, not the run statistic.
    return !rule || (o && o->armoury().ammo >= w.ammoDrain);
}

bool WeaponUseAmmo(Weapon&, double) { return true; }

}  // namespace game
