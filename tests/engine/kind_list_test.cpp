// An entity's overlap kinds point at one kept copy per distinct list.
#include <gtest/gtest.h>

#include <vector>

#include "engine/entity.h"

namespace {

TEST(KindList, EqualListsShareOneCopyAndAnEmptyOneHoldsNone) {
    eng::KindList a, b, c, none;
    a = {3, 5};
    b = {3, 5};
    c = {5, 3};
    EXPECT_EQ(a.begin(), b.begin());
    EXPECT_NE(a.begin(), c.begin());
    EXPECT_EQ(std::vector<eng::KindId>(c.begin(), c.end()), (std::vector<eng::KindId>{5, 3}));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.begin(), none.end());
    a = {};
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(b.size(), 2u);
}

// A list and its prefixes or extensions are different lists, found again by content.
TEST(KindList, ListsThatShareAPrefixKeepTheirOwnCopies) {
    eng::KindList shortest, middle, longest, again;
    middle = {7, 9};
    shortest = {7};
    longest = {7, 9, 11};
    again = {7, 9};
    EXPECT_EQ(again.begin(), middle.begin());
    EXPECT_EQ(std::vector<eng::KindId>(shortest.begin(), shortest.end()), (std::vector<eng::KindId>{7}));
    EXPECT_EQ(std::vector<eng::KindId>(middle.begin(), middle.end()), (std::vector<eng::KindId>{7, 9}));
    EXPECT_EQ(std::vector<eng::KindId>(longest.begin(), longest.end()), (std::vector<eng::KindId>{7, 9, 11}));
}

}  // namespace
