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

// Fills in the core's upcalls with the real subsystems, and the hooks through
// which the hero's controls and the ad road reach the flow and the screens.
// BootGame calls it; a test that drives the core in a bare world may call it itself.
void InstallUpcalls();
// What a paid rewarded advertisement gives, by its intent: the heroes stand
// up ("revive"), coins with the coin sound and the info strip ("coins"), the
// level-up offer's cards ("takeAll"), a new run with the boost ("boost"), the
// item bought for free and worn ("item"). InstallUpcalls installs it.
void AdRewardPay(const std::string& intent, const eng::Value& arg);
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
// Joins a co-op run through the relay at host:port once the first run has
// begun (no screen of the release connects to a relay).
void ProbeConnect(eng::World& world, const std::string& host, int port);

// The side-view test scene "RoomSideView": a ground line, the brawler hero
// (PlayerBrawler) with a melee weapon and a gun, a cactus to hit and a
// chicken pet.
inline constexpr double kSideViewWidth = 2560, kSideViewHeight = 1080;
inline constexpr double kSideViewLineY = 820, kSideViewHeroX = 900;
// BootGame registers the scene.
void SideViewSceneRegister(eng::World& world);
// Leaves the current scene for the side-view scene at once (the game runs there).
void SideViewSceneStart(eng::World& world);
// What the scene holds; the scene's creation runs it.
void SideViewScenePlace(eng::World& world);
// The ten side-view enemy kinds of the arena folder in a row to the hero's
// right ("sideview-enemies" places them once the scene runs).
void SideViewPlaceEnemies(eng::World& world);

// The scene's enemy to hit (a sturdy cactus) and the pet that fights beside the hero.
void SideViewPlaceFighters(eng::World& world, PlayerBrawler& hero);
// The hero's ammunition for its spells and skill at the start of the scene.
void SideViewArmHero(PlayerBrawler& hero);
// Hit points of the scene's cactus: enough that it never falls in a test.
inline constexpr double kSideViewTargetHp = 100000;

// The story scene "RoomStory": the strip of the current block (its zones are
// the strip's levels 0, 1, ...), the brawler hero and the story controller.
inline constexpr double kStoryWidth = 3 * 10240, kStoryHeight = 1080;
// BootGame registers the scene.
void StorySceneRegister(eng::World& world);
// What the scene holds: the current story (the first story when none is
// built) at the block Config.tempLastBlock names.
void StoryScenePlace(eng::World& world);
// Builds the first story afresh and leaves for its first block.
void StoryBegin(eng::World& world);

// From the next start of the scene on, it also holds a talking NPC ahead of
// the hero (`--open-screen npc`): a greeting, a quest offer with a hold
// button and a farewell. Off again with false.
void SideViewSceneWithNpc(bool on);
// The scene's NPC stands this far right of the hero: inside its offer reach.
inline constexpr double kSideViewNpcDx = 600;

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


}  // namespace game
