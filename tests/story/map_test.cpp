// The story map: its layout, the pointer's column, the selection by keys,
// the travel rules and closing, and the block icons.
#include "story_support.h"

using namespace game;
using story_test::StoryScene;

namespace {

// StoryBlockAddZone is told no block: it adds to the one created last, so each zone call has to
// follow its own block. The hero starts in block 0, and block 1 is the only place to travel to.
void TwoBlocks(bool secondLocked) {
    StoryCreate();
    StoryBlockCreate(S1_BLOCK_START, "One", "town", "forest");
    StoryBlockAddZone(StoryZoneCreate("a"));
    StoryBlockCreate(S1_BLOCK_SECOND, "Two", "normal", "dungeon", secondLocked);
    StoryBlockAddZone(StoryZoneCreate("a"));
}

// Each test builds its own scene with the map already triggered, but still in its opening. A test
// that needs keys to work must call waitOpening first.
struct OpenMap {
    StoryScene s;
    Map* stand = nullptr;

    // The flag is captured by value, so the builder does not depend on the constructor's
    // parameter. EXPECT is used below because GoogleTest's ASSERT macros cannot return from a
    // constructor.
    explicit OpenMap(bool secondLocked = false) : s([secondLocked] { TwoBlocks(secondLocked); }) {
        // The layout test's numbers derive from this position: x 100, y 690.
        stand = s.world().create<Map>(100, 690);
        stand->canBeTriggered = true;
        EXPECT_TRUE(LevelObjectTrigger(*stand, s.hero()));
        s.step();
    }
    MapWidget* map() { return s.first<MapWidget>(); }
    void waitOpening() { s.step(30); }
};

}  // namespace

TEST(StoryMap, OpeningEngagesThePlayersAndTheStand) {
    OpenMap m;
    ASSERT_NE(m.map(), nullptr);
    EXPECT_EQ(m.map()->index, 0);
    EXPECT_EQ(m.map()->blockCount, 2);
    EXPECT_TRUE(m.stand->engaged);
    EXPECT_EQ(m.s.hero()->state, CharState::Wait);
    // The hero's target is held as a handle, so it is compared with the stand's id and not its
    // address.
    EXPECT_EQ(m.s.hero()->pursuit().target, m.stand->id());
    // A second trigger opens no second map.
    ShowStoryMap(*m.stand);
    EXPECT_EQ(m.s.world().count<MapWidget>(), 1);
}

TEST(StoryMap, TilesCentreOnTheStandAndThePointerPicksAColumn) {
    OpenMap m;
    MapWidget& w = *m.map();
    EXPECT_DOUBLE_EQ(w.x, 100);
    // The map sits 128 above the stand, at 562, and its top another 64 higher, at 498.
    EXPECT_DOUBLE_EQ(w.y, 690 - 128);
    EXPECT_DOUBLE_EQ(w.left, 35);
    EXPECT_DOUBLE_EQ(w.topY, 690 - 128 - 64);
    // The stand's own x already belongs to column 1, while 89 is still column 0. Pointers far
    // outside are clamped to the nearest end, so -800 gives 0 and 5000 gives 1, never an index
    // without a block.
    const std::pair<double, int> presses[] = {{89, 0}, {100, 1}, {-800, 0}, {5000, 1}, {-20, 0}};
    for (auto [px, col] : presses) EXPECT_EQ(MapColumnAt(w, px), col) << "pointer at " << px;
}

TEST(StoryMap, KeysSelectOnlyOnceTheOpeningIsOverAndStopAtTheEnds) {
    OpenMap m;
    m.s.press(eng::KeyRight);
    EXPECT_EQ(m.map()->index, 0) << "the opening ignores input";
    m.waitOpening();
    m.s.press(eng::KeyLeft);
    EXPECT_EQ(m.map()->index, 0);
    m.s.press(eng::KeyRight);
    EXPECT_EQ(m.map()->index, 1);
    EXPECT_TRUE(m.s.infoShows("Travel to Two"));
    EXPECT_TRUE(m.map()->canTravel);
    // Index 1 is the last of two blocks; another Right neither wraps to 0 nor runs past the end.
    m.s.press(eng::KeyRight);
    EXPECT_EQ(m.map()->index, 1);
    m.s.press(eng::KeyLeft);
    EXPECT_EQ(m.map()->index, 0);
    EXPECT_FALSE(m.map()->canTravel) << "no prompt over the current block";
    // Confirming the current block starts nothing.
    m.s.press(eng::KeyEnter);
    EXPECT_NE(m.map(), nullptr);
    EXPECT_EQ(config().tempLastBlock, 0);
}

TEST(StoryMap, ALockedBlockRefusesTravel) {
    OpenMap m(true);
    m.waitOpening();
    m.s.press(eng::KeyRight);
    EXPECT_FALSE(m.map()->canTravel);
    // Up confirms here, as Enter does in the other tests. The refusal leaves the map open and the
    // story in block 0.
    m.s.press(eng::KeyUp);
    EXPECT_TRUE(m.s.infoShows("Find a way to unlock this area!"));
    ASSERT_NE(m.map(), nullptr);
    EXPECT_EQ(m.s.sc()->blockIndex, 0);
}

TEST(StoryMap, ConfirmingAnUnlockedBlockTravelsThere) {
    OpenMap m;
    m.waitOpening();
    m.s.press(eng::KeyRight);
    // Travel replaces the story controller, so its handle is kept to tell the new one from the
    // old.
    const eng::Handle before = m.s.sc()->id();
    m.s.press(eng::KeyEnter);
    EXPECT_EQ(config().tempLastBlock, 1);
    // The controller is tested for null first, since there may be none in the frames between the
    // two scenes.
    ASSERT_GE(m.s.h->stepUntil([&] { return m.s.sc() && m.s.sc()->id() != before; }, 200), 0);
    EXPECT_EQ(m.s.sc()->blockIndex, 1);
    EXPECT_EQ(levelControl()->biome, "dungeon");
    // Travel by the map leaves the block states as they are.
    EXPECT_EQ(StoryCurrent()->blocks[0]->state, "ready");
}

TEST(StoryMap, DownOrBackClosesIt) {
    for (bool byBack : {false, true}) {
        OpenMap m;
        m.waitOpening();
        if (byBack) {
            // The return value tells whether a map was there to close: true here, false once it
            // has gone.
            EXPECT_TRUE(StoryMapCloseOnBack());
        } else {
            m.s.press(eng::KeyDown);
        }
        m.s.step();
        EXPECT_EQ(m.map(), nullptr);
        EXPECT_FALSE(m.stand->engaged);
        EXPECT_TRUE(m.stand->active);
        EXPECT_EQ(m.s.hero()->state, CharState::Decide);
        EXPECT_FALSE(StoryMapCloseOnBack());
    }
}

TEST(StoryMap, BlockIconsPreferTheLockThenACompletedQuest) {
    test::Harness h;
    h.step(2);
    StoryCreate();
    QuestCreate(S1_VISIT_FIRST_BLOCK, "q");
    QuestCreate(S1_VISIT_SECOND_BLOCK, "q2");
    // This record belongs to no story. MapBlockIcon takes the block index as its own argument and
    // finds the quest through that index.
    BlockRecord b;
    struct Row {
        bool locked;
        std::string type, questState;
        int icon;
    };
    // The first two rows differ only in the lock: the same completed quest gives 2 when locked and
    // 0 when open. With neither, a normal block gives -1, meaning no icon.
    const Row rows[] = {
        {true, "town", "completed", 2}, {false, "town", "completed", 0}, {false, "town", "active", 1},
        {false, "boss", "ready", 3},    {false, "normal", "failed", -1}, {false, "normal", "done", -1},
    };
    for (const Row& r : rows) {
        b.locked = r.locked;
        b.type = r.type;
        QuestRecord& q = *QuestFindById(S1_VISIT_FIRST_BLOCK);
        q.blockIndex = 0;
        q.state = r.questState;
        EXPECT_EQ(MapBlockIcon(b, 0), r.icon) << r.type << " " << r.questState;
        // The function answers for completed quests: an "active" one gives false.
        EXPECT_EQ(BlockHasActiveQuests(0), r.questState == "completed");
        EXPECT_FALSE(BlockHasActiveQuests(1));
    }
}
