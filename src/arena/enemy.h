#pragma once
// The enemy kinds of the catalogue and what every enemy runs: the table,
// the set-up by kind, the frame sprites, the kind scripts and the death.
//
// An enemy stands at a body point (basex, basey); its foot point, where its
// path-finding proxy walks, lies bodyHeight below on the ground line.
#include <string>
#include <string_view>

#include "characters/characters.h"
#include "engine/draw.h"
#include "engine/value.h"

namespace game {

// The common walker.
class EnemyRig : public Enemy {
    SURVIVOR_KIND(EnemyRig, Enemy)
public:
    EnemyRig();
    void onCreate() override;
    void onDraw() override;
};

// Starts buried (static, hidden) and rises.
class EnemyZombie : public Enemy {
    SURVIVOR_KIND(EnemyZombie, Enemy)
public:
    EnemyZombie();
    void onCreate() override;
    void onTimer(int n) override;
    void onDraw() override;
};

// Runs a per-kind step script after the enemy frame update.
class EnemyCustom : public Enemy {
    SURVIVOR_KIND(EnemyCustom, Enemy)
public:
    EnemyCustom();
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// A popped zombie head: a dead copy of its enemy's look that flies off,
// falls and is removed like any corpse. It owns no proxy.
class EnemyHead : public Character {
    SURVIVOR_KIND(EnemyHead, Character)
public:
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// Frame-sprite slots of `sprites`.
namespace EnemySpriteSlot {
inline constexpr int Walk = 0, Rise = 1, Dead = 2, Windup = 3, Strike = 4;
}

// ---- Catalogue ----
void EnemiesInit();
eng::Value EnemyCreate(const std::string& id, const std::string& kind, const std::string& sprite,
                       const std::string& type, int portrait = 0, const std::string& biome = "levelAll",
                       int difficulty = 0);
eng::Value EnemySetHealtAndDmg(eng::Value record, double hp, double dmg = 0);
// The record of an id, undefined when the table lacks it.
eng::Value EnemyRecordById(std::string_view id);

// ---- Set-up by kind ----
// False when already set up.
bool EnemySetup(Enemy& e, const std::string& enemyId);
void EnemySetupProperties(Enemy& e);
void EnemySetupRig(Enemy& e, eng::SpriteId body, eng::SpriteId leg, double size, double scale, double weight,
                   double heightFix = 60);
void EnemySpriteSetup(Enemy& e, eng::SpriteId walk, eng::SpriteId dead = -1, eng::SpriteId rise = -1);
void EnemySpriteAdd(Enemy& e, int slot, eng::SpriteId sprite);
void EnemySpriteSet(Enemy& e, int slot);
void EnemyDraw(Enemy& e);

// ---- Kind behaviours ----
void BatStep(Character& c);
void SnowmanStep(Character& c);
void SnowballStep(Character& c);

// ---- Death ----
void ProjectileSpawnHead(double x, double y, double direction);

// ---- Art ----
// Registers every enemy sprite once (the table's build asks for them).
void EnemySpritesInit();
// A sprite by name, registering the enemy art first when needed; -1 when unknown.
eng::SpriteId EnemySprite(std::string_view name);

}  // namespace game
