// The two spell styles' input decisions: charging by holding Up (its start,
// window, failure and grace) and the stance of a held side (hover and cast).
// The spells themselves answer through SpellCast.
#include <gtest/gtest.h>

#include <set>

#include "brawler/brawler_support.h"
#include "arena/arena.h"
#include "characters/brawler.h"
#include "economy/economy.h"
#include "view/view.h"

namespace {

using eng::input_feed::KeyDown;
using eng::input_feed::KeyUp;

// Runs the shared brawler fixture on the desktop controls, so the tests drive the spells by keys.
// Each test picks its own spellControl style on the hero before pressing anything.
struct Spells : brawler_test::Fixture {
    void SetUp() override {
        Fixture::SetUp();
        Desktop();
    }
    // Compares against the translated text of the key, the form in which a bubble holds it, and
    // looks through every bubble, since others may be open at the same time.
    bool Said(const std::string& key) {
        bool said = false;
        h.world().each<game::ChatBubble>([&](game::ChatBubble& b) { said |= b.text == game::_s(key); });
        return said;
    }
    game::Weapon* W() { return brawler_test::WeaponOf(h); }
};

// The charge on frame f of the hold is f - 14: 1 on the 15th, 121 on the 135th. The 136th frame
// fails instead of reaching 122, and clears charge and trail in that same frame.
TEST_F(Spells, HoldingUpChargesFromTheFifteenthFrameAndFailsOnTheHundredThirtySixth) {
    p->spellMut().spellControl = "holdUp";
    KeyDown(eng::KeyUp);
    for (int f = 1; f <= 14; ++f) {
        h.step();
        ASSERT_EQ(p->spell().powerCharge, 0) << f;
    }
    EXPECT_FALSE(h.world().exists(p->powerTrail));
    h.step();  // the 15th frame: the trail and the first frame of charge
    EXPECT_TRUE(h.world().exists(p->powerTrail));
    EXPECT_EQ(p->spell().powerCharge, 1);
    EXPECT_DOUBLE_EQ(p->tumble().gravMod, 0.1);
    h.step(120);  // the 135th frame: still charging
    EXPECT_EQ(p->spell().powerCharge, 121);
    EXPECT_LT(game::misc().spd, 1) << "the world slows while charging";
    EXPECT_FALSE(Said("chat_too_slow"));
    h.step();
    EXPECT_TRUE(Said("chat_too_slow"));
    EXPECT_EQ(p->spell().powerCharge, 0);
    // A full 90 here means the failing frame sets the cooldown without also counting it down.
    EXPECT_EQ(p->spell().powerCooldown, 90) << "counted from the next frame";
    EXPECT_FALSE(h.world().exists(p->powerTrail));
    KeyUp(eng::KeyUp);
    h.step();
}

TEST_F(Spells, ASidePressWhileChargingCastsAndSpinsTheWeapon) {
    p->spellMut().spellControl = "holdUp";
    KeyDown(eng::KeyUp);
    // Frame 70 of the hold is a charge of 56, well inside the window of 121, so the side press
    // meets a running charge.
    h.step(70);
    ASSERT_GT(p->spell().powerCharge, 0);
    KeyDown(eng::KeyLeft);
    h.step();
    EXPECT_EQ(p->inputAct, game::ActionCode::StrikeLeft) << "held past the flip window, Left is a plain strike";
    EXPECT_EQ(p->spell().powerCharge, 0);
    EXPECT_EQ(p->spell().powerCooldown, 90);
    EXPECT_TRUE(p->longTouchUsed);
    EXPECT_EQ(p->hold[game::HoldIndex::Up], 0) << "the Up hold starts over";
    // Above 360 after a frame's turning, so it cannot be an ordinary single turn.
    EXPECT_GT(W()->spin, 360) << "a 540 spin, one frame in";
    EXPECT_FALSE(h.world().exists(p->powerTrail));
    KeyUp(eng::KeyLeft);
    KeyUp(eng::KeyUp);
    h.step();
}

// The frame that reads the release counts as 0. The press is read late frames after it: with 10 it
// still casts, with 11 the grace has run out.
TEST_F(Spells, ReleasingUpAfterChargingLeavesTenFramesToCast) {
    for (int late : {10, 11}) {
        SCOPED_TRACE(late);
        h.step(100);  // past any cooldown
        p->spellMut().spellControl = "holdUp";
        KeyDown(eng::KeyUp);
        // Thirty frames give a charge of 16, so there is something to release.
        h.step(30);
        KeyUp(eng::KeyUp);
        h.step();
        EXPECT_EQ(p->spell().powerCharge, 0);
        EXPECT_GT(p->spell().powerGrace, 0);
        // One less than late, because the step after the KeyDown is itself the last frame counted.
        h.step(late - 1);
        KeyDown(eng::KeyDown);
        h.step();
        // Both sides are truth values: a cooldown has to have started exactly when the press was
        // in time. It is 0 beforehand, as the 100 steps at the top of the round outlast its 90.
        EXPECT_EQ(p->spell().powerCooldown > 0, late <= 10);
        KeyUp(eng::KeyDown);
        h.step();
        p->spellMut().spellControl = "none";
    }
}

// The stance comes from pressing the second side while the first is still held. The hero keeps
// facing left, hovers for as long as Right stays down, and Up then tries to cast.
TEST_F(Spells, TheHeldSideStanceHoversAndAFailedCastSaysSo) {
    game::StatRunSet("propAmmo", 9);  // one short of a spell's 10
    p->spellMut().spellControl = "holdSides";
    KeyDown(eng::KeyLeft);
    // Long enough for the hero to face left and run at -4, from which the hop's speed of -2.8 is
    // taken.
    h.step(11);
    ASSERT_EQ(p->bdir, -1);
    KeyDown(eng::KeyRight);
    h.step();
    EXPECT_TRUE(p->spell().spellConsumeInput);
    EXPECT_EQ(p->bdir, -1) << "the stance keeps the facing";
    EXPECT_EQ(p->spell().spellHoldKey, game::HoldIndex::Right);
    EXPECT_EQ(p->spell().powerCooldown, 90);
    EXPECT_DOUBLE_EQ(p->steer().thSpeed, 0.7 * -4) << "the hop keeps 0.7 of the run";
    EXPECT_EQ(p->spell().powerGrace, 10);
    h.step(5);  // Right held 6 frames: the hover
    EXPECT_TRUE(p->spell().spellConsumeInput);
    // Positive speed with bdir at -1 means moving right, away from the facing.
    EXPECT_DOUBLE_EQ(p->steer().thSpeed, 1) << "a slow drift backward";
    EXPECT_DOUBLE_EQ(p->tumble().gravMod, 0.2);
    EXPECT_EQ(p->spell().powerGrace, 10) << "renewed while hovering";
    KeyDown(eng::KeyUp);
    h.step();
    // Without the ammunition to pay nothing is cast.
    EXPECT_TRUE(Said("chat_failed_cast"));
    EXPECT_EQ(p->spell().spellHoldKey, -1);
    EXPECT_EQ(p->spell().powerGrace, 0);
    // Still the full 90, six frames after the stance set it, so the time spent hovering is not
    // taken off the wait.
    EXPECT_EQ(p->spell().powerCooldown, 90);
    EXPECT_TRUE(p->longTouchUsed);
}

TEST_F(Spells, NoStanceWhileTheCooldownRunsOrWithoutAStyle) {
    for (const char* style : {"none", "holdSides"}) {
        SCOPED_TRACE(style);
        p->spellMut().spellControl = style;
        // The twelve frames before the stance could begin leave most of the 50, so the cooldown is
        // still running when Right goes down.
        if (std::string(style) == "holdSides") p->spellMut().powerCooldown = 50;
        KeyDown(eng::KeyLeft);
        h.step(11);
        KeyDown(eng::KeyRight);
        h.step();
        EXPECT_FALSE(p->spell().spellConsumeInput);
        EXPECT_EQ(p->spell().spellHoldKey, -1);
        EXPECT_EQ(p->bdir, 1) << "the press turns the hero as usual";
        KeyUp(eng::KeyLeft);
        KeyUp(eng::KeyRight);
        // Outlasts the cooldown and any move begun here, so the next style starts from rest.
        h.step(100);
    }
}

TEST(SpellLanding, ASpikeWallLandingProtectsOnce) {
    test::Harness h;
    game::PlayerBrawler* p = brawler_test::OpenReady(h);
    p->tumbleMut().onLandCallback = game::CharLandsToCast;
    game::RigJump(*p, -8, 0);
    h.stepUntil([&] { return p->onGround; }, 100);
    EXPECT_DOUBLE_EQ(p->god, 90 - 1) << "90, counted once by the pass of the landing frame";
    // Emptied by the landing that used it, so a later landing does not protect again.
    EXPECT_FALSE(p->tumble().onLandCallback);
}

}  // namespace

namespace {

// The bee attack from the controls: with the skill in the active slot, Down
// held and a second forward press while the first strike runs. Its bees set
// off at ground level, seek the enemy kind and reach the training dummy
// standing 400 px ahead.
TEST_F(Spells, TheBeeAttackFromTheControlsReachesADummyFourHundredPixelsAhead) {
    game::SkillEquip(*p, "invSkill1", game::SkillById("beeAttack"));
    ASSERT_EQ(p->skillDownFwd, 6);
    p->armouryMut().ammo = 100;
    // Leaves the dummy as the only enemy to seek; the scene's own cactus could otherwise draw the
    // bees.
    h.world().each<game::Enemy>([&](game::Enemy& e) { h.world().destroy(&e); });
    p->bdir = 1;
    auto* dummy = game::EnemyKindPlace<game::EnemyDummy>(p->x + 400, game::kSideViewLineY);
    ASSERT_NE(dummy, nullptr);
    // Far more than the attack should take off, so the dummy is still there to be read after the
    // hit.
    dummy->hp = 1e6;
    h.step(2);
    KeyDown(eng::KeyDown);
    h.step(5);
    Tap(eng::KeyRight);
    KeyUp(eng::KeyDown);
    ASSERT_EQ(p->kit().activeSkill, 6) << "the controls never started the bee attack";
    // Collects the strike ids while the bees are in flight, since the one that hits may be gone by
    // the time the dummy is examined.
    std::set<double> beeStrikes;
    int frames = 0;
    // Stops at the first hit, so lastHit below belongs to that hit and not to a later one.
    for (; frames < 120 && dummy->hits().hitCounter == 0; ++frames) {
        h.step();
        h.world().each<game::Projectile>([&](game::Projectile& b) {
            if (b.ID != "projectileBee") return;
            beeStrikes.insert(b.strikeID);
            EXPECT_EQ(b.homingTargets, game::Enemy::StaticKind());
        });
    }
    ASSERT_GT(dummy->hits().hitCounter, 0) << "no bee reached the dummy";
    // The hit counter alone would also rise from the hero's own strike; the id ties the hit to a
    // bee.
    EXPECT_TRUE(beeStrikes.count(dummy->hits().lastHit)) << "hit by something else";
}

}  // namespace
