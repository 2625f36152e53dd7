// Approach, angles, countdowns, lists, records, function values and time text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/log.h"
#include "core/utils.h"
#include "engine/random.h"
#include "engine/world.h"

using eng::Value;

namespace {

TEST(Reach, MovesByStepNeverPast) {
    struct Case { double v, t, s, want; };
    // The step is a size without sign, and the target gives the direction: 9 moves down to 7,
    // while 4 stops at 5 instead of going on to 6.
    const Case cases[] = {
        {5, 5, 2, 5}, {4, 5, 2, 5}, {9, 5, 2, 7}, {1, 5, 2, 3}, {-3, -10, 4, -7}, {0, 0.5, 1, 0.5},
    };
    for (const auto& c : cases) EXPECT_EQ(game::reach(c.v, c.t, c.s), c.want) << c.v << "->" << c.t;
}

TEST(Reach, TweenTakesAShareOfTheRemainingDistance) {
    struct Case { double v, t, d, want; };
    // The move is the distance divided by d: 10 / 4 = 2.5. A d of 0.5 would move 20, so the result
    // stops at the target, and a d of 0 gives the target at once.
    const Case cases[] = {
        {0, 10, 4, 2.5}, {10, 0, 4, 7.5}, {0, 10, 0.5, 10}, {3, 3, 4, 3}, {0, 10, 0, 10},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(game::reach_tween(c.v, c.t, c.d), c.want) << c.d;
}

TEST(Angles, Table) {
    struct N { double a, want; };
    // -720.5 leaves -0.5 after whole turns, and a full turn added makes 359.5. The sign check is
    // needed because a negative zero, which -360 can easily leave, compares equal to 0.
    for (auto [a, want] : {N{-30, 330}, N{720, 0}, N{360, 0}, N{-360, 0}, N{45, 45}, N{-720.5, 359.5}}) {
        double got = game::NormalizedAngle(a);
        EXPECT_DOUBLE_EQ(got, want) << a;
        EXPECT_FALSE(std::signbit(got)) << a;
    }
    // Adding 360 to so small a negative number rounds to exactly 360 in a double, which would fall
    // outside the range below 360.
    EXPECT_LT(game::NormalizedAngle(-1e-14), 360.0);

    struct C { double cur, target, step, want; };
    // The step goes along the number line and does not cross 0: from 350 towards 10 it gives 335,
    // not 5. Within one step of the target, the target itself comes back, as for 8 and 10.
    for (auto c : {C{350, 10, 15, 335}, C{8, 10, 15, 10}, C{0, 100, 15, 15}, C{100, 0, 15, 85}, C{85, 100, 15, 100}})
        EXPECT_EQ(game::AngleCloser(c.cur, c.target, c.step), c.want) << c.cur << "->" << c.target;

    struct D { double from, to; int want; };
    // The sign is that of the shorter way round, so 350 to 10 is 1 across zero, and 0 to 200 is
    // -1. Equal angles and exact half turns, in both directions, give 1.
    for (auto d : {D{0, 180, 1}, D{30, 30, 1}, D{10, 350, -1}, D{350, 10, 1}, D{10, 20, 1}, D{20, 10, -1},
                   D{0, 200, -1}, D{200, 0, 1}, D{180, 0, 1}})
        EXPECT_EQ(game::AngleDirection(d.from, d.to), d.want) << d.from << "->" << d.to;

    // The results are not brought into 0 to 360: -210 is the same direction as 150. Both rows fit
    // twice the second angle, less 180, less the first.
    EXPECT_EQ(game::BounceOffAngle(30, 0), -210);
    EXPECT_EQ(game::BounceOffAngle(30, 90), -30);

    struct F { double a; int want; };
    // Straight up and straight down count as right; only angles strictly between 90 and 270 give
    // -1. Angles outside one turn are taken round first: -100 is 260, and 450 is 90.
    for (auto f : {F{90, 1}, F{270, 1}, F{180, -1}, F{91, -1}, F{269, -1}, F{0, 1}, F{-100, -1}, F{450, 1}})
        EXPECT_EQ(game::DirFromAngle(f.a), f.want) << f.a;

    // Equal positions have no side of their own and fall to -1.
    EXPECT_EQ(game::DirFromDistance(3, 3), -1);
    EXPECT_EQ(game::DirFromDistance(1, 2), 1);
    EXPECT_EQ(game::DirFromDistance(2, 1), -1);
    EXPECT_EQ(game::AngleFromDir(1), 0);
    EXPECT_EQ(game::AngleFromDir(-1), 180);

    eng::Entity e;
    EXPECT_EQ(game::ImageAngleFromDirection(e, 30), 30);
    e.imageXscale = -1;
    // For a mirrored image the angle is turned by half a circle: 30 - 180 = -150.
    EXPECT_EQ(game::ImageAngleFromDirection(e, 30), -150);
}

TEST(Angles, PointDirectionIsCounterClockwiseWithScreenYDown) {
    struct H { double dx, dy, want; };
    // A negative dy lies higher on the screen and so gives 90. Two equal points give 0. The start
    // is (3, 4), so a routine that ignored its first point would fail.
    for (auto h : {H{10, 0, 0}, H{10, -10, 45}, H{0, -10, 90}, H{-10, -10, 135}, H{-10, 0, 180}, H{-10, 10, 225},
                   H{0, 10, 270}, H{10, 10, 315}, H{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(h.dx) + "," + std::to_string(h.dy));
        EXPECT_DOUBLE_EQ(game::PointDirection(3, 4, 3 + h.dx, 4 + h.dy), h.want);
        EXPECT_DOUBLE_EQ(game::PointDirectionLifted(3, 4, 3 + h.dx, 4 + h.dy), h.want);
        EXPECT_NEAR(std::cos(h.want * game::kDeg) * std::hypot(h.dx, h.dy), h.dx, 1e-9);  // kDeg turns degrees to radians
    }
    // Where the two differ: straight to the right and a hair below it.
    EXPECT_FALSE(std::signbit(game::PointDirection(0, 0, 10, 0)));
    // The lifted form returns a negative zero here. For a point a hair below, the tiny negative
    // angle plus 360 rounds to 360, so its results can include 360 itself, while the plain form
    // gives 0 for both.
    EXPECT_TRUE(std::signbit(game::PointDirectionLifted(0, 0, 10, 0)));
    EXPECT_EQ(game::PointDirection(0, 0, 1, 1e-17), 0);
    EXPECT_EQ(game::PointDirectionLifted(0, 0, 1, 1e-17), 360);
}

TEST(Chance, IsAWholeDrawFrom0To100BelowP) {
    eng::GlobalRng().setSeed(31);
    eng::Rng twin(31);
    int trueFor100 = 0;
    for (int i = 0; i < 3000; ++i) {
        // The draw includes both ends, 0 and 100, which makes 101 values. Hence chance(100) fails
        // on a draw of 100, and only 101 is certain. The twin also proves that each call uses
        // exactly one draw.
        int64_t draw = twin.integer(100);
        ASSERT_EQ(game::chance(100), draw < 100);
        trueFor100 += draw < 100;
    }
    EXPECT_LT(trueFor100, 3000);  // 100 in 101, not always
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(game::chance(0));
        EXPECT_TRUE(game::chance(101));
    }
}

TEST(RandFromList, EmptyAndExclusion) {
    EXPECT_TRUE(game::RandFromList(Value::array()).isUndefined());
    Value ab = Value::array({"a", "b"});
    for (int i = 0; i < 100; ++i) ASSERT_EQ(game::RandFromList(ab, "a"), Value("b"));
    // When nothing is left after the exclusion, the excluded value is returned after all, and not
    // undefined.
    EXPECT_EQ(game::RandFromList(Value::array({"a", "a"}), "a"), Value("a"));
    EXPECT_EQ(game::RandFromList(Value::array({"a"}), "a"), Value("a"));
    bool sawA = false, sawB = false;
    for (int i = 0; i < 200; ++i) {
        Value v = game::RandFromList(ab);
        sawA |= v == Value("a");
        sawB |= v == Value("b");
    }
    EXPECT_TRUE(sawA && sawB);

    // In a hundred tries the leading "x" is not picked, although it differs from "a". In the next
    // line "b" stands first and is passed over too, so the result is undefined.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(game::ChooseOther(Value::array({"x", "a", "b"}), "a"), Value("b"));
    EXPECT_TRUE(game::ChooseOther(Value::array({"b", "a"}), "a").isUndefined());  // nothing else to find
}

// The countdown routines take any type that has fields with these names, so this plain struct
// stands in for an entity. Each routine uses its own group, and one object can run several at
// once.
struct Counters {
    double mDelay = 0, delayTime = 0, delayEnd = 0;
    double lock = 0;
    double actionTimer = 0, actionDelay = 0, actionTimes = 0, actionMax = 0;
    double wait = 0;
    bool waiting = false;
};

TEST(Countdowns, DelayThis) {
    Counters c;
    game::DelayThis(c, 0);
    EXPECT_TRUE(game::DelayThis(c));
    EXPECT_EQ(c.delayEnd, 1);
    // Setting a delay clears both counters. Each later call adds one to delayTime and is true once
    // that passes the delay: calls 1 to 3 are false, 4 and 5 are true. delayEnd counts the true
    // ones.
    game::DelayThis(c, 3);
    EXPECT_EQ(c.delayTime, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(game::DelayThis(c)) << i;
        EXPECT_EQ(c.delayEnd, 0);
    }
    EXPECT_TRUE(game::DelayThis(c));
    EXPECT_TRUE(game::DelayThis(c));
    EXPECT_EQ(c.delayEnd, 2);
    EXPECT_EQ(c.delayTime, 5);
}

TEST(Countdowns, LockAndWait) {
    Counters c;
    EXPECT_TRUE(game::Lock(c));
    // The number of calls that will be refused: two return false, and the third finds the lock
    // open again.
    game::Lock(c, 2);
    EXPECT_FALSE(game::Lock(c));
    EXPECT_FALSE(game::Lock(c));
    EXPECT_TRUE(game::Lock(c));
    game::Wait(c, 12);
    EXPECT_EQ(c.wait, 12);
    EXPECT_TRUE(c.waiting);
}

TEST(Countdowns, ActionTimer) {
    Counters c;
    game::ActionTimerSet(c, 0, 0);  // disarmed
    for (int i = 0; i < 20; ++i) ASSERT_FALSE(game::ActionTimer(c));

    game::ActionTimerSet(c, 3, 0);  // every third call
    std::vector<bool> got;
    for (int i = 0; i < 7; ++i) got.push_back(game::ActionTimer(c));
    EXPECT_EQ(got, (std::vector<bool>{false, false, true, false, false, true, false}));

    // Rounds end on calls 2, 4 and 6. The second argument is the first round that may report, so
    // call 2 stays false while the round count still goes up to 3.
    game::ActionTimerSet(c, 2, 2);  // from the second round on
    got.clear();
    for (int i = 0; i < 6; ++i) got.push_back(game::ActionTimer(c));
    EXPECT_EQ(got, (std::vector<bool>{false, false, false, true, false, true}));
    EXPECT_EQ(c.actionTimes, 3);

    // The reset clears the rounds and loads the full delay of 2 again, but the delay and the
    // minimum round stay as set. The next round to end is therefore the first and stays silent.
    game::ActionTimerReset(c);
    EXPECT_EQ(c.actionTimes, 0);
    EXPECT_EQ(c.actionTimer, 2);
    EXPECT_FALSE(game::ActionTimer(c));
    EXPECT_FALSE(game::ActionTimer(c));  // first round again: below the max
}

TEST(Lists, BuildLoopFindAndSplit) {
    Value l = game::ListFromArgs(1, "two", 3.5);
    ASSERT_EQ(game::len(l), 3);
    EXPECT_EQ(l.at(1), Value("two"));
    EXPECT_EQ(game::array_from_args(), Value::array());
    // The first entry is returned and moved to the end of the same list. The search below
    // therefore finds 1 at index 2.
    EXPECT_EQ(game::ListLoop(l), Value(1));
    EXPECT_EQ(l, Value::array({"two", 3.5, 1}));
    Value empty = Value::array();
    EXPECT_TRUE(game::ListLoop(empty).isUndefined());

    EXPECT_EQ(game::array_find(l, 1), 2);
    EXPECT_EQ(game::array_find(l, "none"), -1);
    EXPECT_EQ(game::len_safe(Value()), 0);

    // The last key has no value to go with it and is left out, not stored as undefined.
    Value m = game::MapFromPairs("a", 1, "b");
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m.get("a"), Value(1));
    EXPECT_FALSE(m.has("b"));

    // The text is split into characters, not bytes: the é takes two bytes in UTF-8 and still makes
    // one entry.
    EXPECT_EQ(game::StringToArray("aé!"), Value::array({"a", "é", "!"}));
}

TEST(Records, GetSetChange) {
    Value r = Value::record({{"hp", 3}});
    EXPECT_TRUE(game::struct_get(r, "none").isUndefined());
    EXPECT_EQ(game::struct_get_safe(r, "hp", 9), Value(3));
    EXPECT_EQ(game::struct_get_safe(r, "none", 9), Value(9));
    EXPECT_EQ(game::struct_get_safe(Value(), "hp", 9), Value(9));
    // A key that is present keeps its value, and that value is returned, so 50 is not written over
    // 3. A missing key is written first.
    EXPECT_EQ(game::struct_set_if_need(r, "hp", 50), Value(3));
    EXPECT_EQ(game::struct_set_if_need(r, "xp", 50), Value(50));
    game::struct_change_safe(r, "hp", 2);
    // A missing key counts as 0 before the change is added, giving -1, while hp goes from 3 to 5.
    game::struct_change_safe(r, "kills", -1);
    EXPECT_EQ(r.get("hp"), Value(5));
    EXPECT_EQ(r.get("kills"), Value(-1));
}

TEST(FunctionValues, ExistsAndExecute) {
    Value sum = game::FunctionMake([](std::span<const Value> a) {
        double s = 0;
        for (auto& v : a) s += v.num();
        return Value(s);
    });
    struct E { Value v; bool want; };
    // This is a test for the values that mean "no function": undefined, false and negative
    // numbers. Passing it does not show that a value can be called, as 0, true and a text pass as
    // well.
    const E cases[] = {
        {Value(), false}, {Value(false), false}, {Value(-1), false}, {Value(-4), false}, {Value(eng::noone), false},
        {Value(0), true}, {Value(true), true}, {Value("x"), true}, {sum, true},
    };
    for (const auto& c : cases) EXPECT_EQ(game::function_exists(c.v), c.want) << c.v.typeName() << " " << c.v.dump();

    EXPECT_EQ(game::function_execute(sum), Value(0));
    EXPECT_EQ(game::function_execute(sum, 1, 2, 3, 4, 5), Value(15));
    game::LogSetEcho(false);
    game::LogClear();
    // Five arguments are the limit. With six the function is not run, or the result would be 21;
    // false comes back and a line is logged.
    EXPECT_EQ(game::function_execute(sum, 1, 2, 3, 4, 5, 6), Value(false));
    ASSERT_FALSE(game::LogLines().empty());
    EXPECT_EQ(game::LogLines().back(), "function_execute() needs more steps!");
    EXPECT_TRUE(game::function_execute(Value(-1), 1).isUndefined());

    game::FunctionRelease(sum);
    EXPECT_TRUE(game::function_execute(sum, 1).isUndefined());
}

TEST(Text, TimeFormat) {
    struct Case { double s; const char* want; };
    // Hours appear only from 3600 seconds on: 3725 is 1 hour, 2 minutes and 5 seconds. Fractions
    // are cut off, so 59.9 stays at 59 seconds, and negative times show as zero.
    const Case cases[] = {
        {75, "01:15"}, {3725, "01:02:05"}, {36000, "10:00:00"}, {59.9, "00:59"}, {3600, "01:00:00"},
        {0, "00:00"}, {599, "09:59"}, {3599.99, "59:59"}, {-5, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::TimeFormat(c.s), c.want) << c.s;
}

TEST(Text, LeadingZeroesAndValueText) {
    // The 2 is the number of zeroes before a single digit, so the text is three characters wide:
    // 50 gets one zero and 500 none.
    EXPECT_EQ(game::StringLeadingZeroes(5, 2), "005");
    EXPECT_EQ(game::StringLeadingZeroes(50, 2), "050");
    EXPECT_EQ(game::StringLeadingZeroes(500, 2), "500");
    EXPECT_EQ(game::StringLeadingZeroes(0, 2), "000");
    EXPECT_EQ(game::ValueText(Value(3)), "3");
    EXPECT_EQ(game::ValueText(Value(-0.25)), "-0.25");
    EXPECT_EQ(game::ValueText(Value("txt")), "txt");
    EXPECT_EQ(game::ValueText(Value(eng::noone)), "-4");
    EXPECT_EQ(game::ValueText(Value()), "undefined");
}

}  // namespace
