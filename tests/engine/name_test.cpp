// Names share one kept copy per value, so the crowd's ids and fight states
// cost a pointer each and compare by address.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/name.h"
#include "engine/value.h"

namespace {

TEST(Name, EqualValuesShareOneCopyWhereverTheyComeFrom) {
    const std::string built = std::string("enemy") + "Zombie";
    // The three sources are a literal, a string built at run time and a string_view, so no two
    // share a buffer beforehand; matching str() addresses can only come from one kept copy.
    eng::Name a = "enemyZombie", b = built, c = std::string_view("enemyZombie");
    EXPECT_EQ(&a.str(), &b.str());
    EXPECT_EQ(&a.str(), &c.str());
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == eng::Name("enemyBat"));
    EXPECT_TRUE(eng::Name() == "");
    EXPECT_TRUE(eng::Name().empty());
}

TEST(Name, RewritingTheHeldValueKeepsNothingNew) {
    eng::Name state = "windup";
    // Counted after the first assignment, so "windup" is already in the baseline and the 101
    // rewrites below must add nothing.
    const size_t kept = eng::Name::KeptCount();
    for (int i = 0; i < 100; ++i) state = "windup";
    state = std::string("windup");
    EXPECT_EQ(eng::Name::KeptCount(), kept);
    // The count is shared by the whole process, so this text must not be used by a test that runs
    // earlier, or the rise of one would not appear.
    state = "a state never seen before";
    EXPECT_EQ(eng::Name::KeptCount(), kept + 1);
    EXPECT_EQ(state, "a state never seen before");
}

TEST(Name, ReadsAndComparesLikeTheStringItHolds) {
    eng::Name id = "projectileSnowmanAttack";
    EXPECT_TRUE(id == "projectileSnowmanAttack");
    EXPECT_TRUE("projectileSnowmanAttack" == id);
    EXPECT_TRUE(id != std::string("projectile"));
    EXPECT_TRUE(id.starts_with("projectile"));
    // "projectile" is 10 letters, at indices 0 to 9, so "Snowman" starts at 10.
    EXPECT_EQ(id.find("Snowman"), 10u);
    EXPECT_EQ(id.substr(0, 10), "projectile");
    EXPECT_EQ(id + "Big", "projectileSnowmanAttackBig");
    EXPECT_EQ("my" + id, "myprojectileSnowmanAttack");
    EXPECT_LT(eng::Name("apple"), eng::Name("banana"));

    // A map keyed by strings takes a name as its key.
    std::map<std::string, int> byId{{"projectileSnowmanAttack", 3}};
    // operator[] inserts 0 for a missing key, so a wrong key would read 0, not 3.
    EXPECT_EQ(byId[id], 3);
    EXPECT_EQ(eng::Value(id).str(), "projectileSnowmanAttack");

    eng::Name grown = "enemy";
    grown += "Hog";
    EXPECT_EQ(&grown.str(), &eng::Name("enemyHog").str());
}

}  // namespace
