#pragma once
// The set-up table: one row per enemy kind id, applied by EnemySetup.
//
// A plain field's default is the value every fresh enemy already holds, so a
// row names only what its kind changes. An optional field (or a null name)
// is one whose fresh value depends on the object kind (rig, zombie, custom);
// left out, the object kind's own value stays.
#include <optional>
#include <span>
#include <string_view>

#include "arena/enemy.h"

namespace game {

// base, plus R(random) when random is not zero, plus perWave times the wave.
struct SetupDraw {
    double base = 0, random = 0, perWave = 0;
};

// A box of width w and height h, offset by (dx, dy).
struct SetupBox {
    double w = 0, h = 0, dx = 0, dy = 0;
};

// One of the first n values, picked at random.
struct SetupPick {
    int n = 0;
    double v[3]{};
};

// Parts of the rig's outfit; a null name goes bare.
struct SetupOutfit {
    const char *hat = nullptr, *pants = nullptr, *neck = nullptr, *glasses = nullptr;
};

// A sprite name that clears the slot instead of naming a sprite.
inline constexpr const char* kNoSprite = "";

// What the picked scale multiplies.
namespace ByScale {
inline constexpr unsigned Size = 1, HitBox = 2, BodyHeight = 4, Shadow = 8;
}

struct EnemySetupRow {
    const char* id = nullptr;

    // Drawn from the shared random stream, in this order, before anything else.
    SetupDraw speed{3};             // top speed, before the wave's speed factor
    SetupPick scaleFrom{};          // when n > 0 this picks the scale
    std::optional<double> range{};  // plus rangeStep times a whole 0..rangeSteps
    double rangeStep = 0;
    int rangeSteps = 0;
    SetupDraw windupMoveSpd{0.5};

    // Size and boxes
    unsigned byScale = 0;           // ByScale bits
    double scale = 1;
    std::optional<double> size{};
    double weight = 1;
    std::optional<double> heightFix{};
    SetupBox hitBox{70, 110};
    std::optional<SetupBox> bodyBox{};  // times the size
    double bodyHeight = 60;
    double shadowSize = 1, shadowOffY = 0;
    double baseFeetSpread = 16, baseFeetDist = 36, rollHeightFix = 32;
    std::optional<double> top{};

    // Rewards and kind
    double xpDrops = 2, coinChance = 50, boxBonusChance = 0;
    const char* boxDropId = nullptr;
    std::optional<double> value{};
    const char* type = nullptr;     // null keeps the catalogue's type

    // Moving
    double accel = 0.1;
    bool flying = false, vSpeedControl = false, ignoreStep = false;
    std::optional<bool> isStatic{}, visible{};
    std::optional<int> state{};
    int startState = 0, mDelay = 0, actionDelay = 60;
    int getUpTimer = -1;            // timer 1

    // Fighting
    bool ranged = false;
    double minRange = 512, windupDist = 128, attackDist = 384, attackRange = 512;
    int attackType = 0;
    double chargeToAttack = 30;
    bool strikeOnCharge = true, fixedCombo = false, earLock = false, isAngry = false;
    std::optional<bool> startTheFight{};
    bool canRage = false, canDodge = false;
    const char* dodgeType = "none";
    double dodgeMax = 10;
    std::optional<double> lockOnHit{};
    double fightxoffset = 0, pressureMod = 1;
    double fightRestFreq = 0, fightRestTime = 60, fightRestIndex = -1;
    bool doesBodyDamage = false, explodeOnDeath = false, diesOnExplode = false;
    std::optional<bool> canBeInterrupted{}, kbDuringAttack{};
    bool canBeKnocked = true, canBeFlipped = true, canBeJumpedOn = false, isThrowable = false;
    double kbRatio = 1;

    // Look
    double bodyWiggleMax = 3, squishiness = 0, depthAdjust = 0, depthOnPeek = 0, maxBodyLean = 0;
    double deathAngle = 90;
    bool deathRoll = true, dust = true, bleeds = true, autoAngle = true, drawSelf = false;
    bool weaponDrawOnChar = false;
    std::optional<double> depth{};
    // Frame sprites by slot, set up when walk is named.
    const char *walk = nullptr, *dead = nullptr, *rise = nullptr, *windup = nullptr, *strike = nullptr;
    const char* sprite = nullptr;   // a single sprite instead
    std::optional<double> imageSpeed{};
    const char *body = nullptr, *leg = nullptr;
    bool zombieFace = false;        // zombie eyes, gorpel and ears
    SetupOutfit outfit{};           // dressed when any part is named

    void (*stepScript)(Character&) = nullptr;
    // Code of its own, run last (random looks, gear, entrances, extra boxes).
    void (*extra)(Enemy&) = nullptr;
};

std::span<const EnemySetupRow> EnemySetupTable();
// The row of a kind id; null when the table lacks it.
const EnemySetupRow* EnemySetupRowById(std::string_view id);

}  // namespace game
