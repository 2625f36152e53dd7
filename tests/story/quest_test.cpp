// Quests: their states, the missions they start and complete, statistics
// shared between quests, unlocking and the spawns a state loads.
#include <cstdlib>

#include "story_support.h"

using namespace game;

namespace {

struct Quests : ::testing::Test {
    std::unique_ptr<test::Harness> h;
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        h->step(2);
        StoryCreate();
    }
    StoryRecord& story() { return *StoryCurrent(); }
    bool infoShows(const std::string& text) {
        bool found = false;
        h->world().each<InfoBar>([&](InfoBar& b) { found = found || (b.text == text && !b.hide); });
        return found;
    }
};

double conditionResult = 0;
double Condition(const eng::Value&) { return conditionResult; }

}  // namespace

TEST_F(Quests, KillMissionsCompleteAtOrPastTheirTarget) {
    struct Row {
        std::vector<double> changes;
        std::string state;
    };
    const Row rows[] = {
        {{9}, "active"},
        {{4, 6}, "completed"},
        {{8, 5}, "completed"},
        {{12, -5}, "completed"},
        {{-3, 12}, "active"},
    };
    for (const Row& r : rows) {
        StoryCreate();
        QuestCreate(S1_VISIT_FIRST_BLOCK, "Pests");
        QuestSetMission(QuestCreateKillMission("enemyBat", 10));
        QuestSetActive(S1_VISIT_FIRST_BLOCK);
        for (double c : r.changes) QuestStatChanged("enemyBat", c);
        EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), r.state) << r.changes.size() << " changes";
    }
}

TEST_F(Quests, AQuestCompletesWhenItsLastMissionDoes) {
    QuestCreate(S1_VISIT_FIRST_BLOCK, "Pests");
    QuestSetMission(QuestCreateKillMission("enemySpider", 4));
    QuestSetMission(QuestCreateKillMission("enemyBat", 4));
    QuestRecord& q = *QuestFindById(S1_VISIT_FIRST_BLOCK);
    EXPECT_EQ(q.missionCount, 2);
    // Counting before the start counts nothing.
    QuestStatChanged("enemyBat", 4);
    EXPECT_EQ(q.missions[1]->value, 0);

    QuestSetActive(S1_VISIT_FIRST_BLOCK);
    EXPECT_EQ(q.state, "active");
    EXPECT_EQ(story().missions.size(), 2u);
    EXPECT_EQ(story().activeQuests.count(S1_VISIT_FIRST_BLOCK), 1u);
    EXPECT_EQ(story().trackedStats.size(), 2u);

    QuestStatChanged("enemyBat", 4);
    EXPECT_EQ(q.missions[1]->state, "completed");
    EXPECT_EQ(q.state, "active");
    QuestStatChanged("enemyBat", 4);  // a completed mission counts no further
    EXPECT_EQ(q.missions[1]->value, 4);
    QuestStatChanged("enemySpider", 4);
    EXPECT_EQ(q.state, "completed");
    EXPECT_TRUE(infoShows("Quest Completed: Pests"));
    EXPECT_EQ(story().activeQuests.count(S1_VISIT_FIRST_BLOCK), 0u);
    // Completed missions stay listed until their quest is done.
    EXPECT_EQ(story().missions.size(), 2u);
    QuestChangeStateById(S1_VISIT_FIRST_BLOCK, "done");
    EXPECT_TRUE(story().missions.empty());
    EXPECT_TRUE(story().trackedStats.empty());
}

TEST_F(Quests, AStatisticStaysTrackedWhileAnotherQuestCountsIt) {
    QuestCreate(S1_VISIT_FIRST_BLOCK, "One");
    QuestSetMission(QuestCreateKillMission("enemiesKilled", 2));
    QuestCreate(S1_VISIT_SECOND_BLOCK, "Two");
    QuestSetMission(QuestCreateKillMission("enemiesKilled", 5));
    QuestSetActive(S1_VISIT_FIRST_BLOCK);
    QuestSetActive(S1_VISIT_SECOND_BLOCK);
    EXPECT_EQ(story().trackedStats.size(), 1u);

    QuestStatChanged("enemiesKilled", 2);
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "completed");
    EXPECT_EQ(QuestFindById(S1_VISIT_SECOND_BLOCK)->missions[0]->value, 2);
    QuestChangeStateById(S1_VISIT_FIRST_BLOCK, "done");
    EXPECT_EQ(story().trackedStats.count("enemiesKilled"), 1u);
    EXPECT_EQ(story().missions.size(), 1u);

    QuestStatChanged("enemiesKilled", 3);
    EXPECT_EQ(QuestStateById(S1_VISIT_SECOND_BLOCK), "completed");
    QuestChangeStateById(S1_VISIT_SECOND_BLOCK, "done");
    EXPECT_EQ(story().trackedStats.count("enemiesKilled"), 0u);
}

TEST_F(Quests, DoneUnlocksItsBlockAndSaysSo) {
    StoryBlockCreate(S1_BLOCK_START, "Meadow", "town", "forest");
    StoryBlockCreate(S1_BLOCK_BOSS, "Keep", "boss", "snow", true);
    QuestCreate(S1_VISIT_SECOND_BLOCK, "");
    QuestSetUnlock(S1_BLOCK_BOSS);
    QuestCreate(S1_VISIT_FIRST_BLOCK, "");
    QuestSetUnlock(S1_BLOCK_SECOND);  // no such block: nothing opens, nothing is said

    QuestChangeStateById(S1_VISIT_FIRST_BLOCK, "done");
    EXPECT_TRUE(story().blocks[1]->locked);
    // Any state may follow any state: ready straight to done.
    QuestChangeStateById(S1_VISIT_SECOND_BLOCK, "done");
    EXPECT_FALSE(story().blocks[1]->locked);
    EXPECT_TRUE(infoShows("Unlocked Keep"));
}

TEST_F(Quests, OddMovesAndMissingQuestsChangeNothing) {
    QuestCreate(S1_VISIT_FIRST_BLOCK, "Empty");
    QuestSetActive(S1_VISIT_FIRST_BLOCK);
    MissionCheck();
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "active") << "a quest without missions never completes";

    QuestCreate(S1_VISIT_SECOND_BLOCK, "Two");
    QuestSetMission(QuestCreateKillMission("enemyBat", 3));
    QuestSetActive(S1_VISIT_SECOND_BLOCK);
    QuestChangeStateById(S1_VISIT_SECOND_BLOCK, "ready");
    EXPECT_EQ(story().missions.size(), 1u);
    EXPECT_EQ(story().activeQuests.size(), 2u);

    QuestChangeStateById(S1_VISIT_SECOND_BLOCK, "failed");
    EXPECT_EQ(story().activeQuests.size(), 1u);
    EXPECT_FALSE(infoShows("Quest Completed: Two"));

    QuestSetActive(QUEST_NONE);
    QuestChangeStateById(99, "done");
    EXPECT_EQ(QuestFindById(QUEST_NONE), nullptr);
    EXPECT_EQ(QuestStateById(99), "");
}

// A script that notes the quest it was handed (each test registers its own:
// a script makes its record once per process).
int handedQuest = -1;
NpcRecordRef NotesItsQuest(int questId) {
    handedQuest = questId;
    return QuestCreateNpcMap();
}

// A new story has no quest under construction: the last story's quest (freed
// with it) is not handed to an NPC registered before the next QuestCreate.
TEST_F(Quests, ANewStoryBuildsWithNoQuestUnderConstruction) {
    QuestCreate(S1_VISIT_SECOND_BLOCK, "Last story's");
    ASSERT_NE(QuestUnderConstruction(), nullptr);
    StoryCreateFirst();  // a whole story built, then another begun
    StoryCreate();
    EXPECT_EQ(QuestUnderConstruction(), nullptr);
    // A zone's NPC entry registers its script, which is handed no quest.
    StoryBlockCreate(S1_BLOCK_START, "Meadow", "town", "forest");
    StoryBlockAddZone(StoryZoneCreate("meadow"));
    handedQuest = -1;
    StoryAddNpcSpawn(NotesItsQuest, 3);
    EXPECT_EQ(handedQuest, QUEST_NONE);
    // The building calls of a quest find nothing to work on.
    QuestSetMission(QuestCreateKillMission("enemyBat", 2));
    QuestSetUnlock(S1_BLOCK_BOSS);
    EXPECT_TRUE(story().quests.empty());
}

// A second QuestCreate of an id: the story's quest stays the first, while the
// new record is the one built on, alive as long as the story.
TEST_F(Quests, ADuplicateIdBuildsOnANewRecordTheStoryKeepsAlive) {
    QuestRecord& first = QuestCreate(S1_VISIT_FIRST_BLOCK, "First");
    QuestSetMission(QuestCreateKillMission("enemyBat", 4));
    QuestRecord& again = QuestCreate(S1_VISIT_FIRST_BLOCK, "Again", S1_BLOCK_SECOND, 1);
    EXPECT_NE(&again, &first);
    EXPECT_EQ(QuestUnderConstruction(), &again);
    EXPECT_EQ(again.title, "Again");
    EXPECT_EQ(again.block, S1_BLOCK_SECOND);
    EXPECT_EQ(again.zone, 1);
    QuestSetMission(QuestCreateKillMission("enemyZombie", 2));
    QuestSetUnlock(S1_BLOCK_BOSS);
    ASSERT_EQ(again.missions.size(), 1u);
    EXPECT_EQ(again.missions[0]->quest, &again);
    EXPECT_EQ(again.unlock, S1_BLOCK_BOSS);
    // Another quest built after it leaves the record standing.
    QuestCreate(S1_VISIT_SECOND_BLOCK, "Next");
    EXPECT_EQ(again.missions[0]->stat, "enemyZombie");
    EXPECT_EQ(again.title, "Again");

    ASSERT_EQ(story().quests.size(), 2u);
    QuestRef kept = QuestFindById(S1_VISIT_FIRST_BLOCK);
    ASSERT_EQ(kept.get(), &first);
    EXPECT_EQ(kept->title, "First");
    ASSERT_EQ(kept->missions.size(), 1u);
    EXPECT_EQ(kept->missions[0]->stat, "enemyBat");
    EXPECT_EQ(kept->unlock, -1);
}

TEST_F(Quests, ConditionMissionsCompleteWhenTheConditionGivesTheirResult) {
    conditionResult = 0;
    QuestCreate(S1_VISIT_FIRST_BLOCK, "Wait");
    QuestSetMission(QuestConditionMission(Condition, 1));
    QuestSetActive(S1_VISIT_FIRST_BLOCK);
    MissionCheck();
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "active");
    conditionResult = 1;
    MissionCheck();
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "completed");
}

TEST_F(Quests, AStateLoadsItsSpawnsIntoTheQuestsZone) {
    QuestCreate(S1_VISIT_SECOND_BLOCK, "Mine");
    auto entry = StoryCreateSpawn(SpawnFunc::Enemy, "enemyRig");
    QuestAddSpawn("active", entry);
    QuestCreate(S1_VISIT_FIRST_BLOCK, "Nowhere");
    QuestAddSpawn("active", StoryCreateSpawn(SpawnFunc::Enemy, "enemyRig"));
    StoryBlockCreate(S1_BLOCK_SECOND, "Mine", "normal", "dungeon");
    StoryBlockAddZone(StoryZoneCreate("a"));
    StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie");
    StoryAddSpawn(SpawnFunc::Enemy, "enemyZombie");
    QuestRecord& q = *QuestFindById(S1_VISIT_SECOND_BLOCK);
    q.blockIndex = 0;
    q.zone = 0;
    const ZoneRecord& zone = *story().blocks[0]->zones[0];

    QuestChangeState(q, "completed");  // no list for the state: the zone stays
    EXPECT_EQ(zone.spawns.size(), 2u);
    QuestChangeState(q, "active");
    ASSERT_EQ(zone.spawns.size(), 1u);
    EXPECT_EQ(zone.spawns[0], entry) << "the quest's own entry, not a copy";
    // A quest placed nowhere loads nothing.
    QuestSetActive(S1_VISIT_FIRST_BLOCK);
    EXPECT_EQ(zone.spawns.size(), 1u);
}

TEST(QuestsInPlay, KillsInTheStorySceneCountAndAQuestNobodyCarriesIsHandedInAfterItsBanner) {
    story_test::StoryScene s({}, 1);
    // The mine's quest starts as its zone begins and brings its rig.
    EXPECT_EQ(QuestStateById(S1_VISIT_SECOND_BLOCK), "active");
    const StoryRecord& st = *StoryCurrent();
    EXPECT_EQ(st.blocks[1]->zones[0]->spawns.size(), 1u);
    for (int i = 0; i < 9; ++i) StatInc("enemiesKilled");
    EXPECT_EQ(QuestStateById(S1_VISIT_SECOND_BLOCK), "active");
    StatInc("enemiesKilled");
    EXPECT_EQ(QuestStateById(S1_VISIT_SECOND_BLOCK), "completed");
    EXPECT_TRUE(s.infoShows("Quest Completed: "));
    EXPECT_TRUE(st.blocks[2]->locked);
    s.step(kQuestHandInFrames - 1);
    EXPECT_EQ(QuestStateById(S1_VISIT_SECOND_BLOCK), "completed");
    s.step(1);
    EXPECT_EQ(QuestStateById(S1_VISIT_SECOND_BLOCK), "done");
    EXPECT_FALSE(st.blocks[2]->locked);
    EXPECT_TRUE(s.infoShows("Unlocked Frost Keep"));
    // The villager's quest waits for him to hand it out.
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "ready");
    EXPECT_TRUE(QuestNpcInteract(S1_VISIT_FIRST_BLOCK));
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "active");
    EXPECT_FALSE(QuestNpcInteract(S1_VISIT_FIRST_BLOCK));
}

TEST(QuestsInPlay, OutsideTheStoryKillsCountForNoQuest) {
    test::Harness h;
    h.step(2);
    StoryCreateFirst();
    QuestSetActive(S1_VISIT_SECOND_BLOCK);
    StatInc("enemiesKilled");
    EXPECT_EQ(QuestFindById(S1_VISIT_SECOND_BLOCK)->missions[0]->value, 0);
}

// The banner of a completed quest over the Old Mine, for a look (STORY_SHOTS=folder).
TEST(Look, AQuestCompleted) {
    const char* dir = std::getenv("STORY_SHOTS");
    if (!dir) GTEST_SKIP() << "set STORY_SHOTS to a folder to save the pictures";
    test::HarnessOptions o;
    o.screenshots.emplace_back(620, std::string(dir) + "/quest_completed.png");
    o.screenshots.emplace_back(700, std::string(dir) + "/quest_unlocked.png");
    story_test::StoryScene s({}, 1, 1, o);
    s.step(int(600 - s.h->frames()));
    for (int i = 0; i < 10; ++i) StatInc("enemiesKilled");
    s.step(int(701 - s.h->frames()));
}
