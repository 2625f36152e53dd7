#pragma once
// The story: a campaign of blocks (areas), each played as zones one after
// another, each zone a list of spawn steps; quests that belong to blocks,
// count statistics and unlock blocks; the NPC records that carry the quests;
// the controller that plays a zone, and the map that travels between blocks.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arena/arena.h"
#include "engine/entity.h"
#include "engine/handle.h"
#include "engine/value.h"
#include "missions/npc.h"

namespace game {

// Block ids and quest ids. -1 stands for no block (a quest's unlock).
enum BLOCKS : int { BLOCK_NONE = -1, S1_BLOCK_START = 1, S1_BLOCK_SECOND, S1_BLOCK_BOSS };
enum QUESTS : int { QUEST_NONE = 0, S1_VISIT_SECOND_BLOCK, S1_VISIT_FIRST_BLOCK };
const char* BlockIdName(int id);
const char* QuestIdName(int id);

struct NpcRecord;
struct QuestRecord;
// An NPC script builds one NPC record; it is handed the quest under construction.
using NpcScript = std::shared_ptr<NpcRecord> (*)(int questId);
// A stop's or a condition mission's test.
using StoryCondition = double (*)(const eng::Value& arg);

// What a "spawnObject" entry calls with (slot, id).
enum class SpawnFunc { None, Enemy, Npc };
const char* SpawnFuncName(SpawnFunc f);

// One step of a zone's spawn list: "spawnObject", "spawnFill", "spawnStop"
// (or "spawnAction", which never completes).
struct ZoneEntry {
    std::string type;
    // spawnObject
    SpawnFunc function = SpawnFunc::None;
    std::string id;
    eng::Value storyId = -4;  // -4 none; 2, 3 sign looks; a name; or the NPC script below
    NpcScript script = nullptr;
    double slot = 0;
    std::string slotType = "auto";
    int blockIndex = -1, zoneIndex = -1;
    // spawnFill
    int difficulty = 0;
    std::vector<std::string> set;
    std::string spawnType = "set";
    int count = 0, limit = 999, mDelay = 30;
    // spawnStop
    StoryCondition condition = nullptr;
    double value = 0;
    eng::Value arg0;
    int frequency = 30;
};
using ZoneEntryRef = std::shared_ptr<ZoneEntry>;

struct ZoneRecord {
    std::string type;
    std::vector<ZoneEntryRef> spawns;
    int mDelay = 0;
};
using ZoneRef = std::shared_ptr<ZoneRecord>;

struct BlockRecord {
    int id = BLOCK_NONE;
    std::string title, type, biome;
    bool locked = false;
    std::vector<ZoneRef> zones;
    std::string state = "ready";  // "ready", or "done" once left for the next block
    bool hasQuest = false;
    int index = 0;
};
using BlockRef = std::shared_ptr<BlockRecord>;

struct QuestMission {
    std::string check;  // "kill" or "condition"
    QuestRecord* quest = nullptr;
    std::string stat;
    double target = 0, value = 0;
    StoryCondition condition = nullptr;
    double result = 0;
    int block = -1, zone = -1;
    std::string state = "ready";  // "ready", "active", "completed"
};
using QuestMissionRef = std::shared_ptr<QuestMission>;

struct NpcRecord {
    int quest = QUEST_NONE;
    int blockIndex = -1, zoneIndex = -1;
    std::vector<NpcAction> dialog;
    bool important = false;
    std::map<std::string, std::string> slots;  // inventory slot name -> item id
};
using NpcRecordRef = std::shared_ptr<NpcRecord>;
using NpcRecordList = std::vector<std::pair<NpcScript, NpcRecordRef>>;  // in registration order

struct QuestRecord {
    int id = QUEST_NONE;
    std::string title;
    std::vector<QuestMissionRef> missions;
    std::string state = "ready";  // "ready", "active", "completed", "failed", "done"
    int missionCount = 0;
    std::map<std::string, std::vector<ZoneEntryRef>> states;
    NpcRecordList npcs;
    int block = -1, blockIndex = -1, zone = -1, unlock = -1;
};
using QuestRef = std::shared_ptr<QuestRecord>;

struct StoryRecord {
    std::vector<BlockRef> blocks;
    std::map<int, BlockRef> blockMap;
    std::map<int, QuestRef> quests;
    NpcRecordList npcs;
    // Started quests: their missions in start order, the statistics their kill
    // missions count, and the quests not ended yet. They live with the story so
    // that travel between blocks (a scene restart) keeps them.
    std::vector<QuestMissionRef> missions;
    std::map<std::string, double> trackedStats;
    std::map<int, QuestRef> activeQuests;
    // Completed quests no NPC carries, with the frames until the controller hands them in.
    std::vector<std::pair<int, int>> handIns;
    // The quest under construction, and the records made for an id already
    // taken (built, but not in `quests`): the story holds both, so building
    // calls and their missions never point into a freed record.
    QuestRef building;
    std::vector<QuestRef> shadowed;
};
inline constexpr int kQuestHandInFrames = 60;
using StoryRef = std::shared_ptr<StoryRecord>;

// ---- Building ----

// A new empty story, held as the one under construction.
StoryRef StoryCreate();
// The story under construction (and, afterwards, the one being played).
StoryRef& StoryCurrent();
// Locked when a fifth value is given and true.
BlockRecord& StoryBlockCreate(int id, const std::string& title, const std::string& type, const std::string& biome,
                              bool locked = false);
void StoryAddBlock(StoryRecord& story, const BlockRef& block);
ZoneRef StoryZoneCreate(const std::string& type, int delay = 0);
void StoryBlockAddZone(const ZoneRef& zone);
// With three values or fewer: slot 0 "auto"; four: "fixed"; five: the fifth.
ZoneEntryRef StoryAddSpawn(SpawnFunc function, const std::string& id, const eng::Value& storyId = -4,
                           const double* slot = nullptr, const char* slotType = nullptr, NpcScript script = nullptr);
// The same entry, appended nowhere and registering no NPC (for quest states).
ZoneEntryRef StoryCreateSpawn(SpawnFunc function, const std::string& id, const eng::Value& storyId = -4,
                              const double* slot = nullptr, const char* slotType = nullptr,
                              NpcScript script = nullptr);
// An NPC entry of the zone under construction: SpawnNpc with the script as its story id.
ZoneEntryRef StoryAddNpcSpawn(NpcScript script, double slot);
ZoneEntryRef StoryAddSpawnFill(const std::vector<std::string>& set, const std::string& spawnType = "set",
                               int count = 0, int limit = 0, int delay = 30);
ZoneEntryRef StoryAddStop(StoryCondition condition, double value, const eng::Value& arg0 = {});
void StoryAddNpc(NpcScript script, int questId = QUEST_NONE, bool withQuest = false);
// Every NPC record made in this process, by script.
NpcRecordList& StoryNpcMap();
NpcRecordRef StoryNpcRecord(NpcScript script);

BlockRef StoryGetBlock(const StoryRecord& story, int id);
ZoneRef StoryGetZone(const BlockRecord& block, int index);

// ---- Quests ----

// The quest being built: the last QuestCreate of the story under
// construction; null for a new story until its first QuestCreate.
QuestRecord* QuestUnderConstruction();
QuestRecord& QuestCreate(int id, const std::string& title, int block = -1, int zone = -1);
QuestMissionRef QuestCreateKillMission(const std::string& stat, double target);
QuestMissionRef QuestConditionMission(StoryCondition condition, double result);
void QuestSetMission(const QuestMissionRef& mission);
void QuestSetUnlock(int blockId);
void QuestAddNpc(NpcScript script);
void QuestAddSpawn(const std::string& state, const ZoneEntryRef& entry);
void StoryMapQuests();
QuestRef QuestFindById(int id);
bool QuestHasActiveMissions(const QuestRecord& quest);
void QuestChangeState(QuestRecord& quest, const std::string& state);
void QuestChangeStateById(int id, const std::string& state);
void QuestSetActive(int id);
void QuestLoadSpawns(QuestRecord& quest, const std::string& state);
// A statistic changed: started kill missions of it count the change.
void QuestStatChanged(std::string_view stat, double change);
void MissionCheck();
bool MissionCheckCondition(const QuestMission& mission);
// What talking to a quest's NPC does: a ready quest starts, a completed one
// is handed in (done). True when it moved the quest.
bool QuestNpcInteract(int questId);
// True when an NPC record of the quest carries the quest (the NPC hands it out and in).
bool QuestCarriedByNpc(const QuestRecord& quest);
// True while an NPC that carries the quest still stands (and has not walked off).
bool QuestNpcStanding(int questId);
// Starts the ready quests of that zone that no NPC carries.
void QuestsStartInZone(int blockIndex, int zoneIndex);
// The state of a quest by id; "" for none.
std::string QuestStateById(int questId);

// ---- Content ----

NpcRecordRef QuestCreateNpcMap();
void QuestNpcMapDressUp(std::initializer_list<const char*> itemIds);
void QuestNpcMapAction(const std::string& kind, const std::string& target, const eng::Value& value);
void QuestNpcMapChat(const std::string& speaker, const std::string& text);
NpcRecordRef QuestNpcOne(int questId);
NpcRecordRef QuestNpcTwo(int questId);
NpcRecordRef QuestNpcFinalGuy(int questId);
NpcRecordRef QuestNpcFinalLady(int questId);
NpcRecordRef QuestNpcFinalWIzzard(int questId);
void StoryCreateQuests();
// The first story: its quests, three blocks and their zones.
StoryRef StoryCreateFirst();

// ---- The controller ----

// Plays the current zone of the current block. One per story scene.
class StoryControl : public eng::Entity {
    SURVIVOR_KIND(StoryControl, eng::Entity)
public:
    StoryRef story;
    int blockIndex = 0, blockCount = 0;
    BlockRef block;
    int zoneIndex = 0, zoneCount = 0;
    ZoneRef zone;
    bool active = true;
    int spawnIndex = 0, spawnsLeft = 0, blockedFor = 0;
    double mDelay = 0, delayTime = 0, delayEnd = 0;
    bool endPlaced = false;  // the zone's end marker stands

    void onCreate() override;
    void onDestroy() override;
    void onStep() override;
    void onDraw() override {}
};

// Hands the NPCs the story's quests and zone (NpcStory); the controller does
// it when made and takes it back when gone.
void StoryLinkNpcs();
void StoryUnlinkNpcs();

StoryControl* storyControl();  // nullptr without a story
// Starts the controller on the story at a block: the zone walk from the first zone.
void StoryControlStart(StoryControl& sc, const StoryRef& story, int blockIndex);
void StoryControlSetBlock(int index);
bool StorySwitchToNextBlock();
void StoryTransitionToBlock(int index);
void StoryControlProgress();
// Moves on to the block's next zone; false when the block has none left.
bool StoryControlZoneEnd();
void StoryBlockChangeState(BlockRecord& block, const std::string& state);
void StoryCompleted();
// Makes the zone current and starts its walk from the first entry.
void StoryZoneBegin(StoryControl& sc, int zoneIndex);

// ---- Spawning ----

bool StorySpawnFromZone(const ZoneRef& zone);
bool StorySpawn(ZoneEntry& entry);
eng::Handle StorySpawnObject(const ZoneEntry& entry);
bool StoryStopCheck(const ZoneEntry& entry);
void StorySpawnBasic(const std::string& kind);
void StoryObjectSpawned(eng::Entity& entity, const ZoneEntry& entry);

// The exit of a zone: walking past it (once active) moves on to the next zone.
class ZoneEnd : public LevelObject {
    SURVIVOR_KIND(ZoneEnd, LevelObject)
public:
    int dir = 1;
    bool reached = false;
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// The story-map stand at the end of a block: an up press beside it opens the map.
class Map : public LevelObject {
    SURVIVOR_KIND(Map, LevelObject)
public:
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// The strip of block tiles over the map stand.
class MapWidget : public eng::Entity {
    SURVIVOR_KIND(MapWidget, eng::Entity)
public:
    int ID = 19;
    std::vector<BlockRef> blocks;
    int index = 0, blockCount = 0;
    int controlDelay = 30;
    bool canTravel = false;
    double iconIndex = 0, iconScale = 0.1;
    double itemWidth = 120, padd = 5;
    double left = 0, topY = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onDestroy() override;
};

void MapBlockSelected(const eng::Value& value);
// The state icon of block i: 2 locked, 0 a completed quest, 1 a town, 3 a boss, -1 none.
int MapBlockIcon(const BlockRecord& block, int i);
// The tile column under a pointer at x, held to the strip.
int MapColumnAt(const MapWidget& map, double pointerX);
bool BlockHasActiveQuests(int blockIndex);
// Closes an open map: players to state 0, stands neither engaged but active.
void StoryMapClose();

}  // namespace game
