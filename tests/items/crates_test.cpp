// Supply crates: where they land, which kind they are, the fall, and what
// each kind gives when the hero walks over it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "combat/projectile.h"
#include "economy/crates.h"
#include "items_support.h"

namespace {

using eng::Value;
using items_test::BootToHero;

// The tests here make supply crates on a cleared field and check where they land, which kind is
// chosen, how they fall and what opening them gives. Crates come either from the game's own calls
// (DropBox, CrateDropOnDeath) or straight from the world with their ID set by hand, which fixes
// the kind. The run and total stats, the hero's fields and the level control's timers steer the
// rules, so a test sets them before it asks for a crate. The hero and lc pointers are borrowed
// from the booted game and serve no longer than h. Opening takes its own step after the landing.
struct CrateRun : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
    game::LevelControl* lc = nullptr;
    void SetUp() override {
        hero = BootToHero(h);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use hero and
        // lc without checking them again.
        ASSERT_NE(hero, nullptr);
        lc = game::levelControl();
        ASSERT_NE(lc, nullptr);
    }
    void ClearCrates() {
        h.world().each<game::Box>([&](game::Box& b) { h.world().destroy(&b, false); });
    }
    std::vector<game::Box*> Crates() {
        // The pointers are gathered first, so a caller can destroy crates while looping over the
        // list instead of over the world. They go stale once their crate is gone.
        std::vector<game::Box*> out;
        h.world().each<game::Box>([&](game::Box& b) { out.push_back(&b); });
        return out;
    }
    // A crate of the kind dropped right on the hero, landed.
    game::Box* LandedCrateOnHero(const char* kind) {
        game::Box* b = h.world().create<game::Box>(hero->basex, hero->basey);
        b->ID = kind;
        // A fall lasts 19 frames. The loop ends on the landing frame, before the crate is picked
        // up, so callers can still read their "before" values and see the opening in their own
        // next step.
        for (int i = 0; i < 19 && !b->ready; ++i) h.step();
        // ASSERT_TRUE would not compile here, as it needs a function returning void.
        EXPECT_TRUE(b->ready);
        return b;
    }
};

TEST_F(CrateRun, SpotsLieOnThe150GridInsideTheViewAndTheArena) {
    const game::Camera& cam = game::camera();
    for (int i = 0; i < 60; ++i) {
        game::DropBox(Value());
        for (game::Box* b : Crates()) {
            // Holds for multiples of 150 on both sides of the origin: fmod gives -0 for -300,
            // which equals 0.
            EXPECT_EQ(std::fmod(b->basex, 150), 0);
            EXPECT_EQ(std::fmod(b->basey, 150), 0);
            // Rounding down may take it up to 150 further toward the top-left, never past the far edges.
            EXPECT_LE(b->basex, std::min(cam.gameRight, cam.vRight) - 150);
            EXPECT_LE(b->basey, std::min(cam.gameBottom, cam.vBottom) - 150);
            // The spot is first kept 150 inside the edge and then rounded down by less than 150.
            // With the edge at 100 the lowest spot is 250, which rounds to 150 and is still
            // inside.
            EXPECT_GE(b->basex, std::max(cam.gameLeft, cam.vLeft) + 150 - 150);
            EXPECT_GE(b->basey, std::max(cam.gameTop, cam.vTop) + 150 - 150);
            // No step has run since the drop, so the crate still hangs at its full starting height
            // of 512 above the landing point.
            EXPECT_DOUBLE_EQ(b->y, b->basey - 512);
        }
        ClearCrates();
    }
    // A spot already taken makes no second crate, even of a fixed kind.
    game::Box* first = h.world().create<game::Box>(0, 0);
    int made = 0;
    for (int i = 0; i < 40; ++i) {
        game::DropBox(Value("coins"));
        for (game::Box* b : Crates()) {
            if (b == first) continue;
            ++made;
            EXPECT_EQ(b->ID, "coins");
            // Moving the first crate onto the new spot makes that spot the taken one for the next
            // round, while the new crate is removed.
            first->basex = b->basex;
            first->basey = b->basey;
            h.world().destroy(b, false);
        }
    }
    EXPECT_GE(made, 1);
}

TEST_F(CrateRun, KindRulesOfAnUnnamedCrate) {
    // No crate opened this run: always a weapon.
    game::StatRunSet("boxes", 0);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(game::CrateChooseKind(), "weapon");
    // After three: weapons, grenades, magnets, and clothing while fewer than three items were bought.
    game::StatRunSet("boxes", 4);
    std::map<std::string, int> kinds;
    for (int i = 0; i < 600; ++i) kinds[game::CrateChooseKind()]++;
    // The size has to be read before the lookups below, because operator[] adds a missing kind
    // with a count of 0. The same trait is why the later check for clothing uses count().
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_GT(kinds["weapon"], kinds["nades"]) << "three weapon entries of seven";
    EXPECT_GT(kinds["clothing"], 0);
    EXPECT_GT(kinds["magnet"], 0);
    // Three is the first value that shuts clothing out. The map is cleared so the earlier draws
    // don't count.
    game::StatTotalSet("itemsBought", 3);
    kinds.clear();
    for (int i = 0; i < 300; ++i) kinds[game::CrateChooseKind()]++;
    EXPECT_EQ(kinds.count("clothing"), 0u);
    // Between one and three: the first pool only.
    game::StatRunSet("boxes", 2);
    kinds.clear();
    for (int i = 0; i < 300; ++i) kinds[game::CrateChooseKind()]++;
    EXPECT_EQ(kinds.size(), 2u);
    // A hero who needs help gets a weapon unless one is in view.
    hero->pistolShots = 11;
    // The run still stands at two opened crates, where the loop above saw two kinds, so fifty
    // weapons in a row come from the help rule and not from the pool.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(game::CrateChooseKind(), "weapon");
}

TEST_F(CrateRun, ALowHeroGetsAHeartAtOneInTwo) {
    // With no crate opened the fallback is a plain weapon, so each draw below can give just two
    // answers: a heart or a weapon.
    game::StatRunSet("boxes", 0);
    hero->hp = 5;
    int hearts = 0;
    for (int i = 0; i < 400; ++i) {
        // A heart sets the timer back to 0, so it is wound up again for each draw. 61 is just past
        // the wait; 60, tried at the end, is still too soon.
        lc->timeSinceHpDrop = 61;
        const std::string kind = game::CrateChooseKind();
        if (kind == "health") {
            ++hearts;
            EXPECT_EQ(lc->timeSinceHpDrop, 0);
        } else {
            EXPECT_EQ(kind, "weapon");
            EXPECT_EQ(lc->timeSinceHpDrop, 61);
        }
    }
    // At one in two, 400 draws give 200 hearts on average with a standard deviation of 10, so both
    // limits lie six deviations away and chance alone will hardly fail the test.
    EXPECT_GT(hearts, 140);
    EXPECT_LT(hearts, 260);
    // Not low, or a heart dropped lately: no heart.
    hero->hp = 6;
    lc->timeSinceHpDrop = 61;
    for (int i = 0; i < 50; ++i) EXPECT_NE(game::CrateChooseKind(), "health");
    hero->hp = 5;
    lc->timeSinceHpDrop = 60;
    for (int i = 0; i < 50; ++i) EXPECT_NE(game::CrateChooseKind(), "health");
}

TEST_F(CrateRun, ACrateFallsNineteenFramesThenSquashesAndBounces) {
    // Set 300 to the side so that the hero doesn't open it while the landing and the timeout are
    // watched.
    game::Box* b = h.world().create<game::Box>(hero->basex + 300, hero->basey);
    b->ID = "nades";
    h.step(18);
    EXPECT_FALSE(b->ready);
    EXPECT_LT(b->y, b->basey);
    h.step();
    EXPECT_TRUE(b->ready);
    EXPECT_EQ(b->y, b->basey);
    EXPECT_TRUE(b->squished);
    EXPECT_EQ(b->icon, game::CrateSprites().nade);
    EXPECT_EQ(b->sprite, game::CrateSprites().body);
    h.step(12);
    EXPECT_FALSE(b->squished);
    EXPECT_EQ(b->squish, 0);
    EXPECT_EQ(b->scale, 1);
    // Unopened, it vanishes after 3600 frames of its own.
    b->timeout = 2;
    h.step(2);
    EXPECT_TRUE(b->hide);
    h.step(10);
    EXPECT_TRUE(Crates().empty());
}

TEST_F(CrateRun, OpeningEachKind) {
    struct Case {
        const char* kind;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Taken before any crate is opened; the coins case measures its gain against it.
    const double coins0 = game::StatTotal("coins");
    const std::set<std::string> starters = {"weaponUzi", "weaponShotgun", "weaponM16", "weaponAk47"};
    const Case cases[] = {
        {"health",
         [&] {
             // The run's stored hp and the hero's live hp are set together so that they agree when
             // the heart adds one.
             game::StatRunSet("hp", 5);
             hero->hp = 5;
         },
         [&] { EXPECT_EQ(hero->hp, 6); }},
        {"coins", [] {},
         [&] {
             const double got = game::StatTotal("coins") - coins0;
             EXPECT_TRUE(got == 5 || got == 10 || got == 15) << got;
             EXPECT_EQ(game::StatTotal("coinsCollected"), got);
         }},
        {"weapon", [] {}, [&] { EXPECT_TRUE(starters.count(hero->weaponId)) << hero->weaponId; }},
        {"clothing", [] {},
         [&] {
             int worn = 0;
             for (const char* slot : {"slotHead", "slotPants", "slotGlasses"}) {
                 const std::string id = game::ItemIdInSlotOfChar(*hero, slot);
                 if (id == "itemNone") continue;
                 ++worn;
                 // A gift leaves the mark at 1, while a shop purchase leaves 3, yet it still
                 // counts in itemsBought below.
                 EXPECT_EQ(game::ItemUnlockMark(id), 1) << id;
                 EXPECT_EQ(game::ItemBannersPending(), std::vector<std::string>{id});
             }
             EXPECT_EQ(worn, 1);
             EXPECT_EQ(game::StatTotal("itemsBought"), 1);
         }},
    };
    double boxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Makes every crate in the table the first of its run. The weapon case needs this for its
        // four starter guns, and the count of 1 below depends on it.
        game::StatRunSet("boxes", 0);
        c.before();
        game::Box* b = LandedCrateOnHero(c.kind);
        // Read after the landing but before the step that opens the crate, so the difference is
        // exactly this one.
        const double total = game::StatTotal("boxes");
        h.step();
        EXPECT_TRUE(b->picked);
        EXPECT_FALSE(b->active);
        EXPECT_TRUE(b->hide);
        c.check();
        EXPECT_EQ(game::StatRun("boxes"), 1);
        EXPECT_EQ(game::StatTotal("boxes"), total + 1);
        boxes = total + 1;
        // After these frames the crate is gone from the world, so b must not be used past this
        // point.
        h.step(12);
        EXPECT_TRUE(Crates().empty()) << "an opened crate shrinks away";
    }
    // Four crates opened and a total of 4 also shows that the total began at 0 and that no crate
    // counted twice.
    EXPECT_EQ(boxes, 4);
}

TEST_F(CrateRun, NadesRingTheHeroWithSixGrenades) {
    // Only the crate's grenades: no shots of the hero's gun, fanned or not.
    game::game().shootingEnabled = false;
    for (game::Upgrade& u : game::game().upgrades) u.demo = 0;
    const double uses = game::StatRun("nadeUses");
    LandedCrateOnHero("nades");
    std::vector<double> ranges;
    const int before = h.world().count<game::Projectile>();
    h.step();
    h.world().each<game::Projectile>([&](game::Projectile& p) { ranges.push_back(p.range); });
    EXPECT_EQ(h.world().count<game::Projectile>() - before, 6);
    EXPECT_EQ(game::StatRun("nadeUses"), uses + 6);
    // Sorted because the visiting order of the world says nothing about range. The six ranges then
    // run r, r+5 up to r+25.
    std::sort(ranges.begin(), ranges.end());
    ASSERT_EQ(ranges.size(), 6u);
    for (size_t k = 1; k < ranges.size(); ++k) EXPECT_DOUBLE_EQ(ranges[k] - ranges[k - 1], 5);
}

TEST_F(CrateRun, AClothingCrateForAFullyDressedHeroGivesNothingButCounts) {
    // These fill the head, pants and glasses slots. The neck stays bare, and the unchanged
    // itemsBought shows that the crate doesn't turn to it.
    for (const char* id : {"tophat", "kingsCloak", "itemMonocle"}) game::ItemEquip(*hero, game::ItemGetById(id));
    LandedCrateOnHero("clothing");
    h.step();
    EXPECT_EQ(game::ItemIdInSlotOfChar(*hero, "slotHead"), "tophat");
    EXPECT_EQ(game::StatTotal("itemsBought"), 0);
    EXPECT_EQ(game::StatRun("boxes"), 1);
}

TEST_F(CrateRun, LaterWeaponCratesGiveAnOwnedGunOtherThanThePistol) {
    // With crates already opened this run, the gun comes from the owned ones instead of the four
    // starters.
    game::StatRunSet("boxes", 2);
    LandedCrateOnHero("weapon");
    h.step();
    EXPECT_NE(hero->weaponId, "weaponPistol");
    const std::vector<std::string> owned = game::ItemIdsBySlotUnlocked("invSlotWeaponAlt");
    EXPECT_EQ(owned.size(), 8u);
    EXPECT_NE(std::find(owned.begin(), owned.end(), hero->weaponId), owned.end());
}

TEST_F(CrateRun, TheHintHandPointsAtWeaponCratesWhileTheHeroNeedsHelp) {
    hero->pistolShots = 11;
    ASSERT_TRUE(game::PlayerNeedsHelp());
    // Its ID is left at the default, which the hint treats as a weapon crate.
    game::Box* gun = h.world().create<game::Box>(hero->basex + 900, hero->basey);
    game::Box* coins = h.world().create<game::Box>(hero->basex - 900, hero->basey);
    coins->ID = "coins";
    h.step(2);
    EXPECT_TRUE(gun->point);
    EXPECT_FALSE(coins->point);
    game::StatRunSet("enemiesKilled", 50);
    EXPECT_FALSE(game::PlayerNeedsHelp());
    // Called by hand with a kind, the hint reaches the coin crate too; without a kind, the call
    // below clears both.
    game::CratesSetPoint(true, "coins");
    EXPECT_TRUE(coins->point);
    game::CratesSetPoint(false);
    EXPECT_FALSE(gun->point || coins->point);
    EXPECT_EQ(game::BoxesInView("weapon") + game::BoxesInView("coins"), 0) << "both stand outside the view";
}

TEST_F(CrateRun, TheFirstWaveDropsNoCrateFromAKill) {
    game::Character enemy;
    enemy.traitsMut().boxBonusChance = 200;
    enemy.holdingsMut().boxDropId = "coins";
    // Index 0 is the first wave. The enemy and its drop chance stay the same for index 1, so the
    // wave alone explains the different result.
    lc->waveInfo.index = 0;
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(game::CrateDropOnDeath(enemy));
    EXPECT_TRUE(Crates().empty());
    lc->waveInfo.index = 1;
    EXPECT_TRUE(game::CrateDropOnDeath(enemy));
    ASSERT_EQ(Crates().size(), 1u);
    EXPECT_EQ(Crates()[0]->ID, "coins");
    // Dumped without a step in between, so the crate is still reported as falling.
    const Value d = h.dump();
    ASSERT_EQ(d.get("crates").size(), 1u);
    EXPECT_EQ(d.get("crates").at(0).get("kind").str(), "coins");
    EXPECT_EQ(d.get("crates").at(0).get("state").str(), "falling");
}

}  // namespace
