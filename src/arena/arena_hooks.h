#pragma once
// What the core asks of the arena subsystem.
namespace game {

// Builds the enemy table once (records in Config.enemies and Game.enemies by id).
void EnemiesInit();
void SawsSetGameRunning(bool running);
// Scene end: vehicles free their sound emitters, run controllers their level maps.
void ArenaSceneEnd();
void VehiclesFreeSounds();

}  // namespace game
