#pragma once
// The public face of missions, the tutorial, NPCs and the story.
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/value.h"
#include "missions/mission_cards.h"  // MissionControl, MissionItem, TaskItem
#include "missions/mission_model.h"  // Mission, StatTask, RewardTest
#include "missions/npc.h"            // Npc, NpcAction
#include "missions/story.h"          // the story: blocks, zones, quests, the controller and the map
#include "missions/npc_button.h"     // NPCButton: the hold and tap buttons of a talk
#include "missions/tutorial.h"       // KbArrows, Tutorial, TutorialPhone, TutorialThumb

namespace game {

class LevelObject;

// ---- Missions and tasks ----

// A new mission by the table of ids ("mBasicTraining", "mDaily", any other id);
// not added to the list.
MissionRef MissionCreate(const std::string& id, int index = 0);
// Creates the mission, appends it to the list and gives it a card, unless a
// mission of the id is in the list already (then null). Does not save.
MissionRef MissionStart(const std::string& id, int index = 0);
// The first mission of the list with the id, or null.
MissionRef MissionById(std::string_view id);
// Its position in the list, or -1.
int MissionGetIndex(std::string_view id);
// A mission of the id is in the list, whatever its state.
bool MissionIsActive(std::string_view id);
void MissionAddTask(Mission& mission, StatTask task);
// The first reward sets the icon: an item's icon or the coin icon; a set keeps none.
void MissionAddReward(Mission& mission, RewardTest reward);
// The first task of a saved mission record (as in the file) with that type and
// key; undefined when there is none or its tasks are not an array.
eng::Value MissionFindTask(const eng::Value& saved, int type, const std::string& key);
// Each task takes the value of the saved record's matching task.
void MissionSyncTasks(Mission& mission, const eng::Value& saved);

// The mission list of the process, in start order.
MissionList& MissionsGet();
// A new empty list (the first scene start, before the save is read).
void MissionsReload();

// The file "missions.json": the whole list, an empty one included.
inline constexpr const char* kMissionsFile = "missions.json";
// Writes the list. Before the saved list has been read in this process an
// empty list is not written (it would erase missions not read yet).
bool MissionsSave();
// Reads the file into a new list without installing it, saving, or touching
// the current list. A completed daily below day 5 comes back as the next
// day's, waiting from now; `restarted` tells whether that happened. The
// file is loaded and held as the save is (see PlayerFileLoad).
MissionList MissionsLoad(bool* restarted = nullptr);
// Start-up: reads the saved list and installs it; then, when a daily moved
// on to its next day, one save.
void MissionsLoadSaved();
// A scene steered by the brawler controls starts: a profile without missions
// starts "mBasicTraining" (and saves). The arena game starts none.
void MissionsStartTraining();
// A parsed mission object repaired against a fresh Mission("test").
eng::Value MissionValidateJson(eng::Value record);
// The file form of a mission.
eng::Value MissionToJson(const Mission& mission);

// ---- Daily chain and rewards ----

// The five rewards of days 1 to 5 as file objects ({type, value}), for the
// item-info record.
eng::Value DailyRewardsGenerate();
// The reward of a day index: the table's for 0 to 4, 100 coins after.
RewardTest DailyGetReward(int index);
// Adds the three tasks of the daily's day index; returns the mission.
Mission& DailyTasksGenerate(Mission& mission);
// The next day's daily, waiting 23 hours from now, without touching the list.
MissionRef MissionDailyNext(const Mission& daily);
// MissionDailyNext, put in place of the list's daily (when there is one),
// then the list saved. The record passed in is not changed.
MissionRef MissionDailyRestart(const Mission& daily);
// Seconds since a waiting mission's waitStart, and the seconds left of its
// wait (0 to waitSeconds), on the engine clock in UTC.
double MissionWaitElapsed(const Mission& mission);
double MissionWaitSecondsLeft(const Mission& mission);
// A reward as a file object: {type, value}.
eng::Value RewardToJson(const RewardTest& reward);

// ---- Progress from statistics ----

// A statistic change reaches every active mission (the stat hub calls it).
void MissionsUpdateWithChange(std::string_view key, double amount);
void MissionStatTasksUpdate(const MissionRef& mission, std::string_view key, double amount);
// Open tasks that reached their goals are done.
void MissionTasksCheck(Mission& mission);
// Completes finished active missions and opens waiting ones whose wait is over.
void MissionsCheckAll();
void MissionCompleted(const MissionRef& mission);
void MissionGrantRewards(const Mission& mission);
// Always false: no mission counts as completed for the achievement check.
bool MissionIsCompleted(std::string_view id);
// Every waiting mission's wait shortened by ceil(seconds); then a save.
void MissionsReduceWait(double seconds);
// The factor by which a daily wait may be shortened.
double DailyGetReduceRatio();

// ---- Mission cards on the HUD ----

// The scene's stack of mission cards (the game scene places one).
void MissionControlPlace();
// A card for the mission on the first stack; none without a stack.
eng::Handle MissionItemCreate(const MissionRef& mission);
// Every stack's cards built anew from the active missions.
void MissionItemsReload();
void MissionTasksShow(bool expanded);
// Cards of the mission id not marked yet show their check mark.
void MissionCardsMarkCompleted(std::string_view id);
// The end of a run: every stack slides out.
void MissionControlsHide();
// The wardrobe panel is open: every card slides out for this frame.
void MissionCardsTempHide();
// The first card, in creation order, whose box holds that overlay point and
// that takes a press there itself (interactive, not hiding or tucked away):
// the UI road hands it to the dispatcher too. Null when there is none.
MissionItem* MissionCardAt(double overlayX, double overlayY);

// ---- NPCs, the story and the tutorial ----

// True while a talking NPC holds a conversation (it blocks the pause).
bool NpcEngaged();
// The back key closes an open story map (players to state 0, maps neither
// engaged nor active, the map widget destroyed); true when one was open.
bool StoryMapCloseOnBack();
// How many Tutorial entities still report leaving early (logEnd).
int TutorialsAtEnd();

// What the side-view level objects ask of the story.
// The info-strip message record (text, sprite, icon, angle) offered for an
// action input; undefined for none.
eng::Value NpcGetInfoMsg(int input);
// Moves the game to that level of that biome.
void LevelTransitionToBiome(const std::string& biome, int level);
// A sign's action, once set off.
void LevelObjectTriggerSign(LevelObject& sign);
// The player reached the end of the zone.
void ZoneEndReached();
// Opens the story map over a map stand and engages the players with it.
void ShowStoryMap(LevelObject& stand);
// Places the weapon-shop keeper on a slot of a level map.
void NpcSpawnWeaponShop(const eng::Value& levelMap, double slot);

}  // namespace game
