// Making shots: the owner's upgrades, the kind's set-up and the fan copies.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "combat/combat_sprites.h"
#include "combat/projectile.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {
eng::SpriteId S(const char* name) { return CombatSprite(name); }

// How a kind turns the aim `dir` and the owner's facing `f` into its heading.
enum class Aim : unsigned char {
    Keep,     // left as it was
    Dir,      // dir
    DirTurn,  // dir + k * f
    Fixed,    // k
    Facing,   // 90 - k * f (k 90: straight along the facing)
};
// A row without an aim keeps the heading the shot already has, which lets its extra function
// choose one.
struct AimRule {
    Aim form = Aim::Keep;
    double k = 0;
};

// Which image scale follows the facing (or the heading's facing).
enum class Mirror : unsigned char { None, XByFacing, YByFacing, YByHeading };

// Where the sprite comes from: the combat art, or one another subsystem made.
enum class Art : unsigned char { Combat, Other };

// Built for a single ProjectileSetup call and passed by reference to the row's extra function. It
// owns nothing, and owner may be null, so an extra must test it before use.
struct ShotCtx {
    eng::World& world;
    GameObject* owner;
    double f;  // owner's facing, 1 without an owner
    double dir;
};

using Flag = std::optional<bool>;
using Num = std::optional<double>;
using Whole = std::optional<int>;
using ParticleRef = int ParticleTable::*;

// A kind's set-up: every engaged field is written, the rest keep what the shot
// already had (its defaults, or what the spawner set before).
struct ShotRow {
    // Matched against the shot's ID by FindShot, so each row needs a kind that is not null.
    const char* kind = nullptr;
    // An engaged 0 differs from an empty field: spd 0 stops the shot, while no spd leaves the
    // speed it had. The same goes for false in the flags.
    Num spd{}, accel{};
    AimRule aim{};
    Whole bounces{}, ignoreAll{};
    Flag hitsPlayers{}, hitsEnemies{};
    Num fixedDamage{};
    Flag isNade{}, dangerInd{}, transferOwner{}, resetHorKb{};
    Whole kbType{};
    const char* snd = nullptr;           // "" silences it
    // Three states: empty keeps the particle the spawner chose, a null member turns it off with
    // -1, and a named member is looked up in the particle table. Rows are constants, so they name
    // the member and its value is read when a shot is set up.
    std::optional<ParticleRef> prtOnCreate{};  // a null member: none
    // Null keeps the sprite already set, so a kind such as projectileThrowable gets its picture
    // from whoever spawns it.
    const char* sprite = nullptr;
    Art art = Art::Combat;
    Flag visible{};
    Num imageAngle{};
    Num tilt{};  // imageAngle = tilt * f
    Mirror mirror = Mirror::None;
    Num imageSpeed{}, imageAlpha{}, scale{}, scaleTarget{};
    Flag rotate{}, fixedAngle{};
    Num rotationMod{};
    Flag trail{};
    // Null means no change here, unlike prtOnCreate; a row that wants no trail sets trail to
    // false.
    ParticleRef trailParticle = nullptr;
    Whole trailSteps{};
    Num trailOffset{};
    // A row may set homing together with homingIn. The countdown in onStep goes first, so
    // projectileRocket flies straight for 30 steps and then homes for 45.
    Flag simpleTrail{}, homing{};
    Whole homingIn{}, homeFor{};
    // Can only switch enemy targets on. False leaves homingTargets alone, so a spawner's choice
    // survives.
    bool homesOnEnemies = false;
    Flag beam{};
    Num beamStep{};
    // A row that sets stray makes ProjectileCheckOwner pass the shot over, so it keeps its owner
    // even after that owner is struck.
    Flag stray{}, explosive{}, directKb{}, canBounceOffWpn{}, blastOnBounce{}, shakeOnBounce{};
    Flag grounddestroy{}, destroyOnBlock{}, destroyOnHit{}, destroyOnCollide{};
    // Replaces the range passed to SpawnProjectile, as in the rows with 600 and 9999.
    Num range{};
    Num depth{};
    Num depthByOwner{};  // owner's depth plus this, with an owner
    Num aboveGround{};   // with an owner, placed this far above its ground
    // Takes a plain function, so the table can stay constant. Running last, it may overrule
    // anything the row has written.
    void (*extra)(Projectile&, const ShotCtx&) = nullptr;  // behaviour beyond the row, run after it
};

// Sets the ground position along with the drawn one. Moving x and y alone would be undone by the
// next flight step, which derives both from basex and basey.
void PlaceAt(Projectile& p, double x, double y) {
    p.x = p.basex = x;
    p.y = p.basey = y;
}

// Needs isPoisonous decided before the set-up runs. SpawnProjectile does so; ProjectileCopy sets
// the flag later and corrects the sprite itself.
void BulletLook(Projectile& p, const ShotCtx&) {
    p.sprite = S(p.isPoisonous ? "sprite_projectile_bullet_poison" : "sprite_projectile_bullet_nice");
}

// Picks one of the sheet's pictures at random; the row's imageSpeed of 0 keeps it from changing in
// flight.
void PaintballFrame(Projectile& p, const ShotCtx&) { p.imageIndex = double(eng::GlobalRng().integer(4)); }

void HeadBombStray(Projectile& p, const ShotCtx& c) {
    // Without an owner there is nothing to check in flight, and the mark makes
    // ProjectileCheckOwner return at once.
    if (!c.owner) p.stray = true;
}

void BeamSound(Projectile&, const ShotCtx&) { PlaySoundAtGain("snd_blaster", 0.7); }

// The wave runs away from its owner, whichever way that faces.
void StrikeBlastSide(Projectile& p, const ShotCtx& c) {
    // An owner to the left gives 1 and a heading of 0; an owner to the right, level with the wave
    // or absent gives -1 and a heading of 180.
    double s = c.owner && c.owner->x < p.x ? 1 : -1;
    p.direction = 90 - 90 * s;
    p.imageXscale = s;
}

// The hit box of a hand strike, in front of its owner; a friend's hits enemies
// from its first frame.
void StrikeReach(Projectile& p, const ShotCtx& c) {
    if (GameObject* owner = c.owner) {
        bool friendly = owner->is<Character>() && static_cast<Character*>(owner)->pursuit().isFriend;
        // Measured from the owner and not from the spawn point, which this replaces. A friend's
        // reach starts closer, at 32 instead of 64, on the side the owner faces.
        PlaceAt(p, owner->x + (friendly ? 32 : 64) * c.f, owner->y);
        if (owner->isEnemy) p.hitsEnemies = false;
        // Comes after the enemy test so that a friend that also counts as an enemy can still hurt
        // enemies. With ignoreAll at 0 the hit test runs on the first step, where the row's 1
        // would skip it.
        if (friendly) {
            p.hitsEnemies = true;
            p.ignoreAll = 0;
        }
    }
    // The strike is a hit box and not a picture. visibility is used because onStep copies it into
    // visible, so setting visible here would not last.
    p.visibility = ConfigExists() && config().debug;
}

// A thrown snowball scatters a little and swings the thrower's hand back.
void SnowballFakeThrow(Projectile& p, const ShotCtx& c) {
    // The heading is one degree off the aim in the direction of f, plus a random offset between -5
    // and 5.
    p.direction = c.dir + c.f + double(eng::GlobalRng().integerRange(-5, 5));
    if (c.owner)
        if (Weapon* w = c.world.get<Weapon>(c.owner->weapon)) {
            w->handRad = 0;
            w->handAngle += 45;
        }
}

// Bees fan out by the shot count; a follower's leave above it and seek enemies.
void BeeFlight(Projectile& p, const ShotCtx& c) {
    // Bees set off at ground level and home over their whole range: the
    // ground rule would end every one on its first frame.
    p.skimsGround = true;
    GameObject* owner = c.owner;
    int shots = 0;
    if (owner)
        if (Weapon* w = c.world.get<Weapon>(owner->weapon)) shots = w->rangedShots;
    // The weapon's shot count picks one of three lanes: a remainder of 0 gives dir - 10, 1 gives
    // dir and 2 gives dir + 10. Without a weapon the count is 0, which is the first lane.
    p.direction = c.dir - 10 * (1 - (shots % 3));
    // Where a bee turns while it has no target: 340 when the owner faces right, 200 when it faces
    // left, both slightly below the horizontal.
    p.targetDirDefault = 270 + 70 * c.f;
    if (owner && owner->isPlayer) p.homingTargets = Enemy::StaticKind();
    if (owner && owner->isFollower) {
        p.homingTargets = Enemy::StaticKind();
        // Up and forward: 45 degrees facing right, 135 facing left. The fallback is the same
        // angle, so a bee without a target keeps going straight.
        p.direction = p.targetDirDefault = 90 - 45 * c.f;
        PlaceAt(p, owner->x, owner->y - 32);
        p.range = 1024;
        // Two steps instead of the row's 15, so a follower's bees start seeking almost at once.
        p.homingIn = 2;
        p.turnSpeed = 3;
        p.spd = 7;
    }
}

void ToastShake(Projectile&, const ShotCtx&) {
    if (CameraExists()) CameraShake(10, 1, 1);
}

// clang-format off
constexpr ShotRow kShots[] = {
    {.kind = "projectileBullet", .spd = 16, .aim = {Aim::Dir}, .ignoreAll = 2, .rotate = false, .trail = false,
     .simpleTrail = true, .directKb = true, .canBounceOffWpn = false, .extra = BulletLook},
    {.kind = "projectileRocket", .spd = 10, .aim = {Aim::Dir}, .sprite = "sprite_projectile_rocket", .imageAngle = 0,
     .mirror = Mirror::YByFacing, .rotate = false, .trail = true, .trailParticle = &ParticleTable::cloudTrail,
     .trailSteps = 4, .homing = true, .homingIn = 30, .homeFor = 45, .stray = true, .explosive = true,
     .directKb = true, .grounddestroy = false, .destroyOnBlock = false, .destroyOnHit = false},
    {.kind = "projectilePaintball", .spd = 14, .aim = {Aim::DirTurn, 5}, .ignoreAll = 2,
     .sprite = "sprite_projectile_paintball", .imageSpeed = 0, .rotate = true, .directKb = false,
     .extra = PaintballFrame},
    {.kind = "projectileRocketStrike", .spd = 10, .accel = 0.25, .aim = {Aim::Dir},
     .sprite = "sprite_projectile_rocket", .imageAngle = 0, .mirror = Mirror::YByFacing, .scaleTarget = 1.2, .rotate = false, .trail = true,
     .trailParticle = &ParticleTable::cloudTrail, .trailSteps = 3, .homing = false, .stray = true, .explosive = true,
     .grounddestroy = true, .destroyOnBlock = false, .destroyOnHit = false},
    {.kind = "projectileShuriken", .spd = 15, .aim = {Aim::Dir}, .bounces = 0, .ignoreAll = 2, .snd = "snd_swing1",
     .sprite = "sprite_projectile_shuriken", .rotate = true, .directKb = true, .canBounceOffWpn = true},
    {.kind = "projectileSnowball", .spd = 15, .aim = {Aim::Dir}, .bounces = 0, .ignoreAll = 2, .snd = "snd_swing1",
     .sprite = "sprite_projectile_snowball2", .rotate = true, .directKb = true, .canBounceOffWpn = true},
    {.kind = "projectileGrenade", .spd = 15, .aim = {Aim::DirTurn, 1}, .bounces = 2, .ignoreAll = 3,
     .snd = "snd_swing1", .sprite = "sprite_projectile_grenade", .rotate = true, .rotationMod = 1.2,
     .explosive = true, .directKb = true, .canBounceOffWpn = true, .grounddestroy = true},
    {.kind = "banana", .spd = 8, .aim = {Aim::DirTurn, 1}, .bounces = 1, .ignoreAll = 3, .isNade = true,
     .snd = "snd_swing1", .sprite = "sprite_projectile_banana", .scaleTarget = 1.1, .rotate = true,
     .rotationMod = 1, .explosive = true, .directKb = true, .canBounceOffWpn = true, .grounddestroy = true},
    {.kind = "projectileSnowmanAttack", .spd = 5, .aim = {Aim::Dir}, .bounces = 0, .ignoreAll = 5,
     .hitsPlayers = true, .hitsEnemies = false, .fixedDamage = 1, .dangerInd = true, .snd = "snd_swing1",
     .sprite = "sprite_projectile_snowman_ball", .rotate = true, .directKb = true, .canBounceOffWpn = false},
    // The row's range of -1 would end it on its first flight frame; it keeps the range given.
    {.kind = "projectileHeadBomb", .spd = 10, .bounces = 5, .ignoreAll = 30, .sprite = "sprite_projectile_bomb_head",
     .rotate = true, .grounddestroy = false, .destroyOnBlock = false, .destroyOnHit = false,
     .extra = HeadBombStray},
    {.kind = "projectileThrowable", .aim = {Aim::Dir}, .bounces = 1, .ignoreAll = 10, .fixedDamage = 8,
     .isNade = true, .snd = "snd_swing1", .scale = 0.9, .scaleTarget = 0.9, .rotate = true, .rotationMod = 0.8,
     .directKb = true, .canBounceOffWpn = false},
    {.kind = "projectileBeeHive", .spd = 8, .aim = {Aim::Dir}, .ignoreAll = 30, .fixedDamage = 3, .rotate = true,
     .homing = false, .homesOnEnemies = true, .grounddestroy = true},
    {.kind = "projectileGroundSpike", .spd = 0, .aim = {Aim::Fixed, 90}, .snd = "",
     .prtOnCreate = &ParticleTable::shotgunShot, .sprite = "sprite_spell_spike", .imageAngle = 0, .scale = 0.2,
     .trail = false, .canBounceOffWpn = false, .grounddestroy = false, .destroyOnCollide = false},
    {.kind = "projectileAnvil", .spd = 12, .aim = {Aim::Fixed, 270}, .bounces = 2, .fixedDamage = 10,
     .scaleTarget = 0.8, .fixedAngle = true, .canBounceOffWpn = false, .blastOnBounce = true,
     .shakeOnBounce = true, .destroyOnCollide = false, .depth = 10},
    {.kind = "projectileSword", .spd = 14, .aim = {Aim::Facing, 90}, .sprite = "sprite_spell_sword", .tilt = 90,
     .mirror = Mirror::XByFacing, .trail = true, .trailParticle = &ParticleTable::starTrail, .trailSteps = 2,
     .trailOffset = 64, .canBounceOffWpn = false, .destroyOnCollide = false},
    {.kind = "projectileFart", .spd = 0, .sprite = "sprite_part_cloudlet_green", .art = Art::Other,
     .canBounceOffWpn = false},
    {.kind = "projectileBeam", .spd = 0, .aim = {Aim::Dir}, .sprite = "sprite_projectile_skarnel", .visible = false,
     .beam = true, .beamStep = 58, .destroyOnCollide = true, .extra = BeamSound},
    {.kind = "projectileStrikeBlast", .spd = 16, .ignoreAll = 1, .hitsEnemies = true, .sprite = "sprite_blast_wave",
     .imageAngle = 0, .imageAlpha = 0.7, .scale = 0.1, .rotate = false, .fixedAngle = true, .trail = false,
     .grounddestroy = false, .destroyOnCollide = false, .range = 600, .depthByOwner = 1, .extra = StrikeBlastSide},
    {.kind = "projectileStrike", .spd = 22, .aim = {Aim::Facing, 90}, .ignoreAll = 1, .sprite = "sprite_strike_blast",
     .rotate = false, .trail = false, .destroyOnBlock = true, .destroyOnHit = true, .extra = StrikeReach},
    {.kind = "projectileSnowballFake", .spd = 15, .bounces = 0, .ignoreAll = 3, .hitsEnemies = false,
     .resetHorKb = true, .snd = "snd_swing1", .sprite = "sprite_projectile_snowball2", .rotate = true,
     .directKb = false, .canBounceOffWpn = true, .grounddestroy = true, .extra = SnowballFakeThrow},
    {.kind = "projectilePumpkin", .spd = 10, .aim = {Aim::Fixed, 0}, .bounces = 1, .ignoreAll = 5,
     .sprite = "sprite_projectile_pumpkin", .rotate = true, .directKb = false, .canBounceOffWpn = true,
     .grounddestroy = true},
    {.kind = "projectileJunknade", .spd = 12, .aim = {Aim::DirTurn, 15}, .bounces = 3, .ignoreAll = 2,
     .sprite = "sprite_projectile_red_grenade", .rotate = true, .directKb = true, .canBounceOffWpn = true},
    {.kind = "projectileBee", .spd = 10, .snd = "", .prtOnCreate = nullptr, .sprite = "sprite_projectile_bee",
     .imageAngle = 0, .mirror = Mirror::YByFacing, .rotate = false, .trail = false, .homing = true, .homingIn = 15,
     .grounddestroy = true, .destroyOnBlock = true, .destroyOnHit = true, .extra = BeeFlight},
    {.kind = "projectileMushroom", .spd = 3, .aim = {Aim::Facing, 90}, .sprite = "sprite_enemy_shroom",
     .art = Art::Other, .imageAngle = 0, .mirror = Mirror::XByFacing, .rotate = false, .fixedAngle = true,
     .trail = false, .grounddestroy = false, .destroyOnBlock = true, .destroyOnHit = true},
    {.kind = "projectileHedgehog", .spd = 11, .aim = {Aim::Facing, 90}, .bounces = 3, .ignoreAll = 1,
     .hitsEnemies = false, .transferOwner = false, .sprite = "sprite_projectile_hedgehog", .rotate = true,
     .canBounceOffWpn = true, .grounddestroy = true, .destroyOnBlock = false, .destroyOnHit = false,
     .depthByOwner = -2, .aboveGround = 32},
    {.kind = "projectileRollingSnowball", .spd = 5, .aim = {Aim::Facing, 90},
     .sprite = "sprite_projectile_rolling_snowball", .rotate = true, .grounddestroy = false,
     .destroyOnBlock = true, .destroyOnHit = true, .depthByOwner = -1, .aboveGround = 25},
    {.kind = "projectileSnakeSpit", .spd = 14, .aim = {Aim::Dir}, .ignoreAll = 2, .sprite = "sprite_projectile_spit",
     .mirror = Mirror::YByHeading, .rotate = false, .directKb = false, .canBounceOffWpn = false,
     .destroyOnHit = true},
    {.kind = "projectileToast", .spd = 14, .aim = {Aim::Dir}, .ignoreAll = 2, .sprite = "sprite_projectile_toast",
     .rotate = true, .directKb = true, .canBounceOffWpn = false, .extra = ToastShake},
    {.kind = "projectileBone", .spd = 12, .aim = {Aim::Facing, 35}, .ignoreAll = 15, .sprite = "sprite_projectile_bone",
     .rotate = true, .directKb = true, .canBounceOffWpn = true, .grounddestroy = true, .destroyOnHit = false,
     .range = 9999, .depthByOwner = -2},
    {.kind = "projectileIceShard", .spd = 14, .aim = {Aim::Dir}, .kbType = 0, .sprite = "sprite_projectile_ice_shard",
     .rotate = false},
};
// clang-format on

template <class T, class U>
void Put(T& field, const std::optional<U>& v) {
    // The shared rule of every optional field: an empty value leaves the shot's own in place, and
    // an engaged one is written even when it is 0 or false.
    if (v) field = *v;
}

// Copies a row into a shot. Most fields are independent, but some orders count: tilt after
// imageAngle, the owner's placement after the plain fields, and the extra function at the very
// end. A new field in ShotRow has no effect until it is written here.
void ApplyRow(Projectile& p, const ShotRow& r, const ShotCtx& c, const ParticleTable& pt) {
    Put(p.spd, r.spd);
    Put(p.accel, r.accel);
    switch (r.aim.form) {
        case Aim::Keep: break;
        case Aim::Dir: p.direction = c.dir; break;
        // Turning by the facing lifts the aim on both sides. With k 15, an aim of 0 facing right
        // becomes 15, and an aim of 180 facing left becomes 165.
        case Aim::DirTurn: p.direction = c.dir + r.aim.k * c.f; break;
        case Aim::Fixed: p.direction = r.aim.k; break;
        // Ignores the aim altogether. With k 90 the heading is 0 facing right and 180 facing left;
        // with k 35 it is 55 and 125, a steep throw forward.
        case Aim::Facing: p.direction = 90 - r.aim.k * c.f; break;
    }
    Put(p.bounces, r.bounces);
    Put(p.ignoreAll, r.ignoreAll);
    Put(p.hitsPlayers, r.hitsPlayers);
    Put(p.hitsEnemies, r.hitsEnemies);
    Put(p.fixedDamage, r.fixedDamage);
    Put(p.isNade, r.isNade);
    Put(p.dangerInd, r.dangerInd);
    Put(p.transferOwner, r.transferOwner);
    Put(p.resetHorKb, r.resetHorKb);
    Put(p.kbType, r.kbType);
    // An empty string is not null, so it is copied and silences the shot; null keeps the default
    // sound.
    if (r.snd) p.sndOnCreate = r.snd;
    // The first star opens the optional and the second reads the table through the member pointer.
    // A null pointer is caught before that read and gives -1.
    if (r.prtOnCreate) p.prtOnCreate = *r.prtOnCreate ? pt.**r.prtOnCreate : -1;
    // Art from another subsystem is looked up by its name in the engine and not through the combat
    // sprites.
    if (r.sprite) p.sprite = r.art == Art::Combat ? S(r.sprite) : eng::SpriteFind(r.sprite);
    Put(p.visible, r.visible);
    Put(p.imageAngle, r.imageAngle);
    // Replaces any imageAngle from the row, since the tilt depends on the facing: 90 becomes -90
    // for an owner facing left.
    if (r.tilt) p.imageAngle = *r.tilt * c.f;
    switch (r.mirror) {
        case Mirror::None: break;
        case Mirror::XByFacing: p.imageXscale = c.f; break;
        case Mirror::YByFacing: p.imageYscale = c.f; break;
        // Uses the aim that was passed in, not the heading worked out above.
        case Mirror::YByHeading: p.imageYscale = FacingOfHeading(c.dir); break;
    }
    Put(p.imageSpeed, r.imageSpeed);
    Put(p.imageAlpha, r.imageAlpha);
    Put(p.scale, r.scale);
    Put(p.scaleTarget, r.scaleTarget);
    Put(p.rotate, r.rotate);
    Put(p.fixedAngle, r.fixedAngle);
    Put(p.rotationMod, r.rotationMod);
    Put(p.trail, r.trail);
    // Reads the particle number at set-up, replacing the pTrail given in onCreate.
    if (r.trailParticle) p.trailIndex = pt.*r.trailParticle;
    Put(p.trailSteps, r.trailSteps);
    Put(p.trailOffset, r.trailOffset);
    Put(p.simpleTrail, r.simpleTrail);
    Put(p.homing, r.homing);
    Put(p.homingIn, r.homingIn);
    Put(p.homeFor, r.homeFor);
    if (r.homesOnEnemies) p.homingTargets = Enemy::StaticKind();
    Put(p.beam, r.beam);
    Put(p.beamStep, r.beamStep);
    Put(p.stray, r.stray);
    Put(p.explosive, r.explosive);
    Put(p.directKb, r.directKb);
    Put(p.canBounceOffWpn, r.canBounceOffWpn);
    Put(p.blastOnBounce, r.blastOnBounce);
    Put(p.shakeOnBounce, r.shakeOnBounce);
    Put(p.grounddestroy, r.grounddestroy);
    Put(p.destroyOnBlock, r.destroyOnBlock);
    Put(p.destroyOnHit, r.destroyOnHit);
    Put(p.destroyOnCollide, r.destroyOnCollide);
    Put(p.range, r.range);
    Put(p.depth, r.depth);
    // These two are measured from the owner, so without one the shot keeps its own depth and
    // place.
    if (c.owner) {
        if (r.depthByOwner) p.depth = c.owner->depth + *r.depthByOwner;
        // Moves the shot in height alone; x stays where the spawner put it. The ground of the
        // owner is used rather than its y, so a jumping owner still releases the shot near the
        // floor.
        if (r.aboveGround) PlaceAt(p, p.x, c.owner->ground - *r.aboveGround);
    }
    if (r.extra) r.extra(p, c);
}

const ShotRow* FindShot(std::string_view kind) {
    // Rows are searched in order and the first match wins, so a second row with the same kind
    // would never be reached.
    for (const ShotRow& r : kShots)
        if (kind == r.kind) return &r;
    return nullptr;
}

// Kinds flown by the engine's motion (SpawnProjectileAtAngle).
struct FlownRow {
    const char* kind;
    const char* sprite;
    ParticleRef trailParticle;
    int trailSteps;
    bool rotate, homing;
    // Empty leaves the shot's defaults of 0, which is how the kind that does not home is written.
    Whole homingIn, homeFor;
};

constexpr FlownRow kFlown[] = {
    {"projectileShroom", "sprite_projectile_shroom", &ParticleTable::cloudPoison, 3, true, false, {}, {}},
    {"projectileRocket", "sprite_projectile_rocket", &ParticleTable::cloudTrail, 4, false, true, 30, 45},
};

}  // namespace

// Applies the kind's row to a shot that already exists. Whatever the caller wrote earlier can be
// replaced by the row, so settings that must win have to be made after this call.
void ProjectileSetup(Projectile& p, const std::string& kind, eng::Handle ownerH, double dir) {
    eng::World& world = eng::W();
    GameObject* owner = world.get<GameObject>(ownerH);
    // Reduces the owner's bdir to exactly 1 or -1, because rows multiply angles and distances by
    // it. A bdir of 0 counts as facing right.
    const double f = owner ? (owner->bdir < 0 ? -1 : 1) : 1;
    const ParticleTable& pt = Parts();
    // A kind without a row keeps every default, its heading included.
    const ShotRow* row = FindShot(kind);
    // setup stays false and bdir is not touched either, so a caller can tell that no row was
    // found.
    if (!row) return;
    ApplyRow(p, *row, ShotCtx{world, owner, f, dir}, pt);
    p.setup = true;
    // The side comes from the aim and not from the row's final heading, so code that turns the
    // shot afterwards must set bdir again, as the fan does.
    p.bdir = FacingOfHeading(dir);
}

// Makes a shot in a fixed order: range, owner and upgrades first, then the kind's row, then the
// fan. The row must see the upgrade flags, and the fan must see what the row decided. The shot
// returned is the middle one; fan copies are not reported to the caller.
Projectile* SpawnProjectile(std::string_view kind, eng::Handle ownerH, double x, double y, double range,
                            std::optional<double> dir, const eng::Entity* caller) {
    eng::World& world = eng::W();
    GameObject* owner = world.get<GameObject>(ownerH);
    Projectile* p = world.create<Projectile>(x, y);
    p->ID = kind;
    // Written before the set-up so that a kind with a range of its own can replace it.
    p->range = range;
    int waves = 0;
    if (owner) {
        ProjectileSetOwner(*p, ownerH);
        if (owner->isPlayer) {
            p->hitsPlayers = false;
            p->isPoisonous = chance(UpgradeGetValue("poisonBullets"));
            if (chance(UpgradeGetValue("bigBullets"))) p->isBig = true;
            // The conversion drops any fraction, so an upgrade value below 1 adds no wave.
            if (chance(UpgradeGetValue("moreBullets"))) waves += int(UpgradeGetValue("evenMoreBullets"));
        }
    }
    // In performance mode the muzzle particles and the default trail are left out. This happens
    // before the row is applied, so a row that asks for a trail still gets one.
    if (!(ShadowsExists() && shadows().perfMode))
        p->prtOnCreate = Parts().shotgunShot;
    else
        p->trail = false;
    // The shotgun is an ordinary bullet with one wave more, which makes three bullets in all. The
    // ID is changed before the set-up because the row is stored under the bullet's name.
    if (kind == "projectileBulletShotgun") {
        waves += 1;
        p->ID = "projectileBullet";
    }
    double heading;
    if (dir) {
        heading = *dir;
    } else {
        // Without an aim the shot follows the caller's picture. A weapon held to the left is drawn
        // mirrored, so half a turn is added to get the true direction.
        heading = caller ? caller->imageAngle : 0;
        if (owner)
            if (Weapon* w = world.get<Weapon>(owner->weapon); w && w->aimDir == -1) heading += 180;
    }
    // Adds followers to the rule already set for players. A row with hitsPlayers of its own is
    // applied next and has the final say.
    if (owner && (owner->isFollower || owner->isPlayer)) p->hitsPlayers = false;
    ProjectileSetup(*p, p->ID, ownerH, heading);
    // Tested after the set-up because the row is what marks a kind as a grenade; such shots do not
    // fan.
    if (waves > 0 && !p->isNade) {
        for (int i = 1; i <= waves; ++i) {
            for (int side : {1, -1}) {
                Projectile* c = ProjectileCopy(*p);
                // Two waves give five shots: the middle one and copies at 15 and 30 degrees to
                // each side. The turn is added after copying, since the copy's own set-up writes
                // its heading.
                c->direction += 15 * i * side;
                c->bdir = FacingOfHeading(c->direction);
                // A copy with the shot's own id would be refused by a character whose lastHit is
                // that id. In a single wave the copies get 1 and 2 more, so all three bullets can
                // wound the same target.
                c->strikeID = p->strikeID + (side == 1 ? i : 2 * i);
                // One burst makes one sound, that of the middle shot.
                c->sndOnCreate.clear();
            }
        }
    }
    return p;
}

// Builds a fresh shot of the same kind rather than cloning it. The row is applied again and the
// fields below are carried over by hand; any other setting made on the original after its set-up
// is not passed on and has to be added here if copies need it.
Projectile* ProjectileCopy(Projectile& p) {
    Projectile* c = eng::W().create<Projectile>(p.x, p.y);
    c->ID = p.ID;
    // The original's finished heading serves as the copy's aim, so kinds that fly along the aim
    // come out parallel.
    ProjectileSetup(*c, c->ID, p.owner, p.direction);
    // Comes after the set-up because a row may write a range of its own.
    c->range = p.range;
    ProjectileSetOwner(*c, p.owner);
    c->target = p.target;
    c->ground = p.ground;
    c->isBig = p.isBig;
    c->isPoisonous = p.isPoisonous;
    static const eng::SpriteId nice = CombatSprite("sprite_projectile_bullet_nice");
    // The set-up chose the sprite while isPoisonous was still false, so a poisonous bullet has to
    // be given its look again.
    if (c->isPoisonous && c->sprite == nice) c->sprite = CombatSprite("sprite_projectile_bullet_poison");
    return c;
}

// For shots moved by the engine's speed instead of spd. It uses the short kFlown table and takes
// no upgrades, fan or projectile row, so a change to a row in the main table does not reach these
// shots.
Projectile* SpawnProjectileAtAngle(std::string_view kind, eng::Handle ownerH, double x, double y, double dir,
                                   double speed) {
    eng::World& world = eng::W();
    Projectile* p = world.create<Projectile>(x, y);
    p->ID = kind;
    ProjectileSetOwner(*p, ownerH);
    Character* owner = world.get<Character>(ownerH);
    if (owner) {
        // Hands over the target the owner is chasing, so a homing kind needs no search of its own
        // while that target lives.
        p->target = owner->pursuit().target;
        p->ground = owner->ground;
    }
    p->direction = dir;
    p->setup = true;
    // Tells onStep which speed a delayed start must write: speed for these shots, spd for the
    // others.
    p->flown = true;
    for (const FlownRow& r : kFlown) {
        // A kind that is not in the table leaves the loop with its defaults, and the speed passed
        // in is not applied to it.
        if (kind != r.kind) continue;
        // They keep the range they were made with rather than the -1 that
        // would end the rocket when its homing starts.
        p->grounddestroy = true;
        p->destroyOnBlock = p->destroyOnHit = false;
        p->trail = true;
        // Being stray from the start, the shot keeps its owner when that owner is struck.
        p->stray = p->explosive = true;
        p->imageAngle = 0;
        p->imageYscale = owner && owner->bdir < 0 ? -1 : 1;
        const ParticleTable& pt = Parts();
        p->sprite = CombatSprite(r.sprite);
        p->trailIndex = pt.*r.trailParticle;
        p->trailSteps = r.trailSteps;
        p->rotate = r.rotate;
        p->homing = r.homing;
        // Written only when the table has a value: 30 and 45 for the rocket, nothing for the
        // shroom.
        Put(p->homingIn, r.homingIn);
        Put(p->homeFor, r.homeFor);
        p->speed = speed;
        break;
    }
    return p;
}

}  // namespace game
