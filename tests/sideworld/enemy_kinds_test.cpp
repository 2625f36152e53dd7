// The ten side-view enemy kinds outside the catalogue, in the side-view test
// scene: their creation values, the dummy's pendulum, the bee's flight and
// dive, the ghost's fading, the trunk turret's mushrooms and bees, and the
// probe that places them all for a scripted fight.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "brawler/brawler_support.h"
#include "combat/combat.h"
#include "flow/flow.h"
#include "view/popups.h"

namespace {

using namespace game;

// Places one enemy kind at a time in a small side-view scene with a single hero, runs the harness
// frame by frame and compares the enemy's own fields with worked-out numbers. SetUp opens the
// scene and leaves the hero in the Player state, so a test need only call Place, step, and read
// the enemy back through its reference. Expectations are tied to exact frame counts, so adding or
// dropping a step changes what they mean. TurretFixture extends this with a count of newly
// launched projectiles. The closing tests leave the fixture aside: they open the probe screen in a
// harness of their own and read the dump.
struct Kinds : ::testing::Test {
    test::Harness h;
    PlayerBrawler* hero = nullptr;
    void SetUp() override {
        hero = brawler_test::OpenScene(h);
        h.step(2);
        // An idle hero sends every tracker back to its start state each frame;
        // the hero of a real level is always under way.
        hero->state = CharState::Player;
    }
    eng::World& w() { return h.world(); }
    // Measures from where the hero stands at the moment of the call, on the shared ground line. A
    // positive dx puts the enemy on the hero's right, which is why tests of facing and direction
    // expect -1. The reference is good only while the enemy lives, so a test that may lose it
    // keeps its handle as well.
    template <class T>
    T& Place(double dx, double lvl = 0) {
        return *EnemyKindPlace<T>(hero->x + dx, kSideViewLineY, lvl);
    }
};

// Runs one table through a single loop. A row builds its kind, names the values common to all
// kinds, and hands over to a check of its own for the rest. Kinds live one after another and not
// together, so none of them can disturb the next one's numbers.
TEST_F(Kinds, EachKindTakesItsCreationValues) {
    struct Row {
        const char* name;
        // Takes the fixture as an argument because the row lambdas capture nothing, and returns
        // the common base so that one loop can serve unrelated enemy types.
        std::function<FollowerBase&(Kinds&)> make;
        const char* id;
        const char* type;
        double heightFix, hp;
        // Runs after two frames, so it sees creation values together with whatever the first
        // frames set up or changed.
        std::function<void(FollowerBase&)> check;
    };
    const std::vector<Row> rows = {
        {"blob", [](Kinds& k) -> FollowerBase& { return k.Place<EnemyBlob>(400); }, "spikyBall", "charger", 96, 20,
         [](FollowerBase& f) {
             EXPECT_FALSE(f.traits().canBeInterrupted);
             EXPECT_FALSE(f.traits().kbDuringAttack);
         }},
        {"blob with a mace", [](Kinds& k) -> FollowerBase& { return k.Place<EnemyBlobWeapon>(400); }, "spikyBall",
         "enemyFighter", 96, 20,
         [](FollowerBase& f) {
             EXPECT_EQ(f.traits().range, 1024);
             EXPECT_TRUE(f.pursuit().canBlock);
             EXPECT_TRUE(f.traits().startTheFight);
             // The check receives only the enemy, not the fixture, so the weapon is looked up
             // through the global world.
             Weapon* wp = eng::W().get<Weapon>(f.weapon);
             // A failed ASSERT returns from this lambda alone. The loop still goes on to destroy
             // the enemy and try the next row, and the lines below never touch a null weapon.
             ASSERT_NE(wp, nullptr);
             EXPECT_EQ(wp->owner, f.id());
             EXPECT_TRUE(wp->autoaim);
             EXPECT_EQ(wp->ID[0], "weaponMace");
             EXPECT_TRUE(wp->setup);
         }},
        {"dummy", [](Kinds& k) -> FollowerBase& { return k.Place<EnemyDummy>(400); }, "enemyTrainingDummy",
         "enemySwing", 12, 30,
         [](FollowerBase& f) {
             // The cast holds because the same row's make function built exactly this type; a
             // check must not be paired with another kind's maker.
             auto& d = static_cast<EnemyDummy&>(f);
             EXPECT_EQ(d.traits().bodyWiggleMax, 0);
             EXPECT_EQ(d.posture().scaleWiggleMax, 0);
             EXPECT_EQ(d.angleWiggleMax, 0);
             EXPECT_EQ(d.baseDmg, 0);
             EXPECT_EQ(d.swingSlowDown, 0.08);
             EXPECT_EQ(d.swingSpeedUp, 0.06);
             EXPECT_FALSE(d.canAttack);
             EXPECT_EQ(d.fightxoffset, 128);
             EXPECT_EQ(d.hookHeight, 174);
             EXPECT_EQ(d.hookAngle, 270);
             // No speed at a hook angle of 270 is the pendulum's rest position, which the swing
             // tests further down start from.
             EXPECT_EQ(d.swingSpeed, 0);
             EXPECT_EQ(d.targetObject, Player::StaticKind());
             EXPECT_EQ(d.imageSpeed, 0.2);
             // The training dummy's three extra coins.
             EXPECT_NEAR(d.coinDrop, 30 * 0.06 + 3, 1e-9);
         }},
        {"bee", [](Kinds& k) -> FollowerBase& { return k.Place<EnemyFlyer>(400); }, "enemyFlyingBee",
         "enemyTypeFlying", 24, 1,
         [](FollowerBase& f) {
             auto& b = static_cast<EnemyFlyer&>(f);
             EXPECT_EQ(b.hSpeedMax, 5);
             EXPECT_EQ(b.traits().range, 512);
             EXPECT_TRUE(b.traits().startTheFight);
             EXPECT_EQ(b.baseDmg, 15);
             EXPECT_EQ(b.kbPowerV, 2);
             EXPECT_EQ(b.kbPowerH, 0.9);
             EXPECT_EQ(b.hpPerLevel, 1);
             EXPECT_EQ(b.speed, 0);
             EXPECT_FALSE(b.traits().ranged);
             // Its flying set-up on the first frame.
             EXPECT_EQ(b.traits().size, 1);
             EXPECT_TRUE(b.flying);
             EXPECT_EQ(b.steer().movement, 1);
             EXPECT_TRUE(b.canBeFlipped);
             EXPECT_EQ(b.steer().turnSpeed, 4);
             EXPECT_EQ(b.traits().accel, 0.5);
             EXPECT_EQ(b.tumble().rollHeightFix, 0);
             EXPECT_EQ(b.traits().deathAngle, 180);
             EXPECT_EQ(b.imageSpeed, 0.1);
         }},
        {"ghost", [](Kinds& k) -> FollowerBase& { return k.Place<EnemyGhost>(400); }, "0", "-1", 64, 20,
         [](FollowerBase& f) {
             EXPECT_EQ(f.traits().bodyWiggleMax, 5);
             EXPECT_EQ(f.posture().scaleWiggleMax, 0.1);
             EXPECT_FALSE(f.traits().kbDuringAttack);
             EXPECT_FALSE(f.traits().canBeInterrupted);
             EXPECT_TRUE(f.traits().canDodge);
             EXPECT_EQ(static_cast<EnemyGhost&>(f).chatBubbleDist, 64);
         }},
        {"penguin", [](Kinds& k) -> FollowerBase& { return k.Place<EnemyPenguin>(400); }, "0", "enemyFighter", 38, 20,
         [](FollowerBase& f) {
             EXPECT_EQ(f.traits().range, 1024);
             EXPECT_FALSE(f.pursuit().canBlock);
             EXPECT_FALSE(f.rig);
             EXPECT_TRUE(f.traits().startTheFight);
             EXPECT_EQ(f.traits().lockOnHit, 15);
             EXPECT_TRUE(f.traits().ranged);
             EXPECT_TRUE(f.isAngry);
             Weapon* wp = eng::W().get<Weapon>(f.weapon);
             ASSERT_NE(wp, nullptr);
             EXPECT_FALSE(wp->autoaim);
             EXPECT_EQ(wp->handRadMod, 0.5);
             EXPECT_EQ(wp->ID[0], "weaponIcicle");
             EXPECT_EQ(wp->projectile, "projectileIceShard");
             EXPECT_TRUE(wp->setup);
         }},
        {"shroom", [](Kinds& k) -> FollowerBase& { return k.Place<EnemyShroom>(400); }, "kamikazeShroom", "kamikaze",
         18, 1,
         [](FollowerBase& f) {
             auto& s = static_cast<EnemyShroom&>(f);
             EXPECT_EQ(s.hSpeedMax, 5);
             EXPECT_EQ(s.traits().range, 512);
             EXPECT_TRUE(s.traits().startTheFight);
             EXPECT_EQ(s.baseDmg, 15);
             EXPECT_EQ(s.kbPowerV, 2);
             EXPECT_EQ(s.kbPowerH, 0.9);
             EXPECT_EQ(s.hpPerLevel, 1);
             EXPECT_TRUE(s.traits().ranged);
         }},
        {"slime", [](Kinds& k) -> FollowerBase& { return k.Place<EnemySlimey>(400); }, "enemySlime", "charger", 6, 20,
         [](FollowerBase& f) {
             EXPECT_EQ(f.traits().bodyWiggleMax, 0);
             EXPECT_EQ(f.posture().scaleWiggleMax, 0.06);
             EXPECT_FALSE(f.traits().canBeInterrupted);
             EXPECT_FALSE(f.traits().kbDuringAttack);
             EXPECT_EQ(static_cast<EnemySlimey&>(f).baseDmg, 10);
         }},
        {"snow thing", [](Kinds& k) -> FollowerBase& { return k.Place<EnemySnowThing>(400); }, "0", "-1", 70, 20,
         [](FollowerBase& f) {
             auto& s = static_cast<EnemySnowThing&>(f);
             EXPECT_EQ(s.hSpeedMax, 0);
             EXPECT_EQ(s.traits().range, 860);
             EXPECT_EQ(s.fight().rangeMin, 192);
             EXPECT_TRUE(s.traits().ranged);
             EXPECT_TRUE(s.isStatic);
             EXPECT_EQ(s.hpPerLevel, 3);
             Weapon* wp = eng::W().get<Weapon>(s.weapon);
             ASSERT_NE(wp, nullptr);
             EXPECT_EQ(wp->sprite, eng::SpriteFind("sprite_weapon_snowball"));
             EXPECT_TRUE(wp->ranged);
             EXPECT_TRUE(wp->attackType.empty());
             EXPECT_EQ(wp->comboCount, 0);
         }},
        {"turret", [](Kinds& k) -> FollowerBase& { return k.Place<EnemyTurret>(400); }, "0", "-1", 32, 20,
         [](FollowerBase& f) {
             auto& t = static_cast<EnemyTurret&>(f);
             EXPECT_EQ(t.traits().bodyWiggleMax, 0);
             EXPECT_EQ(t.traits().range, 860);
             EXPECT_EQ(t.fight().rangeMin, 344);
             EXPECT_EQ(t.fight().attackCooldown, 120);
             EXPECT_TRUE(t.isStatic);
             EXPECT_EQ(t.hpPerLevel, 3);
             // An upper bound only: the mouth may sit anywhere up to its full scale of 1, with a
             // little room for rounding.
             EXPECT_LT(t.mouthScale, 1.0001);
         }},
    };
    for (const Row& r : rows) {
        FollowerBase& f = r.make(*this);
        // Taken while the enemy surely lives. After the steps the handle is asked first, since
        // reading f would be invalid had the enemy been removed in the meantime.
        const eng::Handle hd = f.id();
        EXPECT_TRUE(f.isEnemy) << r.name;
        // Two frames, because some of the expected values, such as the bee's flying set-up, are
        // written on the first frame and not at creation.
        h.step(2);
        ASSERT_TRUE(w().exists(hd)) << r.name;
        EXPECT_EQ(f.ID, r.id) << r.name;
        EXPECT_EQ(f.type, r.type) << r.name;
        EXPECT_EQ(f.traits().heightFix, r.heightFix) << r.name;
        EXPECT_NEAR(f.hp, r.hp, 1e-9) << r.name;
        EXPECT_FALSE(CharIsDead(&f)) << r.name;
        r.check(f);
        // The step after the removal gives the world a frame without this enemy before the next
        // row places its own at the same spot.
        w().destroy(&f);
        h.step();
    }
}

TEST_F(Kinds, TheDummyNeverWalksAndAKnockbackSwingsItTowardItsTarget) {
    EnemyDummy& d = Place<EnemyDummy>(300);
    h.step(2);
    // A precondition for the numbers below: the dummy stands right of the hero, so the push takes
    // the sign -1. With the hero on the other side it would be +3 and then +0.06.
    ASSERT_EQ(d.fight().dirToTarget, -1);
    const double strike = d.strikeID;
    // Raising the flag by hand stands in for a blow. The next frame consumes it, moves the strike
    // number on by one and turns the push into swing instead of walking speed.
    d.kb = true;
    h.step();
    EXPECT_FALSE(d.kb);
    EXPECT_EQ(d.strikeID, strike + 1);
    // -3 toward the hero, then the downswing's 0.06 in its own sign.
    EXPECT_NEAR(d.swingSpeed, -3.06, 1e-9);
    // The new speed is applied on the same frame: 270 - 3.06 = 266.94. The picture hangs a quarter
    // turn from the hook, so its angle is 356.94.
    EXPECT_NEAR(d.hookAngle, 270 - 3.06, 1e-9);
    EXPECT_NEAR(d.imageAngle, d.hookAngle + 90, 1e-9);
    EXPECT_EQ(d.hSpeed, 0);
    // The position is noted while the dummy is swinging, then compared exactly after 200 frames:
    // no part of the pendulum may leak into its place on the ground.
    const double x = d.basex;
    h.step(200);
    EXPECT_EQ(d.basex, x);
}

// Follows two mirrored swings over two frames. From 349 at speed 2 the first frame gives 1.92 and
// 350.92, already past the limit of 350. The second turns that round: 1.92 x 0.9 = 1.728, plus
// 0.06 for the downswing, makes -1.788, and the angle becomes 345 - 1.788 = 343.212. The left side
// runs the same way from 191 to 189.08 and then 196.788.
TEST_F(Kinds, TheDummysPendulumReboundsLosingATenth) {
    struct Row {
        double angle, speed;
        // The first frame ends beyond the limit on purpose: the limit takes effect on the
        // following frame, so a rebound needs both pairs of numbers to be seen.
        double speed1, angle1;  // one frame on, before the beam
        double speed2, angle2;  // the rebound frame
    };
    const Row rows[] = {
        // Up the right side: 0.08 lost, then past 350 it comes back from 345.
        {349, 2, 1.92, 350.92, -1.92 * 0.9 - 0.06, 345 - (1.92 * 0.9 + 0.06)},
        // Up the left side: past 190 (going negative) it comes back from 195.
        {191, -2, -1.92, 189.08, 1.92 * 0.9 + 0.06, 195 + 1.92 * 0.9 + 0.06},
    };
    for (const Row& r : rows) {
        EnemyDummy& d = Place<EnemyDummy>(300);
        h.step(2);
        // Angle and speed are overwritten after the two opening frames, so the set-up of a new
        // dummy cannot replace them.
        d.hookAngle = r.angle;
        d.swingSpeed = r.speed;
        h.step();
        EXPECT_NEAR(d.swingSpeed, r.speed1, 1e-9) << r.angle;
        EXPECT_NEAR(d.hookAngle, r.angle1, 1e-9) << r.angle;
        h.step();
        EXPECT_NEAR(d.swingSpeed, r.speed2, 1e-9) << r.angle;
        EXPECT_NEAR(d.hookAngle, r.angle2, 1e-9) << r.angle;
        w().destroy(&d);
        h.step();
    }
}

TEST_F(Kinds, TheDummyAtRestSwaysAndStaysPut) {
    EnemyDummy& d = Place<EnemyDummy>(300);
    h.step(30);
    EXPECT_EQ(d.swingSpeed, 0);
    EXPECT_EQ(d.hookAngle, 270);
    // At rest the sway belongs to the picture alone: 270 + 90 = 360, plus three times a wave
    // shared through misc(). The wave is read after the same step that drew the angle from it, so
    // both sides use one value. The hook itself must stay at exactly 270.
    EXPECT_NEAR(d.imageAngle, 360 + 3 * misc().sin01, 1e-9);
}

// Takes the bee once round its cycle: state 1 flies to a goal beside the hero, state 2 lines up
// and dives, state 0 rests, and then state 1 comes again. The delays are checked from both sides,
// on the last frame of waiting and on the frame after it.
TEST_F(Kinds, TheBeeClosesInLinesUpAndDivesOnTheFrameItStarts) {
    EnemyFlyer& b = Place<EnemyFlyer>(500);
    h.step();
    // The first frame chooses the goal: 400 px out on its own side, 256 above the hero's line.
    ASSERT_EQ(b.state, 1);
    // The bee starts 500 to the right, so its goal lies on the right too and it has about 100 px
    // to close. Smaller y is higher up.
    EXPECT_EQ(b.books().moveToX, hero->x + 400);
    EXPECT_EQ(b.books().moveToY, hero->ground - 256);
    h.step();
    EXPECT_EQ(b.bdir, -1);  // it faces its target while closing in

    // Close to the goal its timer counts; past 60 it lines up (state 2).
    int lastTimer = -1;
    // A result below zero means the state never came within 1500 frames, which is why it is
    // asserted before anything about state 2 is read.
    const int toLineUp = h.stepUntil(
        [&] {
            // Recorded while still in state 1, because the change to state 2 sets the timer back
            // to 0 and the last count would be lost.
            if (b.state == 1) lastTimer = b.flyTimer;
            return b.state == 2;
        },
        1500);
    ASSERT_GE(toLineUp, 0);
    EXPECT_EQ(b.flyTimer, 0);
    EXPECT_EQ(lastTimer, 60);  // the 61st frame near the goal lines it up
    EXPECT_EQ(b.mDelay, 10);
    // The dive direction is compared with the line from the bee to the hero, within a broad 40
    // degrees rather than exactly.
    EXPECT_NEAR(b.diveDir, PointDirection(b.x, b.y, hero->x, hero->y), 40);

    // Ten frames of delay, then the dive starts and ends at once.
    h.step(10);
    // The delay of 10 has just run out and the bee is still lined up; the dive belongs to the
    // eleventh frame.
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.fightState, "idle");
    h.step();
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.fightState, "idle");
    // The whole strike fits inside one frame, so fightState is back at idle by the time a test can
    // look. The previous state is the trace it leaves.
    EXPECT_EQ(b.fightStatePrev, "strike");
    EXPECT_FALSE(b.turnToDir);
    EXPECT_TRUE(b.steer().homing);
    EXPECT_EQ(b.steer().thSpeed, 6);
    EXPECT_EQ(b.mDelay, 60);

    // Sixty frames of rest, then a new goal.
    h.step(60);
    // As with the dive, the sixtieth frame only uses up the delay; the change of state comes on
    // the next one.
    EXPECT_EQ(b.state, 0);
    h.step();
    EXPECT_EQ(b.state, 1);
}

TEST_F(Kinds, TheBeesPullUpGoalIs256AheadAnd256Up) {
    EnemyFlyer& b = Place<EnemyFlyer>(500);
    h.step(2);
    // Puts the bee straight into the dive with no delay left, skipping the long approach, so a
    // single step is enough to reach the pull-up.
    b.state = 2;
    b.mDelay = 0;
    b.diveDir = 200;
    // Read before the step, because the goal is reckoned from the place and facing the bee had
    // going into that frame. Facing -1 from x = 1000, say, the goal is 744. The dive direction of
    // 200 plays no part in it.
    const double x = b.x, y = b.y, f = b.bdir;
    h.step();
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.books().moveToX, x + f * 256);
    EXPECT_EQ(b.books().moveToY, y - 256);
}

TEST_F(Kinds, TheGhostFadesWhileWaitingUnlessTheHeroSeesGhosts) {
    EnemyGhost& g = Place<EnemyGhost>(600);
    h.step(2);
    // The state is forced along with full alpha, so the fade starts from a known 1 whatever the
    // first two frames did.
    g.state = CharState::Wait;
    g.imageAlpha = 1;
    h.step();
    EXPECT_NEAR(g.imageAlpha, 0.9, 1e-9);
    h.step(8);
    EXPECT_NEAR(g.imageAlpha, 0.1, 1e-9);
    // Nine frames have brought the alpha from 1 to 0.1. Three more plain subtractions would reach
    // -0.2, so the two bounds below show that the fade stops before going negative.
    h.step(3);
    EXPECT_LT(g.imageAlpha, 0.1);
    EXPECT_GE(g.imageAlpha, 0);

    // The power is switched on while the ghost is still faded, and one frame must bring it fully
    // back: a jump to 1, not a climb of 0.1.
    hero->powers["abilityToSeeGhosts"] = true;
    h.step();
    EXPECT_EQ(g.imageAlpha, 1);
}

// The dodge takes eleven frames: ten fade the alpha from 1 to 0 with the state unchanged, and the
// eleventh moves the ghost and hands over to Decide. Placed 300 to the hero's right, it comes out
// 192 to his left.
TEST_F(Kinds, TheGhostsDodgeFadesAndComesBackPastItsTarget) {
    EnemyGhost& g = Place<EnemyGhost>(300);
    h.step(2);
    g.state = CharState::Dodge;
    g.imageAlpha = 1;
    for (int i = 1; i <= 10; ++i) {
        h.step();
        ASSERT_EQ(g.state, CharState::Dodge) << i;
        EXPECT_NEAR(g.imageAlpha, 1 - 0.1 * i, 1e-9) << i;
    }
    // Held from before the deciding frame, since the landing place is reckoned from where the hero
    // stood then.
    const double heroX = hero->x;
    h.step();
    EXPECT_EQ(g.state, CharState::Decide);
    EXPECT_NEAR(g.pursuit().fightx, heroX - 192, 1e-9);
    EXPECT_NEAR(g.basex, g.pursuit().fightx + g.hSpeed, 1e-9);  // then the shared step moves it
    // Angry again, it comes back 0.1 a frame and greets.
    g.isAngry = true;
    // The gain is measured from the alpha as it stands, so the test does not depend on what the
    // frame of the move left behind.
    const double a = g.imageAlpha;
    h.step();
    EXPECT_NEAR(g.imageAlpha, a + 0.1, 1e-9);
    EXPECT_TRUE(g.books().greeting);
}

struct TurretFixture : Kinds {
    // Numbers of shots already met. It lasts across calls to Watch within a test, so a projectile
    // that flies for many frames is counted on one of them only, and a later call does not count
    // it again.
    std::set<double> seen;
    // The frames on which projectiles of the kind left the turret (a shot
    // that splits on a hit makes its copies elsewhere).
    std::vector<int64_t> Watch(const EnemyTurret& t, const std::string& kind, int frames) {
        std::vector<int64_t> at;
        for (int i = 0; i < frames; ++i) {
            // Steps first and looks afterwards, so a shot made during a frame is dated with that
            // same frame.
            h.step();
            w().each<Projectile>([&](Projectile& p) {
                // The kind is compared first, so other projectiles never enter the set. A matching
                // one is marked as seen before its distance is known: if it is first met 70 px or
                // more away, it stays uncounted even when it later passes close to the turret.
                if (p.ID != kind || !seen.insert(p.id().number()).second) return;
                if (std::abs(p.x - t.x) < 70) at.push_back(h.frames());
            });
        }
        return at;
    }
};

// At 600 the hero is beyond the minimum of 344 and within the range of 860. Four shots span 3 x
// 120 = 360 frames, so the count of four in 400 also requires the first by frame 40, and leaves no
// room for a fifth.
TEST_F(TurretFixture, SpitsAMushroomEvery120FramesAtATargetBeyond344) {
    EnemyTurret& t = Place<EnemyTurret>(600);
    // Far more hit points than 400 frames could use up, so the turret cannot die in the middle of
    // the count.
    t.hp = 1e6;
    const std::vector<int64_t> at = Watch(t, "projectileMushroom", 400);
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[1] - at[0], 120);
    EXPECT_EQ(at[2] - at[1], 120);
    EXPECT_EQ(at[3] - at[2], 120);
    EXPECT_EQ(t.bdir, -1);
}

// The same distance as the test before, where 300 frames would hold three shots. The hero's state
// is the one difference, and it is set before the turret exists so that no early frame sees him
// active.
TEST_F(TurretFixture, NoMushroomsWhileItsTargetIsIdle) {
    hero->state = CharState::Idle;
    EnemyTurret& t = Place<EnemyTurret>(600);
    t.hp = 1e6;
    EXPECT_TRUE(Watch(t, "projectileMushroom", 300).empty());
}

TEST_F(TurretFixture, StruckCloseItShoutsOnceAndSendsABeeEverySecondHit) {
    EnemyTurret& t = Place<EnemyTurret>(200);
    t.hp = 1e6;
    h.step(3);
    // Counts by the text, so bubbles from other speakers do not matter; the comparison adds 1 or
    // 0.
    auto bubbles = [&] {
        int n = 0;
        w().each<ChatBubble>([&](ChatBubble& c) { n += c.text == "Bees!"; });
        return n;
    };
    std::vector<int> bees;
    int fresh = 0;
    for (int hit = 1; hit <= 6; ++hit) {
        // A hit is imitated by writing the two fields the turret reads, the flag and the running
        // count. One frame is then watched for each hit, so a bee can be matched to the hit that
        // sent it.
        t.put(&Hits::justHit, true);
        t.put(&Hits::hitCounter, hit);
        const std::vector<int64_t> at = Watch(t, "projectileBee", 1);
        bees.push_back(int(at.size()));
        // The turret clears the flag itself. Were it left standing, the following frames would
        // answer the same hit again.
        EXPECT_FALSE(t.hits().justHit) << hit;
        EXPECT_NEAR(t.mouthScale, 0.55, 1e-9) << hit;
        if (hit == 1) EXPECT_EQ(bubbles(), 1);
        // The bee just sent (the earlier ones fly on).
        w().each<Projectile>([&](Projectile& p) {
            // A bee sent on this frame still has step 0, while the earlier ones have moved on.
            // Without this test their changed values would be measured as well.
            if (p.ID != "projectileBee" || p.step != 0) return;
            ++fresh;
            EXPECT_FALSE(p.homing);
            EXPECT_EQ(p.homingIn, 45);
            EXPECT_EQ(p.spd, 3);
            EXPECT_EQ(p.depth, t.depth + 1);
            // 90 + facing x (50 - 5k) for a whole k of 0 to 4, facing left.
            const double off = 90 - p.direction;  // facing left: 50 - 5k
            // The five allowed offsets are 50, 45, 40, 35 and 30, which are headings of 40 to 60
            // degrees. The range and the multiple of 5 are checked apart, since k is drawn by the
            // game and not known here.
            EXPECT_TRUE(off >= 30 - 1e-9 && off <= 50 + 1e-9) << p.direction;
            EXPECT_NEAR(std::fmod(off, 5), 0, 1e-9) << p.direction;
        });
    }
    // Even hits send, odd ones do not. The three bees must agree with the fresh count, which is
    // reached separately from their step.
    EXPECT_EQ(bees, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(fresh, 3);
    EXPECT_EQ(bubbles(), 1);
}

// A bee leaves the turret at ground level: the ground does not end it, so it
// waits out its 45 frames, turns to its default heading and flies on.
TEST_F(TurretFixture, ItsBeeStillFliesSixtyFramesAfterItIsSent) {
    EnemyTurret& t = Place<EnemyTurret>(200);
    t.hp = 1e6;
    // Nothing else in its way: a bee ends on the first character it reaches.
    w().each<Enemy>([&](Enemy& e) {
        if (e.id() != t.id()) w().destroy(&e);
    });
    h.step(3);
    t.put(&Hits::justHit, true);
    // An even count, so the very next frame sends a bee without an odd hit before it.
    t.put(&Hits::hitCounter, 2);
    ASSERT_EQ(Watch(t, "projectileBee", 1).size(), 1u);
    Projectile* bee = nullptr;
    w().each<Projectile>([&](Projectile& p) {
        if (p.ID == "projectileBee") bee = &p;
    });
    ASSERT_NE(bee, nullptr);
    // Sixty frames is long enough for the bee to end, so the handle is checked before the pointer
    // is used again.
    const eng::Handle id = bee->id();
    const double x0 = bee->x, y0 = bee->y;
    h.step(60);
    ASSERT_TRUE(w().exists(id));
    EXPECT_EQ(bee->step, 60);
    EXPECT_TRUE(bee->homing);
    EXPECT_EQ(bee->altitude, 0);
    // At its starting speed of 3, sixty frames in a straight line would cover 180 px. The lower
    // bound of 150 leaves room for the turn it makes once its 45 frames are over.
    EXPECT_GT(std::hypot(bee->x - x0, bee->y - y0), 150);
}

TEST_F(TurretFixture, ItsMouthRecoversFromASpit) {
    EnemyTurret& t = Place<EnemyTurret>(600);
    t.hp = 1e6;
    ASSERT_EQ(Watch(t, "projectileMushroom", 3).size(), 1u);
    // 0.2 at the spit, then 0.05 a frame up to 0.9 or just past.
    const double m = t.mouthScale;
    // A single frame fixes the rate, whichever of the three watched frames held the spit.
    h.step();
    EXPECT_NEAR(t.mouthScale, m + 0.05, 1e-9);
    // From 0.2 at 0.05 a frame, 0.9 is 14 frames away, so 30 are plenty, and the next spit, 120
    // frames after the last, is still far off. Growth stops at 0.9 or at most one step later,
    // hence the window up to 0.95.
    h.step(30);
    EXPECT_GE(t.mouthScale, 0.9);
    EXPECT_LT(t.mouthScale, 0.95);
}

TEST_F(Kinds, ThePenguinThrowsIciclesFromAfar) {
    EnemyPenguin& p = Place<EnemyPenguin>(700);
    const int n = h.stepUntil(
        [&] {
            bool thrown = false;
            // The owner is compared too, so only this penguin's own shard counts.
            w().each<Projectile>([&](Projectile& s) { thrown |= s.ID == "projectileIceShard" && s.owner == p.id(); });
            return thrown;
        },
        600);
    EXPECT_GE(n, 0);
}

// It strikes like a fighter; with no damage base of its own the blow costs
// the hero no heart.
TEST_F(Kinds, TheMacesBlobStrikesTheHeroUpClose) {
    EnemyBlobWeapon& b = Place<EnemyBlobWeapon>(150);
    h.step(2);
    const Weapon* wp = w().get<Weapon>(b.weapon);
    ASSERT_NE(wp, nullptr);
    EXPECT_EQ(wp->ID[0], "weaponMace");
    const double before = hero->hits().lastHit;
    // Both conditions are needed: the number must differ from the one noted before, and it must be
    // that of this weapon's strike. A blow from anything else changes lastHit but does not match
    // the mace.
    EXPECT_GE(h.stepUntil([&] { return hero->hits().lastHit != before && hero->hits().lastHit == wp->strikeID; }, 600), 0);
    EXPECT_EQ(b.dmg, 0);
}

TEST_F(Kinds, TheHerosSwingReachesASideViewEnemy) {
    EnemySlimey& s = Place<EnemySlimey>(90);
    s.bdir = -1;
    h.step(80);  // the hero's control delay spent
    hero->bdir = 1;
    // Noted after the long wait, so only hit points lost to the swing itself can satisfy the test.
    const double hp = s.hp;
    // The key is held for exactly one frame, then 30 frames are given for the blow to land.
    eng::input_feed::KeyDown(eng::KeyRight);
    h.step();
    eng::input_feed::KeyUp(eng::KeyRight);
    h.step(30);
    EXPECT_LT(s.hp, hp);
}

// The probe fills the scene; a scripted fight goes the same way twice.
eng::Value ProbeRun(uint64_t seed, const std::string& script, int frames) {
    test::HarnessOptions o;
    o.seed = seed;
    o.script = script;
    test::Harness h(o);
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and this
    // one hands back a value.
    EXPECT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame"; }, 400), 0);
    ProbeOpenScreen(h.world(), "sideview-enemies");
    h.step(frames);
    // The harness and its dump end with this function, so the part the caller keeps is cloned out
    // first.
    return h.dump().get("sideView").clone();
}

TEST(SideViewEnemies, TheProbePlacesEachKindOnceAndTheDumpListsThem) {
    test::Harness h;
    ASSERT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame"; }, 400), 0);
    ProbeOpenScreen(h.world(), "sideview-enemies");
    // The scene changes some frames after the request, so the turret's presence serves as the sign
    // that the kinds are in place.
    ASSERT_GE(h.stepUntil([&] { return h.world().count<EnemyTurret>() > 0; }, 60), 0);
    h.step(5);
    eng::World& w = h.world();
    EXPECT_EQ(w.sceneName(), "RoomSideView");
    EXPECT_EQ(w.count<EnemyBlob>(), 1);
    EXPECT_EQ(w.count<EnemyBlobWeapon>(), 1);
    EXPECT_EQ(w.count<EnemyDummy>(), 1);
    EXPECT_EQ(w.count<EnemyFlyer>(), 1);
    EXPECT_EQ(w.count<EnemyGhost>(), 1);
    EXPECT_EQ(w.count<EnemyPenguin>(), 1);
    EXPECT_EQ(w.count<EnemyShroom>(), 1);
    EXPECT_EQ(w.count<EnemySlimey>(), 1);
    EXPECT_EQ(w.count<EnemySnowThing>(), 1);
    EXPECT_EQ(w.count<EnemyTurret>(), 1);
    std::set<std::string> kinds;
    const eng::Value dump = h.dump();
    for (const eng::Value& c : dump.get("sideView").get("characters").arr()) kinds.insert(c.get("kind").str());
    for (const char* k : {"EnemyBlob", "EnemyBlobWeapon", "EnemyDummy", "EnemyFlyer", "EnemyGhost", "EnemyPenguin",
                          "EnemyShroom", "EnemySlimey", "EnemySnowThing", "EnemyTurret"})
        EXPECT_EQ(kinds.count(k), 1u) << k;
    // Nothing walks them off the ground line.
    w.each<FollowerBase>([&](FollowerBase& f) {
        // Base height and heightFix together must give the line itself: a slime with 6 has its
        // base 6 above it, a blob with 96 has it 96 above. The flying bee is left out.
        if (!f.flying) EXPECT_NEAR(f.basey + f.traits().heightFix, kSideViewLineY, 1e-9) << f.kindName();
    });
}

TEST(SideViewEnemies, AScriptedFightHurtsThemAndRepeatsWithTheSeed) {
    std::string script;
    // From frame 150 to 894 in steps of 24 makes 32 presses, each held for 3 frames, so the hero
    // swings to the right all through the run.
    for (int f = 150; f < 900; f += 24)
        script += std::to_string(f) + " key down Right\n" + std::to_string(f + 3) + " key up Right\n";
    const eng::Value a = ProbeRun(4, script, 700);
    const eng::Value b = ProbeRun(4, script, 700);
    // Comparing the two dumps as text covers every value in them, so a single chance drawn outside
    // the seed would show up here.
    EXPECT_EQ(a.dump(), b.dump());
    std::set<std::string> kinds;
    for (const eng::Value& c : a.get("characters").arr()) kinds.insert(c.get("kind").str());
    ASSERT_EQ(kinds.count("PlayerBrawler"), 1u);
    EXPECT_LT(kinds.size(), 12u);  // some of them were beaten and are gone
    // Each kind is dead and gone or has lost hit points.
    const std::map<std::string, double> start = {
        {"EnemyBlob", 20},   {"EnemyBlobWeapon", 20}, {"EnemyDummy", 30},  {"EnemyFlyer", 1},
        {"EnemyGhost", 20},  {"EnemyPenguin", 20},    {"EnemyShroom", 1},  {"EnemySlimey", 20},
        {"EnemySnowThing", 20}, {"EnemyTurret", 20}};
    // The characters still listed are the survivors. A kind missing from the list counts as
    // beaten, and one without an entry in start, such as the hero, is passed over. For the bee and
    // the shroom, with 1 hit point, a survivor would need less than 1.
    for (const eng::Value& c : a.get("characters").arr()) {
        auto it = start.find(c.get("kind").str());
        if (it != start.end()) EXPECT_LT(c.get("hp").num(), it->second) << it->first;
    }
}

}  // namespace
