// The missions file: writing, reading back, repairs, damage, and the start-up
// load with its single save.
#include <string>

#include "missions/missions_support.h"

namespace {

using eng::Value;
using missions_test::Game;
using missions_test::Now;
using missions_test::ReadAll;
using missions_test::WriteAll;

// Drives the missions file through a booted headless game and checks what is written, what comes
// back and what is set aside as damaged. Text handed to Game is in the folder before the boot, so
// the start-up load reads it; text written with WriteAll after the boot is read by a direct
// MissionsLoad call, which returns a list and leaves the current one alone. MissionsSave writes
// the current list, the shared state behind MissionsGet. Whole missions are compared as the text
// of their JSON.
std::string Text(const Value& v) { return v.dump(); }

// Goes through MissionCreate and MissionToJson, so the object has the members the real writer
// gives it and a test varies just the id, the state and the index.
Value MissionObject(const std::string& id, int state, int index = 0) {
    game::MissionRef m = game::MissionCreate(id, index);
    m->state = state;
    return game::MissionToJson(*m);
}

TEST(MissionsStartUp, BasicTrainingStartsInTheFirstBrawlerSceneNotInTheArena) {
    Game g;
    // The start-up and the arena run start nothing, and nothing is written.
    EXPECT_TRUE(game::MissionsGet().empty());
    EXPECT_FALSE(g.exists(game::kMissionsFile));
    g.h->step(60);
    EXPECT_TRUE(game::MissionsGet().empty());
    EXPECT_FALSE(g.exists(game::kMissionsFile));

    // The first scene steered by the brawler controls starts it and writes it.
    g.h->world().gotoScene("RoomSideView");
    g.h->step(2);
    ASSERT_EQ(g.h->world().sceneName(), "RoomSideView");
    ASSERT_EQ(game::MissionsGet().size(), 1u);
    EXPECT_EQ(game::MissionsGet()[0]->ID, "mBasicTraining");
    Value saved = g.saved();
    ASSERT_TRUE(saved.isArray());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.at(0).get("ID").str(), "mBasicTraining");
    EXPECT_EQ(saved.at(0).get("tasks").size(), 4u);

    // A second process on the same folder continues with what the file holds,
    // and a brawler scene keeps the mission as it stands.
    game::MissionsGet()[0]->tasks[1].value = 6;
    ASSERT_TRUE(game::MissionsSave());
    const std::string dir = g.dir;
    // The first harness is gone before the second boots, as with a real restart. The empty text
    // given to the second Game keeps its constructor from writing over the file.
    g.h.reset();
    Game again({}, dir);
    ASSERT_EQ(game::MissionsGet().size(), 1u);
    EXPECT_EQ(game::MissionsGet()[0]->tasks[1].value, 6);
    again.h->world().gotoScene("RoomStory");
    again.h->step(2);
    ASSERT_EQ(game::MissionsGet().size(), 1u);
    EXPECT_EQ(game::MissionsGet()[0]->tasks[1].value, 6);
}

// Both sides pass through MissionToJson, so one comparison covers every member the writer puts
// out. The values set here differ from those of a new mission, so a reader that fell back to
// defaults would show.
TEST(MissionsFile, RoundTripKeepsEveryMember) {
    Game g;
    game::MissionRef daily = game::MissionCreate("mDaily", 3);
    daily->tasks[0].value = 12;
    daily->tasks[2].justChanged = true;
    daily->state = game::kMissionActive;
    game::MissionRef other = game::MissionCreate("mOther");
    other->tasks[0].value = 2.5;
    other->iconScaleMod = 1.25;
    game::MissionsGet() = {daily, other};
    ASSERT_TRUE(game::MissionsSave());

    game::MissionList back = game::MissionsLoad();
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const game::Mission& a = *game::MissionsGet()[i];
        const game::Mission& b = *back[i];
        EXPECT_EQ(Text(game::MissionToJson(a)), Text(game::MissionToJson(b))) << a.ID;
    }
    EXPECT_NE(back[0].get(), daily.get()) << "the reader makes new records";
}

TEST(MissionsFile, AnEmptiedListIsWrittenAndStaysEmpty) {
    Game g;
    game::MissionsStartTraining();
    ASSERT_EQ(g.saved().size(), 1u);
    game::MissionsGet().clear();
    ASSERT_TRUE(game::MissionsSave());
    // The exact text matters: ReadAll gives an empty string for a file that is not there, so "[]"
    // proves that the empty list was really written.
    EXPECT_EQ(ReadAll(g.file(game::kMissionsFile)), "[]");
    EXPECT_TRUE(game::MissionsLoad().empty());
}

TEST(MissionsFile, AnEmptyListBeforeTheFileWasReadIsNotWritten) {
    Game g;
    // A plain boot leaves no missions file, so this is the empty string; ReadAll does not fail on
    // a missing file.
    const std::string before = ReadAll(g.file(game::kMissionsFile));
    game::MissionsReload();  // as at the first scene start, before the save is read
    EXPECT_FALSE(game::MissionsSave());
    EXPECT_EQ(ReadAll(g.file(game::kMissionsFile)), before);
    // A list with missions is written all the same.
    game::MissionStart("mOther");
    EXPECT_TRUE(game::MissionsSave());
    EXPECT_EQ(g.saved().at(0).get("ID").str(), "mOther");
}

// Of the four, the active mOther and the waiting mDaily stay. The completed training goes, and so
// does mSide, because waiting is a reason to stay for the daily alone.
TEST(MissionsLoad, KeepsActiveMissionsAndTheDailyInFileOrder) {
    Value file = Value::array();
    file.push(MissionObject("mOther", game::kMissionActive));
    file.push(MissionObject("mBasicTraining", game::kMissionCompleted));
    file.push(MissionObject("mDaily", game::kMissionWaiting, 1));
    file.push(MissionObject("mSide", game::kMissionWaiting));
    Game g;
    WriteAll(g.file(game::kMissionsFile), Text(file));
    // Starts as true so that the check below proves the reader sets the flag itself, even when no
    // daily was restarted.
    bool restarted = true;
    game::MissionList list = game::MissionsLoad(&restarted);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ID, "mOther");
    EXPECT_EQ(list[1]->ID, "mDaily");
    EXPECT_EQ(list[1]->state, game::kMissionWaiting);
    EXPECT_FALSE(restarted);
    // Leaving out finished missions is normal reading, not damage, so no copy is put aside.
    EXPECT_TRUE(g.badCopies("missions.json").empty());
}

// The restart of a completed daily happens in the result only: reading never
// writes the file or touches the current list; the start-up saves once after.
TEST(MissionsLoad, ACompletedDailyComesBackAsTheNextDayWithoutWritingTheFile) {
    Value file = Value::array();
    file.push(MissionObject("mOther", game::kMissionActive));
    file.push(MissionObject("mDaily", game::kMissionCompleted, 2));
    Game g;
    game::MissionsStartTraining();  // a current list the reader must leave alone
    const std::string text = Text(file);
    WriteAll(g.file(game::kMissionsFile), text);
    // Copies the list but not the missions: the elements are references, so comparing them later
    // tests that the very same record is still in place.
    const game::MissionList current = game::MissionsGet();

    bool restarted = false;
    game::MissionList list = game::MissionsLoad(&restarted);
    EXPECT_TRUE(restarted);
    EXPECT_EQ(ReadAll(g.file(game::kMissionsFile)), text) << "the reader wrote the file";
    ASSERT_EQ(game::MissionsGet().size(), current.size());
    EXPECT_EQ(game::MissionsGet()[0], current[0]) << "the reader touched the current list";
    ASSERT_EQ(list.size(), 2u);
    const game::Mission& next = *list[1];
    EXPECT_EQ(next.ID, "mDaily");
    // The completed index 2 becomes 3, and the title counts from one, hence DAY 4. The wait of
    // 82800 seconds is 23 hours, counted from the clock's present whole second.
    EXPECT_EQ(next.index, 3);
    EXPECT_EQ(next.state, game::kMissionWaiting);
    EXPECT_EQ(next.waitSeconds, 82800);
    EXPECT_EQ(next.waitStart, Now());
    EXPECT_EQ(next.title, "DAY 4");

    // The start-up installs the list and writes it once, with both missions.
    game::MissionsLoadSaved();
    Value saved = g.saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.at(0).get("ID").str(), "mOther");
    // The file still held the completed index 2 when MissionsLoadSaved read it, so the restart was
    // worked out afresh; had the earlier result been carried on, this would be 4.
    EXPECT_EQ(saved.at(1).get("index").num(), 3);
    EXPECT_EQ(saved.at(1).get("state").num(), game::kMissionWaiting);
}

// The restart has an upper end: index 2 moves on to 3, while index 5 is kept unchanged. A
// completed daily also stays in the list, where another completed mission would be dropped.
TEST(MissionsLoad, ADailyOfDayFiveOrLaterStaysCompleted) {
    Value file = Value::array();
    file.push(MissionObject("mDaily", game::kMissionCompleted, 5));
    Game g(Text(file));
    ASSERT_EQ(game::MissionsGet().size(), 1u);
    EXPECT_EQ(game::MissionsGet()[0]->index, 5);
    EXPECT_EQ(game::MissionsGet()[0]->state, game::kMissionCompleted);
}

TEST(MissionsLoad, MissingMembersTakeTheirDefaultsAndFinishedTasksAreDone) {
    const std::string file = R"([{"tasks":[{"type":3,"key":"shotsFired","value":10,"goal":10,"state":0},
                                           {"type":3,"key":"jumps","value":2,"goal":15,"state":0}],
                                  "total":2}])";
    Game g(file);
    ASSERT_EQ(game::MissionsGet().size(), 1u);
    const game::Mission& m = *game::MissionsGet()[0];
    EXPECT_EQ(m.ID, "test");
    EXPECT_EQ(m.title, "test");
    EXPECT_EQ(m.state, game::kMissionActive);
    EXPECT_EQ(m.iconScaleMod, 1);
    // The file says state 0 for both tasks. The reader compares value with goal: 10 of 10 becomes
    // done, 2 of 15 stays open, and completed, which the file lacks, is counted as 1.
    EXPECT_EQ(m.tasks[0].state, 1);
    EXPECT_EQ(m.tasks[1].state, 0);
    EXPECT_EQ(m.completed, 1);
    EXPECT_TRUE(g.badCopies("missions.json").empty()) << "missing members are not damage";
}

// One damaged file and what must be left of it. The two outcomes are separate: a wrong member is
// repaired and its mission kept without a parse failure, while a broken element ends the reading.
// In "[good,7,good]" the first mission is kept and the one after the 7 is lost, so kept is 1.
struct DamageCase {
    const char* name;
    std::string text;
    size_t kept;          // missions read before or despite the damage
    bool parseFailure;    // the reading ended early
};

TEST(MissionsLoad, DamagedFilesAreKeptAsideAndLogged) {
    const std::string good = Text(MissionObject("mOther", game::kMissionActive));
    const std::vector<DamageCase> cases = {
        {"not json", "[{\"ID\":", 0, true},
        {"not an array", "{\"ID\":\"mOther\"}", 0, true},
        {"an element that is no object", "[" + good + ",7," + good + "]", 1, true},
        {"a member of the wrong kind", R"([{"ID":"mOther","state":"active","tasks":[]}])", 1, false},
        {"a task that is no object", R"([{"ID":"mOther","tasks":[3,{"type":3,"key":"dashes","goal":3}]}])", 1, false},
        {"a path for an icon", R"([{"ID":"mOther","iconName":"../../etc/passwd"}])", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game g(c.text);
        const std::vector<std::string> bad = g.badCopies("missions.json");
        ASSERT_EQ(bad.size(), 1u);
        // The copy has to match the damaged text byte for byte, as it is what remains of the
        // player's data once the list is saved again.
        EXPECT_EQ(ReadAll(g.file(bad[0])), c.text);
        EXPECT_TRUE(g.h->logHas("MissionsLoad: missions.json is damaged; a copy is kept as " + bad[0]));
        EXPECT_EQ(g.h->logHas("Error: failed to parse missions.json"), c.parseFailure);
        // What was read stands; an empty result starts nothing (the training
        // waits for a brawler scene).
        const size_t n = game::MissionsGet().size();
        if (c.kept == 0) {
            EXPECT_EQ(n, 0u);
        } else {
            EXPECT_EQ(n, c.kept);
            EXPECT_EQ(game::MissionsGet()[0]->ID, "mOther");
        }
    }
}

// The name is replaced by an empty one before a sprite is looked up, so iconSprite is -1. The
// mission itself survives, and the next save writes the emptied name.
TEST(MissionsLoad, AnIconNameThatIsNoSpriteNameIsDropped) {
    Game g(R"([{"ID":"mOther","iconName":"../survivor","tasks":[{"type":3,"key":"dashes","goal":3}]}])");
    ASSERT_EQ(game::MissionsGet().size(), 1u);
    EXPECT_EQ(game::MissionsGet()[0]->iconName, "");
    EXPECT_EQ(game::MissionsGet()[0]->iconSprite, -1);
    ASSERT_TRUE(game::MissionsSave());
    EXPECT_EQ(g.saved().at(0).get("iconName").str(), "");
}

TEST(MissionsLoad, AMissingOrEmptyFileGivesAnEmptyListQuietly) {
    Game g;
    // Removing a file that is not there is no error for std::filesystem::remove, so this holds
    // whether or not the boot wrote one.
    std::filesystem::remove(g.file(game::kMissionsFile));
    EXPECT_TRUE(game::MissionsLoad().empty());
    WriteAll(g.file(game::kMissionsFile), "");
    EXPECT_TRUE(game::MissionsLoad().empty());
    EXPECT_TRUE(g.badCopies("missions.json").empty());
    EXPECT_FALSE(g.h->logHas("failed to parse missions.json"));
}

// Members are replaced when of the wrong kind, filled in when missing and otherwise passed
// through, unknown ones included. The 7 among the tasks stays, so callers must still check each
// task.
TEST(MissionValidateJson, RepairsOnlyTheTopLevel) {
    Value rec = Value::record();
    rec["ID"] = 12;                       // wrong kind: replaced
    rec["index"] = 2;                     // kept
    rec["tasks"] = Value::array({Value(7)});  // elements are not looked at
    rec["extra"] = "kept";
    Value out = game::MissionValidateJson(rec);
    EXPECT_EQ(out.get("ID").str(), "test");
    EXPECT_EQ(out.get("index").num(), 2);
    EXPECT_EQ(out.get("tasks").size(), 1u);
    EXPECT_EQ(out.get("extra").str(), "kept");
    EXPECT_EQ(out.get("state").num(), 0);
    EXPECT_EQ(out.get("iconSprite").num(), -1);
}

}  // namespace
