#pragma once
// The weapon a character holds: two item records (melee `data`, gun `alt`), a
// list of combo moves, and the windup / charge / strike / lock machine that
// turns the hand around the owner and fires from the weapon's tip.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "engine/entity.h"
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

class Character;
class Projectile;

// The aim angle that means "no aim".
inline constexpr double kNoAim = 9999;

class Weapon : public eng::Entity {
    SURVIVOR_KIND(Weapon, eng::Entity)
public:
    // Owner, records and set-up
    eng::Handle owner{};
    eng::Value data = -1;  // melee ItemRecord (the catalogue's own)
    eng::Value alt = -1;   // gun ItemRecord, or -1
    std::array<std::string, 2> ID{"itemNone", "itemNone"};
    bool setup = false;
    double lvl = 0;
    std::string title;
    eng::Handle hitbox{};
    bool defaultRangedCombo = true;

    // Combo moves: row i of the parallel arrays
    std::vector<double> windupAngle, windupDir, strikeAngle, strikeDir, weaponAngle, angleDir;
    std::vector<int> attackType{0};
    // Per attack type
    std::vector<int> count{0, 0, 0, 0}, comboMap{0, 0, 0, 0};
    std::vector<double> chargeMin{0, 0, 0, 0};
    std::vector<eng::SpriteId> spriteOf{-1, -1, -1, -1};  // `sprite[t]`
    std::vector<double> strikeKbHor{3, 2, 1, 1}, strikeKbDir{1, -1, 1, 1}, strikeKbVer{-3, -2, 1, 1};
    int comboCount = 0;
    double chargeDefault = 10;

    // Shape, reach and shot
    std::array<double, 2> length{128, 128};
    std::array<double, 2> range{512, 512};
    std::string projectile = "projectileBullet";
    double tangleFix = 0;
    double weight = 1, spdMod = 1;
    double ammoDrain = 1;
    int rangedShotsMax = 1, rangedShots = 0;
    double rangedShotDelay = 60;
    bool ranged = false, fakeRanged = false, meleeOnly = false;

    // Current strike
    std::string state = "idle";
    int attack = 1;
    int comboIndex = 0;
    int strikes = 0;
    int lastStrike = -1;
    double strikeID = 0;
    std::string strikeType = "strikeDefault";
    int strikeTime = 0;
    int doesDamage = 0;
    double lock = 0;
    double charge = 0, windTime = 0;
    double adir = 0;
    double aimat = kNoAim;
    double aimDir = 1;
    bool autoaim = false;
    bool blip = false;
    double strikeSpeed = 30, windupSpeed = 10, idleSpeed = 10;
    bool swingSmoothing = false;
    double smoothMod = 0;

    // Hand and pose
    double handAngle = 0, wpnAngle = 90;
    double handRad = 56, targetHandRad = 32, handRadMod = 1;
    double idleHandRad = 32, windHandRad = 32, strikeHandRad = 24, blockHandRad = 64;
    double idleAngle = 270, idleWeaponAngle = 80;
    double idleWiggle = 0, idleWiggleRange = 3;
    bool rangedIdleLock = false;
    double shake = 0;
    double spin = 0, spinSpd = 12, spinSpdMod = 1;
    double speedBonus = 0;
    double tx = 0, ty = 0;
    double idleTime = 0;

    // Melee and blocking flags (the melee hit test and the block use them)
    bool hasHitbox = true, meleeTrail = true, hasTrail = false;
    int blockIndex = 0, blockCount = 0, blockExpire = -1;
    int blockDelay = 0;
    double timeToBlock = 15;  // a release after fewer windup frames blocks
    double blockSpeed = 30;   // degrees a frame into the block pose
    // The three block poses: hand angle, weapon angle, weapon turning direction.
    std::array<double, 3> blockAngle{60, 320, 320}, blockWpnAngle{240, 100, 100}, blockAngleDir{1, -1, -1};

    bool visibility = true;

    void onCreate() override;
    void onTimer(int n) override;
    void onEndStep() override;  // the melee hit tests
    void onDraw() override;
    void onDestroy() override;
};

// On a character
void WeaponAlign(Character& c, eng::Handle weapon, bool step);
void WeaponFindTargetForRanged(Weapon& w, Character& c);
Weapon* WeaponEquip(Character& c, const std::string& itemId, const std::string& altId = "");
void NadeEquip(Character& c, const eng::Value& item);

// On a weapon
void WeaponStep(Weapon& w);
bool WeaponWindup(Weapon& w, std::optional<int> row = std::nullopt);
void WeaponCharge(Weapon& w);
bool WeaponButtonReleaseInMotion(Weapon& w);
void WeaponStrike(Weapon& w);
void WeaponStrikeEnd(Weapon& w);
void WeaponCalculateTipPosition(Weapon& w);
int WeaponAttackType(Weapon& w);
Projectile* WeaponSpawnProjectile(Weapon& w);
void WeaponAddComboMove(Weapon& w, double windupAngle, double windupDir, double strikeAngle, double strikeDir,
                        double weaponAngle, double angleDir, int attackType,
                        std::optional<double> chargeMin = std::nullopt);
void WeaponSetRangedMove(Weapon& w, double windupAngle, double windupDir, double strikeAngle, double strikeDir,
                         double weaponAngle, double angleDir);
void WeaponIdle(Weapon& w);
// The weapon's drawing angle (hand angle + weapon angle + wobble, flipped by the aim side).
double WeaponDrawAngle(const Weapon& w);

// Signed difference a - b brought into [-180, 180].
double AngleDifference(double a, double b);

// Weapon and grenade table rows
eng::Value NadeCreate(const std::string& id, const std::string& sprite, const std::string& projectileKind);
void WeaponRanged(eng::Value& item, const std::string& sprite, double x, const std::string& projectileKind,
                  double angleFix = 0, double length = 100);
void WeaponSetProperties(eng::Value& item, double damage, double interval, double range);
void WeaponEnemy(eng::Value& item, const std::string& sprite, double x = 0);

}  // namespace game
