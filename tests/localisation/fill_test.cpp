// Placeholder filling and the missing-key mark.
#include <gtest/gtest.h>

#include "core/strings.h"
#include "support/harness.h"

namespace {

using game::_f;
using game::_s;

// The first value replaces the leftmost % of the text, the next value the leftmost % of the
// result, and so on. Placeholders without a value stay, and values without a placeholder are
// dropped. _s fills a looked-up text the same way, or returns the key with a mark.
TEST(StringFill, FillsLeftToRightAndKeepsWhatIsLeft) {
    EXPECT_EQ(_f("+%% critical hit chance", 5), "+5% critical hit chance");
    EXPECT_EQ(_f("+%% critical hit chance"), "+%% critical hit chance");
    EXPECT_EQ(_f("% of %", 3, 10), "3 of 10");
    EXPECT_EQ(_f("% of %", 3), "3 of %");
    EXPECT_EQ(_f("Gamepad connected", 2), "Gamepad connected");
    EXPECT_EQ(_f("%/% unlocked", 4, 10, 99), "4/10 unlocked");
    EXPECT_EQ(_f("", 1), "");
}

TEST(StringFill, PercentBroughtInByAValueIsFilledByTheNext) {
    // The first step gives "50%, %"; the 7 then takes the leftmost %, the one that came in with
    // the value.
    EXPECT_EQ(_f("%, %", "50%", 7), "507, %");
    EXPECT_EQ(_f("% and %", std::string("%"), "x", "y"), "x and y");
}

TEST(StringFill, ValueTexts) {
    struct Case {
        eng::Value v;
        const char* want;
    } cases[] = {
        {eng::Value(7), "7"},       {eng::Value(-3), "-3"},        {eng::Value(2.5), "2.5"},
        {eng::Value(7.25), "7.25"}, {eng::Value(1.0 / 3), "0.33"}, {eng::Value(-0.0), "0"},
        {eng::Value("text"), "text"}, {eng::Value(1e6), "1000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(_f("[%]", c.v), std::string("[") + c.want + "]") << c.want;
    // Numbers are rounded to two decimals and lose trailing zeros: 1.999 becomes 2.00 and then 2.
    EXPECT_EQ(_f("% %", 2.5, 1.999), "2.5 2");
}

TEST(StringLookup, MissingKeyIsMarkedAndDropsValues) {
    test::Harness h;
    ASSERT_TRUE(game::ConfigExists());
    game::config().strings = {{"label_day_X", "Day %"}};
    EXPECT_EQ(_s("label_day_X", 3), "Day 3");
    EXPECT_EQ(_s("no_such_key", 3, "x"), "no_such_key (!)");
    EXPECT_EQ(game::Str("no_such_key"), "no_such_key (!)");
    EXPECT_EQ(_f(_s("label_day_X"), 4), _s("label_day_X", 4));
}

}  // namespace
