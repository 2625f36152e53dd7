#pragma once
// What the core asks of the arena subsystem.
#include <string>

#include "engine/handle.h"

namespace game {

// Builds the enemy table once (records in Config.enemies and Game.enemies by id).
void EnemiesInit();
void SawsSetGameRunning(bool running);
// Scene end: vehicles free their sound emitters, run controllers their level maps.
void ArenaSceneEnd();
void VehiclesFreeSounds();

// An enemy of the record id placed at the point; none when spawning is off
// (unless forced) or the id has no record.
eng::Handle SpawnEnemyAtPos(double x, double y, const std::string& enemyId, bool force = false);
// The enemy's path-finding proxy holds still for that many frames.
void EnemyMoverWait(eng::Handle enemy, int frames);
// Ground-layer draws of arena objects: the saws of every saw ring.
void SawsDrawGround();
// How many enemy path-finding proxies exist (the hero's gun fires only while some do).
int MoverCount();

}  // namespace game

// What the hits and the player's damage ask of the enemies, turrets and vehicles.
namespace game {

class Character;

// The enemy's death, run as the enemy: credit, drops, dead look, statistics.
// False when it was already dead.
bool EnemyDestroy(Character& enemy, eng::Handle killer, bool countStats = true, int damageSource = 0);
void EnemyExplode(Character& enemy);
bool EnemyPopHead(Character& enemy, double dir, double force);
void ZombieGetUp(Character& enemy);
void ZombiePopOut(Character& enemy);
void MoverStop(Character& enemy, eng::Handle mover);
void VehicleEject(Character& vehicle);
// Every turret aims and fires (true) or stands still (false).
void TurretsSetActive(bool active);

}  // namespace game

// What the run controller's arena set-up asks of the arena objects still to
// come (the plane-crash opening, pay zones, mines) and of the HUD hint.
namespace game {

void PlaneCrashCreate(double x, double y);
void PayZoneCreate(double x, double y);
void MineCreate(double x, double y);
// The HUD points at the outfit button.
void PointToClothes();

}  // namespace game
