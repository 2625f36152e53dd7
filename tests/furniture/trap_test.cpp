// Traps frame by frame: who sets each kind off (and who never does), the
// mine's arming, the puddle's growth and its swell after a touch, the axe's
// 60-frame disarm with a new swing id, and the hive hanging and flung.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "combat/combat.h"
#include "combat/projectile.h"
#include "core/game.h"
#include "furniture/furniture_support.h"

namespace {

using furniture_test::Yard;

// Traps laid far from the hero (nothing walks into them by itself).
struct Pit : Yard {
    // The trap's spot, 400 across and 300 down from the hero, which makes a distance of 500.
    double fx = 0, fy = 0;
    Pit() {
        fx = hero->x + 400;
        fy = hero->y + 300;
    }
    // The world owns the trap and can destroy it. A test in which that may happen keeps the handle
    // and checks it before using the pointer again.
    game::Trap* lay(int kind) {
        eng::Handle h;
        switch (kind) {
            case game::kTrapMine: {
                auto* m = world().create<game::Mine>(fx, fy);
                return m;
            }
            case game::kTrapPuddle: h = game::PuddleCreate(fx, fy); break;
            case game::kTrapAxe: h = game::SwingingAxeCreate(fx, fy); break;
            // Any kind not listed above ends up as a hive.
            default: h = game::BeeHiveCreate(fx, fy); break;
        }
        return static_cast<game::Trap*>(world().get<game::Trap>(h));
    }
};

// One departure from a contact that would otherwise count, so a case that turns false points to a
// single cause.
enum class Tweak { None, High, JustHighEnough, Vehicle, OffScreen, Dead, Rolling, KnockedBack };

struct ContactCase {
    const char* name;
    int kind;
    bool enemy;
    Tweak tweak;
    bool expected;
};

// The rule is asked directly and doesn't look at distance: the hero stands 500 away from the trap
// and is still expected to set it off.
TEST(Trap, ContactRuleByKindAndCharacter) {
    const std::vector<ContactCase> cases = {
        {"mine player", game::kTrapMine, false, Tweak::None, true},
        {"mine enemy", game::kTrapMine, true, Tweak::None, true},
        {"mine player at 10 up", game::kTrapMine, false, Tweak::JustHighEnough, true},
        {"mine player above 10", game::kTrapMine, false, Tweak::High, false},
        {"mine player in a vehicle", game::kTrapMine, false, Tweak::Vehicle, false},
        {"mine player off screen", game::kTrapMine, false, Tweak::OffScreen, false},
        {"mine dead enemy", game::kTrapMine, true, Tweak::Dead, false},
        {"puddle player", game::kTrapPuddle, false, Tweak::None, true},
        {"puddle enemy", game::kTrapPuddle, true, Tweak::None, true},
        {"puddle player above 10", game::kTrapPuddle, false, Tweak::High, false},
        {"axe player", game::kTrapAxe, false, Tweak::None, true},
        {"axe rolling player", game::kTrapAxe, false, Tweak::Rolling, false},
        {"axe enemy", game::kTrapAxe, true, Tweak::None, false},
        {"axe flung enemy", game::kTrapAxe, true, Tweak::KnockedBack, false},
        {"hive player", game::kTrapBeeHive, false, Tweak::None, true},
        {"hive enemy", game::kTrapBeeHive, true, Tweak::None, false},
        {"hive player in a vehicle", game::kTrapBeeHive, false, Tweak::Vehicle, false},
    };
    for (const ContactCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Pit p;
        game::Trap* t = p.lay(tc.kind);
        ASSERT_NE(t, nullptr);
        // Forced on, so that a mine still arming or a puddle still growing can't decide the answer
        // in place of the rule.
        t->active = true;
        t->touchable = true;
        game::Character* c = p.hero;
        if (tc.enemy) {
            c = p.spawn("enemyCactus", -300, 0);
            ASSERT_NE(c, nullptr);
            p.step(1);
        }
        // Set after the enemy's frame has run, so that frame can't change it again. The OffScreen
        // case then takes it back.
        c->inView = true;
        switch (tc.tweak) {
            case Tweak::High: c->altitude = 10.5; break;
            // The limit itself still counts as touching the ground: 10 sets a mine off, 10.5
            // passes over it.
            case Tweak::JustHighEnough: c->altitude = 10; break;
            case Tweak::Vehicle: c->inVehicle = true; break;
            case Tweak::OffScreen: c->inView = false; break;
            case Tweak::Dead: c->dead = true; break;
            case Tweak::Rolling: c->roll = 90; break;
            // Even an enemy flung by a knock-back leaves the axe alone, so its case expects false,
            // like that of a walking one.
            case Tweak::KnockedBack: c->kb = true; break;
            case Tweak::None: break;
        }
        EXPECT_EQ(game::TrapCollisionTest(*c, *t), tc.expected);
    }
}

TEST(Trap, NothingIsSetOffWhileTheGameIsNotRunning) {
    Pit p;
    game::Trap* t = p.lay(game::kTrapPuddle);
    t->active = t->touchable = true;
    p.hero->inView = true;
    // Shows that the contact counts while the game runs; the state is then the one thing changed
    // before asking again.
    ASSERT_TRUE(game::TrapCollisionTest(*p.hero, *t));
    game::game().state = "gamePaused";
    EXPECT_FALSE(game::TrapCollisionTest(*p.hero, *t));
}

TEST(Trap, MineArmsThirtyFramesAfterItIsLaid) {
    Pit p;
    game::Trap* m = p.lay(game::kTrapMine);
    const eng::Handle h = m->id();
    p.step(29);
    // Checked before the pointer is read, since a mine that had gone off would leave it dangling.
    ASSERT_TRUE(p.world().exists(h));
    EXPECT_FALSE(m->active);
    p.step(1);
    EXPECT_TRUE(m->active);
}

TEST(Trap, PuddleGrowsInThenSwellsAndShrinksBackAfterATouch) {
    Pit p;
    auto* pd = static_cast<game::Puddle*>(p.lay(game::kTrapPuddle));
    EXPECT_EQ(pd->state, 15);
    // From 0.1 to 1 by 0.05: 18 frames.
    p.step(17);
    EXPECT_EQ(pd->state, 15);
    p.step(1);
    EXPECT_EQ(pd->state, 0);
    // Compared with a tolerance because 0.05 has no exact binary form and the error adds up over
    // 18 additions.
    EXPECT_NEAR(pd->scale, 1, 1e-9);
    p.hero->inView = true;
    ASSERT_TRUE(game::TrapCollisionTest(*p.hero, *pd));
    // The touch is applied by hand; the hero is still 500 away, so no overlap can cause a second
    // one.
    game::CharTrapCollision(*p.hero, *pd);
    EXPECT_EQ(pd->state, 2);
    EXPECT_FALSE(pd->touchable);
    EXPECT_FALSE(game::TrapCollisionTest(*p.hero, *pd)) << "swollen puddles do nothing";
    // From 1.5 to 1 by 0.05: ten frames, then resting and touchable on the next.
    p.step(9);
    EXPECT_EQ(pd->state, 2);
    p.step(1);
    EXPECT_EQ(pd->state, 0);
    // State 0 comes one frame before touchable, so code that waits for a puddle to be usable must
    // check both.
    EXPECT_FALSE(pd->touchable);
    p.step(1);
    EXPECT_TRUE(pd->touchable);
}

TEST(Trap, AxeIsDisarmedForSixtyFramesAndComesBackWithANewSwing) {
    Pit p;
    auto* axe = static_cast<game::SwingingAxe*>(p.lay(game::kTrapAxe));
    p.step(1);
    const double a0 = axe->angle;
    p.step(45);
    // 45 frames at 2 degrees make 90, measured from the angle after the first frame and not from
    // the one it was created with.
    EXPECT_NEAR(axe->angle - a0, 90, 1e-9) << "2 degrees a frame";
    const double swing = axe->strikeID;
    p.hero->inView = true;
    game::CharTrapCollision(*p.hero, *axe);
    EXPECT_FALSE(axe->active);
    EXPECT_EQ(axe->activeIn, 60);
    EXPECT_FALSE(game::TrapCollisionTest(*p.hero, *axe));
    p.step(59);
    EXPECT_FALSE(axe->active);
    EXPECT_EQ(axe->strikeID, swing);
    p.step(1);
    EXPECT_TRUE(axe->active);
    // The id goes up by one at the moment the axe is armed again and stays put while it is
    // disarmed, so hits before and after the pause carry different ids.
    EXPECT_EQ(axe->strikeID, swing + 1);
}

TEST(Trap, AxeStandsStillWhileFrozen) {
    Pit p;
    auto* axe = static_cast<game::SwingingAxe*>(p.lay(game::kTrapAxe));
    p.step(1);
    // A freeze of 5 holds the angle for exactly five frames; the sixth turns it by the usual 2
    // degrees.
    axe->freeze = 5;
    const double a = axe->angle;
    p.step(5);
    EXPECT_EQ(axe->angle, a);
    p.step(1);
    EXPECT_EQ(axe->angle, a + 2);
}

TEST(Trap, HiveHangsThenIsFlungByAPlayer) {
    Pit p;
    game::Trap* hive = p.lay(game::kTrapBeeHive);
    const double y0 = hive->y;
    // Taken now because the touch destroys the hive, after which its pointer must not be read.
    const eng::Handle h = hive->id();
    p.step(1);
    EXPECT_EQ(hive->y, y0 - 160);
    p.step(5);
    EXPECT_EQ(hive->y, y0 - 160) << "it rises once";
    p.hero->inView = true;
    ASSERT_TRUE(game::TrapCollisionTest(*p.hero, *hive));
    game::CharTrapCollision(*p.hero, *hive);
    EXPECT_FALSE(p.world().exists(h));
    int flung = 0;
    // Each match adds 1, so a hive flung twice would show up as 2.
    p.world().each<game::Projectile>([&](game::Projectile& pr) { flung += pr.ID == "projectileBeeHive"; });
    EXPECT_EQ(flung, 1);
}

TEST(Trap, PlayerWalkingIntoAPuddleIsPoisonedOnce) {
    Pit p;
    auto* pd = static_cast<game::Puddle*>(p.lay(game::kTrapPuddle));
    // Two frames more than the 18 it needs to grow, so the puddle is resting and touchable when
    // the hero arrives.
    p.step(20);
    ASSERT_EQ(pd->state, 0);
    p.teleport(pd->x, pd->y);
    // Here the game's own frame finds the overlap and applies the touch, where the tests above
    // call CharTrapCollision themselves.
    p.step(1);
    // The overlap set it off: swollen and not touchable.
    EXPECT_EQ(pd->state, 2);
    EXPECT_FALSE(pd->touchable);
}

}  // namespace
