// The story model: building a story of blocks, zones and spawn entries,
// block lookup, and the controller's moves from zone to zone and block to block.
#include "missions/story.h"

#include <algorithm>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

namespace {

// The build variables: what each building call works on.
struct Build {
    StoryRef story;
    // A plain pointer into the story's own block list, which keeps the record alive. It is good
    // only as long as that story is, so StoryCreate clears it.
    BlockRecord* block = nullptr;
    ZoneRef zone;
    int blockIndex = 0, zoneIndex = 0;
};
// Made at the first call and shared by all building calls, so their order carries meaning: story,
// then block, then zone, then the zone's spawn entries.
Build& B() {
    static Build b;
    return b;
}

double SlotOr(const double* slot) { return slot ? *slot : 0; }

// A given slot type wins; otherwise a slot means "fixed" and no slot means "auto" at 0. Slot 5
// with "relative" stays "relative", slot 5 alone becomes "fixed". The number is copied, so the
// caller's pointer need not outlive the call.
ZoneEntryRef MakeSpawn(SpawnFunc function, const std::string& id, const eng::Value& storyId, const double* slot,
                       const char* slotType, NpcScript script) {
    auto e = std::make_shared<ZoneEntry>();
    e->type = "spawnObject";
    e->function = function;
    e->id = id;
    e->storyId = storyId;
    e->script = script;
    e->slot = SlotOr(slot);
    e->slotType = slotType ? slotType : (slot ? "fixed" : "auto");
    return e;
}

}  // namespace

const char* BlockIdName(int id) {
    switch (id) {
        case S1_BLOCK_START: return "S1_BLOCK_START";
        case S1_BLOCK_SECOND: return "S1_BLOCK_SECOND";
        case S1_BLOCK_BOSS: return "S1_BLOCK_BOSS";
        default: return "BLOCK_NONE";
    }
}

const char* QuestIdName(int id) {
    switch (id) {
        case S1_VISIT_SECOND_BLOCK: return "S1_VISIT_SECOND_BLOCK";
        case S1_VISIT_FIRST_BLOCK: return "S1_VISIT_FIRST_BLOCK";
        default: return "QUEST_NONE";
    }
}

const char* SpawnFuncName(SpawnFunc f) {
    switch (f) {
        case SpawnFunc::Enemy: return "SpawnEnemy";
        case SpawnFunc::Npc: return "SpawnNpc";
        default: return "none";
    }
}

// ---- Building ----

StoryRef& StoryCurrent() { return B().story; }

StoryRef StoryCreate() {
    Build& b = B();
    b.story = std::make_shared<StoryRecord>();
    b.block = nullptr;
    b.zone = nullptr;
    b.blockIndex = b.zoneIndex = 0;
    return b.story;
}

// The index is the block's position in the story, from 0, and not its id: the first story's mine
// has id S1_BLOCK_SECOND but index 1. The current zone is left as it was, so add a zone to the new
// block before its spawn entries.
BlockRecord& StoryBlockCreate(int id, const std::string& title, const std::string& type, const std::string& biome,
                              bool locked) {
    Build& b = B();
    if (!b.story) StoryCreate();
    auto blk = std::make_shared<BlockRecord>();
    blk->id = id;
    blk->title = title;
    blk->type = type;
    blk->biome = biome;
    blk->locked = locked;
    blk->index = int(b.story->blocks.size());
    b.blockIndex = blk->index;
    b.zoneIndex = 0;
    b.block = blk.get();
    b.story->blockMap.emplace(id, blk);  // an id already there keeps its first block
    b.story->blocks.push_back(blk);
    return *blk;
}

// Appends to the story handed in and leaves the id map and the build variables alone, so later
// building calls still work on the block they had.
void StoryAddBlock(StoryRecord& story, const BlockRef& block) {
    block->index = int(story.blocks.size());
    story.blocks.push_back(block);
}

ZoneRef StoryZoneCreate(const std::string& type, int delay) {
    auto z = std::make_shared<ZoneRecord>();
    z->type = type;
    z->mDelay = delay;
    return z;
}

void StoryBlockAddZone(const ZoneRef& zone) {
    Build& b = B();
    if (!b.block) return;
    // Read before the push, so it is the new zone's own position: 0 for the first, 1 for the
    // second.
    b.zoneIndex = int(b.block->zones.size());
    b.block->zones.push_back(zone);
    b.zone = zone;
}

// The entry keeps block and zone index -1, as it belongs to no zone yet.
ZoneEntryRef StoryCreateSpawn(SpawnFunc function, const std::string& id, const eng::Value& storyId, const double* slot,
                              const char* slotType, NpcScript script) {
    return MakeSpawn(function, id, storyId, slot, slotType, script);
}

ZoneEntryRef StoryAddSpawn(SpawnFunc function, const std::string& id, const eng::Value& storyId, const double* slot,
                           const char* slotType, NpcScript script) {
    Build& b = B();
    ZoneEntryRef e = MakeSpawn(function, id, storyId, slot, slotType, script);
    e->blockIndex = b.blockIndex;
    e->zoneIndex = b.zoneIndex;
    // This is how an NPC record learns where it stands.
    if (function == SpawnFunc::Npc && script) {
        // Must come before the search below, which finds the record in the story's list. A script
        // placed in several zones has one record, and the last placement sets its indices.
        StoryAddNpc(script);
        if (b.story)
            for (auto& [s, rec] : b.story->npcs)
                if (s == script) {
                    rec->blockIndex = b.blockIndex;
                    rec->zoneIndex = b.zoneIndex;
                    break;
                }
    }
    if (b.zone) b.zone->spawns.push_back(e);
    return e;
}

// The slot is always given, so the entry is "fixed": slot 6 puts the villager at 6.
ZoneEntryRef StoryAddNpcSpawn(NpcScript script, double slot) {
    return StoryAddSpawn(SpawnFunc::Npc, "npc", -4, &slot, nullptr, script);
}

ZoneEntryRef StoryAddSpawnFill(const std::vector<std::string>& set, const std::string& spawnType, int count,
                               int limit, int delay) {
    auto e = std::make_shared<ZoneEntry>();
    e->type = "spawnFill";
    e->set = set;
    e->spawnType = spawnType;
    // A count of 0 means one for each name in the set, so three names give 3. A limit of 0 or less
    // becomes 999.
    e->count = count != 0 ? count : int(set.size());
    e->limit = limit > 0 ? limit : 999;
    e->mDelay = delay;
    if (B().zone) B().zone->spawns.push_back(e);
    return e;
}

ZoneEntryRef StoryAddStop(StoryCondition condition, double value, const eng::Value& arg0) {
    auto e = std::make_shared<ZoneEntry>();
    e->type = "spawnStop";
    e->condition = condition;
    e->value = value;
    e->arg0 = arg0;
    if (B().zone) B().zone->spawns.push_back(e);
    return e;
}

NpcRecordList& StoryNpcMap() {
    static NpcRecordList map;
    return map;
}

NpcRecordRef StoryNpcRecord(NpcScript script) {
    for (auto& [s, rec] : StoryNpcMap())
        if (s == script) return rec;
    return nullptr;
}

// A script runs once and its record is reused after that. With withQuest the record is also listed
// with the quest of that id; an unknown id leaves it registered without one.
void StoryAddNpc(NpcScript script, int questId, bool withQuest) {
    if (!script) return;
    Build& b = B();
    NpcRecordRef rec = StoryNpcRecord(script);
    if (!rec) {
        // The script gets the id of the quest being built, not questId. QuestNpcTwo stores that
        // id, so whichever quest is under construction at the first call stays in the record.
        const QuestRecord* building = QuestUnderConstruction();
        rec = script(building ? building->id : QUEST_NONE);
        if (!rec) return;
        StoryNpcMap().emplace_back(script, rec);
        if (b.story) b.story->npcs.emplace_back(script, rec);
    }
    if (!withQuest) return;
    QuestRef q = QuestFindById(questId);
    if (!q) return;
    for (auto& [s, r] : q->npcs)
        if (s == script) return;  // an entry already there stays
    q->npcs.emplace_back(script, rec);
}

BlockRef StoryGetBlock(const StoryRecord& story, int id) {
    for (const BlockRef& b : story.blocks)
        if (b->id == id) return b;
    return nullptr;
}

ZoneRef StoryGetZone(const BlockRecord& block, int index) {
    if (index < 0 || index >= int(block.zones.size())) return nullptr;
    return block.zones[size_t(index)];
}

// ---- The controller ----

StoryControl* storyControl() { return eng::W().first<StoryControl>(); }

void StoryControl::onCreate() {
    visible = false;
    StoryLinkNpcs();
}

void StoryControl::onDestroy() { StoryUnlinkNpcs(); }

void StoryZoneBegin(StoryControl& sc, int index) {
    sc.zoneIndex = index;
    sc.zone = sc.block ? StoryGetZone(*sc.block, index) : nullptr;
    // Quests no NPC hands out start as their zone begins (their spawns replace the zone's).
    QuestsStartInZone(sc.blockIndex, index);
    sc.spawnIndex = 0;
    // Counted after the quests have started, since their spawns can take the place of the zone's.
    sc.spawnsLeft = sc.zone ? int(sc.zone->spawns.size()) : 0;
    sc.blockedFor = 0;
    sc.mDelay = 0;
    sc.endPlaced = false;
}

void StoryControlStart(StoryControl& sc, const StoryRef& story, int index) {
    sc.story = story;
    sc.blockCount = story ? int(story->blocks.size()) : 0;
    // With three blocks, 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0
    // for an empty story, as std::clamp needs it no lower than the lower bound.
    sc.blockIndex = std::clamp(index, 0, std::max(0, sc.blockCount - 1));
    sc.active = true;
    // Fills in the block that StoryZoneBegin reads next. It works on the controller found by
    // storyControl(), so sc has to be that one.
    StoryControlSetBlock(sc.blockIndex);
    StoryZoneBegin(sc, 0);
}

void StoryControl::onStep() {
    if (!story || GamePaused()) return;
    for (size_t i = 0; i < story->handIns.size();) {
        // Counts down once per unpaused step, zone or no zone: an entry of 60 is handed in on the
        // 60th step.
        if (--story->handIns[i].second > 0) {
            ++i;
            continue;
        }
        const int id = story->handIns[i].first;
        // The id is copied and the entry removed before the state change, which may touch this
        // list. The position is not advanced, because the next entry has moved into it.
        story->handIns.erase(story->handIns.begin() + long(i));
        QuestChangeStateById(id, "done");
    }
    if (!zone) return;
    if (DelayThis(*this)) StorySpawnFromZone(zone);
    // Both tests must hold, and the flag keeps it to one marker per zone. A zone without entries
    // passes at once, as 0 >= 0.
    if (!endPlaced && spawnsLeft == 0 && spawnIndex >= int(zone->spawns.size())) {
        endPlaced = true;
        StorySpawnBasic("spawnEnd");
    }
}

void StoryControlSetBlock(int index) {
    StoryControl* sc = storyControl();
    if (!sc || !sc->story) return;
    const auto& blocks = sc->story->blocks;
    // An index out of range leaves no current block and returns before the zone count is touched.
    // The caller sets blockIndex itself.
    sc->block = index >= 0 && index < int(blocks.size()) ? blocks[size_t(index)] : nullptr;
    if (!sc->block) {
        Log("INVALID BLOCK INDEX");
        return;
    }
    Log("StoryControlSetBlock: " + sc->block->title + " biome: " + sc->block->biome +
        " INDEX: " + std::to_string(index));
    sc->zoneCount = int(sc->block->zones.size());
    sc->zoneIndex = 0;
}

bool StorySwitchToNextBlock() {
    StoryControl* sc = storyControl();
    if (!sc) return false;
    const int next = sc->blockIndex + 1;
    // With three blocks, leaving index 2 gives next 3 and false, and the last block is not marked
    // done.
    if (next >= sc->blockCount) return false;
    Log("Transition to next block " + std::to_string(next) + "/" + std::to_string(sc->blockCount));
    // Marked before the transition, which replaces the controller's current block.
    if (sc->block) StoryBlockChangeState(*sc->block, "done");
    StoryTransitionToBlock(next);
    return true;
}

void StoryTransitionToBlock(int index) {
    StoryControl* sc = storyControl();
    if (!sc) return;
    if (ConfigExists()) config().tempLastBlock = index;
    sc->blockIndex = index;
    StoryControlSetBlock(index);
    // The scene starts anew at that block; the story itself stays in the process.
    RoomTransition(eng::W().sceneName(), 0, false);
}

bool StoryControlZoneEnd() {
    StoryControl* sc = storyControl();
    // With two zones, index 0 moves on to 1, while index 1 returns false with nothing changed.
    if (!sc || sc->zoneIndex + 1 >= sc->zoneCount) return false;
    // The old exit stays behind on the old level, where every player is now past it.
    eng::W().each<ZoneEnd>([](ZoneEnd& z) { eng::W().destroy(&z); });
    StoryZoneBegin(*sc, sc->zoneIndex + 1);
    // The next zone is the strip's next level.
    LevelControl* lc = levelControl();
    LevelStripGoTo("", lc ? lc->level + 1 : 1);
    if (lc) {
        lc->spawnHold = true;
        lc->stageEnemyCount = 0;
    }
    return true;
}

// Tries the next zone first, then the next block. Only when neither is left do the players get the
// chat line.
void StoryControlProgress() {
    StoryControl* sc = storyControl();
    if (!sc) return;
    if (StoryControlZoneEnd()) return;
    sc->active = false;
    if (!StorySwitchToNextBlock())
        eng::W().each<Player>([](Player& p) { Chat(p.id(), _s("info_ad_to_coins")); });
}

void StoryBlockChangeState(BlockRecord& block, const std::string& state) { block.state = state; }

void StoryCompleted() { GameEnd("gameCompleted"); }

// Without a controller, reaching an exit is only logged.
void ZoneEndReached() {
    Log("ZoneEndReached()");
    if (storyControl()) StoryControlProgress();
}

// A door's travel: the strip moves on to that level of that biome.
void LevelTransitionToBiome(const std::string& biome, int level) { LevelStripGoTo(biome, level); }

}  // namespace game
