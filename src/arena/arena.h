#pragma once
// The arena's public face: the enemy table and the Enemy entity, path-finding
// proxies, the run controller and its waves, and the arena objects.
#include <string>

#include "arena/enemy.h"          // Enemy, the enemy table, set-up and death
#include "arena/enemy_kinds.h"    // the side-view kinds outside the table
#include "arena/level_control.h"  // LevelControl, WaveInfo
#include "arena/level_objects.h"  // doors, signs, exits, pickups and props of the strip
#include "arena/level_strip.h"    // the side-view level strip and its spawn choice
#include "arena/mover.h"          // Mover: the path-finding proxy
#include "arena/pay_zones.h"      // PayZone, Turret
#include "arena/plane_crash.h"    // PlaneCrash, Flame: the opening
#include "arena/saws.h"  // Saws: the saw ring of the saws upgrade
#include "arena/traps.h"  // the trap contact rule and the Mine
#include "arena/vehicles.h"  // Vehicle, VehicleBike: the rideable plane and bike
#include "engine/handle.h"

namespace game {

class Character;

// Start-up and scene end.
// Builds the enemy table once (records in Config.enemies and Game.enemies by id).
void EnemiesInit();
void SawsSetGameRunning(bool running);
// Scene end: vehicles free their sound emitters, run controllers their level maps.
void ArenaSceneEnd();
void VehiclesFreeSounds();
// A new run controller, as a run starts: the field held until the first input.
void RunControllerCreate();

// Enemies.
// An enemy of the record id placed at the point; none when spawning is off
// (unless forced) or the id has no record.
eng::Handle SpawnEnemyAtPos(double x, double y, const std::string& enemyId, bool force = false);
// The enemy's path-finding proxy holds still for that many frames.
void EnemyMoverWait(eng::Handle enemy, int frames);
// How many enemy path-finding proxies exist (the hero's gun fires only while some do).
int MoverCount();
// The enemy's death, run as the enemy: credit, drops, dead look, statistics.
// False when it was already dead.
bool EnemyDestroy(Character& enemy, eng::Handle killer, bool countStats = true, int damageSource = 0);
void EnemyExplode(Character& enemy);
bool EnemyPopHead(Character& enemy, double dir, double force);
void ZombieGetUp(Character& enemy);
void ZombiePopOut(Character& enemy);
void MoverStop(Character& enemy, eng::Handle mover);
// The first enemy, in creation order, alive and in view more than 300 px
// inside the view's sides and 400 px inside its top and bottom; none when none is.
eng::Handle EnemyFindRandomTarget();

// Arena objects.
// The art of the arena objects (saws, mines, the mines upgrade's icon); painted once.
void ArenaObjectSpritesInit();
// Ground-layer draws of arena objects: the saws of every saw ring.
void SawsDrawGround();
void VehicleEject(Character& vehicle);
// Every turret aims and fires (true) or stands still (false).
void TurretsSetActive(bool active);
// The opening's objects (the pay zones: PayZoneCreate in pay_zones.h).
void PlaneCrashCreate(double x, double y);
void MineCreate(double x, double y);
// Every pay zone's pointing hand on or off.
void PayZonesSetPoint(bool on);

}  // namespace game
