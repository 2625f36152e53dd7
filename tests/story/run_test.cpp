// A story run end to end: the zone's NPC offers its quest, the hold button
// takes it after its hold time, kills complete it, the banner and the unlock
// show, and the map travels to the block it opened.
#include <cstdlib>

#include "story_support.h"

using namespace game;
using story_test::StoryScene;
using eng::input_feed::KeyDown;
using eng::input_feed::KeyUp;

namespace {

NpcRecordRef Giver(int questId) {
    NpcRecordRef r = QuestCreateNpcMap();
    QuestNpcMapDressUp({"ramboWig", "spikyPants"});
    QuestNpcMapChat("this", "Pests everywhere!");
    r->quest = questId;
    return r;
}

// The zone holds its enemies back until the quest is taken.
double QuestTaken(const eng::Value&) { return QuestStateById(S1_VISIT_FIRST_BLOCK) == "active" ? 1 : 0; }

void MeadowAndMine() {
    StoryCreate();
    QuestCreate(S1_VISIT_FIRST_BLOCK, "Pests", S1_BLOCK_START, 0);
    QuestSetMission(QuestCreateKillMission("enemiesKilled", 2));
    QuestSetUnlock(S1_BLOCK_SECOND);
    QuestAddNpc(Giver);
    StoryBlockCreate(S1_BLOCK_START, "Meadow", "town", "forest");
    StoryBlockAddZone(StoryZoneCreate("meadow"));
    StoryAddNpcSpawn(Giver, 4);
    StoryAddStop(QuestTaken, 1);
    StoryAddSpawnFill({"enemyZombie"}, "loop", 2, 2);
    StoryBlockCreate(S1_BLOCK_SECOND, "Mine", "normal", "dungeon", true);
    StoryBlockAddZone(StoryZoneCreate("mine"));
    StoryMapQuests();
}

const eng::Value* QuestIn(const eng::Value& dump) {
    const eng::Value& qs = dump.get("story").get("quests");
    return qs.size() ? &qs.at(0) : nullptr;
}

// Frames the run reached its steps at.
struct Steps {
    int64_t offer = 0, completed = 0, map = 0;
};

// Plays the run; returns the dump at its end.
std::string PlayRun(uint64_t seed, test::HarnessOptions o = {}, Steps* at = nullptr) {
    Steps local;
    if (!at) at = &local;
    StoryScene s(MeadowAndMine, 0, seed, o);
    Npc* npc = s.first<Npc>();
    EXPECT_NE(npc, nullptr) << "the zone spawns its NPC";
    if (!npc) return {};
    const eng::Handle npcId = npc->id();
    // The spawned NPC carries its record: story id, quest, the quest offer last.
    eng::Value d = s.h->dump();
    const eng::Value& dn = d.get("npcs").at(0);
    EXPECT_EQ(dn.get("SID").str(), "npcScript0");
    EXPECT_TRUE(dn.get("hasQuest").truthy());
    EXPECT_EQ(npc->ID, "9");
    EXPECT_EQ(npc->actions.back().kind, "actionQuest");
    EXPECT_EQ(d.get("story").get("quests").at(0).get("state").str(), "ready");

    // Walk up to the NPC until it offers.
    KeyDown(eng::KeyRight);
    EXPECT_GE(s.h->stepUntil([&] { return npc->showIcon; }, 600), 0);
    KeyUp(eng::KeyRight);
    s.step(3);
    EXPECT_EQ(s.h->dump().get("npcs").at(0).get("state").str(), "offering");
    s.press(eng::KeyUp);
    EXPECT_TRUE(npc->fight().engaged);
    // Its line first, then the offer with the hold button.
    EXPECT_GE(s.h->stepUntil([&] { return NpcButtonOf(npcId) != nullptr; }, 1200), 0);
    NPCButton* btn = NpcButtonOf(npcId);
    if (!btn) return {};
    EXPECT_EQ(btn->ID, "btnNpcQuest");
    at->offer = s.h->frames();
    KeyDown(eng::KeyUp);
    s.step(61);
    EXPECT_EQ(btn->hold, 60);
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "ready") << "not before the hold completes";
    s.step();
    KeyUp(eng::KeyUp);
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "active");
    d = s.h->dump();
    EXPECT_EQ(QuestIn(d)->get("state").str(), "active");
    EXPECT_EQ(d.get("story").get("activeQuests").size(), 1u);
    // The talk ends and the NPC walks off.
    EXPECT_GE(s.h->stepUntil([&] { return !s.world().get<Npc>(npcId) || !npc->active; }, 2000), 0);

    // The fill brings its two enemies; each kill counts.
    for (int killed = 0; killed < 2;) {
        EXPECT_GE(s.h->stepUntil([&] { return s.enemies() > 0; }, 600), 0);
        if (s.enemies() == 0) return {};
        killed += s.enemies();
        // The hero's kills, counted as a fight's would be.
        const eng::Handle hero = s.hero()->id();
        s.world().each<Enemy>([&](Enemy& e) {
            if (!e.dead) EnemyDestroy(e, hero, true);
        });
        s.step();
    }
    d = s.h->dump();
    EXPECT_EQ(QuestIn(d)->get("state").str(), "completed");
    EXPECT_EQ(QuestIn(d)->get("progress").num(), 1.0);
    EXPECT_TRUE(s.infoShows("Quest Completed: Pests"));
    at->completed = s.h->frames();
    // Its NPC has gone: the quest is handed in once the banner was read.
    s.step(kQuestHandInFrames);
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "done");
    EXPECT_TRUE(s.infoShows("Unlocked Mine"));
    d = s.h->dump();
    EXPECT_FALSE(d.get("story").get("blocks").at(1).get("locked").truthy());

    // The zone ends at the map stand; the map travels to the opened block.
    EXPECT_GE(s.h->stepUntil([&] { return s.first<Map>() && s.first<Map>()->active; }, 600), 0);
    Map* stand = s.first<Map>();
    if (!stand) return {};
    s.heroToSpot(LevelSpotFromDist(*levelControl(), stand->x));
    stand->canBeTriggered = true;
    EXPECT_TRUE(LevelObjectTrigger(*stand, s.hero()));
    s.step(31);
    s.press(eng::KeyRight);
    d = s.h->dump();
    EXPECT_EQ(d.get("story").get("map").get("index").num(), 1);
    EXPECT_TRUE(d.get("story").get("map").get("canTravel").truthy());
    at->map = s.h->frames();
    const eng::Handle before = s.sc()->id();
    s.press(eng::KeyEnter);
    EXPECT_GE(s.h->stepUntil([&] { return s.sc() && s.sc()->id() != before; }, 200), 0);
    d = s.h->dump();
    EXPECT_EQ(d.get("story").get("blockIndex").num(), 1);
    EXPECT_EQ(levelControl()->biome, "dungeon");
    return d.dump();
}

}  // namespace

TEST(StoryRun, AQuestFromTheZonesNpcOpensTheNextBlockAndTheSameSeedPlaysTheSame) {
    const std::string first = PlayRun(7);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(PlayRun(7), first);
}

// The NPC offering its quest, the quest completed and the map over the
// opened block, for a look (STORY_SHOTS=folder).
TEST(Look, AStoryRun) {
    const char* dir = std::getenv("STORY_SHOTS");
    if (!dir) GTEST_SKIP() << "set STORY_SHOTS to a folder to save the pictures";
    Steps at;
    PlayRun(3, {}, &at);
    test::HarnessOptions o;
    o.screenshots.emplace_back(at.offer + 20, std::string(dir) + "/story_npc_offer.png");
    o.screenshots.emplace_back(at.completed + 40, std::string(dir) + "/story_quest_completed.png");
    o.screenshots.emplace_back(at.map, std::string(dir) + "/story_map.png");
    PlayRun(3, o);
}

// A quest completed while its NPC still stands waits for the NPC: talking to
// it again offers the hand-in, which the hold completes.
TEST(StoryRun, ACompletedQuestWhoseNpcStillStandsIsHandedInThroughIt) {
    StoryScene s(MeadowAndMine, 0, 5);
    Npc* npc = s.first<Npc>();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(NpcStory().questAction != nullptr, true);
    QuestSetActive(S1_VISIT_FIRST_BLOCK);
    // The zone's fill (let out by the quest) brings the two kills.
    const eng::Handle hero = s.hero()->id();
    for (int i = 0; i < 600 && QuestStateById(S1_VISIT_FIRST_BLOCK) == "active"; ++i) {
        s.step();
        s.world().each<Enemy>([&](Enemy& e) {
            if (!e.dead) EnemyDestroy(e, hero, true);
        });
    }
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "completed");
    s.step(kQuestHandInFrames + 10);
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "completed") << "its NPC hands it in";
    EXPECT_EQ(npc->icon, 0) << "the NPC calls the player back";
    // Past its own line, the offer comes with the hand-in words.
    KeyDown(eng::KeyRight);
    EXPECT_GE(s.h->stepUntil([&] { return npc->showIcon; }, 600), 0);
    KeyUp(eng::KeyRight);
    s.step(3);
    s.press(eng::KeyUp);
    ASSERT_TRUE(npc->fight().engaged);
    ASSERT_GE(s.h->stepUntil([&] { return NpcButtonOf(npc->id()) != nullptr; }, 1200), 0);
    bool handInLine = false;
    s.world().each<ChatBubble>([&](ChatBubble& c) { handInLine = handInLine || c.text == "Well done!"; });
    EXPECT_TRUE(handInLine);
    KeyDown(eng::KeyUp);
    s.step(62);
    KeyUp(eng::KeyUp);
    EXPECT_EQ(QuestStateById(S1_VISIT_FIRST_BLOCK), "done");
    EXPECT_FALSE(StoryCurrent()->blocks[1]->locked);
    // The link goes with the controller: leaving the story leaves NPCs on their own.
    s.world().destroy(s.sc());
    s.step();
    EXPECT_EQ(NpcStory().questAction, nullptr);
    EXPECT_EQ(NpcStory().zoneEnemies, nullptr);
}

// The first story's final zone: the lady's record carries no quest (the
// content writes it as QUEST_NONE, the number 0). Engaging her makes no quest
// offer: no hold button, no offer line, and her talk ends.
TEST(StoryRun, TheFinalLadyWithNoQuestOffersNone) {
    StoryScene s({}, 2, 3);
    ASSERT_EQ(s.sc()->zone->type, "final");
    // The zone's enemy first: NPCs offer nothing while enemies stand.
    ASSERT_GE(s.h->stepUntil([&] { return s.enemies() > 0; }, 120), 0);
    s.killAll();
    s.step(2);
    // The lady's story id is her script's place among the scripts made so far.
    std::string ladySid;
    for (size_t i = 0; i < StoryNpcMap().size(); ++i)
        if (StoryNpcMap()[i].first == QuestNpcFinalLady) ladySid = "npcScript" + std::to_string(i);
    ASSERT_FALSE(ladySid.empty());
    Npc* lady = nullptr;
    s.world().each<Npc>([&](Npc& n) {
        if (n.books().SID.isString() && n.books().SID.str() == ladySid) lady = &n;
    });
    ASSERT_NE(lady, nullptr);
    ASSERT_FALSE(lady->actions.empty());
    EXPECT_EQ(lady->actions.back().kind, "actionQuest");
    EXPECT_TRUE(lady->actions.back().value.isNumber());
    EXPECT_EQ(lady->actions.back().value.num(), double(QUEST_NONE));
    const eng::Handle ladyId = lady->id();

    // Walk up to her and press Up.
    KeyDown(eng::KeyRight);
    ASSERT_GE(s.h->stepUntil([&] { return lady->showIcon; }, 900), 0);
    KeyUp(eng::KeyRight);
    s.press(eng::KeyUp);
    bool button = false, offerLine = false;
    for (int i = 0; i < 240; ++i) {
        const eng::Value d = s.h->dump();
        const eng::Value& npcs = d.get("npcs");
        for (size_t k = 0; k < npcs.size(); ++k) {
            const eng::Value& bs = npcs.at(k).get("buttons");
            for (size_t j = 0; j < bs.size(); ++j) button = button || bs.at(j).get("ID").str() == "btnNpcQuest";
        }
        s.world().each<ChatBubble>([&](ChatBubble& c) {
            offerLine = offerLine || c.text == "I could use a hand out there. Will you help me?";
        });
        s.step();
    }
    EXPECT_FALSE(button) << "no hold button for a quest that does not exist";
    EXPECT_FALSE(offerLine);
    Npc* after = s.world().get<Npc>(ladyId);
    EXPECT_TRUE(!after || !after->active) << "her talk is over and she walks off";
    EXPECT_TRUE(!after || !after->fight().engaged);
}

// The first story played by tapping Right: the brawler runs on in its facing,
// and the strip's stops hold it at the level's end, in the camera's view with
// the zone's enemies, so the zone's fill is fought out and the zone ends.
TEST(StoryRun, TappingRightThroughTheFirstZoneTheHeroStopsAtTheStripsEndAndTheZoneEnds) {
    StoryScene s;
    ASSERT_NE(s.sc(), nullptr);
    ASSERT_EQ(s.sc()->zoneIndex, 0);
    ASSERT_GE(s.sc()->zoneCount, 2);
    const LevelControl& lc = *levelControl();
    const double right = lc.rightBound;
    EXPECT_EQ(right, lc.levelLen - 10);
    const int64_t start = s.h->frames();
    double furthest = 0;
    int64_t zoneEnded = -1;
    for (int f = 0; f < 8000 && zoneEnded < 0; f += 2) {
        KeyDown(eng::KeyRight);
        s.step();
        if (s.sc()->zoneIndex == 0) furthest = std::max(furthest, s.hero()->basex);
        KeyUp(eng::KeyRight);
        s.step();
        // The next zone sets the hero down on the next level.
        if (s.sc()->zoneIndex != 0) zoneEnded = s.h->frames() - start;
        else furthest = std::max(furthest, s.hero()->basex);
    }
    for (int f = 0; f < 1000 && zoneEnded < 0; ++f) {
        s.step();
        if (s.sc()->zoneIndex != 0) zoneEnded = s.h->frames() - start;
    }
    EXPECT_DOUBLE_EQ(furthest, right) << "the hero ran past the strip's end or never reached it";
    EXPECT_GE(zoneEnded, 0) << "zone 0 never ended";
    EXPECT_LT(zoneEnded, 9000);
}
