// The side-view fight step by fighter type, frame by frame, and the attack
// records with the leap.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/characters.h"
#include "characters/field_world.h"
#include "combat/weapon.h"
#include "core/utils.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;

struct FightWorld : FieldWorld {
    // A fighter at x = 400 with its target, a player, at targetX.
    FollowerBase& Fighter(const std::string& type, double targetX) {
        FollowerBase& f = Make<FollowerBase>(400, 300);
        Player& p = Make<Player>(targetX, 300);
        f.type = type;
        f.pursuitMut().target = p.id();
        f.fightMut().dirToTarget = targetX > f.x ? 1 : -1;
        f.fightMut().distToTarget = std::abs(targetX - f.x);
        f.bdir = f.fight().dirToTarget;
        f.onGround = true;
        f.hSpeedMax = 4;
        return f;
    }
    Weapon& WeaponOf(Character& c) { return *w.get<Weapon>(c.weapon); }
    Player& TargetOf(Character& c) { return *w.get<Player>(c.pursuit().target); }
};

TEST_F(FightWorld, ALockedFighterOnlyCountsItsLockDown) {
    FollowerBase& f = Fighter("charger", 800);
    f.put(&Hits::lock, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(EnemyFightingStep(f));
        EXPECT_EQ(f.fightState, "idle");
    }
    EXPECT_EQ(f.hits().lock, 0);
    EXPECT_TRUE(EnemyFightingStep(f));
    EXPECT_EQ(f.fightState, "windup");
}

TEST_F(FightWorld, GhostsAndTheDeadDoNotFight) {
    FollowerBase& a = Fighter("charger", 800);
    a.defenceMut().ghost = true;
    EXPECT_FALSE(EnemyFightingStep(a));
    FollowerBase& b = Fighter("charger", 800);
    b.dead = true;
    EXPECT_FALSE(EnemyFightingStep(b));
    EXPECT_EQ(a.fightState, "idle");
    EXPECT_EQ(b.fightState, "idle");
    // Nor does a character that is no fighter kind.
    Character& c = Make<Character>(0, 0);
    c.type = "charger";
    EXPECT_FALSE(EnemyFightingStep(c));
}

TEST_F(FightWorld, TheSideOfTheTargetIsTakenEveryStep) {
    FollowerBase& f = Fighter("enemyTypeTurret", 100);
    EXPECT_TRUE(EnemyFightingStep(f));
    EXPECT_EQ(f.fight().dirToChar, -1);
    TargetOf(f).x = 900;
    EnemyFightingStep(f);
    EXPECT_EQ(f.fight().dirToChar, 1);
}

// With the defaults (windup speed 8, attack speed 10, windup distance 128,
// attack distance 384) the charger backs off 128 px, is locked 10 frames,
// rushes 384 px at the target and is locked 30 frames.
TEST_F(FightWorld, AChargerBacksOffThenRushes) {
    FollowerBase& f = Fighter("charger", 1000);
    EnemyFightingStep(f);  // idle with the delay spent: the windup starts
    EXPECT_EQ(f.fightState, "windup");
    EXPECT_EQ(f.distCheck, 128);
    EXPECT_EQ(f.mDelay, 20);

    double backed = 0;
    int windup = 0;
    while (f.fightState == "windup" && windup < 200) {
        EnemyFightingStep(f);
        ++windup;
        backed += -f.hSpeed;
        if (f.fightState == "windup") EXPECT_LT(f.hSpeed, 0) << "it backs away from the target";
    }
    // Speeds 0.2, 0.4, ...: 0.1 n (n + 1) reaches 128 on the 36th frame.
    EXPECT_EQ(windup, 36);
    EXPECT_EQ(f.fightState, "strike");
    EXPECT_EQ(f.distCheck, 384);
    EXPECT_EQ(f.hSpeed, 0);
    EXPECT_EQ(f.hits().lock, 10);
    EXPECT_NEAR(backed + 0.2 * 36, 133.2, 1e-6);  // the last frame's speed was zeroed

    for (int i = 0; i < 10; ++i) EXPECT_FALSE(EnemyFightingStep(f));
    int rush = 0;
    double rushed = 0, top = 0;
    while (f.fightState == "strike" && rush < 200) {
        EnemyFightingStep(f);
        ++rush;
        rushed += f.hSpeed;
        top = std::max(top, f.hSpeed);
    }
    // Speeds 0.4 ... 10 cover 130 px in 25 frames, then 10 a frame: 26 more.
    EXPECT_EQ(rush, 51);
    EXPECT_NEAR(top, 10, 1e-6);
    EXPECT_EQ(f.fightState, "idle");
    EXPECT_EQ(f.state, CharState::Decide);
    EXPECT_EQ(f.hits().lock, 30);
    EXPECT_EQ(f.mDelay, 10);
}

TEST_F(FightWorld, AKamikazeRunsAtItsTargetUntilItIsClose) {
    FollowerBase& f = Fighter("kamikaze", 100);
    f.traitsMut().attackDist = 200;
    f.bdir = 1;
    EnemyFightingStep(f);
    EXPECT_EQ(f.fightState, "strike");
    EXPECT_EQ(f.bdir, -1);
    EXPECT_EQ(f.steer().thSpeed, -4);
    f.fightMut().distToTarget = 150;
    f.put(&Steering::thSpeed, 0);
    EnemyFightingStep(f);
    EXPECT_EQ(f.steer().thSpeed, 0);
}

TEST_F(FightWorld, AZombieWalksInHalfSpeedsAndStrikesEverySixtyOneFrames) {
    FollowerBase& f = Fighter("enemyTypeZombie", 700);
    f.traitsMut().attackDist = 200;
    f.steerMut().hSpeedBonus = 1;
    EnemyFightingStep(f);
    EXPECT_EQ(f.steer().thSpeed, 5);
    EXPECT_EQ(f.fightState, "windup");

    // Exactly at the attack distance it neither walks nor strikes.
    f.fightMut().distToTarget = 200;
    f.put(&Steering::thSpeed, 7);
    EnemyFightingStep(f);
    EXPECT_EQ(f.steer().thSpeed, 7);
    EXPECT_EQ(f.fightState, "windup");

    f.fightMut().distToTarget = 150;
    std::vector<int> strikes;
    for (int frame = 1; frame <= 130; ++frame) {
        f.onGround = true;  // the shared step lands each hop at once
        const double y = f.basey;
        EnemyFightingStep(f);
        if (f.basey == y) EXPECT_EQ(f.steer().thSpeed, 2.5);
        if (f.basey != y) {
            strikes.push_back(frame);
            EXPECT_EQ(f.fightState, "strike");
            EXPECT_EQ(f.basey, y - 4);  // two hops of 2
            EXPECT_EQ(f.vSpeed, -2);
            EXPECT_EQ(f.hSpeed, 2);
            EXPECT_FALSE(WeaponOf(f).meleeTrail);
        }
    }
    EXPECT_EQ(strikes, (std::vector<int>{1, 62, 123}));
}

TEST_F(FightWorld, AZombieInTheAirOrKnockedBackWaits) {
    FollowerBase& f = Fighter("enemyTypeZombie", 700);
    f.onGround = false;
    f.put(&Steering::thSpeed, 0);
    EnemyFightingStep(f);
    EXPECT_EQ(f.steer().thSpeed, 0);
    f.onGround = true;
    f.kb = true;
    EnemyFightingStep(f);
    EXPECT_EQ(f.steer().thSpeed, 0);
}

TEST_F(FightWorld, AFighterRestsFirst) {
    FollowerBase& f = Fighter("enemyFighter", 1000);
    f.fightMut().fightRest = 3;
    f.put(&Steering::thSpeed, 0);
    for (int i = 0; i < 3; ++i) {
        EnemyFightingStep(f);
        EXPECT_EQ(f.steer().thSpeed, 0) << i;
    }
    EXPECT_EQ(f.fight().fightRest, 0);
    EnemyFightingStep(f);
    EXPECT_EQ(f.steer().thSpeed, 4);
}

TEST_F(FightWorld, AFighterInAWindupOnlyFightsFromStrikeOrIdle) {
    FollowerBase& f = Fighter("enemyFighter", 1000);
    f.fightState = "windup";
    f.put(&Steering::thSpeed, 0);
    EnemyFightingStep(f);
    EXPECT_EQ(f.steer().thSpeed, 0);
}

// Melee distances: windup distance 128, attack distance 50, windup walk 0.5.
TEST_F(FightWorld, AFighterClosesInByDistance) {
    struct Row {
        double dist, thSpeed;
    };
    const Row rows[] = {{600, 4}, {128, 4}, {100, 2}, {50, 0}, {30, 0}};
    for (const Row& r : rows) {
        FollowerBase& f = Fighter("enemyFighter", 400 + r.dist);
        f.traitsMut().attackDist = 50;
        f.windupMoveSpd = 0.5;
        f.fightMut().stamina = 0;  // no swings, only the walk
        EnemyFightingStep(f);
        EXPECT_EQ(f.steer().thSpeed, r.thSpeed) << r.dist;
    }
}

TEST_F(FightWorld, AChargedFighterReleasesInAttackRange) {
    FollowerBase& f = Fighter("enemyFighter", 430);
    f.traitsMut().attackDist = 50;
    f.traitsMut().strikeOnCharge = false;
    f.put(&Hits::rage, 30);
    f.fightMut().blockCounter = 1;
    Weapon& wp = WeaponOf(f);
    wp.attack = 0;
    wp.state = "charge";
    wp.charge = 11;
    EnemyFightingStep(f);
    EXPECT_EQ(f.fight().stamina, 90);
    EXPECT_EQ(f.hits().rage, 0);
    EXPECT_EQ(f.fight().blockCounter, 0);
    EXPECT_EQ(f.mDelay, 10);
    // The delay holds the next ten decisions.
    for (int i = 0; i < 10; ++i) {
        EnemyFightingStep(f);
        EXPECT_EQ(f.fight().stamina, 90) << i;
    }
    EnemyFightingStep(f);
    EXPECT_EQ(f.fight().stamina, 80);
}

TEST_F(FightWorld, OutOfAttackRangeAChargedFighterHolds) {
    FollowerBase& f = Fighter("enemyFighter", 500);  // in windup range, beyond the attack distance
    f.traitsMut().attackDist = 50;
    f.traitsMut().strikeOnCharge = false;
    Weapon& wp = WeaponOf(f);
    wp.attack = 0;
    wp.state = "charge";
    wp.charge = 11;
    EnemyFightingStep(f);
    EXPECT_EQ(f.fight().stamina, 100);
    // Striking on charge, it lets go anyway.
    f.traitsMut().strikeOnCharge = true;
    EnemyFightingStep(f);
    EXPECT_EQ(f.fight().stamina, 90);
}

TEST_F(FightWorld, FacingAwayCountsAsInRange) {
    FollowerBase& f = Fighter("enemyFighter", 1400);
    f.bdir = -1;
    f.traitsMut().strikeOnCharge = false;
    Weapon& wp = WeaponOf(f);
    wp.attack = 0;
    wp.state = "charge";
    wp.charge = 11;
    EnemyFightingStep(f);
    EXPECT_EQ(f.fight().stamina, 90);
    EXPECT_EQ(f.steer().thSpeed, -4);  // it walks on the way it faces
}

TEST_F(FightWorld, AFighterBlocksAChargingTargetTwice) {
    FollowerBase& f = Fighter("enemyFighter", 450);
    f.pursuitMut().canBlock = true;
    f.traitsMut().attackDist = 20;
    Player& p = TargetOf(f);
    Weapon* pw = w.create<Weapon>(p.x, p.y);
    pw->owner = p.id();
    p.weapon = pw->id();
    pw->state = "charge";
    pw->charge = 11;
    for (int round = 1; round <= 3; ++round) {
        f.mDelay = 0;
        f.fightMut().stamina = 100;
        EnemyFightingStep(f);
        EXPECT_EQ(f.fight().blockCounter, std::min(round, 2)) << round;
        EXPECT_EQ(f.fight().stamina, round <= 2 ? 90 : 100) << round;
    }
    // A target charging no more than 10 frames is not blocked.
    FollowerBase& g = Fighter("enemyFighter", 450);
    g.pursuitMut().canBlock = true;
    Player& q = TargetOf(g);
    q.weapon = pw->id();
    pw->charge = 10;
    EnemyFightingStep(g);
    EXPECT_EQ(g.fight().blockCounter, 0);
}

TEST_F(FightWorld, ARagingFighterLetsGoOfItsCharge) {
    FollowerBase& f = Fighter("enemyFighter", 1000);
    f.fightMut().stamina = 5;  // too tired to start a swing
    f.put(&Hits::rage, 120);
    Weapon& wp = WeaponOf(f);
    wp.chargeMin[0] = 50;
    wp.attack = 0;
    wp.state = "charge";
    wp.charge = 3;
    EnemyFightingStep(f);
    EXPECT_EQ(f.hits().rage, 0);
    EXPECT_EQ(f.mDelay, 10);
}

TEST_F(FightWorld, WithoutAWeaponAFighterOnlyWalks) {
    FollowerBase& f = Fighter("enemyFighter", 430);
    WeaponClear(f);
    EnemyFightingStep(f);
    EXPECT_EQ(f.steer().thSpeed, 4);  // no weapon: never in range
    EXPECT_EQ(f.fight().stamina, 100);
}

TEST_F(FightWorld, ALeapingFighterJumpsInFromItsWindupRange) {
    // Leaps from windupDist - 256 + 92 - targetDir * bdir * 92: 264 when both
    // face the same way, 448 when they face each other.
    struct Row {
        double dist, targetDir;
        bool leaps;
    };
    const Row rows[] = {{260, 1, true}, {300, 1, false}, {440, -1, true}, {460, -1, false}, {90, 1, false}};
    for (const Row& r : rows) {
        FollowerBase& f = Fighter("enemyFighter", 400 + r.dist);
        f.traitsMut().attackType = 1;
        f.windupDist = 520;
        f.traitsMut().attackDist = 100;
        f.windupMoveSpd = 1.5;
        f.steerMut().targetDir = r.targetDir;
        f.hSpeed = 6;  // already at the windup walk
        f.fightMut().stamina = 0;
        EnemyFightingStep(f);
        if (r.leaps) {
            EXPECT_EQ(f.vSpeed, -7) << r.dist;
            EXPECT_EQ(f.hSpeed, 9) << r.dist;
            EXPECT_EQ(WeaponOf(f).charge, -1) << r.dist;  // charge needed 0, less one
        } else {
            EXPECT_EQ(f.vSpeed, 0) << r.dist;
        }
    }
    // Facing away, a leaper gives the fight up.
    FollowerBase& f = Fighter("enemyFighter", 700);
    f.traitsMut().attackType = 1;
    f.windupDist = 520;
    f.bdir = -1;
    f.state = CharState::Fight;
    EnemyFightingStep(f);
    EXPECT_EQ(f.state, CharState::Decide);
}

// The rolling kind (attack type 2): windup distance 500, attack distance 200,
// windup walk 4 x 0.5 = 2.
TEST_F(FightWorld, ARollerHopsIntoARollInsideItsWindupDistance) {
    struct Row {
        double dist, hSpeed;
        bool inView;
        double vSpeed, roll, thSpeed;
    };
    const Row rows[] = {
        {400, 2, true, -4, 310, 3},   // hop: vertical -4, horizontal 1.5 x the speed
        {400, 1, true, 0, 0, 2},      // not yet at the windup walk
        {400, 2, false, 0, 0, 2},     // out of view
        {600, 2, true, 0, 0, 2},      // beyond the windup distance it only walks
        {150, 2, true, 0, 0, 3},      // inside the attack distance it speeds up to 1.5 x
    };
    for (const Row& r : rows) {
        FollowerBase& f = Fighter("enemyFighter", 400 + r.dist);
        f.traitsMut().attackType = 2;
        f.windupDist = 500;
        f.traitsMut().attackDist = 200;
        f.hSpeed = r.hSpeed;
        f.inView = r.inView;
        f.fightMut().stamina = 0;
        EnemyFightingStep(f);
        EXPECT_EQ(f.vSpeed, r.vSpeed) << r.dist;
        EXPECT_EQ(f.roll, r.roll) << r.dist;
        EXPECT_EQ(f.steer().thSpeed, r.thSpeed) << r.dist;
        if (r.roll != 0) EXPECT_EQ(f.rollSpeed, -20);
    }
}

TEST_F(FightWorld, AttackRecords) {
    Character& c = Make<Character>(0, 0);
    EXPECT_EQ(EnemyChooseAnAttack(c), nullptr);
    EnemyFighting(c);  // nothing to run

    Attack plain(4);
    EXPECT_EQ(plain.type, 4);
    EXPECT_EQ(plain.state, 3);
    EXPECT_EQ(plain.script, nullptr);
    EXPECT_FALSE(plain.lastTarget);

    Attack leap = AttackLeap(600, 400);
    EXPECT_EQ(leap.type, 1);
    EXPECT_EQ(leap.windupDist, 600);
    EXPECT_EQ(leap.attackDist, 400);
    EXPECT_EQ(leap.windupSpdMod, 1.2);
    EXPECT_EQ(leap.attackDistMin, 32);
    EXPECT_EQ(leap.attackDelay, 10);
    EXPECT_EQ(leap.leapSpdMod, 1.6);
    EXPECT_EQ(leap.leapJumpSpd, -9);
    EXPECT_FALSE(leap.leapStrike);

    EXPECT_FALSE(c.fight().testAi);
    EnemyAddAttack(c, leap);
    EnemyAddAttack(c, plain);
    EXPECT_TRUE(c.fight().testAi);
    ASSERT_EQ(c.fight().attacks.size(), 2u);
    EXPECT_EQ(EnemyChooseAnAttack(c), &c.fight().attacks[0]);

    Character& t = Make<Character>(100, 0);
    Attack& a = c.fightMut().attacks[0];
    a.timeSince = 40;
    AttackUsed(c, a, t.id());
    AttackUsed(c, a, t.id());
    EXPECT_EQ(a.timeSince, 0);
    EXPECT_EQ(a.counter, 2);
    EXPECT_EQ(a.lastTarget, t.id());
}

// Windup distance 600, attack distance 400; walk 5 x 1.2 = 6.
TEST_F(FightWorld, TheLeapAttackByDistance) {
    struct Row {
        double dist;
        double vSpeed, hSpeed, roll;
        int used;
    };
    const Row rows[] = {
        {500, -4, 6, 0, 0},      // a hop while closing in
        {200, -9, 9.6, 360, 1},  // the leap
        {32, 0, 6, 0, 0},        // too close
        {700, 0, 6, 0, 0},       // too far
    };
    for (const Row& r : rows) {
        Character& c = Make<Character>(0, 0);
        Character& t = Make<Character>(r.dist, 0);
        c.pursuitMut().target = t.id();
        c.fightMut().distToTarget = r.dist;
        c.hSpeedMax = 5;
        c.bdir = c.fightMut().dirToTarget = 1;
        c.onGround = true;
        c.hSpeed = 6;
        EnemyAddAttack(c, AttackLeap(600, 400));
        EnemyFighting(c);
        EXPECT_NEAR(c.steer().thSpeed, r.hSpeed, 1e-9) << r.dist;  // a jump carries its speed on
        EXPECT_EQ(c.vSpeed, r.vSpeed) << r.dist;
        EXPECT_NEAR(c.hSpeed, r.hSpeed, 1e-9) << r.dist;
        EXPECT_EQ(c.roll, r.roll) << r.dist;
        EXPECT_EQ(c.fight().attacks[0].counter, r.used) << r.dist;
        if (r.used) {
            EXPECT_EQ(c.rollSpeed, -10);
            EXPECT_EQ(c.fight().attacks[0].lastTarget, t.id());
        }
    }
}

TEST_F(FightWorld, TheLeapWaitsForFullSpeedAndGivesUpFacingAwayOnLanding) {
    Character& c = Make<Character>(0, 0);
    c.fightMut().distToTarget = 200;
    c.hSpeedMax = 5;
    c.bdir = c.fightMut().dirToTarget = 1;
    c.onGround = true;
    c.hSpeed = 3;
    EnemyAddAttack(c, AttackLeap(600, 400));
    EnemyFighting(c);
    EXPECT_EQ(c.vSpeed, 0);

    c.justLanded = true;
    c.fightMut().dirToTarget = -1;
    c.state = CharState::Fight;
    EnemyFighting(c);
    EXPECT_EQ(c.state, CharState::Decide);
    EXPECT_EQ(c.statePrev, CharState::Fight);
}

}  // namespace
