#pragma once
// The run flow: what ties the subsystems together. It boots the scenes, fills
// in what the core asks of the folders above it, ends runs, polls the
// developer keys and takes the state dump. Only the executable and the tests
// include it.
#include <string>

#include "characters/characters.h"
#include "engine/value.h"
#include "engine/world.h"

namespace game {

// Fills in the core's upcalls with the real subsystems. BootGame calls it;
// a test that drives the core in a bare world may call it itself.
void InstallUpcalls();
// Registers RoomSplash, RoomMain and RoomGame and enters RoomSplash.
void BootGame(eng::World& world);
// A JSON-ready picture of the running game, for --dump-state and the tests.
eng::Value DumpState(eng::World& world);
// The end of a run (what GameEnd does): the state, the best statistics and the save.
void RunEnd(const std::string& state, bool force);
// Polls the developer keys; Config calls it in each begin-frame update of a
// developer build. Each key acts in the frame it is pressed.
void DevControls();
// The load test of the developer keys: wave 30 with its spawns, the arena cap
// at 999 and every upgrade at its top tier (set directly: no list, no sound).
void PerformanceTest();
// The screens --open-screen knows.
bool ProbeScreenKnown(const std::string& name);
// Opens the screen once the hero has landed (the run is then paused under it).
// Opening it changes no saved data by itself.
void ProbeOpenScreen(eng::World& world, const std::string& name);

// The side-view test scene "RoomSideView": a ground line, the brawler hero
// (PlayerBrawler) with a melee weapon and a gun, and a training dummy.
inline constexpr double kSideViewWidth = 2560, kSideViewHeight = 1080;
inline constexpr double kSideViewLineY = 820, kSideViewHeroX = 900;
// BootGame registers the scene.
void SideViewSceneRegister(eng::World& world);
// Leaves the current scene for the side-view scene at once (the game runs there).
void SideViewSceneStart(eng::World& world);
// What the scene holds; the scene's creation runs it.
void SideViewScenePlace(eng::World& world);

// The side-view scene on the level strip "RoomSideStrip": the brawler hero on
// a forest strip (level 0), the spawn check filling the slots from the enemy
// pool, a sign and a door on every level, a parked plane and bike on the first.
inline constexpr double kSideStripWidth = 3 * 10240;
inline constexpr double kSideStripHeroSlot = 2, kSideStripSignSlot = 4, kSideStripPlaneSlot = 7;
inline constexpr double kSideStripBikeSlot = 16, kSideStripDoorSlot = 30;
void SideStripSceneRegister(eng::World& world);
void SideStripSceneStart(eng::World& world);
void SideStripScenePlace(eng::World& world);
// The sign and door of a level just reached (and on level 0 the vehicles).
void SideStripFurnish(int level);

// A straw dummy on a post: an enemy to hit that never moves.
class TrainingDummy : public Character {
    SURVIVOR_KIND(TrainingDummy, Character)
public:
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

}  // namespace game
