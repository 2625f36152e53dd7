// Bounded array reads, random picks, the local timestamp and record repair.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "core/records.h"
#include "engine/clock.h"
#include "engine/random.h"

using eng::Value;

namespace {

TEST(ArrayGetSafe, BoundsAndNonArrays) {
    Value two = Value::array({"first", "second"});
    struct Case { Value array; double index; Value want; };
    // The fallback comes back for anything that is not an array, even a record with the key "0".
    // Index 2 is one past the end, and -0.5 must not be cut to 0 and read the first entry.
    const Case cases[] = {
        {Value::array(), 0, "itemNone"},
        {Value(), 0, "itemNone"},
        {Value::record({{"0", "x"}}), 0, "itemNone"},
        {Value("text"), 0, "itemNone"},
        {two, 0, "first"},
        {two, 1, "second"},
        {two, 2, "itemNone"},
        {two, -1, "itemNone"},
        {two, -0.5, "itemNone"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::array_get_safe(c.array, c.index, "itemNone"), c.want) << c.array.dump() << "[" << c.index << "]";
    EXPECT_EQ(two, Value::array({"first", "second"}));  // nothing written
}

TEST(ArrayGetRandom, EmptySingleAndSpread) {
    EXPECT_EQ(game::array_get_random(Value::array()), Value(-1));
    for (int i = 0; i < 50; ++i) ASSERT_EQ(game::array_get_random(Value::array({"only"})), Value("only"));
    eng::GlobalRng().setSeed(5);
    Value three = Value::array({0, 1, 2});
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) ++counts[game::array_get_random(three).integer()];
    // Each of the three values is expected about 1000 times, with a standard deviation near 26, so
    // the bounds are almost six deviations wide. The fixed seed makes the counts repeat from run
    // to run.
    for (int n : counts) {
        EXPECT_GT(n, 850);
        EXPECT_LT(n, 1150);
    }
    // The engine generator decides, so peers with the same seed pick alike.
    eng::GlobalRng().setSeed(8);
    Value a = game::array_get_random(three), b = game::array_get_random(three);
    eng::GlobalRng().setSeed(8);
    EXPECT_EQ(game::array_get_random(three), a);
    EXPECT_EQ(game::array_get_random(three), b);
}

TEST(UnixTimestamp, FromDateTimeValues) {
    // The argument counts days, with 25569 standing for second 0. A day is 86400 seconds, so
    // 25570.5 gives 1.5 * 86400 = 129600. Half a second is dropped, and earlier days come out
    // negative.
    EXPECT_EQ(game::unix_timestamp(25569), 0);
    EXPECT_EQ(game::unix_timestamp(25569 + 0.5 / 86400), 0);
    EXPECT_EQ(game::unix_timestamp(25570.5), 129600);
    EXPECT_EQ(game::unix_timestamp(25568), -86400);
}

// Sets the time zone for one test and puts the old one back in the destructor, which also runs
// when an ASSERT leaves the test early.
struct TzGuard {
    // This is a copy, because the text that getenv points to may change once setenv runs. The flag
    // below tells a variable that was unset from one that was set but empty.
    std::string old;
    bool had = false;
    explicit TzGuard(const char* tz) {
        if (const char* o = std::getenv("TZ")) {
            old = o;
            had = true;
        }
        setenv("TZ", tz, 1);
        // The C library reads TZ again here; without this call local time could keep using the
        // earlier zone.
        tzset();
    }
    ~TzGuard() {
        if (had) setenv("TZ", old.c_str(), 1); else unsetenv("TZ");
        tzset();
        eng::clock::Set(nullptr);
    }
};

TEST(UnixTimestamp, NowIsShiftedByTheLocalOffset) {
    // In TZ strings the sign is the reverse of the usual one: -2 means local time is UTC plus two
    // hours, hence the 7200 seconds added below.
    TzGuard tz("TST-2");  // two hours ahead of UTC
    eng::clock::Fix(1700000000.0);
    EXPECT_EQ(game::unix_timestamp(), 1700000000 + 7200);
    EXPECT_EQ(game::unix_timestamp(Value()), 1700000000 + 7200);
    EXPECT_NEAR(game::DateTimeNow(), 25569 + (1700000000.0 + 7200) / 86400, 1e-9);
    // The fraction is cut off, not rounded up, so the result is the same whole second as before.
    eng::clock::Fix(1700000000.75);
    EXPECT_EQ(game::unix_timestamp(), 1700000000 + 7200);
}

TEST(DumbCompare, AgreesInKindOnly) {
    struct Case { Value a, b; bool want; };
    // Integers and reals are one kind, while booleans, texts and numbers are different kinds.
    // Undefined agrees only with undefined, and the contents of arrays and records play no part.
    const Case cases[] = {
        {Value(), Value(), true},
        {Value(0), Value(), false},
        {Value(), Value(0), false},
        {Value("a"), Value("b"), true},
        {Value(1), Value(2.5), true},
        {Value::array({1}), Value::array({"x"}), true},
        {Value::record(), Value::record({{"k", 1}}), true},
        {Value(true), Value(1), false},
        {Value::array(), Value::record(), false},
        {Value("1"), Value(1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(game::dumb_compare(c.a, c.b), c.want) << c.a.dump() << " vs " << c.b.dump();
}

TEST(StructValidate, RepairsTopLevelAgainstTheTemplate) {
    Value nested = Value::array({Value::record({{"wrong", "shape"}})});
    Value read = Value::parse(R"({"name": 12, "count": 5, "extra": "keep", "gone": 3})");
    ASSERT_TRUE(read.isRecord());
    read.set("list", nested);
    // This is a different container from the nested list, so the sameContainer check below can
    // tell a kept list from one replaced by the template's.
    Value listDefault = Value::array();
    Value tmpl = Value::record({{"name", "default"}, {"count", 1.5}, {"list", listDefault}, {"missing", 7},
                                {"gone", Value()}});
    // The record is repaired in place and handed back, so read shows every change. The key "gone"
    // holds 3 where the template has undefined; the kinds differ, so the undefined value takes its
    // place.
    Value out = game::StructValidate(read, tmpl);

    EXPECT_TRUE(out.sameContainer(read));
    EXPECT_EQ(read.get("name"), Value("default"));  // a number where a text belongs
    EXPECT_EQ(read.get("count"), Value(5));         // an integer where a real belongs stays
    EXPECT_TRUE(read.get("list").sameContainer(nested));  // elements are not looked at
    EXPECT_EQ(read.get("extra"), Value("keep"));
    EXPECT_EQ(read.get("missing"), Value(7));
    EXPECT_TRUE(read.get("gone").isUndefined());
}

TEST(StructValidate, TemplateValuesPassInWithoutACopy) {
    Value list = Value::array({1});
    Value r = Value::record();
    // The missing list is filled with the template's own container. A later change through the
    // record therefore shows in the template value too, and a caller who wants them apart has to
    // build a new template each time.
    game::StructValidate(r, Value::record({{"list", list}}));
    EXPECT_TRUE(r.get("list").sameContainer(list));
}

TEST(StructValidate, ANonRecordFails) {
    Value tmpl = Value::record({{"a", 1}});
    // Undefined and arrays are turned away like plain values, by an exception and not by building
    // a new record.
    for (Value bad : {Value(3), Value("text"), Value::array({1}), Value()})
        EXPECT_THROW(game::StructValidate(bad, tmpl), std::invalid_argument) << bad.typeName();
}

}  // namespace
