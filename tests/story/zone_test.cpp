// Playing a zone: the walk through its entries, stops and fills, where
// spawns land, NPC records applied to spawned NPCs, and the zone's end marker.
#include "story_support.h"

using namespace game;
using story_test::StoryScene;

namespace {

// What Stop returns: 0 holds a zone at its stop, 1 lets it through. The value outlives a test
// within one process, so a test that depends on it sets it itself.
double passValue = 0;
double Stop(const eng::Value&) { return passValue; }

// One block of the given zones, each built by its function.
std::function<void()> OneBlock(std::vector<std::pair<std::string, std::function<void()>>> zones) {
    // Captures the list by value, because the returned function runs after OneBlock's parameter is
    // gone.
    return [zones] {
        StoryCreate();
        StoryBlockCreate(S1_BLOCK_START, "Test", "normal", "forest");
        for (const auto& [type, fill] : zones) {
            // The zone goes in before its fill runs: the calls inside a fill name no zone, so they
            // rely on the one just added. An empty function gives a zone without entries.
            StoryBlockAddZone(StoryZoneCreate(type));
            if (fill) fill();
        }
    };
}

// Spots of the living enemies in the order the world visits them. The caller compares whole
// vectors, so that order matters as much as the values.
std::vector<double> EnemySpots() {
    std::vector<double> spots;
    eng::W().each<Enemy>([&](Enemy& e) {
        if (!e.dead) spots.push_back(SpotFromDist(e.x));
    });
    return spots;
}

}  // namespace

// The scene's constructor has already run the controller's first frame, so these checks see the
// result of a single walk: index 3 is one past the last entry.
TEST(ZoneWalk, EntriesThatAllSpawnAreDoneInOneWalk) {
    StoryScene s(OneBlock({{"a", [] {
                                 for (double slot : {10.0, 12.0, 14.0})
                                     StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie", -4, &slot);
                             }}}));
    EXPECT_EQ(s.sc()->spawnIndex, 3);
    EXPECT_EQ(s.sc()->spawnsLeft, 0);
    EXPECT_EQ(EnemySpots(), (std::vector<double>{10, 12, 14}));
}

TEST(ZoneWalk, AnEnemyIdWithoutARecordHoldsTheZoneAtItsEntry) {
    StoryScene s(OneBlock({{"a", [] {
                                 const double slot = 10;
                                 StoryAddSpawn(SpawnFunc::Enemy, "enemyNobody", -4, &slot);
                                 // This entry could spawn, so finding no enemy at all shows that
                                 // the walk waits at the bad entry instead of skipping it.
                                 StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie", -4, &slot);
                             }}}));
    s.step(5);
    EXPECT_EQ(s.sc()->spawnIndex, 0);
    EXPECT_EQ(s.sc()->spawnsLeft, 2);
    EXPECT_EQ(s.enemies(), 0);
    // With entries still waiting, the zone must not get its end marker.
    EXPECT_FALSE(s.sc()->endPlaced);
}

TEST(ZoneWalk, AStopHoldsThirtyFramesAtATimeUntilItPasses) {
    passValue = 0;
    StoryScene s(OneBlock({{"a", [] {
                                 StoryAddStop(Stop, 1);
                                 const double slot = 10;
                                 StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie", -4, &slot);
                             }}}));
    StoryControl& sc = *s.sc();
    EXPECT_EQ(sc.spawnIndex, 0);
    // Only the enemy counts here; the stop ahead of it is not a spawn.
    EXPECT_EQ(sc.spawnsLeft, 1);
    EXPECT_EQ(sc.blockedFor, 30);
    // Opening the stop now has no effect until the current hold has run out.
    passValue = 1;
    // 30 frames wait out the hold; the next one tries the stop again.
    const int frames = s.h->stepUntil([&] { return sc.spawnIndex == 2; }, 60);
    // The index goes from 0 to 2 within frame 31: the stop passes and the enemy behind it spawns
    // in the same walk.
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(s.enemies(), 1);
    EXPECT_EQ(sc.spawnsLeft, 0);
}

TEST(ZoneWalk, RelativeSlotsCountFromTheFirstPlayer) {
    StoryScene s(OneBlock({{"a", [] { StoryAddStop(Stop, 1); }}}));
    s.heroToSpot(7.5);
    auto e = StoryCreateSpawn(SpawnFunc::Enemy, "enemyZombie", -4, nullptr, nullptr);
    const double five = 5;
    // The slot is added to the hero's spot, so 7.5 + 5 gives 12.5. Spawning directly keeps the
    // zone walk out of the result.
    auto rel = StoryCreateSpawn(SpawnFunc::Enemy, "enemyZombie", -4, &five, "relative");
    Enemy* en = s.world().get<Enemy>(StorySpawnObject(*rel));
    ASSERT_NE(en, nullptr);
    EXPECT_DOUBLE_EQ(SpotFromDist(en->x), 12.5);
    // An entry with no spawn function makes nothing, and the handle that comes back tests false.
    EXPECT_FALSE(StorySpawnObject(*StoryCreateSpawn(SpawnFunc::None, "enemyZombie")));
    (void)e;
}

TEST(ZoneWalk, AFillBringsItsCountThenLetsTheZoneGoOn) {
    StoryScene s(OneBlock({{"a", [] { StoryAddSpawnFill({"enemyZombie"}, "loop", 2, 1, 10); }}}));
    LevelControl* lc = levelControl();
    ASSERT_NE(lc, nullptr);
    EXPECT_TRUE(lc->storyMode);
    EXPECT_EQ(lc->spawnType, "loop");
    int made = 0;
    // Each enemy is killed in the frame it is seen, so it is not counted again on the next one.
    // The 400 frame limit ends the loop if the fill never finishes, and the checks below then
    // fail.
    for (int i = 0; i < 400 && s.sc()->spawnIndex == 0; ++i) {
        s.step();
        if (s.enemies() > 0) {
            ++made;
            s.killAll();
        }
    }
    EXPECT_EQ(made, 2);
    EXPECT_EQ(s.sc()->spawnIndex, 1);
    EXPECT_TRUE(lc->spawnHold);
    EXPECT_TRUE(lc->enemySet.isNumber());
}

// The marker depends on the zone's place and type: ZoneEnd when another zone follows, Map for the
// last zone of the block, Sign for a zone of type "final". The zones have no entries, so nothing
// delays the marker.
TEST(ZoneEnds, EachZoneEndsInItsOwnMarker) {
    struct Row {
        std::vector<std::string> zones;
        const char* marker;
        double spot;  // from the strip's end when negative
    };
    const Row rows[] = {
        {{"a", "b"}, "ZoneEnd", -2},
        {{"a"}, "Map", -2},
        {{"final"}, "Sign", 2},
    };
    for (const Row& r : rows) {
        std::vector<std::pair<std::string, std::function<void()>>> zones;
        for (const auto& z : r.zones) zones.push_back({z, {}});
        StoryScene s(OneBlock(zones));
        s.step(2);
        EXPECT_TRUE(s.sc()->endPlaced);
        // A row's -2 becomes LevelSpawnCount() - 2, while the sign's 2 is used as it stands.
        const double spot = r.spot < 0 ? LevelSpawnCount() + r.spot : r.spot;
        int found = 0;
        s.world().each<LevelObject>([&](LevelObject& o) {
            if (std::string(o.kindName()) != r.marker) return;
            ++found;
            EXPECT_DOUBLE_EQ(SpotFromDist(o.x), spot) << r.marker;
            if (o.is<Sign>()) {
                EXPECT_EQ(o.ID, 4);
            }
        });
        // Counting catches both a missing marker and one placed twice.
        EXPECT_EQ(found, 1) << r.marker;
        // The final zone is also the last of its block, so this checks that the sign replaces the
        // map rather than joining it.
        if (std::string(r.marker) == "Sign") {
            EXPECT_EQ(s.first<Map>(), nullptr);
        }
    }
}

TEST(ZoneEnds, AMarkerPlacedWhileEnemiesStandOpensOnceTheyAreDown) {
    // The second zone is there so that the first ends in a ZoneEnd and not a Map.
    StoryScene s(OneBlock({{"a", [] {
                                 const double slot = 20;
                                 StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie", -4, &slot);
                             }},
                           {"b", {}}}));
    s.step();
    ZoneEnd* end = s.first<ZoneEnd>();
    ASSERT_NE(end, nullptr);
    // The marker is placed once the entries are done, even though the enemy they brought is still
    // alive; it stays shut until then.
    EXPECT_FALSE(end->active);
    s.killAll();
    s.step(2);
    EXPECT_TRUE(end->active);
}

TEST(ZoneEnds, WalkingPastTheExitPlaysTheNextZoneOnTheNextLevel) {
    StoryScene s(OneBlock({{"a", {}}, {"b", [] { StoryAddStop(Stop, 1); }}}));
    // Setting this after the scene is built is early enough, since the stop belongs to zone b,
    // which is not walked yet.
    passValue = 0;
    s.step();
    ZoneEnd* end = s.first<ZoneEnd>();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->active);
    // Both x and basex move, as in heroToSpot, to put the hero 10 units past the exit.
    s.hero()->x = s.hero()->basex = end->x + 10;
    s.step(2);
    EXPECT_EQ(s.sc()->zoneIndex, 1);
    EXPECT_EQ(levelControl()->level, 1);
    // Zone b waits at its stop; had the stop passed, the index would be 1.
    EXPECT_EQ(s.sc()->spawnIndex, 0);
    EXPECT_FALSE(s.sc()->endPlaced);
    EXPECT_TRUE(s.h->logHas("ZoneEndReached()"));
    // The next level lies past the old exit: it must not end the new zone too.
    s.step(5);
    EXPECT_EQ(s.sc()->zoneIndex, 1);
    EXPECT_TRUE(s.sc()->active);
    EXPECT_EQ(s.first<ZoneEnd>(), nullptr);
}

TEST(ZoneEnds, TheLastBlocksEndLeavesTheControllerInactiveWithALine) {
    StoryScene s(OneBlock({{"a", {}}}));
    // Called directly instead of walking to the map. No block follows, so the controller switches
    // off and the block stays "ready" rather than becoming "done".
    StoryControlProgress();
    EXPECT_FALSE(s.sc()->active);
    EXPECT_EQ(StoryCurrent()->blocks[0]->state, "ready");
    bool said = false;
    s.world().each<ChatBubble>([&](ChatBubble& b) { said = said || b.text == "Watch an ad to get more coins!"; });
    EXPECT_TRUE(said);
}

TEST(ZoneEnds, MovingToTheNextBlockMarksTheOldOneDoneAndRestartsTheScene) {
    StoryScene s([] {
        StoryCreate();
        StoryBlockCreate(S1_BLOCK_START, "One", "town", "forest");
        StoryBlockAddZone(StoryZoneCreate("a"));
        StoryBlockCreate(S1_BLOCK_SECOND, "Two", "normal", "snow");
        StoryBlockAddZone(StoryZoneCreate("a"));
    });
    // Kept as a handle, since the restart replaces the controller and this id is how the new one
    // is told from the old.
    const eng::Handle before = s.sc()->id();
    StoryControlProgress();
    EXPECT_EQ(StoryCurrent()->blocks[0]->state, "done");
    // The block index crosses the restart in config, the same field StoryScene sets to choose its
    // starting block.
    EXPECT_EQ(config().tempLastBlock, 1);
    EXPECT_TRUE(s.h->logHas("Transition to next block 1/2"));
    // There may be no controller for a while during the scene change, so the condition checks for
    // one before reading its id.
    ASSERT_GE(s.h->stepUntil([&] { return s.sc() && s.sc()->id() != before; }, 200), 0);
    EXPECT_EQ(s.sc()->blockIndex, 1);
    EXPECT_EQ(s.world().sceneName(), "RoomStory");
    EXPECT_EQ(levelControl()->biome, "snow");
}

TEST(StoryNpcs, ASpawnedNpcTakesItsRecord) {
    StoryScene s;
    struct Row {
        NpcScript script;
        bool hasQuest, important;
        int actionQuest;
    };
    const Row rows[] = {
        {QuestNpcOne, false, false, QUEST_NONE},
        {QuestNpcTwo, true, true, S1_VISIT_FIRST_BLOCK},
        {QuestNpcFinalGuy, false, true, QUEST_NONE},
    };
    // Each NPC is made by hand and passed to StoryObjectSpawned with its own entry, so the records
    // are tested without a zone walk.
    for (const Row& r : rows) {
        Npc* npc = s.world().create<Npc>(SpotToDistance(4), 690);
        ZoneEntry e;
        e.type = "spawnObject";
        e.function = SpawnFunc::Npc;
        e.script = r.script;
        StoryObjectSpawned(*npc, e);
        EXPECT_EQ(npc->hasQuest, r.hasQuest);
        EXPECT_EQ(npc->isImportant, r.important);
        ASSERT_FALSE(npc->actions.empty());
        // The quest action is read from the back because a record may put other actions before it,
        // as the final one does.
        EXPECT_EQ(npc->actions.back().kind, "actionQuest");
        EXPECT_EQ(npc->actions.back().value.integer(), r.actionQuest);
        // The quest value is defined exactly when the record has a quest.
        EXPECT_EQ(npc->quest.isUndefined(), !r.hasQuest);
        EXPECT_TRUE(npc->parts().hasHat);
    }
    // The keeper's dialogue comes with him, its routine ending the story.
    Npc* keeper = s.world().create<Npc>(SpotToDistance(4), 690);
    ZoneEntry e;
    e.function = SpawnFunc::Npc;
    e.script = QuestNpcFinalGuy;
    StoryObjectSpawned(*keeper, e);
    // An assertion, because the next lines index into the list. The other action is the quest one
    // checked from the back above.
    ASSERT_EQ(keeper->actions.size(), 2u);
    EXPECT_EQ(keeper->actions[0].kind, "npcActionExecute");
    EXPECT_TRUE(function_exists(keeper->actions[0].value));
}

TEST(StoryNpcs, TheEndSignEndsTheStory) {
    StoryScene s;
    Sign* sign = SignCreate(2, 4);
    ASSERT_NE(sign, nullptr);
    // The same ID that the final zone's sign carries in the marker test.
    sign->ID = 4;
    LevelObjectTriggerSign(*sign);
    s.step(2);
    EXPECT_NE(game::game().state, "gameRunning");
}
