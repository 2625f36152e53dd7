// The enemy catalogue: one keyed record per kind, in Config.enemies in the
// order made and in Game.enemies by id (a later row of an id replaces the
// earlier one there; both stay in the list).
#include "arena/enemy.h"

#include "core/core.h"

namespace game {

using eng::Value;

// Builds one record and files it in whichever tables exist at the moment of the call. Hit points
// and damage are not set here; EnemySetHealtAndDmg adds them afterwards, so a record made by this
// call alone lacks those two keys.
Value EnemyCreate(const std::string& id, const std::string& kind, const std::string& sprite,
                  const std::string& type, int portrait, const std::string& biome, int difficulty) {
    Value r = Value::record();
    r["enemyID"] = id;
    // The id doubles as the name; there is no separate display text in the catalogue.
    r["enemyName"] = id;
    r["enemyObject"] = kind;
    r["enemySprite"] = sprite;
    r["enemyType"] = type;
    r["enemyKeyPortrait"] = portrait;
    r["enemyKeyBiome"] = biome;
    r["enemyKeyDifficulty"] = difficulty;
    // The two tables are checked independently: with only Config present the record is listed but
    // cannot be found by id, and with neither it is merely returned.
    if (ConfigExists()) config().enemies.push(r);
    if (GameExists()) game().enemies[id] = r;
    return r;
}

// Takes the record by value and hands it back, so calls can be chained. EnemiesInit drops the
// result, so its catalogue rows carry these numbers only as long as a copied Value still refers to
// the same record.
Value EnemySetHealtAndDmg(Value record, double hp, double dmg) {
    record["enemyKeyHp"] = hp;
    record["enemyKeyDmg"] = dmg;
    return record;
}

// Nothing is cleared first: a second run would append another 24 rows to Config.enemies, while
// Game.enemies would keep its 23 ids.
void EnemiesInit() {
    EnemySpritesInit();
    // Rows are filled by position, so field order must match the table. Swapping portrait with
    // difficulty, or hp with dmg, would still compile.
    struct Row {
        const char* id;
        const char* kind;
        const char* sprite;
        const char* type;
        int portrait;
        const char* biome;
        int difficulty;
        double hp, dmg;
    };
    // Row order matters for a repeated id: enemyWoodie comes first with 40 hp, then with 20, and
    // the 20 hp row is the one left under that id.
    static constexpr Row kRows[] = {
        {"enemyZombie", "EnemyZombie", "sprite_char", "charger", 1, "levelAll", 0, 20, 1},
        {"enemyZombieBomber", "EnemyZombie", "sprite_char", "charger", 3, "levelAll", 0, 15, 2},
        {"enemyBunnySword", "EnemyRig", "sprite_bunny_body", "enemyFighter", 19, "snow", 1, 20, 1},
        {"enemyHog", "EnemyRig", "sprite_char", "kamikaze", 6, "forest", 2, 50, 2},
        {"enemyBat", "EnemyCustom", "sprite_spider", "enemyTypeCustom", 0, "dungeon", 1, 10, 3},
        {"enemySnowman", "EnemyCustom", "sprite_snowman_walk", "enemyFighter", 17, "snow", 2, 30, 1},
        {"enemyCactus", "EnemyRig", "sprite_shark_walk", "enemyFighter", 17, "snow", 2, 80, 1},
        {"enemyWoodie", "EnemyRig", "sprite_char", "enemyFighter", 7, "forest", 1, 40, 5},
        {"enemyShark", "EnemyRig", "sprite_shark_walk", "enemyFighter", 17, "snow", 2, 40, 1},
        {"enemyIceWizard", "EnemyRig", "sprite_spider", "enemyFighter", 0, "none", 1, 40, 5},
        {"enemyChristmasTree", "EnemyRig", "sprite_spider", "enemyFighter", 18, "snow", 2, 30, 8},
        {"enemyEgg", "EnemyRig", "sprite_enemy_egg", "enemyFighter", 0, "none", 0, 50, 1},
        {"enemyNinja", "EnemyZombie", "sprite_char", "enemyFighter", 2, "forest", 1, 35, 7},
        {"enemyHedgehog", "EnemyRig", "sprite_char", "enemyFighter", 9, "forest", 1, 10, 5},
        {"enemyWoodie", "EnemyRig", "sprite_char", "enemyFighter", 7, "forest", 1, 20, 5},
        {"enemyBoneThrower", "EnemyRig", "sprite_char", "enemyFighter", 11, "dungeon", 1, 15, 5},
        {"enemyShroomie", "EnemyRig", "sprite_char", "enemyFighter", 8, "forest", 0, 3, 3},
        {"enemySprout", "EnemyRig", "sprite_char", "enemyFighter", 8, "forest", 0, 25, 3},
        {"enemySlime", "EnemyRig", "sprite_enemy_slime", "enemyFighter", 0, "none", 0, 15, 1},
        {"enemyBazooka", "EnemyZombie", "sprite_char", "enemyFighter", 4, "levelAll", 1, 20, 10},
        {"enemyRig", "EnemyRig", "sprite_char", "enemyFighter", 10, "dungeon", 2, 40, 12},
        {"enemyPlanePilot", "EnemyZombie", "sprite_char", "enemyZombie", 5, "forest", 2, 15, 5},
        {"enemyBikeRider", "EnemyZombie", "sprite_char", "enemyZombie", 5, "dungeon", 2, 15, 5},
        {"enemySkeletonSmallr", "EnemyRig", "sprite_char", "enemyFighter", 15, "dungeon", 1, 20, 5},
    };
    for (const Row& r : kRows)
        EnemySetHealtAndDmg(EnemyCreate(r.id, r.kind, r.sprite, r.type, r.portrait, r.biome, r.difficulty), r.hp, r.dmg);
}

// Without a Game the answer is an empty Value, even if Config.enemies holds the record.
Value EnemyRecordById(std::string_view id) {
    if (!GameExists()) return Value();
    return game().enemies.get(id);
}

}  // namespace game
