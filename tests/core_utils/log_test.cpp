// The log line, trace formatting, dumps and the developer keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "flow/flow.h"
#include "core/log.h"
#include "engine/input.h"
#include "engine/world.h"

using eng::Value;

namespace {

// The counts in InstancesPrintFewestFirst are 5, 1 and 2, so printing by count gives KindOne,
// KindTwo, KindFive. Neither the order of creation nor the order of names gives that sequence.
class KindFive : public eng::Entity {
    SURVIVOR_KIND(KindFive, eng::Entity)
};
class KindOne : public eng::Entity {
    SURVIVOR_KIND(KindOne, eng::Entity)
};
class KindTwo : public eng::Entity {
    SURVIVOR_KIND(KindTwo, eng::Entity)
};

// The log is shared by the whole process, so each test starts from an empty one and may count
// lines from zero. Echo is off only while a test runs.
struct LogTest : ::testing::Test {
    void SetUp() override {
        game::LogSetEcho(false);
        game::LogClear();
    }
    void TearDown() override { game::LogSetEcho(true); }
    const std::vector<std::string>& lines() { return game::LogLines(); }
};

// The name and the anonymous namespace both show up in the expected prefix, so renaming or moving
// this function changes the text checked in LogLinePrefixes.
void CallerOfLog() { game::Log("hello", true); }

TEST_F(LogTest, LogLinePrefixes) {
    game::Log("plain");
    KindOne e;
    game::Log("with kind", false, &e);
    CallerOfLog();
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[0], "plain");
    EXPECT_EQ(lines()[1], "KindOne: with kind");
    EXPECT_EQ(lines()[2], "{anonymous}::CallerOfLog -> hello");
}

TEST_F(LogTest, TraceFillsPercentThenAppends) {
    // Each % takes the next argument and the rest go on the end: trace puts a space before the
    // leftover 2, while str_format below joins it directly as "b2".
    game::trace("a % b", 1, 2);
    game::trace(Value(2.5));
    game::trace("%-%", "x%", "y");
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[0], "a 1 b 2");
    EXPECT_EQ(lines()[1], "2.5");
    EXPECT_EQ(lines()[2], "x%-y");  // a filled-in "%" is not filled again
    EXPECT_EQ(game::str_format("a % b", 1, 2), "a 1 b2");
    EXPECT_EQ(lines().size(), 3u);  // str_format writes nothing
}

TEST_F(LogTest, DebugPrintWithoutNotesIsEmpty) { EXPECT_EQ(game::DebugPrint(), ""); }

TEST_F(LogTest, InstancesPrintFewestFirst) {
    eng::World w;
    for (int i = 0; i < 5; ++i) w.create<KindFive>(0, 0);
    w.create<KindOne>(0, 0);
    for (int i = 0; i < 2; ++i) w.create<KindTwo>(0, 0);
    // Without this entity being dropped from the count at once, the first line would read "2
    // KindOne".
    w.destroy(w.create<KindOne>(0, 0));  // gone entities are not counted
    game::InstancesPrint();
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 KindOne", "2 KindTwo", "5 KindFive"}));
}

TEST_F(LogTest, Dumps) {
    const uint8_t bytes[] = {0x01, 0xab, 0x00};
    EXPECT_EQ(game::buffer_visualize(bytes), "Buffer <01 ab 00 >");
    Value m = Value::record({{"a", 1}, {"b", "x"}});
    EXPECT_EQ(game::MapString(m), "a : 1#b : x#");
    game::MapPrint(m);
    EXPECT_EQ(lines(), (std::vector<std::string>{"a: 1", "b: x"}));
    game::LogClear();
    // MapDump returns the text of MapString and also logs it, one line per entry with " : "
    // between key and value. MapPrint above logs "a: 1" without the first space.
    EXPECT_EQ(game::MapDump(m), "a : 1#b : x#");
    EXPECT_EQ(lines(), (std::vector<std::string>{"a : 1", "b : x"}));
    game::LogClear();
    game::ListPrint(Value::array({"p", 4}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"0: p", "1: 4"}));
}

TEST_F(LogTest, SpaceKeyPrintsInstancesOncePerPress) {
    eng::World w;
    w.create<KindTwo>(0, 0);
    eng::input_feed::Reset();
    eng::input_feed::KeyDown(eng::KeySpace);
    // The key goes down before BeginFrame, so this frame sees a new press. The second BeginFrame
    // has no key event in between, so the key counts as held.
    eng::input_feed::BeginFrame();
    game::DevControls();
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 KindTwo"}));
    eng::input_feed::BeginFrame();  // still held: not a new press
    game::DevControls();
    EXPECT_EQ(lines().size(), 1u);
    eng::input_feed::Reset();
}

}  // namespace
