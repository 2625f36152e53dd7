// The computer fighters' shared decisions: state changes and their entry
// actions, the next-state choice, dodges and the strike-end rests.
#include <gtest/gtest.h>

#include <string>

#include "characters/characters.h"
#include "characters/field_world.h"
#include "combat/weapon.h"
#include "core/utils.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;

// Builds fighters without a scene's spawning: all stand at y 300, and hSpeedMax is fixed at 4 so
// that the expected speeds can be worked out by hand.
struct AiWorld : FieldWorld {
    Character& Fighter(double x = 400) {
        Character& c = Make<Character>(x, 300);
        c.hSpeedMax = 4;
        return c;
    }
    // Links both ways, owner on the weapon and weapon on the character, since code may start from
    // either end.
    Weapon& Arm(Character& c) {
        Weapon* wp = w.create<Weapon>(c.x, c.y);
        wp->owner = c.id();
        c.weapon = wp->id();
        return *wp;
    }
    Player& Target(double x) { return Make<Player>(x, 300); }
};

// The state, the fight state and the weapon's state change inside the call itself; the delay only
// holds back what follows. With 30, DelayThis answers false 30 times and true on the 31st call.
TEST_F(AiWorld, StateChangeIsImmediateAndItsDelayHoldsExactly) {
    Character& c = Fighter();
    Weapon& wp = Arm(c);
    c.state = CharState::Wait;
    c.fightState = "strike";
    wp.state = "charge";
    CharStateChange(c, CharState::Fight, 30);
    EXPECT_EQ(c.state, CharState::Fight);
    EXPECT_EQ(c.statePrev, CharState::Wait);
    EXPECT_EQ(c.fightState, "idle");
    EXPECT_EQ(c.fightStatePrev, "strike");
    EXPECT_EQ(wp.state, "idle");
    for (int i = 1; i <= 30; ++i) EXPECT_FALSE(DelayThis(c)) << i;
    EXPECT_TRUE(DelayThis(c));
}

TEST_F(AiWorld, StateChangeWithoutADelayWaitsTheIdleTime) {
    Character& c = Fighter();
    // Used as the delay when the caller gives none, so 4 here means four refusals before the first
    // true.
    c.fightMut().idleTime = 4;
    CharStateChange(c, CharState::Decide);
    int held = 0;
    while (!DelayThis(c) && held < 100) ++held;
    EXPECT_EQ(held, 4);
}

// Entry actions, with the target on the right (dirToTarget 1) and the
// fighter facing left.
TEST_F(AiWorld, EntryActionsByState) {
    struct Row {
        int state;
        double bdir, hSpeed, vSpeed;
        int attackIntent;
    };
    const Row rows[] = {
        {CharState::Approach, 1, 0, 0, -1},
        {CharState::BackOff, -1, -2, 0, -1},   // away at half of hSpeedMax 4
        {CharState::JumpBack, 1, -4, -6, 2},   // a hop backwards, then fights
        {CharState::Fight, -1, 0, 0, -1},      // no entry action
        {CharState::Decide, -1, 0, 0, -1},
    };
    // Each row takes a new fighter, so the speeds and the intent of one state cannot carry over
    // into the next.
    for (const Row& r : rows) {
        Character& c = Fighter();
        c.bdir = -1;
        c.fightMut().dirToTarget = 1;
        // Only the entry action is under test: no frame runs, so the speeds are exactly those set
        // on entry. BackOff gives -1 * 4 / 2 = -2, away from a target on the right.
        CharStateChange(c, r.state, 0);
        EXPECT_EQ(c.bdir, r.bdir) << r.state;
        EXPECT_EQ(c.hSpeed, r.hSpeed) << r.state;
        EXPECT_EQ(c.vSpeed, r.vSpeed) << r.state;
        EXPECT_EQ(c.armoury().attackIntent, r.attackIntent) << r.state;
    }
}

TEST_F(AiWorld, DodgeMoves) {
    {
        Character& c = Fighter();
        c.bdir = 1;
        // The Dodge state takes its move from dodgeType; the blocks below call CharDoDodge and
        // name the move themselves.
        c.dodgeType = "roll";
        double id = c.strikeID;
        CharStateChange(c, CharState::Dodge, 0);
        EXPECT_EQ(c.fight().dodgeMove, "roll");
        // Every dodge counts as a new strike, the unknown one below included.
        EXPECT_EQ(c.strikeID, id + 1);
        EXPECT_EQ(c.roll, 360);
        EXPECT_EQ(c.rollSpeed, -12);  // against the facing
    }
    {
        Character& c = Fighter();
        c.fightMut().dirToTarget = 1;
        // Left over from an earlier roll; the hop has to clear both, or the fighter would jump
        // back tilted.
        c.roll = 90;
        c.imageAngle = 45;
        CharDoDodge(c, "jumpBack");
        EXPECT_EQ(c.fight().dodgeDir, -1);
        EXPECT_EQ(c.vSpeed, -5);
        EXPECT_EQ(c.hSpeed, -12);
        EXPECT_EQ(c.steer().thSpeed, -12);
        EXPECT_EQ(c.roll, 0);
        EXPECT_EQ(c.imageAngle, 0);
    }
    {
        Character& c = Fighter();
        c.fightMut().dirToTarget = -1;
        const double y = c.basey;
        CharDoDodge(c, "push");
        // With the target on the left this move goes left, while the jumpBack above went away from
        // its target.
        EXPECT_EQ(c.vSpeed, -5);
        EXPECT_EQ(c.hSpeed, -10);
        // Lifted by 4 at once, before any frame applies the upward speed.
        EXPECT_EQ(c.basey, y - 4);
        EXPECT_EQ(c.dir, -1);
    }
    {
        // An unknown move only names itself and counts a strike.
        Character& c = Fighter();
        const double id = c.strikeID;
        CharDoDodge(c, "none");
        EXPECT_EQ(c.fight().dodgeMove, "none");
        EXPECT_EQ(c.strikeID, id + 1);
        EXPECT_EQ(c.vSpeed, 0);
        EXPECT_EQ(c.roll, 0);
    }
}

TEST_F(AiWorld, ChoiceWithoutATargetOnlyWaitsTenFrames) {
    Character& c = Fighter();
    c.state = CharState::Decide;
    // With a target, intent 2 leads to Fight or Dodge, so staying in Decide shows that the missing
    // target is tested first.
    c.fightMut().intent = 2;
    CharStateChoose(c);
    EXPECT_EQ(c.state, CharState::Decide);
    EXPECT_EQ(c.mDelay, 10);
}

// In these rows a dodge needs everything at once: intent 2, canDodge, a target in windup or strike
// whose bdir equals dirToTarget, and a previous state other than Dodge. Most rows after the two
// dodges drop one of these and fall back to Fight with its delay of 30.
TEST_F(AiWorld, ChoiceByIntent) {
    struct Row {
        int intent;
        bool canDodge;
        std::string targetFight;  // the target's fight state
        double targetBdir;        // the fighter stands left of it: dirToTarget 1
        int statePrev;
        int state, delay;
    };
    const Row rows[] = {
        {3, false, "idle", 1, 0, CharState::Approach, 0},
        {2, false, "idle", 1, 0, CharState::Fight, 30},
        {2, true, "windup", 1, 0, CharState::Dodge, 10},          // the swing comes its way
        {2, true, "strike", 1, 0, CharState::Dodge, 10},
        {2, true, "windup", -1, 0, CharState::Fight, 30},         // the target faces the other way
        {2, true, "idle", 1, 0, CharState::Fight, 30},            // nothing to dodge
        {2, true, "strike", 1, CharState::Dodge, CharState::Fight, 30},  // never two dodges in a row
        {0, true, "strike", 1, 0, CharState::Fight, 30},
        {5, false, "idle", 1, 0, CharState::Fight, 30},
    };
    // The fighter at 100 and the target at 300 agree with the dirToTarget of 1 set by hand, as no
    // frame runs to work it out.
    for (const Row& r : rows) {
        Character& c = Fighter(100);
        Player& p = Target(300);
        p.fightState = r.targetFight;
        p.bdir = r.targetBdir;
        c.pursuitMut().target = p.id();
        c.fightMut().dirToTarget = 1;
        c.fightMut().intent = r.intent;
        c.traitsMut().canDodge = r.canDodge;
        c.statePrev = r.statePrev;
        c.fightMut().idleTime = 10;
        CharStateChoose(c);
        EXPECT_EQ(c.state, r.state) << "intent " << r.intent << " " << r.targetFight;
        EXPECT_EQ(c.mDelay, r.delay) << "intent " << r.intent << " " << r.targetFight;
        // Removes this row's target, so only one player exists at a time.
        w.destroy(&p);
    }
}

// The counter runs on through the loop, so with a frequency of 2 the rests fall on strikes 2, 4
// and 6.
TEST_F(AiWorld, RestsEverySecondStrikeOfANonPlayer) {
    Character& c = Fighter();
    Arm(c);
    c.pursuitMut().fightRestFreq = 2;
    c.pursuitMut().fightRestTime = 45;
    for (int strike = 1; strike <= 6; ++strike) {
        // Cleared in every round, so a 45 has to come from this event and an odd strike has to
        // show 0.
        c.fightMut().fightRest = 0;
        c.armouryMut().attackIntent = 1;
        CharEvent(c, 0);
        EXPECT_EQ(c.fight().attackCounter, strike);
        EXPECT_EQ(c.fight().fightRest, strike % 2 == 0 ? 45 : 0) << strike;
        // The end of a strike uses up the intent, set to 1 just above, and leaves -1 for none.
        EXPECT_EQ(c.armoury().attackIntent, -1);
    }
}

TEST_F(AiWorld, RestsAfterTheNamedComboMove) {
    Character& c = Fighter();
    Weapon& wp = Arm(c);
    // Compared with the weapon's comboIndex, not with the number of strikes: of the moves 0 to 3
    // only move 2 brings a rest, of 60 frames, with no fightRestTime set here.
    c.pursuitMut().fightRestIndex = 2;
    for (int combo = 0; combo < 4; ++combo) {
        c.fightMut().fightRest = 0;
        wp.comboIndex = combo;
        CharEvent(c, 0);
        EXPECT_EQ(c.fight().fightRest, combo == 2 ? 60 : 0) << combo;
    }
}

TEST_F(AiWorld, APlayerOnlyCountsItsStrikes) {
    Player& p = Target(200);
    // For a computer fighter this would mean a rest after every strike, so the 0 below comes from
    // being a player.
    p.pursuitMut().fightRestFreq = 1;
    p.armouryMut().attackIntent = 1;
    CharEvent(p, 0);
    CharEvent(p, 0);
    EXPECT_EQ(p.fight().attackCounter, 2);
    EXPECT_EQ(p.fight().fightRest, 0);
    // Unlike a computer fighter, the player keeps its intent when the strike ends.
    EXPECT_EQ(p.armoury().attackIntent, 1);
}

TEST_F(AiWorld, OtherEventsDoNothing) {
    Character& c = Fighter();
    // With a rest due after every strike, an event 1 taken for a strike end would show at once in
    // both values.
    c.pursuitMut().fightRestFreq = 1;
    CharEvent(c, 1);
    EXPECT_EQ(c.fight().attackCounter, 0);
    EXPECT_EQ(c.fight().fightRest, 0);
}

}  // namespace
