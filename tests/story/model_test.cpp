// Building a story: blocks, zones and their entries, NPC registration, and
// the first story's content.
#include <set>

#include "story_support.h"

using namespace game;

namespace {

// Gives each test a running harness and an empty current story, which the building calls work on.
// Tests that call StoryCreate again start over with no blocks.
struct Booted : ::testing::Test {
    std::unique_ptr<test::Harness> h;
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        h->step(2);
        StoryCreate();
    }
};

// Keeps the id it was handed, so a test can read back which quest was under construction when the
// script ran.
std::shared_ptr<NpcRecord> ScriptA(int questId) {
    auto r = QuestCreateNpcMap();
    r->quest = questId;
    return r;
}
// Counts how often ScriptB really runs, as opposed to how often it is registered or placed.
int scriptBCalls = 0;
std::shared_ptr<NpcRecord> ScriptB(int) {
    ++scriptBCalls;
    return QuestCreateNpcMap();
}
// Must stay unregistered: the lookup of a script without a record relies on it.
std::shared_ptr<NpcRecord> ScriptC(int) { return QuestCreateNpcMap(); }

}  // namespace

TEST_F(Booted, BlocksAreLockedOnlyWhenAskedAndKeepTheirOrder) {
    struct Row {
        int fifth;  // -1: not given
        bool locked;
    };
    for (Row r : {Row{-1, false}, Row{0, false}, Row{1, true}}) {
        // A fresh story for each row keeps the new block at index 0.
        StoryCreate();
        // Two separate calls are needed, since only the one with four arguments exercises the
        // default of the lock parameter.
        BlockRecord& b = r.fifth < 0 ? StoryBlockCreate(S1_BLOCK_START, "A", "town", "forest")
                                     : StoryBlockCreate(S1_BLOCK_START, "A", "town", "forest", r.fifth == 1);
        EXPECT_EQ(b.locked, r.locked) << "fifth value " << r.fifth;
        EXPECT_EQ(b.state, "ready");
        EXPECT_EQ(b.index, 0);
    }
    StoryCreate();
    StoryBlockCreate(S1_BLOCK_START, "First", "town", "forest");
    // Reuses the first block's id on purpose. Both blocks enter the ordered list, but the lookup
    // by id keeps the first, so "Second" can be reached by index only.
    StoryBlockCreate(S1_BLOCK_START, "Second", "normal", "snow");
    const StoryRecord& s = *StoryCurrent();
    ASSERT_EQ(s.blocks.size(), 2u);
    EXPECT_EQ(s.blocks[1]->index, 1);
    EXPECT_EQ(s.blockMap.at(S1_BLOCK_START)->title, "First");
    EXPECT_EQ(StoryGetBlock(s, S1_BLOCK_START)->title, "First");
    EXPECT_EQ(StoryGetBlock(s, S1_BLOCK_BOSS), nullptr);

    // A block added directly takes the next index, 2, but gets no entry in the id map, which stays
    // at one.
    auto extra = std::make_shared<BlockRecord>();
    StoryAddBlock(*StoryCurrent(), extra);
    EXPECT_EQ(extra->index, 2);
    EXPECT_EQ(s.blockMap.size(), 1u);
}

TEST_F(Booted, ZonesAndTheirEntriesTakeTheirDefaults) {
    StoryBlockCreate(S1_BLOCK_START, "A", "town", "forest");
    StoryBlockAddZone(StoryZoneCreate("one"));
    StoryBlockAddZone(StoryZoneCreate("two", 45));
    const BlockRecord& b = *StoryCurrent()->blocks[0];
    ASSERT_EQ(b.zones.size(), 2u);
    EXPECT_EQ(b.zones[1]->mDelay, 45);
    // With two zones the valid indices are 0 and 1; either side of that range gives null and not a
    // read out of bounds.
    EXPECT_EQ(StoryGetZone(b, 2), nullptr);
    EXPECT_EQ(StoryGetZone(b, -1), nullptr);

    // The slot is passed by pointer, which lets a call without one be told from a slot of 0.
    const double four = 4;
    struct Row {
        ZoneEntryRef e;
        double slot;
        std::string slotType;
    };
    // Without a slot the entry is "auto" at 0, even when the third argument is given, as with 7. A
    // slot alone makes it "fixed", and only a named type overrides that.
    Row rows[] = {
        {StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie"), 0, "auto"},
        {StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie", 7), 0, "auto"},
        {StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie", -4, &four), 4, "fixed"},
        {StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie", -4, &four, "relative"), 4, "relative"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.e->slot, r.slot);
        EXPECT_EQ(r.e->slotType, r.slotType);
        EXPECT_EQ(r.e->blockIndex, 0);
        // Entries go to the zone added last, here index 1 of block 0, and are stamped with that
        // place.
        EXPECT_EQ(r.e->zoneIndex, 1);
    }
    // A count of 0 becomes the length of the list, here 3, and a limit of 0 or below becomes 999.
    // The next fill passes 6 and -2, so its count is kept and its limit is again 999.
    auto fill = StoryAddSpawnFill({"enemyZombie", "enemyBat", "enemyWoodie"}, "loop", 0, 0);
    EXPECT_EQ(fill->count, 3);
    EXPECT_EQ(fill->limit, 999);
    EXPECT_EQ(fill->mDelay, 30);
    auto fill2 = StoryAddSpawnFill({"enemyZombie"}, "random", 6, -2, 12);
    EXPECT_EQ(fill2->count, 6);
    EXPECT_EQ(fill2->limit, 999);
    EXPECT_EQ(fill2->mDelay, 12);
    auto stop = StoryAddStop(nullptr, 1);
    EXPECT_EQ(stop->frequency, 30);
    // Four spawns, two fills and one stop make seven, all in the second zone.
    EXPECT_EQ(b.zones[1]->spawns.size(), 7u);
    EXPECT_TRUE(b.zones[0]->spawns.empty());

    // A spawn made for a quest state goes nowhere.
    StoryCreateSpawn(SpawnFunc::Enemy, "enemyRig");
    EXPECT_EQ(b.zones[1]->spawns.size(), 7u);
}

TEST_F(Booted, AnNpcScriptMakesOneRecordWhichLearnsWhereItStands) {
    // The counter is global, so it starts from 0 here. The script makes its record once per
    // process, so no earlier test may register ScriptB, or the count below would stay 0.
    scriptBCalls = 0;
    QuestCreate(S1_VISIT_FIRST_BLOCK, "q");
    QuestAddNpc(ScriptB);
    // Registering the script again for the same quest neither runs it a second time nor lists the
    // NPC twice.
    StoryAddNpc(ScriptB, S1_VISIT_FIRST_BLOCK, true);
    EXPECT_EQ(scriptBCalls, 1);
    EXPECT_EQ(QuestFindById(S1_VISIT_FIRST_BLOCK)->npcs.size(), 1u);

    // The script is handed the quest under construction.
    QuestCreate(S1_VISIT_SECOND_BLOCK, "q2");
    QuestAddNpc(ScriptA);
    EXPECT_EQ(StoryNpcRecord(ScriptA)->quest, S1_VISIT_SECOND_BLOCK);

    StoryBlockCreate(S1_BLOCK_START, "A", "town", "forest");
    StoryBlockAddZone(StoryZoneCreate("z0"));
    StoryBlockAddZone(StoryZoneCreate("z1"));
    // Placing the NPC reuses its record and writes the newest block and zone, 0 and 1, into it.
    StoryAddNpcSpawn(ScriptB, 3);
    EXPECT_EQ(scriptBCalls, 1);
    EXPECT_EQ(StoryNpcRecord(ScriptB)->blockIndex, 0);
    EXPECT_EQ(StoryNpcRecord(ScriptB)->zoneIndex, 1);
    // Quests take their place from their NPCs' records, so this has to run after the NPCs are
    // placed.
    StoryMapQuests();
    EXPECT_EQ(QuestFindById(S1_VISIT_FIRST_BLOCK)->blockIndex, 0);
    EXPECT_EQ(QuestFindById(S1_VISIT_FIRST_BLOCK)->zone, 1);
    // Registered but never placed: nowhere.
    EXPECT_EQ(QuestFindById(S1_VISIT_SECOND_BLOCK)->blockIndex, -1);
    EXPECT_EQ(QuestFindById(S1_VISIT_SECOND_BLOCK)->zone, -1);

    // A record from an earlier story stays in the process map but not in a new story.
    StoryCreate();
    StoryBlockCreate(S1_BLOCK_START, "A", "town", "forest");
    StoryBlockAddZone(StoryZoneCreate("z0"));
    StoryBlockAddZone(StoryZoneCreate("z1"));
    // The third zone makes the check tell: had the old record been updated by this placement, its
    // zoneIndex would read 2 and not 1.
    StoryBlockAddZone(StoryZoneCreate("z2"));
    StoryAddNpcSpawn(ScriptB, 3);
    EXPECT_TRUE(StoryCurrent()->npcs.empty());
    EXPECT_EQ(StoryNpcRecord(ScriptB)->zoneIndex, 1);
    // A null script has to be accepted without a crash.
    StoryAddNpc(nullptr);
    EXPECT_EQ(StoryNpcRecord(ScriptC), nullptr);
}

TEST_F(Booted, TheFirstStoryPlacesItsQuestsAndDressesEveryNpcApart) {
    StoryCreateFirst();
    const StoryRecord& s = *StoryCurrent();
    ASSERT_EQ(s.blocks.size(), 3u);
    EXPECT_FALSE(s.blocks[0]->locked);
    EXPECT_FALSE(s.blocks[1]->locked);
    // The boss block starts locked, and the quest checked next is the one that opens it, through
    // its unlock id.
    EXPECT_TRUE(s.blocks[2]->locked);
    EXPECT_EQ(s.blocks[2]->zones.back()->type, "final");

    const QuestRecord& q1 = *QuestFindById(S1_VISIT_SECOND_BLOCK);
    EXPECT_EQ(q1.blockIndex, 1);
    EXPECT_EQ(q1.zone, 0);
    EXPECT_EQ(q1.unlock, S1_BLOCK_BOSS);
    EXPECT_EQ(q1.title, "");
    ASSERT_EQ(q1.states.at("active").size(), 1u);
    EXPECT_EQ(q1.states.at("active")[0]->slotType, "relative");
    EXPECT_EQ(q1.states.at("active")[0]->slot, 5);
    const QuestRecord& q2 = *QuestFindById(S1_VISIT_FIRST_BLOCK);
    EXPECT_EQ(q2.blockIndex, 0);
    EXPECT_EQ(q2.missions.size(), 2u);
    // -1 means that finishing this quest opens no block.
    EXPECT_EQ(q2.unlock, -1);

    // The wizard ignores the quest it is handed; the villager carries his.
    EXPECT_EQ(StoryNpcRecord(QuestNpcOne)->quest, QUEST_NONE);
    EXPECT_EQ(StoryNpcRecord(QuestNpcTwo)->quest, S1_VISIT_FIRST_BLOCK);
    EXPECT_FALSE(StoryNpcRecord(QuestNpcOne)->slots.count("slotWeapon"));
    EXPECT_EQ(StoryNpcRecord(QuestNpcOne)->slots.at("slotHead"), "wizzardsHat");
    EXPECT_TRUE(StoryNpcRecord(QuestNpcFinalGuy)->important);
    ASSERT_EQ(StoryNpcRecord(QuestNpcFinalGuy)->dialog.size(), 1u);
    EXPECT_EQ(StoryNpcRecord(QuestNpcFinalGuy)->dialog[0].kind, "npcActionExecute");

    // A set keeps equal outfits once, so five entries prove that no two of the five NPCs match.
    // The whole slot map is compared, so one differing slot is enough.
    std::set<std::map<std::string, std::string>> looks;
    for (NpcScript s : {QuestNpcOne, QuestNpcTwo, QuestNpcFinalGuy, QuestNpcFinalLady, QuestNpcFinalWIzzard})
        looks.insert(StoryNpcRecord(s)->slots);
    EXPECT_EQ(looks.size(), 5u) << "two NPCs dress alike";
}
