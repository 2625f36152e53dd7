// The upgrade table of a run and its rules: values by tier, the bonus rule,
// demonstration rolls, tier-ups, requirements, availability, the pick of the
// level-up offer, and what a re-apply writes on the hero.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "upgrades/upgrades_support.h"

using upgrades_test::Booted;

namespace {

// Raises a row one tier at a time and does nothing if it already stands at or above the wanted
// tier, so calls for one id must ask for rising tiers. A refused tier-up ends the loop, which
// would otherwise spin forever. FAIL returns from this helper only; the calling test runs on.
void TierTo(const std::string& id, int tier) {
    while (game::UpgradeGetTier(id) < tier)
        if (!game::UpgradeTierUp(id)) FAIL() << id << " stopped below tier " << tier;
}

// GoogleTest builds a new fixture for each test, so each one boots its own run and starts with an
// untouched table, taken list and run counts.
class Table : public ::testing::Test {
protected:
    Booted run;
    // Booted only records a soft failure when the hero never gets armed. This fatal check keeps
    // the test body from running on a null hero.
    void SetUp() override { ASSERT_NE(run.hero, nullptr); }
};

TEST_F(Table, TheRunOpensWithTwentyOneRowsAtTierZeroInTableOrder) {
    const auto& rows = game::game().upgrades;
    const std::vector<std::string> ids = {
        "moreBullets", "evenMoreBullets", "banana", "bigBullets", "poisonBullets", "saws",      "split",
        "rockets",     "shuriken",        "nades",  "crates",     "piercing",      "magnet",    "mines",
        "fireRate",    "damage",          "critChance", "critDamage", "moveSpeed", "range",     "ammo"};
    // Fatal, because the loop below indexes both lists by the same position.
    ASSERT_EQ(rows.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(rows[i].ID, ids[i]);
        EXPECT_EQ(rows[i].tier, 0) << ids[i];
        EXPECT_GE(rows[i].icon, 0) << ids[i] << " has no icon";
    }
    EXPECT_TRUE(game::game().upgraded.empty());
    // The nine interesting rows: the first picks of a run come from these.
    std::set<std::string> interesting;
    for (const auto& u : rows)
        if (u.interesting) interesting.insert(u.ID);
    EXPECT_EQ(interesting, (std::set<std::string>{"moreBullets", "banana", "bigBullets", "saws", "split", "rockets",
                                                  "shuriken", "nades", "mines"}));
}

// Value = base + tier x per-tier; tier 0 still yields the base.
TEST_F(Table, ValuesFollowBaseAndPerTierUpToTheLastTier) {
    struct Case {
        const char* id;
        int maxTiers;
        // Holds maxTiers + 1 values, since tier 0 counts too; the loop below indexes it by tier.
        std::vector<double> byTier;  // tier 0, 1, ...
        const char* suffix;
    };
    const Case cases[] = {
        {"critChance", 5, {5, 8, 11, 14, 17, 20}, "%"},
        {"shuriken", 7, {1, 3, 5, 7, 9, 11, 13, 15}, ""},
        {"crates", 5, {20, 22, 24, 26, 28, 30}, "%"},
        {"evenMoreBullets", 1, {1, 2}, "%"},
        {"saws", 5, {1, 2, 3, 4, 5, 6}, ""},
        {"rockets", 7, {0, 1, 2, 3, 4, 5, 6, 7}, ""},
        {"banana", 3, {0, 1, 2, 3}, ""},
        {"critDamage", 5, {100, 125, 150, 175, 200, 225}, "%"},
        {"magnet", 5, {0, 10, 20, 30, 40, 50}, "%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const game::Upgrade* u = game::UpgradeById(c.id);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->maxTiers, c.maxTiers);
        EXPECT_EQ(u->suffix, c.suffix);
        // Tier 0 is read before any tier-up, then each step takes one tier and reads again. For
        // critChance that is 5, then 5 + 3 = 8, up to 5 + 5 x 3 = 20. Rows such as evenMoreBullets
        // climb here with their requirement unmet: requirements gate the offer, not the tier-up
        // itself.
        for (int t = 0; t <= c.maxTiers; ++t) {
            if (t > 0) ASSERT_TRUE(game::UpgradeTierUp(c.id));
            // The second argument asks for the tier's own value. Without it critChance would read
            // 100 after its tier-up, as a demonstration roll.
            EXPECT_EQ(game::UpgradeGetValue(c.id, true), c.byTier[size_t(t)]) << "tier " << t;
        }
        EXPECT_FALSE(game::UpgradeTierUp(c.id));
        EXPECT_EQ(u->tier, c.maxTiers);
    }
}

TEST_F(Table, AnIdOutsideTheTableReadsAsNothing) {
    EXPECT_EQ(game::UpgradeById("laserEyes"), nullptr);
    EXPECT_EQ(game::UpgradeGetTier("laserEyes"), 0);
    EXPECT_EQ(game::UpgradeGetValue("laserEyes"), 0);
    // With no row there is no bonus, so the value comes back as it went in.
    EXPECT_EQ(game::UpgradeApply(600, "laserEyes"), 600);
    EXPECT_FALSE(game::UpgradeTierUp("laserEyes"));
}

TEST_F(Table, TheBonusRuleScalesABaseValueByTheTiersPercent) {
    struct Case {
        double v;
        const char* id;
        int tier;
        double sign;
        bool roundUp;
        double expected;
    };
    // The two ammo cases share one run, so tier 0 must come before tier 2. The percent gives the
    // bonus, the sign adds or subtracts it, and rounding up touches the bonus and not the result:
    // ammo at tier 2 is 600 + 20 % = 720, while fireRate takes 2 from 30.
    const Case cases[] = {
        {600, "ammo", 0, 1, false, 600},   // untaken: unchanged
        {600, "ammo", 2, 1, false, 720},
        {30, "fireRate", 1, -1, true, 28},  // a bonus of 1.5 rounded up to 2
        {8, "moveSpeed", 3, 1, false, 10.4},
        {200, "magnet", 2, 1, true, 240},
        {650, "range", 1, 1, true, 715},
        {7, "damage", 1, 1, false, 7.35},  // not rounded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " tier " + std::to_string(c.tier));
        TierTo(c.id, c.tier);
        // Compared with a tolerance because results such as 10.4 and 7.35 have no exact binary
        // form.
        EXPECT_NEAR(game::UpgradeApply(c.v, c.id, c.sign, c.roundUp), c.expected, 1e-9);
    }
    // The bonus never spends a demonstration roll: the percent is the tier's.
    game::UpgradeTierUp("critChance");
    // Makes sure there is a roll that could be spent; otherwise the checks below would prove
    // nothing. A demonstration read of 100 % would turn 100 into 200 instead of 108.
    ASSERT_GT(game::UpgradeById("critChance")->demo, 0);
    EXPECT_NEAR(game::UpgradeApply(100, "critChance"), 108, 1e-9);
    EXPECT_EQ(game::UpgradeById("critChance")->demo, 3);
}

TEST_F(Table, TheRunsFirstFiveReadsOfMoreBulletsAndSplitAreDemonstrations) {
    for (const char* id : {"moreBullets", "split"}) {
        SCOPED_TRACE(id);
        // Both rows are at tier 0, so their real chance is 0. Had this read used up a roll, the
        // fifth read in the loop below would already give 0.
        EXPECT_EQ(game::UpgradeGetValue(id, true), 0);  // no roll spent
        for (int i = 0; i < 5; ++i) EXPECT_EQ(game::UpgradeGetValue(id), 100) << "read " << i;
        EXPECT_EQ(game::UpgradeGetValue(id), 0);
        EXPECT_EQ(game::UpgradeGetValue(id), 0);
    }
    // The other chance rows start without rolls; a tier-up grants their demoTimes.
    EXPECT_EQ(game::UpgradeGetValue("bigBullets"), 0);
    ASSERT_TRUE(game::UpgradeTierUp("bigBullets"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game::UpgradeGetValue("bigBullets"), 100);
    // The five granted rolls are gone, so the sixth read shows the real tier 1 chance.
    EXPECT_EQ(game::UpgradeGetValue("bigBullets"), 5);
}

TEST_F(Table, AnyTierUpRestartsTheDemonstrationsOfEveryTakenUpgrade) {
    ASSERT_TRUE(game::UpgradeTierUp("piercing"));
    ASSERT_TRUE(game::UpgradeTierUp("critChance"));
    // The reads come after both tier-ups, since the second one would have refilled piercing. Five
    // reads empty its five rolls, and one read leaves critChance two of its three.
    for (int i = 0; i < 5; ++i) game::UpgradeGetValue("piercing");
    game::UpgradeGetValue("critChance");
    EXPECT_EQ(game::UpgradeById("piercing")->demo, 0);
    EXPECT_EQ(game::UpgradeById("critChance")->demo, 2);
    // "split" is not taken: its start rolls are left as they are.
    game::UpgradeGetValue("split");
    ASSERT_TRUE(game::UpgradeTierUp("damage"));
    EXPECT_EQ(game::UpgradeById("piercing")->demo, 5);
    EXPECT_EQ(game::UpgradeById("critChance")->demo, 3);
    EXPECT_EQ(game::UpgradeById("split")->demo, 4);
}

TEST_F(Table, ATierUpListsAFirstTierOnceArmsATriggerAndShimmers) {
    // Empties the sound log so that a shimmer found below can only come from these tier-ups.
    game::config().sounds = eng::Value::array();
    ASSERT_TRUE(game::UpgradeTierUp("saws"));
    ASSERT_TRUE(game::UpgradeTierUp("magnet"));
    ASSERT_TRUE(game::UpgradeTierUp("saws"));
    const auto& g = game::game();
    ASSERT_EQ(g.upgraded.size(), 2u);
    // The taken list holds positions in the upgrade table, in the order of each row's first tier.
    // The second tier of saws adds no entry, so magnet stays second and the size stays 2.
    EXPECT_EQ(g.upgrades[size_t(g.upgraded[0])].ID, "saws");
    EXPECT_EQ(g.upgrades[size_t(g.upgraded[1])].ID, "magnet");
    // No frame has been stepped since the tier-up, so the countdown still shows its full 10.
    EXPECT_EQ(game::UpgradeById("saws")->triggerTime, 10);
    bool shimmer = false;
    for (const auto& s : game::config().sounds.arr()) shimmer = shimmer || s.get("sound").str() == "snd_shimmer";
    EXPECT_TRUE(shimmer);

    // At the last tier nothing changes and nothing sounds.
    TierTo("evenMoreBullets", 1);
    game::config().sounds = eng::Value::array();
    // Counted after evenMoreBullets took its only tier, so that the refused tier-up is compared
    // with a list that already holds it.
    const size_t taken = g.upgraded.size();
    EXPECT_FALSE(game::UpgradeTierUp("evenMoreBullets"));
    EXPECT_EQ(g.upgraded.size(), taken);
    EXPECT_EQ(game::config().sounds.arr().size(), 0u);
}

TEST_F(Table, ANewRunRebuildsTheTableAndEmptiesTheTakenList) {
    TierTo("rockets", 3);
    game::UpgradesInit();
    EXPECT_EQ(game::UpgradeGetTier("rockets"), 0);
    EXPECT_TRUE(game::game().upgraded.empty());
    EXPECT_EQ(game::UpgradeById("moreBullets")->demo, 5);
}

// Gathers the offered ids into a set, which drops the shuffled order and lets the tests compare
// contents alone.
std::set<std::string> Available(bool onlyInteresting = false) {
    std::set<std::string> ids;
    for (const game::Upgrade* u : game::UpgradesGetAvailable(onlyInteresting)) ids.insert(u->ID);
    return ids;
}

TEST_F(Table, RequirementsHoldBackRowsUntilTheirTierOrCountIsReached) {
    std::set<std::string> a = Available();
    for (const char* held : {"evenMoreBullets", "critDamage", "crates", "range", "ammo"})
        EXPECT_EQ(a.count(held), 0u) << held;
    // The 21 rows less the five held back above.
    EXPECT_EQ(a.size(), 16u);

    TierTo("moreBullets", 2);
    EXPECT_EQ(Available().count("evenMoreBullets"), 0u);
    TierTo("moreBullets", 3);
    EXPECT_EQ(Available().count("evenMoreBullets"), 1u);
    TierTo("evenMoreBullets", 1);
    EXPECT_EQ(Available().count("evenMoreBullets"), 0u);  // its single tier is taken

    TierTo("critChance", 2);
    EXPECT_EQ(Available().count("critDamage"), 0u);
    TierTo("critChance", 3);
    EXPECT_EQ(Available().count("critDamage"), 1u);

    // Picks of this run count, not those of earlier runs.
    game::StatTotalSet("upgraded", 500);
    // The count is set by hand because TierTo raises tiers without counting picks. With the total
    // at 500 and the run at 2, range would show up here if the total were the one read.
    game::StatRunSet("upgraded", 2);
    EXPECT_EQ(Available().count("range"), 0u);
    game::StatRunSet("upgraded", 3);
    a = Available();
    EXPECT_EQ(a.count("range"), 1u);
    EXPECT_EQ(a.count("ammo"), 1u);
    EXPECT_EQ(a.count("crates"), 0u);
    // One short of what crates needs, to pin its threshold at exactly 5, against 3 for range and
    // ammo.
    game::StatRunSet("upgraded", 4);
    EXPECT_EQ(Available().count("crates"), 0u);
    game::StatRunSet("upgraded", 5);
    EXPECT_EQ(Available().count("crates"), 1u);
}

TEST_F(Table, TheOfferSeesTheInterestingRowsAShuffleAndNothingOnceAllAreMaxed) {
    std::set<std::string> interesting = Available(true);
    EXPECT_EQ(interesting, (std::set<std::string>{"moreBullets", "banana", "bigBullets", "saws", "split", "rockets",
                                                  "shuriken", "nades", "mines"}));
    // A uniform shuffle: over a few draws the first row is not always the same.
    std::set<std::string> firsts;
    for (int i = 0; i < 12; ++i) firsts.insert(game::UpgradesGetAvailable()[0]->ID);
    // With 16 rows on offer, twelve fair draws would show two or fewer different first rows less
    // than twice in a billion tries.
    EXPECT_GT(firsts.size(), 2u);

    // Five picks lift the count requirements of range, ammo and crates, so the empty lists below
    // come from the last tiers being taken and not from rows still held back.
    game::StatRunSet("upgraded", 5);
    for (game::Upgrade& u : game::game().upgrades) TierTo(u.ID, u.maxTiers);
    EXPECT_TRUE(game::UpgradesGetAvailable().empty());
    EXPECT_TRUE(game::UpgradesGetAvailable(true).empty());
}

TEST_F(Table, ARowMarkedForTestingIsTheOnlyOneOffered) {
    game::UpgradeById("mines")->test = true;
    game::UpgradeById("ammo")->test = true;  // the first in table order wins
    auto list = game::UpgradesGetAvailable();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->ID, "mines");
}

TEST_F(Table, APickSpendsAPointCountsItAndSavesAtOnce) {
    game::LevelControl* lc = game::levelControl();
    ASSERT_NE(lc, nullptr);
    lc->points = 2;
    // The total spans earlier runs, so the checks compare with its value before the pick instead
    // of assuming it starts at zero.
    const double total = game::StatTotal("upgraded");
    ASSERT_TRUE(game::UpgradePick("saws"));
    EXPECT_EQ(lc->points, 1);
    EXPECT_EQ(game::StatRun("upgraded"), 1);
    EXPECT_EQ(game::StatTotal("upgraded"), total + 1);
    EXPECT_EQ(game::UpgradeGetTier("saws"), 1);
    // The file is read without stepping a frame, so the pick itself must have written it. The
    // total found in it already includes this pick, which means the count has to go up before the
    // save.
    std::ifstream in(std::filesystem::path(run.h->dataDir()) / "survivor.json");
    ASSERT_TRUE(in.good()) << "no save was written";
    std::stringstream ss;
    ss << in.rdbuf();
    const eng::Value save = eng::Value::parse(ss.str());
    EXPECT_EQ(save.get("stats").get("total").get("upgraded").num(), total + 1);

    // At the last tier the pick fails and spends nothing.
    TierTo("evenMoreBullets", 1);
    EXPECT_FALSE(game::UpgradePick("evenMoreBullets"));
    // TierTo just raised a tier as well, yet points and picks are unchanged: only UpgradePick
    // spends and counts.
    EXPECT_EQ(lc->points, 1);
    EXPECT_EQ(game::StatRun("upgraded"), 1);
}

// A re-apply writes the hero's values from its gun and the upgrades.
class HeroValues : public Table {};

TEST_F(HeroValues, ThePistolFiresEveryTwentyFiveFramesOutToSixHundredFifty) {
    EXPECT_EQ(run.hero->weaponId, "weaponPistol");
    EXPECT_EQ(run.hero->sAttackFreq, 25);
    EXPECT_EQ(run.hero->sAttackRangeBase, 650);
    EXPECT_EQ(run.hero->sAttackRange, 650);
    EXPECT_EQ(run.hero->sWeaponTime, 0);
    EXPECT_EQ(run.hero->mSpeedMax, 8);
    EXPECT_EQ(run.hero->pickupRange, 200);
}

TEST_F(HeroValues, TierUpsRewriteSpeedPickupRangeIntervalRangeAndGunTime) {
    game::PlayerFighter& p = *run.hero;
    TierTo("magnet", 2);
    EXPECT_EQ(p.pickupRange, 240);
    TierTo("moveSpeed", 3);
    EXPECT_NEAR(p.mSpeedMax, 10.4, 1e-9);
    // The pistol's gun time is 0, which a percentage cannot raise, so the gun time checks need
    // another gun in hand.
    game::SurvivorEquip(p, "weaponRevolver");  // interval 30, range 700
    EXPECT_EQ(p.sAttackFreq, 30);
    EXPECT_EQ(p.sAttackRange, 700);
    EXPECT_EQ(p.sWeaponTime, 600);
    TierTo("fireRate", 1);
    // 5 % of 30 is 1.5, rounded up to 2 and taken off.
    EXPECT_EQ(p.sAttackFreq, 28);
    TierTo("range", 1);
    EXPECT_EQ(p.sAttackRange, 770);
    // Any tier-up refills the gun to its full time, raised by the ammo share.
    p.sWeaponTime = 100;
    // The time was run down to 100 first so that the refill shows: 600 + 20 % = 720. The damage
    // tier further down has no bearing on gun time and still refills it, because each tier-up
    // re-applies all the values.
    TierTo("ammo", 2);
    EXPECT_EQ(p.sWeaponTime, 720);
    p.sWeaponTime = 100;
    TierTo("damage", 1);
    EXPECT_EQ(p.sWeaponTime, 720);
    // The landing gun lasts half as long again.
    game::SurvivorEquip(p, "weaponUzi", 1.5);
    // The factor of 1.5 and the ammo bonus multiply: 720 x 1.5 = 1080.
    EXPECT_EQ(p.sWeaponTime, 1080);
    EXPECT_EQ(p.sAttackFreq, 14 - 1);  // the uzi's 14 less 5 % rounded up
    game::SurvivorEquip(p, "weaponPistol");
    EXPECT_EQ(p.sWeaponTime, 0);
    EXPECT_EQ(p.wpnTimeIndCount, 0);
}

TEST_F(HeroValues, TheNotesOfTheTakenUpgradesShowTheirValueAndSuffix) {
    TierTo("moreBullets", 3);
    TierTo("saws", 2);
    // Three tiers of 5 % each. A note that read a demonstration roll would say 100 % instead.
    EXPECT_EQ(game::UpgradeById("moreBullets")->note, "More Bullets (15%)");
    EXPECT_EQ(game::UpgradeById("saws")->note, "Saw Circle (3)");
    EXPECT_EQ(game::UpgradeById("rockets")->note, "");  // not taken
    // The notes never spend a demonstration roll.
    EXPECT_EQ(game::UpgradeById("moreBullets")->demo, 5);
}

TEST_F(HeroValues, TheStateDumpShowsEveryRowsTierAndTheHerosValues) {
    TierTo("fireRate", 2);
    TierTo("rockets", 1);
    const eng::Value d = run.h->dump();
    const eng::Value& ups = d.get("upgrades");
    ASSERT_TRUE(ups.isRecord());
    int rows = 0;
    for (const auto& u : game::game().upgrades) {
        // Each row is compared with the live table, so untaken rows must be in the dump too, with
        // tier 0.
        EXPECT_EQ(ups.get(u.ID).num(), u.tier) << u.ID;
        ++rows;
    }
    EXPECT_EQ(rows, 21);
    EXPECT_EQ(ups.get("fireRate").num(), 2);
    const eng::Value& p = d.get("players").at(0);
    // 10 % of 25 is 2.5, which rounds up to 3. The values after this one stay at the pistol's own,
    // as neither fireRate nor rockets touches them.
    EXPECT_EQ(p.get("sAttackFreq").num(), 22);  // 25 less 10 % rounded up
    EXPECT_EQ(p.get("sAttackRange").num(), 650);
    EXPECT_EQ(p.get("mSpeedMax").num(), 8);
    EXPECT_EQ(p.get("sWeaponTime").num(), 0);
}

// The demonstration rolls act on the hero's first shots of a run: each of the
// first five comes with a fan pair.
TEST_F(HeroValues, TheFirstFiveShotsOfARunComeWithAFanPair) {
    // Clears the field, silences the gun and sets the rolls of all rows to 0, so split cannot add
    // shots of its own. The five rolls of moreBullets must therefore be handed back after this
    // call, not before.
    run.quiet();
    game::UpgradeById("moreBullets")->demo = 5;
    std::vector<int> made;
    for (int i = 0; i < 6; ++i) {
        const int before = run.world().count<game::Projectile>();
        game::SpawnProjectile("projectileBullet", run.hero->id(), run.hero->x, run.hero->y - 400, 100, 90);
        // No frame passes between the two counts, so the difference is just what this one spawn
        // made: the bullet plus its pair, or the bullet alone. Each shot spends one roll, and the
        // sixth falls back to the tier 0 chance of 0.
        made.push_back(run.world().count<game::Projectile>() - before);
    }
    EXPECT_EQ(made, (std::vector<int>{3, 3, 3, 3, 3, 1}));
}

}  // namespace
