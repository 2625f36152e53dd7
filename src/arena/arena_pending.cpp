// Stand-ins until the enemy table, saws and vehicles land.
#include "arena/arena_hooks.h"
#include "core/standin.h"

namespace game {

SURVIVOR_STANDIN void EnemiesInit() {}  // the enemy table is empty until the enemies land
SURVIVOR_STANDIN void SawsSetGameRunning(bool) {}
SURVIVOR_STANDIN void ArenaSceneEnd() {}

// No vehicles in the arena yet.
SURVIVOR_STANDIN void VehiclesFreeSounds() {}

SURVIVOR_STANDIN eng::Handle SpawnEnemyAtPos(double, double, const std::string&, bool) { return {}; }
SURVIVOR_STANDIN void EnemyMoverWait(eng::Handle, int) {}
SURVIVOR_STANDIN void SawsDrawGround() {}
SURVIVOR_STANDIN int MoverCount() { return 0; }

}  // namespace game

// Until the enemies land: the parts of an enemy's death that the hits rely on
// (credit, drops, the dead look, the kill statistics), and no kind behaviours.
#include "characters/character.h"
#include "economy/economy_hooks.h"
#include "engine/world.h"

namespace game {

SURVIVOR_STANDIN bool EnemyDestroy(Character& e, eng::Handle killer, bool countStats, int damageSource) {
    if (e.dead) return false;
    if (Player* k = eng::W().get<Player>(killer); k && !e.isFollower) {
        StatXpAdd(*k, e.xpValue);
        k->kills += 1;
    }
    if (e.is<Enemy>()) {
        Enemy& en = static_cast<Enemy&>(e);
        if (eng::W().exists(en.mover)) eng::W().destroy(en.mover);
        en.mover = {};
    }
    DropOnDeath(e);
    e.hbActive = false;
    e.freeze = 0;
    e.pin = 0;
    e.flying = false;
    e.dead = true;
    e.kb = true;
    if (countStats && !e.isFollower) {
        StatInc(e.ID);
        StatInc("enemiesKilled");
        static const char* kinds[] = {nullptr, "meleeKills", "rangedKills", "skillKills", "nadeKills"};
        if (damageSource >= 1 && damageSource <= 4) StatInc(kinds[damageSource]);
    }
    return true;
}
SURVIVOR_STANDIN void EnemyExplode(Character&) {}
SURVIVOR_STANDIN bool EnemyPopHead(Character& e, double, double) {
    if (!e.hasHead) return false;
    e.hasHead = false;
    return true;
}
SURVIVOR_STANDIN void ZombieGetUp(Character& e) {
    e.state = 0;
    e.isStatic = false;
}
SURVIVOR_STANDIN void ZombiePopOut(Character& e) {
    e.state = 0;
    e.isStatic = false;
}
SURVIVOR_STANDIN void MoverStop(Character&, eng::Handle) {}
SURVIVOR_STANDIN void VehicleEject(Character& v) { v.owner = {}; }
SURVIVOR_STANDIN void TurretsSetActive(bool) {}

}  // namespace game
