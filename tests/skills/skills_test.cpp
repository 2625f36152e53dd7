// The skill table, the skill slots and the active moves, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/config.h"
#include "economy/economy.h"
#include "skills/skills_support.h"

namespace {

using skills_test::Play;

// Rows are compared by position, so the order is part of what is checked: a row put in the middle
// of the table shifts the later ones and fails them too. The index column is the move number that
// equipping puts into skillDownFwd; passive skills have 0 there.
TEST(SkillTable, RowsSlotsMovesAndLevels) {
    Play f;
    struct Row {
        const char* id;
        const char* slot;
        int move;
        int levels;
        // Value and property are those of the first level only. Of the last level just its number
        // is compared.
        double value1;
        const char* prop;
    };
    const Row rows[] = {
        {"critHits", "invPassive", 0, 3, 2.5, "criticalChance"}, {"critDmg", "invPassive", 0, 3, 25, "propCritDamage"},
        {"rollSpeed", "invPassive", 0, 1, 20, "rollSpeed"},      {"anvilSlam", "invSkill1", 7, 1, 1, "none"},
        {"sawRoll", "invSkill1", 1, 1, 1, "none"},               {"rocketRain", "invSkill1", 3, 1, 1, "none"},
        {"swordThrow", "invSkill1", 2, 1, 1, "none"},            {"beeAttack", "invSkill1", 6, 1, 1, "none"},
    };
    const eng::Value& table = game::config().skills;
    // The sizes must agree before the loop, which uses one index for both lists. It also catches a
    // row added to the table but not here.
    ASSERT_EQ(table.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].id);
        const eng::Value& s = table.at(i);
        EXPECT_EQ(s.get("ID").str(), rows[i].id);
        EXPECT_EQ(s.get("slot").str(), rows[i].slot);
        EXPECT_EQ(s.get("index").num(), rows[i].move);
        EXPECT_EQ(s.get("level").num(), 0);
        EXPECT_FALSE(s.get("locked").truthy());
        ASSERT_EQ(s.get("levels").size(), size_t(rows[i].levels));
        EXPECT_EQ(s.get("levels").at(0).get("value").num(), rows[i].value1);
        EXPECT_EQ(s.get("levels").at(0).get("prop").str(), rows[i].prop);
        // Level numbers start at 1 and positions at 0: critHits has three levels, so position 2
        // must carry number 3.
        EXPECT_EQ(s.get("levels").at(rows[i].levels - 1).get("nr").num(), rows[i].levels);
        // The name follows the language.
        EXPECT_NE(s.get("name").str(), rows[i].id);
    }
    EXPECT_EQ(game::SkillById("critDmg").get("levels").at(2).get("cost").num(), 2);
    // An ID without a row gives an undefined value, which callers can test for.
    EXPECT_TRUE(game::SkillById("groundSlam").isUndefined());
}

TEST(SkillTable, ALockHoldsOnlyAtLevelZeroWhileItsStatisticFallsShort) {
    Play f;
    // This value shares its record with the table. SkillLocksCheck takes no argument, yet its
    // result is read through s further down.
    eng::Value s = game::SkillById("rollSpeed");
    game::SkillLock(s, "bossKills", 3);
    game::StatTotalSet("bossKills", 2);
    game::SkillLocksCheck();
    EXPECT_TRUE(s.get("locked").truthy());
    // The statistic is still 2 of the 3 needed, so it is the level alone that opens the lock here.
    game::SkillSetLevel(s, 1);
    game::SkillLocksCheck();
    EXPECT_FALSE(s.get("locked").truthy());
    game::SkillSetLevel(s, 0);
    // Back at level 0 the statistic decides again, and reaching the number exactly is enough: 3 of
    // 3 opens it.
    game::StatTotalSet("bossKills", 3);
    game::SkillLocksCheck();
    EXPECT_FALSE(s.get("locked").truthy());
}

TEST(SkillSlots, APassiveSkillAddsItsFirstLevelsBuffAndIsSaved) {
    Play f;
    game::SkillEquip(*f.hero, "invPassive1", game::SkillById("critHits"));
    // The base chance of 5 plus 2.5 from the first level. The skill's own level is still 0, as the
    // table test shows, and the first level's buff counts all the same. Critical damage stays at
    // its base of 100.
    EXPECT_DOUBLE_EQ(game::BuffValue(*f.hero, "criticalChance"), 7.5);
    EXPECT_DOUBLE_EQ(game::BuffValue(*f.hero, "propCritDamage"), 100);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*f.hero, "invPassive1"), "critHits");
    // The slot is held in two places, on the character and in what InvItemId reads. An equip and
    // an unequip must each change both, or the two would disagree.
    EXPECT_EQ(game::InvItemId(0, "invPassive1"), "critHits");
    EXPECT_TRUE(game::config().saveNeeded);
    EXPECT_TRUE(game::SkillIsEquipped(*f.hero, "critHits"));
    EXPECT_EQ(game::PassiveCountSlots(*f.hero), 1);
    EXPECT_EQ(game::PassiveFindSlot(*f.hero), "");

    game::SkillUnequip(*f.hero, game::SkillById("critHits"));
    // Back to the base of 5: the unequip takes away just what the equip added.
    EXPECT_DOUBLE_EQ(game::BuffValue(*f.hero, "criticalChance"), 5);
    EXPECT_EQ(game::InvItemId(0, "invPassive1"), "itemNone");
    EXPECT_EQ(game::PassiveFindSlot(*f.hero), "invPassive1");
    EXPECT_FALSE(game::SkillIsEquipped(*f.hero, "critHits"));
}

TEST(SkillSlots, MorePassiveSlotsFillInOrderAndAnUnequipClearsEveryCopy) {
    Play f;
    // The hero starts with a single passive slot, so the count is raised here to give
    // PassiveFindSlot something to choose from.
    f.hero->passiveSlots = 3;
    // The free slot is asked for anew before each equip: the first call gives invPassive1, the
    // second invPassive2, and the third slot is then next in line.
    game::SkillEquip(*f.hero, game::PassiveFindSlot(*f.hero), game::SkillById("critDmg"));
    game::SkillEquip(*f.hero, game::PassiveFindSlot(*f.hero), game::SkillById("critDmg"));
    EXPECT_EQ(game::PassiveFindSlot(*f.hero), "invPassive3");
    // The same skill in two slots counts twice: 100 + 25 + 25.
    EXPECT_DOUBLE_EQ(game::BuffValue(*f.hero, "propCritDamage"), 150);
    // Unequip goes by skill and not by slot, so one call empties both slots and the buff drops
    // back to 100.
    game::SkillUnequip(*f.hero, game::SkillById("critDmg"));
    EXPECT_EQ(game::PassiveCountSlots(*f.hero), 0);
    EXPECT_DOUBLE_EQ(game::BuffValue(*f.hero, "propCritDamage"), 100);
}

TEST(SkillSlots, TheActiveSlotSetsTheDownForwardMoveAndAnUnequipClearsIt) {
    Play f;
    game::SkillEquip(*f.hero, "invSkill1", game::SkillById("rocketRain"));
    EXPECT_EQ(f.hero->skillDownFwd, 3);
    // Equipping over a filled slot replaces the skill and its move, 3 by 6, without an unequip
    // first.
    game::SkillEquip(*f.hero, "invSkill1", game::SkillById("beeAttack"));
    EXPECT_EQ(f.hero->skillDownFwd, 6);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*f.hero, "invSkill1"), "beeAttack");
    game::SkillUnequip(*f.hero, game::SkillById("beeAttack"));
    EXPECT_EQ(f.hero->skillDownFwd, 0);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*f.hero, "invSkill1"), "itemNone");
}

TEST(SkillSlots, SavedSkillsComeBackWithTheNextRun) {
    // Both runs share this folder, which is the only thing that carries the skills from one to the
    // other.
    std::string dir = test::TempDir("skills");
    {
        // The inner block ends the first harness before the second one starts on the same folder,
        // so the two never run side by side.
        test::HarnessOptions o;
        o.dataDir = dir;
        test::Harness h(o);
        // The hero does not exist from the first frame, so the boot is stepped until it appears,
        // for at most 600 frames.
        h.stepUntil([] { return eng::W().first<game::PlayerFighter>() != nullptr; }, 600);
        auto* p = h.world().first<game::PlayerFighter>();
        h.step(3);
        game::SkillEquip(*p, "invSkill1", game::SkillById("sawRoll"));
        game::SkillEquip(*p, "invPassive1", game::SkillById("rollSpeed"));
        h.step(2);  // the coalesced save
    }
    test::HarnessOptions o;
    o.dataDir = dir;
    test::Harness h(o);
    h.stepUntil([] { return eng::W().first<game::PlayerFighter>() != nullptr; }, 600);
    h.step(3);
    auto* p = h.world().first<game::PlayerFighter>();
    // Nothing is equipped in this run, so the slot, the move and the buff can only come from what
    // was saved.
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "invSkill1"), "sawRoll");
    EXPECT_EQ(p->skillDownFwd, 1);
    EXPECT_DOUBLE_EQ(game::BuffValue(*p, "rollSpeed"), 20);
}

// ---------------------------------------------------------------- moves, step by step

// Runs the move's frames by hand until it ends; the number of steps it took.
int RunMove(game::Character& c, int limit = 500) {
    int n = 0;
    // The limit is needed because some move numbers don't end by themselves. A result equal to the
    // limit means the move was cut off, not finished. Only the move's own step runs here and no
    // world frame passes, so a test that needs a peak or a landing has to set it by hand.
    while (c.kit().activeSkill != 0 && n < limit) {
        game::SkillStep(c);
        ++n;
    }
    return n;
}

TEST(SkillMoves, AMoveRefusesAnotherUntilItEnds) {
    Play f;
    game::Character& c = f.caster();
    EXPECT_TRUE(game::SkillCanBeUsed(c, 6));
    ASSERT_TRUE(game::SkillUse(c, 6));
    game::SkillStep(c);
    // The refused attempt must leave the running move alone: it is still move 6 with one step
    // done.
    EXPECT_FALSE(game::SkillCanBeUsed(c, 3));
    EXPECT_FALSE(game::SkillUse(c, 3));
    EXPECT_EQ(c.kit().activeSkill, 6);
    EXPECT_EQ(c.kit().skillStep, 1);
    RunMove(c);
    EXPECT_TRUE(game::SkillUse(c, 3));
}

TEST(SkillMoves, TheBeeAttackFiresThirtyOneBeesAndEndsAtStepSixtyOne) {
    Play f;
    game::Character& c = f.caster(300, -1);
    ASSERT_TRUE(game::SkillUse(c, 6));
    EXPECT_EQ(c.vSpeed, -8);
    EXPECT_EQ(c.roll, 720);
    EXPECT_EQ(c.rollSpeed, -20);
    // Steps count from 0, so 62 calls run steps 0 to 61, and the log line names 61 as the last.
    EXPECT_EQ(RunMove(c), 62);
    auto bees = f.shots("projectileBee");
    EXPECT_EQ(bees.size(), 31u);
    for (auto* b : bees) {
        EXPECT_TRUE(b->isSkill);
        EXPECT_EQ(b->fixedDamage, 2);
    }
    EXPECT_EQ(c.roll, 180);
    EXPECT_EQ(c.kit().skillPrev, 6);
    EXPECT_TRUE(f.h->logHas("END SKILL: 6 61"));
    EXPECT_TRUE(f.h->logHas("BEE ATTACK ENDS HERE"));
}

// The hero's bee attack: its bees set off at ground level, seek the enemy
// kind once their homing starts and reach an enemy standing 400 px ahead.
TEST(SkillMoves, TheBeeAttacksBeesReachAnEnemyFourHundredPixelsAhead) {
    Play f;
    f.quiet();
    f.veteran();
    game::PlayerFighter& hero = *f.hero;
    hero.bdir = 1;
    game::Enemy* e = f.spawn("enemyZombie", 400, 0);
    ASSERT_NE(e, nullptr);
    // Enough health to outlast the hits, so the enemy is still there to be asked what struck it.
    e->hp = 1e6;
    f.step();
    ASSERT_TRUE(game::SkillUse(hero, 6));
    std::set<double> beeStrikes;
    int frames = 0;
    // Stops at the first hit or after 120 frames; the assert after the loop tells the two apart.
    for (; frames < 120 && e->hits().hitCounter == 0; ++frames) {
        f.step();
        for (auto* b : f.shots("projectileBee")) {
            // Strike IDs are gathered while the bees fly, because the one that hits may be gone by
            // the time the enemy's last hit is looked up.
            beeStrikes.insert(b->strikeID);
            EXPECT_EQ(b->homingTargets, game::Enemy::StaticKind());
        }
    }
    ASSERT_GT(e->hits().hitCounter, 0) << "no bee reached the enemy";
    EXPECT_TRUE(beeStrikes.count(e->hits().lastHit)) << "hit by something else";
    // 400 px at 10 a frame, less the bee's start ahead of the hero's centre.
    EXPECT_LT(frames, 60);
}

TEST(SkillMoves, RocketRainAndSwordThrowActAtStepFiveAndEnd) {
    // Both facings are run, so that a sign missing from an offset or an angle shows up.
    for (double d : {1.0, -1.0}) {
        SCOPED_TRACE(d);
        Play f;
        game::Character& c = f.caster(300, d);
        ASSERT_TRUE(game::SkillUse(c, 3));
        // Five calls run steps 0 to 4. The rockets come with the sixth call, step 5, which also
        // ends the move.
        for (int i = 0; i < 5; ++i) game::SkillStep(c);
        EXPECT_TRUE(f.shots("projectileRocket").empty());
        game::SkillStep(c);
        EXPECT_EQ(c.kit().activeSkill, 0);
        EXPECT_EQ(c.kit().skillPrev, 3);
        auto rockets = f.shots("projectileRocket");
        ASSERT_EQ(rockets.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const game::Projectile& r = *rockets[k];
            // The first rocket is 64 ahead of the character and each next one 164 further: 64, 228
            // and 392 on the facing side.
            EXPECT_DOUBLE_EQ(r.x, c.x + 64 * d + 164 * d * k);
            EXPECT_DOUBLE_EQ(r.y, c.ground - c.altitude - 256);
            // Delays of 10, 15 and 20 frames make the rockets set off one after another.
            EXPECT_EQ(r.startDelay, 10 + 5 * k);
            EXPECT_EQ(r.startSpeed, 18);
            EXPECT_EQ(r.fixedDamage, 5);
            // Angles run counterclockwise with 270 straight down, so facing right gives 315, down
            // and to the right, and facing left gives 225.
            EXPECT_EQ(r.direction, 270 + 45 * d);
            EXPECT_FALSE(r.homing);
            EXPECT_EQ(r.homingIn, 0);
            EXPECT_FALSE(r.canBounceOffWpn);
            EXPECT_TRUE(r.isSkill);
            EXPECT_FALSE(r.hitsEnemies);  // not a player's
            EXPECT_EQ(r.depth, c.depth + 1);
        }

        ASSERT_TRUE(game::SkillUse(c, 2));
        // Steps 0 to 5, as with the rockets.
        EXPECT_EQ(RunMove(c), 6);
        auto swords = f.shots("projectileSword");
        ASSERT_EQ(swords.size(), 1u);
        EXPECT_DOUBLE_EQ(swords[0]->x, c.x);
        EXPECT_DOUBLE_EQ(swords[0]->y, c.y - 24);
        EXPECT_TRUE(swords[0]->isSkill);
    }
}

TEST(SkillMoves, TheAnvilDropsAtThePeakOfItsJump) {
    Play f;
    game::Character& c = f.caster(300, -1);
    // A leftover speed to the right, which the start of the move must replace: the character faces
    // left and gets -2.
    c.hSpeed = 4;
    ASSERT_TRUE(game::SkillUse(c, 7));
    EXPECT_EQ(c.vSpeed, -20);
    EXPECT_EQ(c.hSpeed, -2);
    for (int i = 0; i < 4; ++i) {
        // Upward speed is negative. From -20 the four rounds give -16, -12, -8 and -4, so it is
        // still rising and no anvil may appear.
        c.vSpeed += 4;  // still rising
        game::SkillStep(c);
    }
    EXPECT_EQ(c.hSpeed, 0);
    EXPECT_TRUE(f.shots("projectileAnvil").empty());
    // Zero stands for the peak. No gravity acts in steps run by hand, so the test sets it.
    c.vSpeed = 0;
    game::SkillStep(c);
    EXPECT_EQ(c.kit().activeSkill, 0);
    EXPECT_EQ(c.vSpeed, -6);
    EXPECT_EQ(c.roll, 360);
    auto anvils = f.shots("projectileAnvil");
    ASSERT_EQ(anvils.size(), 1u);
    // 256 ahead of the character, to the left because of its facing. The heading of 265 leans 5
    // degrees from straight down to the same side.
    EXPECT_DOUBLE_EQ(anvils[0]->x, c.x - 256);
    EXPECT_EQ(anvils[0]->direction, 265);
    EXPECT_EQ(anvils[0]->imageAngle, 5);
    EXPECT_FALSE(anvils[0]->rotate);
    EXPECT_TRUE(anvils[0]->blastOnBounce);
}

TEST(SkillMoves, TheSlamFallsFromThePeakAndRaisesSpikesOnLanding) {
    Play f;
    game::Character& c = f.caster(300, 1);
    ASSERT_TRUE(game::SkillUse(c, 5));
    EXPECT_EQ(c.vSpeed, -15);
    game::SkillStep(c);
    EXPECT_NE(c.vSpeed, 23);
    // The world's frames would raise this flag at the top of the jump; with steps run by hand the
    // test does it, and clears it afterwards so that the next step counts as plain falling.
    c.tumbleMut().justPeaked = true;
    game::SkillStep(c);
    c.tumbleMut().justPeaked = false;
    EXPECT_EQ(c.vSpeed, 23);
    game::SkillStep(c);  // falling
    EXPECT_TRUE(f.shots("projectileGroundSpike").empty());
    EXPECT_EQ(c.kit().activeSkill, 5);
    c.justLanded = true;
    game::SkillStep(c);
    EXPECT_EQ(c.kit().activeSkill, 0);
    auto spikes = f.shots("projectileGroundSpike");
    ASSERT_EQ(spikes.size(), 10u);
    for (int k = 0; k < 5; ++k) {
        for (int side = 0; side < 2; ++side) {
            // Spikes are made in pairs, right before left, so pair k sits at 2k and 2k + 1. For k
            // = 1 these are entries 2 and 3, at 292 to either side.
            const game::Projectile& s = *spikes[2 * k + side];
            const double off = 200 + 92 * k;
            EXPECT_DOUBLE_EQ(s.x, c.x + (side == 0 ? off : -off));
            EXPECT_DOUBLE_EQ(s.y, c.ground);
            EXPECT_EQ(s.startDelay, 5 + 5 * k);
            // The life includes the waiting time, which leaves each spike 40 frames after its
            // delay: the last pair waits 25 and has a life of 65.
            EXPECT_EQ(s.life, 40 + 5 + 5 * k);
            EXPECT_EQ(s.scaleTarget, 1.2);
            EXPECT_EQ(s.fixedDamage, 5);
            EXPECT_TRUE(s.isSkill);
        }
    }
    EXPECT_EQ(f.world().count<game::Blast>(), 1);
}

TEST(SkillMoves, TheSawRollHoldsItsFieldsEveryFrameUntilTheSpinIsOver) {
    Play f;
    game::Character& c = f.caster(300, -1);
    ASSERT_TRUE(game::SkillUse(c, 1));
    EXPECT_EQ(c.traits().scale, -1);
    EXPECT_TRUE(c.appearance().hideWeapon);
    EXPECT_FALSE(c.tumble().rollWobble);
    EXPECT_TRUE(c.kit().skillCanHalt);
    EXPECT_EQ(c.roll, 1080);
    EXPECT_EQ(c.rollSpeed, 50);
    // Takes the spin away at once to show that a roll of 0 is not enough to end the move in its
    // first step.
    c.roll = 0;
    game::SkillStep(c);  // the first step never ends it
    EXPECT_EQ(c.kit().activeSkill, 1);
    EXPECT_EQ(c.books().noControl, 1);
    EXPECT_EQ(c.god, 5);
    EXPECT_FALSE(c.defence().canBeKnocked);
    EXPECT_TRUE(c.steer().verticalLock);
    EXPECT_EQ(c.hSpeed, -25);
    game::SkillStep(c);
    EXPECT_EQ(c.kit().activeSkill, 0);
    // What the move changed has to be put back when it ends, or the character would stay locked,
    // without its weapon and mirrored.
    EXPECT_FALSE(c.steer().verticalLock);
    EXPECT_TRUE(c.defence().canBeKnocked);
    EXPECT_FALSE(c.appearance().hideWeapon);
    EXPECT_EQ(c.traits().scale, 1);
    EXPECT_TRUE(c.tumble().rollWobble);
    // The roll leaves the character with a target speed of full run toward the side it faces.
    EXPECT_EQ(c.steer().thSpeed, -c.hSpeedMax);
}

TEST(SkillMoves, UnknownMoveNumbersRunUntilEndedByHand) {
    Play f;
    game::Character& c = f.caster();
    // A number without a behaviour of its own is still accepted and occupies the character, with
    // no start jump, until SkillEnd is called.
    ASSERT_TRUE(game::SkillUse(c, 4));
    EXPECT_EQ(c.vSpeed, 0);
    for (int i = 0; i < 100; ++i) game::SkillStep(c);
    EXPECT_EQ(c.kit().activeSkill, 4);
    game::SkillEnd(c);
    EXPECT_EQ(c.kit().skillPrev, 4);
    EXPECT_TRUE(game::SkillCanBeUsed(c, 1));
}

// ---------------------------------------------------------------- moves in the world

TEST(SkillMoves, TheMovesClockStepsOncePerFrame) {
    Play f;
    game::Character& c = f.caster();
    f.step(2);
    ASSERT_TRUE(game::SkillUse(c, 3));
    // Five frames run steps 0 to 4, so the move is still on; the sixth frame runs step 5, which
    // fires and ends it.
    f.step(5);
    EXPECT_EQ(c.kit().activeSkill, 3);
    EXPECT_EQ(c.kit().skillStep, 5);
    EXPECT_TRUE(f.shots("projectileRocket").empty());
    f.step(1);
    EXPECT_EQ(c.kit().activeSkill, 0);
    EXPECT_EQ(f.shots("projectileRocket").size(), 3u);
    // The clock goes with the move.
    f.step(1);
    // Still 6 a frame after the end. A clock left running would have made it 7.
    EXPECT_EQ(c.kit().skillStep, 6);
}

TEST(SkillMoves, AMoveEndedFromOutsideLeavesNoClockToRunTheNext) {
    Play f;
    game::Character& c = f.caster();
    f.step(2);
    ASSERT_TRUE(game::SkillUse(c, 6));
    f.step(3);
    // Ends the move after three frames and starts the same one at once. If the first clock lived
    // on beside the new one, each frame would count twice and four frames would give 8 steps in
    // place of 4.
    game::SkillEnd(c);
    ASSERT_TRUE(game::SkillUse(c, 6));
    f.step(4);
    EXPECT_EQ(c.kit().skillStep, 4);
}

TEST(SkillMoves, TheSawRollOfAHeroInViewLastsTwentyTwoFrames) {
    Play f;
    f.step(2);
    ASSERT_TRUE(game::SkillUse(*f.hero, 1));
    const int frames = f.h->stepUntil([&] { return f.hero->kit().activeSkill == 0; }, 200);
    // The roll of 1080 at 50 a frame takes 21.6 frames, so it is used up in the 22nd.
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(f.hero->kit().skillPrev, 1);
    EXPECT_FALSE(f.hero->steer().verticalLock);
}

}  // namespace
