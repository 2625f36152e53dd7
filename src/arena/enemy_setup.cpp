// The set-up that turns a fresh enemy into one kind of the catalogue, its
// wave hit points, and the frame sprites chosen by slot.
#include "arena/enemy_setup.h"

#include <cmath>

#include "arena/enemy.h"
#include "arena/level_control.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// Reads the generator shared by the whole program, so adding, dropping or reordering a call here
// shifts what later draws return.
double R(double a) { return eng::GlobalRng().real(a); }

// The lookup happens when a row is applied, not when the table is built. EnemySprite registers the
// built-in art on its first call, so the table can hold bare names.
eng::SpriteId S(std::string_view name) { return EnemySprite(name); }

// A named sprite, or none for a null or cleared name.
eng::SpriteId SpriteOrNone(const char* name) { return name && *name ? S(name) : eng::SpriteId(-1); }

// A zero random part makes no draw at all, so such a row leaves the random stream where it was.
// For enemyZombie at wave 4 the speed is 1.5 + R(0.5) + 0.1 x 4, that is 1.9 plus the draw.
double Drawn(const SetupDraw& d, double wave) {
    double v = d.base;
    if (d.random != 0) v += R(d.random);
    if (d.perWave != 0) v += d.perWave * wave;
    return v;
}

// One of four outfits, buried and shown rising.
void ZombieLook(Enemy& e) {
    // The columns run walk, dead, rise, the order in which EnemySpriteSetup takes them.
    static constexpr const char* kSets[4][3] = {
        {"sprite_zombie_basic", "sprite_zombie_basic_dead", "sprite_zombie_basic_spawn"},
        {"sprite_zombie_hobo", "sprite_zombie_hobo_dead", "sprite_zombie_hobo_spawn"},
        {"sprite_zombie_police", "sprite_zombie_police_dead", "sprite_zombie_police_spawn"},
        {"sprite_zombie_dude", "sprite_zombie_dude_dead", "sprite_zombie_dude_spawn"},
    };
    // The bound is inclusive: 3 gives an index from 0 to 3, one for each of the four rows. A fifth
    // outfit needs a 4 here.
    const auto& set = kSets[eng::GlobalRng().integer(3)];
    EnemySpriteSetup(e, S(set[0]), S(set[1]), S(set[2]));
    // Has to follow the set-up above, which fills the Rise slot but leaves the walk sprite
    // showing.
    EnemySpriteSet(e, EnemySpriteSlot::Rise);
}

// Dressed for the running event.
void BazookaGear(Enemy& e) {
    // config() is read only after ConfigExists says there is one. Without it the text "none"
    // matches neither event below, so the enemy gets the military gear.
    const std::string_view ev = ConfigExists() ? std::string_view(config().event) : "none";
    if (ev == "halloween") {
        RigDressUpForHalloween(e);
    } else if (ev == "winter") {
        RigDressUp(e, S("sprite_elf_hat"), S("sprite_elf_coat"));
    } else {
        RigDressUp(e, S("sprite_hat_military_helmet"), S("sprite_pants_suspender"));
    }
}

// It drops in from above with a spin and a burst of leaves.
void NinjaDropIn(Enemy& e) {
    // The turn is signed by bdir, so it mirrors with the facing: -10 for a bdir of 1, 10 for -1.
    RigRoll(e, 360, -10 * e.bdir);
    RigJump(e, -11, 0);
    // Y grows downwards, so this lifts the enemy by 128. The two bursts below read basey after the
    // lift; with this line moved below them the leaves would appear 128 lower.
    e.basey -= 128;
    auto& T = Parts();
    PartCircle(T.psFront, e.x, e.basey - 32, T.pLeaves, 12);
    PartCircle(T.psFront, e.x, e.basey - 64, T.pLeaves, 4);
}

// A contact box of its own, shaped by its sprite, that finds the hero.
void HedgehogSpikes(Enemy& e) { HitboxSetup(e, Player::StaticKind(), S("sprite_hedgehog"), 0.7); }
// The two numbers repeat windupDist 600 and attackDist 400 of the enemyEgg row. Nothing ties them
// together, so a change in one place leaves the other as it was.
void EggLeap(Enemy& e) { EnemyAddAttack(e, AttackLeap(600, 400)); }

using namespace ByScale;

// Designated initialisers must follow the order in which EnemySetupRow declares its fields, or the
// table won't compile. A field left out takes the default written in the struct. Functions named
// in a row must be declared above the table.
constexpr EnemySetupRow kRows[] = {
    {.id = "enemyZombie",
     .speed = {1.5, 0.5, 0.1},
     .scaleFrom = {3, {0.9, 0.95, 0.85}},
     .range = 900,
     .byScale = Size | HitBox | BodyHeight,
     .bodyBox = SetupBox{60, 60, 0, 30},
     .value = 1,
     .type = "enemyTypeZombie",
     .visible = true,
     .getUpTimer = 60,
     .ranged = true,
     .doesBodyDamage = true,
     .bodyWiggleMax = 0,
     .extra = ZombieLook},
    {.id = "enemyZombieBomber",
     .speed = {3.2, 0, 0.1},
     .size = 1,
     .heightFix = 58,
     .bodyBox = SetupBox{60, 60, 0, 30},
     .value = 1,
     .type = "kamikaze",
     .isStatic = false,
     .visible = true,
     .state = 0,
     .actionDelay = 30,
     .windupDist = 456,
     .attackDist = 256,
     .diesOnExplode = true,
     .kbDuringAttack = true,
     .weaponDrawOnChar = true,
     .walk = "sprite_bomber_walking",
     .dead = "sprite_headless_dead",
     .body = "sprite_zombie_body",
     .leg = "sprite_bunny_leg"},
    {.id = "enemyBunnySword",
     .speed = {2.5, 0, 0.1},
     .windupMoveSpd = {1},
     .bodyBox = SetupBox{60, 60, 0, 30},
     .bodyHeight = 70,
     .shadowOffY = -4,
     .value = 3,
     .accel = 0.2,
     .windupDist = 1024,
     .attackDist = 192,
     .attackType = 1,
     .strikeOnCharge = false,
     .doesBodyDamage = true,
     .canBeInterrupted = true,
     .kbDuringAttack = true,
     .walk = "sprite_bunny_walking",
     .dead = "sprite_bunny_dead"},
    {.id = "enemyHog",
     .speed = {1.8, 0, 0.1},
     .scaleFrom = {2, {1.4, 1.6}},
     .byScale = Size | HitBox | BodyHeight,
     .hitBox = {114, 130, 10, 0},
     .bodyBox = SetupBox{90, 60, 0, 30},
     .bodyHeight = 70,
     .xpDrops = 5,
     .coinChance = 75,
     .value = 5,
     .type = "enemyFighter",
     .accel = 0.3,
     .visible = true,
     .windupDist = 456,
     .attackDist = 256,
     .startTheFight = true,
     .canRage = true,
     .canDodge = true,
     .doesBodyDamage = true,
     .kbDuringAttack = false,
     .canBeFlipped = false,
     .kbRatio = 0.75,
     .maxBodyLean = -10,
     .walk = "sprite_hog_walking",
     .dead = "sprite_hog_dead"},
    {.id = "enemyBat",
     .speed = {2.5},
     .size = 1,
     .hitBox = {70, 74},
     .bodyBox = SetupBox{60, 50, 0, 20},
     .bodyHeight = 10,
     .coinChance = 55,
     .boxBonusChance = -5,
     .value = 1,
     .flying = true,
     .vSpeedControl = true,
     .ignoreStep = true,
     .startState = 15,
     .mDelay = 30,
     .attackDist = 400,
     .deathAngle = 180,
     .drawSelf = true,
     .sprite = "sprite_enemy_bat",
     .imageSpeed = 0.1,
     .stepScript = BatStep},
    {.id = "enemySnowman",
     .speed = {3},
     .scale = 1.2,
     .size = 2,
     .hitBox = {136.8, 156, 10, 0},
     .bodyBox = SetupBox{50, 40, 0, 30},
     .bodyHeight = 84,
     .value = 1,
     .kbRatio = 0.75,
     .walk = "sprite_snowman_walk",
     .windup = "sprite_snowman_windup",
     .strike = "sprite_snowman_strike",
     .stepScript = SnowmanStep},
    {.id = "enemyCactus",
     .speed = {0},
     .hitBox = {110, 120},
     .bodyBox = SetupBox{80, 60, 0, 10},
     .bodyHeight = 40,
     .shadowSize = 1.8,
     .xpDrops = 7,
     .coinChance = 75,
     .boxBonusChance = 30,
     .boxDropId = "coins",
     .value = 5,
     .isStatic = true,
     .visible = true,
     .doesBodyDamage = true,
     .kbRatio = 0.75,
     .bodyWiggleMax = 0,
     .deathAngle = 0,
     .deathRoll = false,
     .walk = "sprite_cactus",
     .dead = "sprite_cactus_dead"},
    {.id = "enemySlime",
     .speed = {1.5},
     .scaleFrom = {3, {0.9, 0.8, 0.7}},
     .byScale = HitBox | Shadow,
     .size = 1,
     .hitBox = {110, 100, 0, -15},
     .bodyBox = SetupBox{60, 50, 0, 0},
     .bodyHeight = 18,
     .shadowSize = 1.7,
     .coinChance = 25,
     .boxBonusChance = -5,
     .value = 5,
     .doesBodyDamage = true,
     .explodeOnDeath = true,
     .bodyWiggleMax = 0,
     .squishiness = 0.05,
     .depthAdjust = 30,
     .walk = "sprite_enemy_slime"},
    {.id = "enemyWoodie",
     .speed = {2.5},
     .scale = 1.2,
     .size = 1,
     .hitBox = {96, 132},
     .bodyBox = SetupBox{50, 40, 0, 30},
     .bodyHeight = 64.8,
     .shadowSize = 1.44,
     .xpDrops = 3,
     .coinChance = 75,
     .value = 5,
     .visible = true,
     .doesBodyDamage = true,
     .walk = "sprite_woodie_walk",
     .dead = "sprite_woodie_dead"},
    {.id = "enemyShark",
     .speed = {2.5},
     .scale = 1.2,
     .size = 1,
     .hitBox = {136.8, 156},
     .bodyBox = SetupBox{50, 40, 0, 30},
     .bodyHeight = 84,
     .xpDrops = 5,
     .coinChance = 100,
     .value = 5,
     .visible = true,
     .doesBodyDamage = true,
     .kbRatio = 0.75,
     .walk = "sprite_shark_walk",
     .dead = "sprite_shark_dead"},
    {.id = "enemySprout",
     .speed = {2, 0.5},
     .hitBox = {70, 90, 0, 10},
     .bodyBox = SetupBox{60, 50, 0, 35},
     .coinChance = 55,
     .boxBonusChance = -5,
     .value = 2,
     .attackType = 1,
     .startTheFight = true,
     .doesBodyDamage = true,
     .explodeOnDeath = true,
     .canBeInterrupted = true,
     .kbDuringAttack = true,
     .walk = "sprite_sprout_walking"},
    {.id = "enemyShroomie",
     .speed = {3.5, 0.5},
     .hitBox = {70, 90, 0, 10},
     .bodyBox = SetupBox{60, 50, 0, 35},
     .coinChance = 55,
     .boxBonusChance = -5,
     .value = 2,
     .attackType = 1,
     .strikeOnCharge = false,
     .startTheFight = true,
     .lockOnHit = 15,
     .fightxoffset = 192,
     .doesBodyDamage = true,
     .explodeOnDeath = true,
     .canBeInterrupted = true,
     .kbDuringAttack = true,
     .dust = false,
     .walk = "sprite_shroomie_walking"},
    {.id = "enemyBazooka",
     .speed = {2, 0.5},
     .range = 900,
     .rangeStep = 64,
     .rangeSteps = 3,
     .size = 1,
     .type = "enemyFighter",
     .visible = true,
     .getUpTimer = 60,
     .ranged = true,
     .windupDist = 256,
     .attackDist = 256,
     .chargeToAttack = 60,
     .earLock = true,
     .kbDuringAttack = true,
     .body = "sprite_zombie_head_spawn",
     .leg = kNoSprite,
     .zombieFace = true,
     .extra = BazookaGear},
    {.id = "enemyIceWizard",
     .range = 1024,
     .size = 1,
     .heightFix = 60,
     .chargeToAttack = 10,
     .body = "sprite_bunny_body",
     .leg = "sprite_bunny_leg",
     .outfit = {"sprite_wizzard_hat", "sprite_pemrick_dress"}},
    {.id = "enemyNinja",
     .speed = {4},
     .range = 900,
     .windupMoveSpd = {1.3, 0.2},
     .size = 1,
     .heightFix = 60,
     .value = 2,
     .type = "enemyFighter",
     .isStatic = false,
     .visible = true,
     .mDelay = 10,
     .windupDist = 756,
     .attackDist = 128,
     .chargeToAttack = 15,
     .strikeOnCharge = false,
     .earLock = true,
     .isAngry = true,
     .startTheFight = true,
     .dodgeType = "roll",
     .dodgeMax = 2,
     .pressureMod = 2.5,
     .fightRestFreq = 2,
     .fightRestTime = 30,
     .kbDuringAttack = true,
     .depthOnPeek = -1,
     .depth = 999,
     .body = "sprite_zombie_body",
     .leg = "sprite_bunny_leg",
     .zombieFace = true,
     .outfit = {nullptr, "sprite_spiky_pants", nullptr, "sprite_black_mask"},
     .extra = NinjaDropIn},
    {.id = "enemyRig",
     .size = 2,
     .weight = 2,
     .heightFix = 120,
     .windupDist = 512,
     .attackDist = 256,
     .canRage = true,
     .canDodge = true,
     .dodgeType = "push",
     .lockOnHit = 15,
     .fightxoffset = 192,
     .fightRestFreq = 5,
     .fightRestTime = 90,
     .fightRestIndex = 2,
     .kbDuringAttack = false,
     .canBeFlipped = false,
     .body = "sprite_skeleton_body",
     .leg = "sprite_skeleton_leg"},
    {.id = "enemyBear",
     .range = 900,
     .size = 1.5,
     .weight = 2,
     .heightFix = 80,
     .ranged = true,
     .attackDist = 324,
     .chargeToAttack = 25,
     .fixedCombo = true,
     .lockOnHit = 20,
     .fightxoffset = 164,
     .kbDuringAttack = false,
     .canBeKnocked = false,
     .body = "sprite_bear_body",
     .leg = "sprite_bear_leg"},
    {.id = "enemySpider",
     .value = 2,
     .isThrowable = true,
     .sprite = "sprite_enemy_spider"},
    {.id = "enemySnowball",
     .speed = {7},
     .weight = 1.5,
     .heightFix = 66,
     .top = -64,
     .value = 5,
     .canBeKnocked = false,
     .canBeFlipped = false,
     .canBeJumpedOn = true,
     .bleeds = false,
     .autoAngle = false,
     .sprite = "sprite_enemy_snowball",
     .imageSpeed = 0,
     .stepScript = SnowballStep},
    {.id = "enemyChristmasTree",
     .size = 1,
     .weight = 2,
     .heightFix = 112,
     .baseFeetSpread = 12,
     .baseFeetDist = 70,
     .value = 5,
     .windupDist = 512,
     .attackDist = 256,
     .canRage = true,
     .lockOnHit = 15,
     .fightxoffset = 192,
     .kbDuringAttack = false,
     .canBeFlipped = false,
     .bleeds = false,
     .body = "sprite_christmas_tree_body",
     .leg = "sprite_christmas_tree_leg"},
    {.id = "enemyBoneThrower",
     .speed = {4},
     .range = 1024,
     .windupMoveSpd = {1},
     .scale = 1.5,
     .size = 1,
     .weight = 1.5,
     .heightFix = 87,
     .value = 3,
     .ranged = true,
     .minRange = 256,
     .windupDist = 1024,
     .attackDist = 896,
     .chargeToAttack = 20,
     .strikeOnCharge = false,
     .startTheFight = true,
     .lockOnHit = 15,
     .fightxoffset = 192,
     .canBeInterrupted = true,
     .kbDuringAttack = true,
     .dust = false,
     .body = "sprite_skeleton_body_thrower",
     .leg = "sprite_skeleton_leg_thrower"},
    {.id = "enemyEgg",
     .size = 1,
     .weight = 0.9,
     .heightFix = 42,
     .baseFeetDist = 17,
     .rollHeightFix = 10,
     .value = 1,
     .windupDist = 600,
     .attackDist = 400,
     .canBeInterrupted = true,
     .kbDuringAttack = true,
     .dust = false,
     .body = "sprite_enemy_egg",
     .leg = "sprite_chicken_leg",
     .extra = EggLeap},
    {.id = "enemyHedgehog",
     .speed = {4},
     .range = 9999,
     .windupMoveSpd = {1.1},
     .size = 1,
     .weight = 0.9,
     .heightFix = 48,
     .value = 2,
     .windupDist = 384,
     .attackDist = 340,
     .attackRange = 368,
     .attackType = 2,
     .chargeToAttack = 20,
     .strikeOnCharge = false,
     .startTheFight = true,
     .lockOnHit = 15,
     .fightxoffset = 192,
     .kbDuringAttack = true,
     .isThrowable = true,
     .dust = false,
     .body = "sprite_hedgehog",
     .leg = "sprite_hedgehog_leg",
     .extra = HedgehogSpikes},
    {.id = "enemySkeletonSmallr",
     .speed = {4.5},
     .windupMoveSpd = {1.1},
     .scale = 1.5,
     .size = 1,
     .heightFix = 84,
     .value = 3,
     .windupDist = 512,
     .attackDist = 232,
     .chargeToAttack = 20,
     .strikeOnCharge = false,
     .startTheFight = true,
     .lockOnHit = 15,
     .fightxoffset = 192,
     .canBeInterrupted = true,
     .kbDuringAttack = true,
     .dust = false,
     .body = "sprite_skeleton_body_small",
     .leg = "sprite_skeleton_leg_small"},
    {.id = "enemyBee",
     .size = 1,
     .heightFix = 64,
     .attackDist = 256,
     .chargeToAttack = 25,
     .fixedCombo = true,
     .fightxoffset = 128,
     .kbDuringAttack = true,
     .sprite = "sprite_enemy_bee",
     .leg = kNoSprite},
    // Pilot and rider keep what their object kind gave them.
    {.id = "enemyPlanePilot"},
    {.id = "enemyBikeRider"},
};

// The row onto the enemy; the draws come first and in the row's order.
void Apply(Enemy& e, const EnemySetupRow& r, double wave) {
    // Set up into this enemy's own copies; the spawn shares them afterwards.
    Traits& t = e.traitsMut();
    EnemyTraits& et = e.enemyTraitsMut();
    // Not the final speed: EnemySetup multiplies it by the wave's factor afterwards and may set it
    // to zero.
    e.hSpeedMax = Drawn(r.speed, wave);
    // Stays 1 unless the row picks a scale, so the byScale products below have no effect for a
    // fixed scale. Such rows give finished measures: enemySnowman's 136.8 by 156 hit box is used
    // as written beside its scale of 1.2.
    double s = 1;
    if (r.scaleFrom.n > 0) {
        // With an inclusive bound of n - 1 the index covers the first n values: enemyHog has n = 2
        // and gets 1.4 or 1.6. The array holds three, so n may not exceed 3.
        s = r.scaleFrom.v[eng::GlobalRng().integer(r.scaleFrom.n - 1)];
        t.scale = s;
    } else {
        t.scale = r.scale;
    }
    if (r.range) {
        t.range = *r.range;
        // The draw is skipped when there are no steps. enemyBazooka has base 900, step 64 and 3
        // steps, so its range comes out as 900, 964, 1028 or 1092.
        if (r.rangeSteps > 0) t.range += r.rangeStep * double(eng::GlobalRng().integer(r.rangeSteps));
    }
    // The last draw made for the row's own numbers. A row's extra function may draw more, as
    // ZombieLook does, but that comes after this one.
    e.windupMoveSpd = Drawn(r.windupMoveSpd, wave);

    // The Size bit wins over a size named in the row. enemySlime leaves the bit out and names size
    // 1, so it keeps size 1 even when its scale is picked as 0.7.
    if (r.byScale & Size) t.size = s;
    else if (r.size) t.size = *r.size;
    // Plain fields such as this are written for every row, named or not. A row holding just an id
    // still sets weight 1, and changing a default in the struct changes each kind that leaves the
    // field out.
    t.weight = r.weight;
    if (r.heightFix) t.heightFix = *r.heightFix;
    // Width and height are multiplied, the offsets are not. A hog picked at 1.6 gets a box of
    // 182.4 by 208, while its dx stays 10.
    const double hs = (r.byScale & HitBox) ? s : 1;
    t.hbWidth = r.hitBox.w * hs;
    t.hbHeight = r.hitBox.h * hs;
    t.hbx = r.hitBox.dx;
    t.hby = r.hitBox.dy;
    // The body box is given times the size, so t.size must hold its final value before this call.
    if (r.bodyBox) BodyBoxSet(e, r.bodyBox->w, r.bodyBox->h, r.bodyBox->dx, r.bodyBox->dy);
    // For enemyHog the 70 becomes 98 at a scale of 1.4 and 112 at 1.6.
    t.bodyHeight = (r.byScale & BodyHeight) ? r.bodyHeight * s : r.bodyHeight;
    // For enemySlime picked at 0.8 the shadow is 1.7 x 0.8 = 1.36.
    t.shadowSize = (r.byScale & Shadow) ? r.shadowSize * s : r.shadowSize;
    et.shadowOffY = r.shadowOffY;
    t.baseFeetSpread = r.baseFeetSpread;
    t.baseFeetDist = r.baseFeetDist;
    e.put(&Tumble::rollHeightFix, r.rollHeightFix);
    if (r.top) e.put(&Posture::top, *r.top);

    t.xpDrops = r.xpDrops;
    t.coinChance = r.coinChance;
    t.boxBonusChance = r.boxBonusChance;
    // A row without a drop gets an empty Value, so no Value is built from a null pointer.
    e.put(&Holdings::boxDropId, r.boxDropId ? eng::Value(r.boxDropId) : eng::Value());
    if (r.value) t.value = *r.value;
    if (r.type) e.type = r.type;

    t.accel = r.accel;
    e.flying = r.flying;
    et.vSpeedControl = r.vSpeedControl;
    et.ignoreStep = r.ignoreStep;
    // These tests ask whether the row names the field, not whether it is true. The false that
    // enemyNinja gives here and the state 0 of enemyZombieBomber are therefore both written.
    if (r.isStatic) e.isStatic = *r.isStatic;
    if (r.visible) e.visible = *r.visible;
    if (r.state) e.state = *r.state;
    t.startState = r.startState;
    e.mDelay = r.mDelay;
    e.actionDelay = r.actionDelay;
    // Written for every row: 60 for enemyZombie and enemyBazooka, which name it, and -1 for the
    // rest.
    e.timer[1] = r.getUpTimer;

    t.ranged = r.ranged;
    e.put(&Pursuit::minRange, r.minRange);
    e.windupDist = r.windupDist;
    t.attackDist = r.attackDist;
    e.put(&Pursuit::attackRange, r.attackRange);
    t.attackType = r.attackType;
    t.chargeToAttack = r.chargeToAttack;
    t.strikeOnCharge = r.strikeOnCharge;
    e.put(&Armoury::fixedCombo, r.fixedCombo);
    et.earLock = r.earLock;
    e.isAngry = r.isAngry;
    if (r.startTheFight) t.startTheFight = *r.startTheFight;
    t.canRage = r.canRage;
    t.canDodge = r.canDodge;
    e.dodgeType = r.dodgeType;
    e.put(&Pursuit::dodgeMax, r.dodgeMax);
    if (r.lockOnHit) t.lockOnHit = *r.lockOnHit;
    et.fightxoffset = r.fightxoffset;
    e.put(&Defence::pressureMod, r.pressureMod);
    e.put(&Pursuit::fightRestFreq, r.fightRestFreq);
    e.put(&Pursuit::fightRestTime, r.fightRestTime);
    e.put(&Pursuit::fightRestIndex, r.fightRestIndex);
    t.doesBodyDamage = r.doesBodyDamage;
    t.explodeOnDeath = r.explodeOnDeath;
    t.diesOnExplode = r.diesOnExplode;
    if (r.canBeInterrupted) t.canBeInterrupted = *r.canBeInterrupted;
    if (r.kbDuringAttack) t.kbDuringAttack = *r.kbDuringAttack;
    e.put(&Defence::canBeKnocked, r.canBeKnocked);
    et.canBeFlipped = r.canBeFlipped;
    e.put(&Defence::canBeJumpedOn, r.canBeJumpedOn);
    e.put(&Holdings::isThrowable, r.isThrowable);
    t.kbRatio = r.kbRatio;

    t.bodyWiggleMax = r.bodyWiggleMax;
    t.squishiness = r.squishiness;
    t.depthAdjust = r.depthAdjust;
    et.depthOnPeek = r.depthOnPeek;
    t.maxBodyLean = r.maxBodyLean;
    t.deathAngle = r.deathAngle;
    t.deathRoll = r.deathRoll;
    t.dust = r.dust;
    t.bleeds = r.bleeds;
    e.put(&Posture::autoAngle, r.autoAngle);
    et.drawSelf = r.drawSelf;
    t.weaponDrawOnChar = r.weaponDrawOnChar;
    if (r.depth) e.depth = *r.depth;
    // The walk name opens the whole slot set-up. A row that names dead, rise, windup or strike
    // without walk gets none of them here.
    if (r.walk) {
        EnemySpriteSetup(e, S(r.walk), SpriteOrNone(r.dead), SpriteOrNone(r.rise));
        if (r.windup) EnemySpriteAdd(e, EnemySpriteSlot::Windup, S(r.windup));
        if (r.strike) EnemySpriteAdd(e, EnemySpriteSlot::Strike, S(r.strike));
    }
    // Comes after the slots so that a single sprite replaces the walk sprite that EnemySpriteSetup
    // has just put on show.
    if (r.sprite) e.sprite = S(r.sprite);
    // Must stay below EnemySpriteSetup, which sets 0.1 itself. A named zero counts too:
    // enemySnowball's 0 holds its picture on one frame, since EnemyDraw advances by this amount.
    if (r.imageSpeed) e.imageSpeed = *r.imageSpeed;
    // Null and kNoSprite differ here. Null leaves the sprite of the object kind alone, while the
    // empty name writes -1; enemyBee uses that to clear its legs.
    if (r.body) e.bodySprite = SpriteOrNone(r.body);
    if (r.leg) e.put(&Appearance::legSprite, SpriteOrNone(r.leg));
    if (r.zombieFace) {
        e.put(&Appearance::eyeSprite, S("sprite_zombie_eye"));
        e.put(&Appearance::gorpelSprite, S("sprite_zombie_gorpel"));
        e.put(&Appearance::earSprite, S("sprite_zombie_ear"));
    }
    const SetupOutfit& o = r.outfit;
    // One named part is enough to dress the enemy, and the others are then passed as none.
    // enemyNinja gives pants and glasses, so its hat and neck go in as -1.
    if (o.hat || o.pants || o.neck || o.glasses)
        RigDressUp(e, SpriteOrNone(o.hat), SpriteOrNone(o.pants), SpriteOrNone(o.neck), SpriteOrNone(o.glasses));

    if (r.stepScript) e.stepScript = r.stepScript;
    // Runs last so that nothing above can undo it: the rise sprite ZombieLook puts on show, for
    // instance, would give way to the walk or single sprite of a row that named one.
    if (r.extra) r.extra(e);
}

}  // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it
// and the row pointers.
std::span<const EnemySetupRow> EnemySetupTable() { return kRows; }

// Walks the table from the top and compares whole ids, with case counting. If two rows shared an
// id, the first would win.
const EnemySetupRow* EnemySetupRowById(std::string_view id) {
    for (const EnemySetupRow& r : kRows)
        if (id == r.id) return &r;
    return nullptr;
}

// Works once per enemy and returns true that one time; later calls change nothing and return
// false. An id without a row still goes through the common tail and returns true, so the result
// does not tell whether a row was found.
bool EnemySetup(Enemy& e, const std::string& enemyId) {
    if (e.setup) return false;
    // Set before the work starts, so a call that came back here for the same enemy while its row
    // is being applied would stop at the test above.
    e.setup = true;
    LevelControl* lc = levelControl();
    // Without a level the set-up still runs, as wave 0: the perWave part of each draw adds
    // nothing, and the speed factor below is 1.
    const double w = lc ? lc->wave : 0;
    if (const EnemySetupRow* row = EnemySetupRowById(enemyId)) Apply(e, *row, w);
    // Common tail
    e.mask = e.bodySprite;
    RigUpdateBakeryId(e);
    WeaponClear(e);  // catalogue enemies fight without weapons
    // Scales what Apply stored, so it must run after it and once only, which the setup flag sees
    // to. A second pass would multiply again: 1.9 at a factor of 1.2 is 2.28, then 2.736.
    e.hSpeedMax *= lc ? lc->waveInfo.enemySpeed : 1;
    // Comes after Apply, which would otherwise write a moving speed over the zero.
    if (ConfigExists() && config().devStopEnemies) e.hSpeedMax = 0;
    return true;
}

// Independent of the setup flag: each call works the hit points out afresh from hpBase and fills
// them up, so calling it on a hurt enemy heals it. True fractions still round up: 50 at a bonus of
// 1.11 is 55.5 and gives 56.
void EnemySetupProperties(Enemy& e) {
    LevelControl* lc = levelControl();
    const double bonus = lc ? lc->waveInfo.hpBonus : 1;
    // Rounded up, without the float dust of the bonus (50 x 1.1 is 55, not 56).
    e.hp = std::ceil(e.enemyTraits().hpBase * bonus - 1e-9);
    e.hpMax = e.hp;
}

// Writes the rig's measures directly, without the table. If EnemySetup runs afterwards, a row
// always rewrites scale and weight, but size, heightFix, body and leg survive where the row leaves
// them out. The mask follows the body here just as in EnemySetup's tail.
void EnemySetupRig(Enemy& e, eng::SpriteId body, eng::SpriteId leg, double size, double scale, double weight,
                   double heightFix) {
    e.bodySprite = body;
    e.put(&Appearance::legSprite, leg);
    e.mask = body;
    e.traitsMut().size = size;
    e.traitsMut().scale = scale;
    e.traitsMut().weight = weight;
    e.traitsMut().heightFix = heightFix;
}

// Fills three slots and starts the walk from its first frame; other slots, such as Windup and
// Strike, keep what they held. A missing dead or rise sprite is passed as -1 and stored as that,
// which EnemySpriteSet later reads as an empty slot.
void EnemySpriteSetup(Enemy& e, eng::SpriteId walk, eng::SpriteId dead, eng::SpriteId rise) {
    e.traitsMut().newSprites = true;
    e.traitsMut().sprites[EnemySpriteSlot::Walk] = walk;
    e.traitsMut().sprites[EnemySpriteSlot::Dead] = dead;
    e.traitsMut().sprites[EnemySpriteSlot::Rise] = rise;
    e.sprite = walk;
    e.spriteImage = 0;
    // Frames per draw, so a frame lasts ten draws.
    e.imageSpeed = 0.1;
}

// A slot number outside the array is ignored. This changes only what the slot holds, not the
// sprite now showing.
void EnemySpriteAdd(Enemy& e, int slot, eng::SpriteId sprite) {
    if (slot < 0 || slot >= int(e.traits().sprites.size())) return;
    // Compares through the read-only traits first, so an unchanged slot does not ask for a copy of
    // the enemy's own.
    if (e.traits().sprites[size_t(slot)] != sprite) e.traitsMut().sprites[size_t(slot)] = sprite;
}

// Shows the sprite of a slot from its first frame and leaves imageSpeed alone. Asking for the slot
// already showing starts it again, so a call on each step would hold it at frame 0.
void EnemySpriteSet(Enemy& e, int slot) {
    if (slot < 0 || slot >= int(e.traits().sprites.size())) return;
    eng::SpriteId s = e.traits().sprites[size_t(slot)];
    // An empty slot keeps the present picture. enemySlime names no dead sprite, so asking for its
    // Dead slot leaves the walk sprite on.
    if (s == -1) return;
    e.sprite = s;
    e.spriteImage = 0;
}

// The frame counter moves here and not in the step code, so the animation stands still while the
// enemy is out of view.
void EnemyDraw(Enemy& e) {
    if (!e.inView) {
        e.restDraw(true);  // until it comes into view (CharsCheckBounds, CharCheckBounds)
        return;
    }
    // A sprite of -1 draws nothing, though the frame counter below still advances. The pushes
    // shift the picture without moving the enemy, and the lean is signed by bdir so that it tips
    // the same way relative to the facing.
    if (e.sprite >= 0)
        eng::draw::SpriteExt(e.sprite, e.spriteImage, e.x, e.y + e.posture().yBodyPush + e.posture().yDrawPush, e.imageXscale,
                             e.imageYscale, e.imageAngle + e.posture().bodyLean * e.bdir, e.imageBlend, e.imageAlpha);
    // Fractional and not wrapped here: from 0 at 0.1 a draw it passes frame 1 after ten draws and
    // keeps growing.
    e.spriteImage += e.imageSpeed;
}

}  // namespace game
