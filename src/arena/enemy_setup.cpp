// The set-up that turns a fresh enemy into one kind of the catalogue, its
// wave hit points, and the frame sprites chosen by slot.
#include <cmath>
#include <initializer_list>

#include "arena/enemy.h"
#include "arena/level_control.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

double R(double a) { return eng::GlobalRng().real(a); }

double OneOf(std::initializer_list<double> v) {
    return *(v.begin() + eng::GlobalRng().integer(int64_t(v.size()) - 1));
}

eng::SpriteId S(std::string_view name) { return EnemySprite(name); }

void HitBox(Enemy& e, double w, double h, double dx = 0, double dy = 0) {
    e.hbWidth = w;
    e.hbHeight = h;
    e.hbx = dx;
    e.hby = dy;
}

void Drops(Enemy& e, double xp, double coin, double box, const char* boxId = nullptr) {
    e.xpDrops = xp;
    e.coinChance = coin;
    e.boxBonusChance = box;
    e.boxDropId = boxId ? eng::Value(boxId) : eng::Value();
}

void ZombieLook(Enemy& e) {
    static constexpr const char* kSets[4] = {"basic", "hobo", "police", "dude"};
    std::string set = kSets[eng::GlobalRng().integer(3)];
    EnemySpriteSetup(e, S("sprite_zombie_" + set), S("sprite_zombie_" + set + "_dead"),
                     S("sprite_zombie_" + set + "_spawn"));
}

// Eyes, gorpel and ears of the zombie-headed side-view kinds.
void ZombieFace(Enemy& e) {
    e.eyeSprite = S("sprite_zombie_eye");
    e.gorpelSprite = S("sprite_zombie_gorpel");
    e.earSprite = S("sprite_zombie_ear");
}

void SetupCase(Enemy& e, const std::string& id, double w) {
    if (id == "enemyZombie") {
        e.hSpeedMax = 1.5 + R(1) * 0.5 + 0.1 * w;
        double s = OneOf({0.9, 0.95, 0.85});
        e.scale = e.size = s;
        HitBox(e, 70 * s, 110 * s);
        BodyBoxSet(e, 60, 60, 0, 30);
        e.bodyHeight = 60 * s;
        Drops(e, 2, 50, 0);
        e.type = "enemyTypeZombie";
        e.value = 1;
        e.doesBodyDamage = true;
        e.canBeKnocked = true;
        e.bodyWiggleMax = 0;
        ZombieLook(e);
        EnemySpriteSet(e, EnemySpriteSlot::Rise);
        e.visible = true;
        e.timer[1] = 60;
        e.range = 900;
        e.ranged = true;
    } else if (id == "enemyZombieBomber") {
        e.hSpeedMax = 3.2 + 0.1 * w;
        e.scale = e.size = 1;
        HitBox(e, 70, 110);
        BodyBoxSet(e, 60, 60, 0, 30);
        e.bodyHeight = 60;
        Drops(e, 2, 50, 0);
        e.type = "kamikaze";
        e.value = 1;
        e.doesBodyDamage = false;
        e.diesOnExplode = true;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        e.canBeDodged = false;
        e.isStatic = false;
        e.state = 0;
        e.visible = true;
        EnemySpriteSetup(e, S("sprite_bomber_walking"), S("sprite_headless_dead"));
        e.bodySprite = S("sprite_zombie_body");
        e.legSprite = S("sprite_bunny_leg");
        e.earSprite = -1;
        e.hatDepth = 0;
        e.heightFix = 58;
        e.weaponDrawOnChar = true;
        e.actionDelay = 30;
        e.windupDist = 456;
        e.attackDist = 256;
    } else if (id == "enemyBunnySword") {
        e.hSpeedMax = 2.5 + 0.1 * w;
        e.accel = 0.2;
        HitBox(e, 70, 110);
        BodyBoxSet(e, 60, 60, 0, 30);
        e.bodyHeight = 70;
        Drops(e, 2, 50, 0);
        e.value = 3;
        e.doesBodyDamage = true;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        e.canBeInterrupted = true;
        EnemySpriteSetup(e, S("sprite_bunny_walking"), S("sprite_bunny_dead"));
        e.shadowOffY = -4;
        e.attackDist = 192;
        e.windupDist = 1024;
        e.attackType = 1;
        e.windupMoveSpd = 1;
        e.strikeOnCharge = false;
    } else if (id == "enemyHog") {
        e.hSpeedMax = 1.8 + 0.1 * w;
        e.accel = 0.3;
        double s = OneOf({1.4, 1.6});
        e.scale = e.size = s;
        HitBox(e, 114 * s, 130 * s, 10, 0);
        BodyBoxSet(e, 90, 60, 0, 30);
        e.bodyHeight = 70 * s;
        Drops(e, 5, 75, 0);
        e.type = "enemyFighter";
        e.value = 5;
        e.doesBodyDamage = true;
        e.kbRatio = 0.75;
        e.canRage = true;
        e.canBeKnocked = true;
        e.kbDuringAttack = false;
        e.canBeFlipped = false;
        e.canDodge = true;
        e.dust = true;
        e.visible = true;
        EnemySpriteSetup(e, S("sprite_hog_walking"), S("sprite_hog_dead"));
        e.maxBodyLean = -10;
        e.windupDist = 456;
        e.attackDist = 256;
        e.startTheFight = true;
    } else if (id == "enemyBat") {
        e.hSpeedMax = 2.5;
        e.scale = e.size = 1;
        HitBox(e, 70, 74);
        BodyBoxSet(e, 60, 50, 0, 20);
        e.bodyHeight = 10;
        Drops(e, 2, 55, -5);
        e.value = 1;
        e.flying = true;
        e.startState = 15;
        e.mDelay = 30;
        e.deathAngle = 180;
        e.drawSelf = true;
        e.sprite = S("sprite_enemy_bat");
        e.imageSpeed = 0.1;
        e.stepScript = BatStep;
        e.attackDist = 400;
        e.vSpeedControl = true;
        e.ignoreStep = true;
    } else if (id == "enemySnowman") {
        e.hSpeedMax = 3;
        e.scale = 1.2;
        e.size = 2;
        HitBox(e, 136.8, 156, 10, 0);
        BodyBoxSet(e, 50, 40, 0, 30);
        e.bodyHeight = 84;
        Drops(e, 2, 50, 0);
        e.value = 1;
        e.kbRatio = 0.75;
        e.stepScript = SnowmanStep;
        EnemySpriteSetup(e, S("sprite_snowman_walk"));
        EnemySpriteAdd(e, EnemySpriteSlot::Windup, S("sprite_snowman_windup"));
        EnemySpriteAdd(e, EnemySpriteSlot::Strike, S("sprite_snowman_strike"));
    } else if (id == "enemyCactus") {
        e.hSpeedMax = 0;
        HitBox(e, 110, 120);
        BodyBoxSet(e, 80, 60, 0, 10);
        e.bodyHeight = 40;
        Drops(e, 7, 75, 30, "coins");
        e.value = 5;
        e.doesBodyDamage = true;
        e.isStatic = true;
        e.kbRatio = 0.75;
        e.deathRoll = false;
        e.deathAngle = 0;
        e.shadowSize = 1.8;
        e.bodyWiggleMax = 0;
        e.visible = true;
        EnemySpriteSetup(e, S("sprite_cactus"), S("sprite_cactus_dead"));
    } else if (id == "enemySlime") {
        e.hSpeedMax = 1.5;
        double s = OneOf({0.9, 0.8, 0.7});
        e.scale = s;
        e.size = 1;
        HitBox(e, 110 * s, 100 * s, 0, -15);
        BodyBoxSet(e, 60, 50, 0, 0);
        e.bodyHeight = 18;
        Drops(e, 2, 25, -5);
        e.value = 5;
        e.doesBodyDamage = true;
        e.explodeOnDeath = true;
        e.squishiness = 0.05;
        e.shadowSize = 1.7 * s;
        e.bodyWiggleMax = 0;
        e.depthAdjust = 30;
        EnemySpriteSetup(e, S("sprite_enemy_slime"));
    } else if (id == "enemyWoodie") {
        e.hSpeedMax = 2.5;
        e.scale = 1.2;
        e.size = 1;
        HitBox(e, 96, 132);
        BodyBoxSet(e, 50, 40, 0, 30);
        e.bodyHeight = 64.8;
        Drops(e, 3, 75, 0);
        e.value = 5;
        e.doesBodyDamage = true;
        e.shadowSize = 1.44;
        e.visible = true;
        EnemySpriteSetup(e, S("sprite_woodie_walk"), S("sprite_woodie_dead"));
    } else if (id == "enemyShark") {
        e.hSpeedMax = 2.5;
        e.scale = 1.2;
        e.size = 1;
        HitBox(e, 136.8, 156);
        BodyBoxSet(e, 50, 40, 0, 30);
        e.bodyHeight = 84;
        Drops(e, 5, 100, 0);
        e.value = 5;
        e.doesBodyDamage = true;
        e.kbRatio = 0.75;
        e.visible = true;
        EnemySpriteSetup(e, S("sprite_shark_walk"), S("sprite_shark_dead"));
    } else if (id == "enemySprout" || id == "enemyShroomie") {
        const bool sprout = id == "enemySprout";
        e.hSpeedMax = sprout ? 2 + R(0.5) : 3.5 + R(0.5);
        HitBox(e, 70, 90, 0, 10);
        BodyBoxSet(e, 60, 50, 0, 35);
        e.bodyHeight = 60;
        Drops(e, 2, 55, -5);
        e.value = 2;
        e.doesBodyDamage = true;
        e.explodeOnDeath = true;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        e.canBeInterrupted = true;
        e.canBeFlipped = true;
        e.attackType = 1;
        e.canBlock = false;
        e.startTheFight = true;
        if (sprout) {
            EnemySpriteSetup(e, S("sprite_sprout_walking"));
        } else {
            e.canRage = false;
            e.dust = false;
            EnemySpriteSetup(e, S("sprite_shroomie_walking"));
            e.lockOnHit = 15;
            e.fightxoffset = 192;
            e.strikeOnCharge = false;
        }
    } else if (id == "enemyBazooka") {
        e.ranged = true;
        e.type = "enemyFighter";
        e.hSpeedMax = 2 + R(0.5);
        e.earLock = true;
        e.range = 900 + 64 * double(eng::GlobalRng().integer(3));
        e.minRange = 512;
        e.attackDist = 256;
        e.windupDist = 256;
        e.chargeToAttack = 60;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        e.size = 1;
        e.visible = true;
        e.bodySprite = S("sprite_zombie_head_spawn");
        e.legSprite = -1;
        ZombieFace(e);
        const std::string ev = ConfigExists() ? config().event : "none";
        if (ev == "halloween") {
            RigDressUpForHalloween(e);
        } else if (ev == "winter") {
            RigDressUp(e, S("sprite_elf_hat"), S("sprite_elf_coat"));
        } else {
            RigDressUp(e, S("sprite_hat_military_helmet"), S("sprite_pants_suspender"));
        }
        e.timer[1] = 60;
    } else if (id == "enemyIceWizard") {
        EnemySetupRig(e, S("sprite_bunny_body"), S("sprite_bunny_leg"), 1, 1, 1);
        RigDressUp(e, S("sprite_wizzard_hat"), S("sprite_pemrick_dress"));
        e.ranged = false;
        e.range = 1024;
        e.chargeToAttack = 10;
    } else if (id == "enemyNinja") {
        e.dodgeType = "roll";
        e.dodgeMax = 2;
        e.pressureMod = 2.5;
        e.fightRestFreq = 2;
        e.fightRestTime = 30;
        RigDressUp(e, -1, S("sprite_spiky_pants"), -1, S("sprite_black_mask"));
        EnemySetupRig(e, S("sprite_zombie_body"), S("sprite_bunny_leg"), 1, 1, 1);
        ZombieFace(e);
        e.range = 900;
        e.ranged = false;
        e.isStatic = false;
        e.type = "enemyFighter";
        e.value = 2;
        e.hSpeedMax = 4;
        e.earLock = true;
        e.windupDist = 756;
        e.attackDist = 128;
        e.startTheFight = true;
        e.isAngry = true;
        e.canRage = false;
        e.chargeToAttack = 15;
        e.windupMoveSpd = 1.3 + R(0.2);
        e.strikeOnCharge = false;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        // It drops in from above with a spin and a burst of leaves.
        RigRoll(e, 360, -10 * e.bdir);
        RigJump(e, -11, 0);
        e.basey -= 128;
        e.mDelay = 10;
        auto& T = Parts();
        PartCircle(T.psFront, e.x, e.basey - 32, T.pLeaves, 12);
        PartCircle(T.psFront, e.x, e.basey - 64, T.pLeaves, 4);
        e.depthOnPeek = -1;
        e.depth = 999;
        e.visible = true;
    } else if (id == "enemyRig") {
        EnemySetupRig(e, S("sprite_skeleton_body"), S("sprite_skeleton_leg"), 2, 1, 2, 120);
        e.attackDist = 256;
        e.windupDist = 512;
        e.canRage = true;
        e.dust = true;
        e.canBeFlipped = false;
        e.lockOnHit = 15;
        e.fightxoffset = 192;
        e.drawWeapon = false;
        e.canBlock = false;
        e.canBeKnocked = true;
        e.kbDuringAttack = false;
        e.canDodge = true;
        e.dodgeType = "push";
        e.fightRestFreq = 5;
        e.fightRestIndex = 2;
        e.fightRestTime = 90;
    } else if (id == "enemyBear") {
        EnemySetupRig(e, S("sprite_bear_body"), S("sprite_bear_leg"), 2, 1, 2, 80);
        e.attackDist = 324;
        e.range = 900;
        e.ranged = true;
        e.lockOnHit = 20;
        e.size = 1.5;
        e.fightxoffset = 164;
        e.canBeKnocked = false;
        e.kbDuringAttack = false;
        e.chargeToAttack = 25;
        e.fixedCombo = true;
    } else if (id == "enemySpider") {
        e.isThrowable = true;
        e.sprite = S("sprite_enemy_spider");
        e.rig = false;
        e.value = 2;
    } else if (id == "enemySnowball") {
        e.stepScript = SnowballStep;
        e.value = 5;
        e.rig = false;
        e.sprite = S("sprite_enemy_snowball");
        e.imageSpeed = 0;
        e.autoAngle = false;
        e.weight = 1.5;
        e.heightFix = 66;
        e.canBeFlipped = false;
        e.bleeds = false;
        e.hSpeedMax = 7;
        e.canBeKnocked = false;
        e.canBeJumpedOn = true;
        e.top = -64;
    } else if (id == "enemyChristmasTree") {
        e.baseFeetSpread = 12;
        e.baseFeetDist = 70;
        e.value = 5;
        e.attackDist = 256;
        e.windupDist = 512;
        e.heightFix = 112;
        e.canRage = true;
        e.dust = true;
        e.canBeFlipped = false;
        e.bodySprite = S("sprite_christmas_tree_body");
        e.legSprite = S("sprite_christmas_tree_leg");
        e.lockOnHit = 15;
        e.size = 1;
        e.weight = 2;
        e.fightxoffset = 192;
        e.drawWeapon = false;
        e.canBlock = false;
        e.canBeKnocked = true;
        e.kbDuringAttack = false;
        e.bleeds = false;
    } else if (id == "enemyBoneThrower") {
        e.startTheFight = true;
        e.ranged = true;
        e.value = 3;
        e.windupDist = 1024;
        e.attackDist = 896;
        e.range = 1024;
        e.minRange = 256;
        e.hSpeedMax = 4;
        e.windupMoveSpd = 1;
        e.strikeOnCharge = false;
        e.canRage = false;
        e.dust = false;
        e.canBeFlipped = true;
        e.bodySprite = S("sprite_skeleton_body_thrower");
        e.legSprite = S("sprite_skeleton_leg_thrower");
        e.chargeToAttack = 20;
        e.lockOnHit = 15;
        e.size = 1;
        e.scale = 1.5;
        e.weight = 1.5;
        e.fightxoffset = 192;
        e.drawWeapon = false;
        e.canBeInterrupted = true;
        e.attackType = 0;
        e.canBlock = false;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        e.heightFix = 87;
    } else if (id == "enemyEgg") {
        SizeSetup(e, 1, 1, 0.9);
        HeightSetup(e, 42, 17);
        e.bodySprite = S("sprite_enemy_egg");
        e.legSprite = S("sprite_chicken_leg");
        e.rollHeightFix = 10;
        e.value = 1;
        e.canBeFlipped = true;
        e.canBeInterrupted = true;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        e.dust = false;
        e.windupDist = 600;
        e.attackDist = 400;
    } else if (id == "enemyHedgehog") {
        e.isThrowable = true;
        HitboxSetup(e, Player::StaticKind(), S("sprite_hedgehog"), 0.7);
        e.value = 2;
        e.range = 9999;
        e.heightFix = 48;
        e.size = 1;
        e.startTheFight = true;
        e.attackRange = 368;
        e.windupDist = 384;
        e.attackDist = 340;
        e.hSpeedMax = 4;
        e.windupMoveSpd = 1.1;
        e.strikeOnCharge = false;
        e.canRage = false;
        e.dust = false;
        e.canBeFlipped = true;
        e.bodySprite = S("sprite_hedgehog");
        e.legSprite = S("sprite_hedgehog_leg");
        e.chargeToAttack = 20;
        e.lockOnHit = 15;
        e.scale = 1;
        e.weight = 0.9;
        e.fightxoffset = 192;
        e.drawWeapon = false;
        WeaponClear(e);
        e.attackType = 2;
        e.canBlock = false;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
    } else if (id == "enemySkeletonSmallr") {
        e.value = 3;
        e.bodySprite = S("sprite_skeleton_body_small");
        e.legSprite = S("sprite_skeleton_leg_small");
        e.dust = false;
        e.startTheFight = true;
        e.windupDist = 512;
        e.attackDist = 232;
        e.hSpeedMax = 4.5;
        e.windupMoveSpd = 1.1;
        e.strikeOnCharge = false;
        e.attackType = 0;
        e.canBlock = false;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        e.heightFix = 84;
        e.canBeFlipped = true;
        e.canBeInterrupted = true;
        e.canRage = false;
        e.chargeToAttack = 20;
        e.lockOnHit = 15;
        e.scale = 1.5;
        e.size = 1;
        e.weight = 1;
        e.fightxoffset = 192;
        e.drawWeapon = false;
    } else if (id == "enemyBee") {
        e.chargeToAttack = 25;
        e.fixedCombo = true;
        e.canBeKnocked = true;
        e.kbDuringAttack = true;
        e.size = 1;
        e.sprite = S("sprite_enemy_bee");
        e.legSprite = -1;
        e.heightFix = 64;
        e.attackDist = 256;
        e.fightxoffset = 128;
    }
}

}  // namespace

bool EnemySetup(Enemy& e, const std::string& enemyId) {
    if (e.setup) return false;
    e.setup = true;
    LevelControl* lc = levelControl();
    const double w = lc ? lc->wave : 0;
    SetupCase(e, enemyId, w);
    // Common tail
    e.mask = e.bodySprite;
    RigUpdateBakeryId(e);
    WeaponClear(e);  // catalogue enemies fight without weapons
    e.hSpeedMax *= lc ? lc->waveInfo.enemySpeed : 1;
    if (ConfigExists() && config().devStopEnemies) e.hSpeedMax = 0;
    return true;
}

void EnemySetupProperties(Enemy& e) {
    LevelControl* lc = levelControl();
    const double bonus = lc ? lc->waveInfo.hpBonus : 1;
    // Rounded up, without the float dust of the bonus (50 x 1.1 is 55, not 56).
    e.hp = std::ceil(e.hpBase * bonus - 1e-9);
    e.hpMax = e.hp;
}

void EnemySetupRig(Enemy& e, eng::SpriteId body, eng::SpriteId leg, double size, double scale, double weight,
                   double heightFix) {
    e.bodySprite = body;
    e.legSprite = leg;
    e.mask = body;
    e.size = size;
    e.scale = scale;
    e.weight = weight;
    e.heightFix = heightFix;
}

void EnemySpriteSetup(Enemy& e, eng::SpriteId walk, eng::SpriteId dead, eng::SpriteId rise) {
    e.newSprites = true;
    e.sprites[EnemySpriteSlot::Walk] = walk;
    e.sprites[EnemySpriteSlot::Dead] = dead;
    e.sprites[EnemySpriteSlot::Rise] = rise;
    e.sprite = walk;
    e.spriteImage = 0;
    e.imageSpeed = 0.1;
}

void EnemySpriteAdd(Enemy& e, int slot, eng::SpriteId sprite) {
    if (slot >= 0 && slot < int(e.sprites.size())) e.sprites[size_t(slot)] = sprite;
}

void EnemySpriteSet(Enemy& e, int slot) {
    if (slot < 0 || slot >= int(e.sprites.size())) return;
    eng::SpriteId s = e.sprites[size_t(slot)];
    if (s == -1) return;
    e.sprite = s;
    e.spriteImage = 0;
}

void EnemyDraw(Enemy& e) {
    if (!e.inView) return;
    if (e.sprite >= 0)
        eng::draw::SpriteExt(e.sprite, e.spriteImage, e.x, e.y + e.yBodyPush + e.yDrawPush, e.imageXscale,
                             e.imageYscale, e.imageAngle + e.bodyLean * e.bdir, e.imageBlend, e.imageAlpha);
    e.spriteImage += e.imageSpeed;
}

}  // namespace game
