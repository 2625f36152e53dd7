// The shared decision routines of computer fighters: state changes with their
// entry actions, the next-state choice, dodges, the strike-end event and
// target tracking.
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/world.h"

namespace game {

namespace {

// Hp at or below zero counts as dead even while the dead flag is still unset.
bool IsDead(const Character& c) { return c.dead || c.hp <= 0; }

}  // namespace

void FightingStateChange(Character& c, const std::string& fightState) {
    c.fightStatePrev = c.fightState;
    c.fightState = fightState;
}

// Starts a dodge; CharDodgeStep carries it on and ends it, picking its branch by the dodgeMove
// stored here. jumpBack and push use dirToTarget, so the target must have been tracked before.
void CharDoDodge(Character& c, const std::string& move) {
    c.fightMut().dodgeMove = move;
    c.strikeID += 1;
    if (move == "roll") {
        RigRoll(c, 360, -c.bdir * 12);
    } else if (move == "jumpBack") {
        // Away from the target, and stored because CharDodgeStep reapplies the speed with it. With
        // the target on the right, dirToTarget 1 gives dodgeDir -1 and a leap to the left.
        c.fightMut().dodgeDir = -c.fight().dirToTarget;
        c.vSpeed = c.fight().dodgevSpeed;
        c.steerMut().thSpeed = c.hSpeed = c.fight().dodgehSpeed * c.fight().dodgeDir;
        c.roll = 0;
        c.imageAngle = 0;
    } else if (move == "push") {
        // The shove goes towards the target and off the ground: CharDodgeStep ends a push on
        // landing, so it needs the lift.
        c.vSpeed = -5;
        c.steerMut().thSpeed = c.hSpeed = 10 * c.fight().dirToTarget;
        c.basey -= 4;
        c.dir = c.fight().dirToTarget;
    }
}

void CharStateChange(Character& c, int state) { CharStateChange(c, state, c.fight().idleTime); }

// The shared way into a new state: the fighter and its weapon drop to idle first, the delay is
// set, and then the entry action runs. Since the entry action comes last, what it sets isn't
// overwritten here.
void CharStateChange(Character& c, int state, double delay) {
    FightingStateChange(c, "idle");
    if (Weapon* w = eng::W().get<Weapon>(c.weapon)) w->state = "idle";
    DelayThis(c, delay);
    // Saved before the overwrite; CharStateChoose reads it to avoid two dodges in a row.
    c.statePrev = c.state;
    c.state = state;
    switch (state) {
        case CharState::Approach:
            c.bdir = c.fight().dirToTarget;
            break;
        case CharState::BackOff:
            // Turned away first, because the speed takes its sign from bdir: half of top speed,
            // away from the target.
            c.bdir = -c.fight().dirToTarget;
            c.hSpeed = c.hSpeedMax * 0.5 * c.bdir;
            break;
        case CharState::Dodge:
            CharDoDodge(c, c.dodgeType);
            break;
        case CharState::JumpBack:
            // Facing is set before the jump, whose speed is against it. With the target on the
            // right, bdir is 1 and the jump goes at -hSpeedMax, so the fighter leaps back while
            // still facing its target.
            c.bdir = c.fight().dirToTarget;
            c.armouryMut().attackIntent = 2;
            RigJump(c, -6, c.hSpeedMax * -c.bdir);
            break;
        default:
            break;
    }
}

void CharStateChoose(Character& c) {
    eng::World& w = eng::W();
    // With nothing to act on, the state stays as it is and the choice is put off by 10.
    if (!w.exists(c.pursuit().target)) {
        DelayThis(c, 10);
        return;
    }
    // RigTrackObject sets intent: 3 when the tracked kind is the one to follow, otherwise 2. A
    // follower approaches without delay, a fighter picks between dodge and fight.
    if (c.fight().intent == 2) {
        bool dodge = false;
        // A dodge needs the trait and a previous state other than Dodge, so a fighter doesn't
        // answer every swing with one.
        if (c.statePrev != CharState::Dodge && c.traits().canDodge) {
            if (Player* p = w.get<Player>(c.pursuit().target)) {
                Weapon* pw = w.get<Weapon>(p->weapon);
                bool swinging = p->fightState == "windup" || p->fightState == "strike" ||
                                (pw && (pw->state == "windup" || pw->state == "charge" || pw->state == "strike"));
                dodge = swinging && p->bdir == c.fight().dirToTarget;
            }
        }
        if (dodge)
            CharStateChange(c, CharState::Dodge);
        else
            CharStateChange(c, CharState::Fight, 30);
    } else if (c.fight().intent == 3) {
        CharStateChange(c, CharState::Approach, 0);
    } else {
        CharStateChange(c, CharState::Fight, 30);
    }
}

void CharEvent(Character& c, int event) {
    if (event != 0) return;
    // Raised before the rest test below, so a fightRestFreq of 3 gives a rest after the 3rd, 6th
    // and 9th strikes.
    c.fightMut().attackCounter += 1;
    if (c.ID == "enemyIceWizard") {
        if (Weapon* w = eng::W().get<Weapon>(c.weapon)) {
            if (w->attack == 2) {
                EnemySpellCast(c, "spellIceWall");
                CharStateChange(c, CharState::BackOff, 180);
            } else if (w->attack == 1) {
                EnemySpellCast(c, "spellRocketRain");
                CharStateChange(c, CharState::Decide, 30);
            }
        }
    }
    if (!c.isPlayer) {
        Weapon* w = eng::W().get<Weapon>(c.weapon);
        bool byCount =
            c.pursuit().fightRestFreq != 0 && c.fight().attackCounter % int(c.pursuit().fightRestFreq) == 0;
        // -1 turns the combo rule off; otherwise the rest follows the strike whose combo index
        // matches. Either rule is enough, and both firing still set the same single rest.
        bool byCombo =
            c.pursuit().fightRestIndex != -1 && w && w->comboIndex == int(c.pursuit().fightRestIndex);
        if (byCount || byCombo) c.fightMut().fightRest = c.pursuit().fightRestTime;
        c.armouryMut().attackIntent = -1;
    }
}

eng::Handle RigFindClosestValidTarget(const Character& seeker, eng::KindId kind) {
    eng::Handle best{};
    double bestDist = 999999;
    // The list may hold the seeker itself, which is skipped. Entities that aren't characters have
    // no death or view test. Of two at equal distance the first stays, and with no candidate the
    // handle comes back empty.
    for (eng::Entity* e : eng::W().kindList(kind)) {
        if (!e->alive() || !e->active() || e == &seeker) continue;
        if (const auto* ch = dynamic_cast<const Character*>(e)) {
            if (IsDead(*ch)) continue;
            if (!ch->inView && !seeker.pursuit().targetOffScreen) continue;
        }
        double d = std::hypot(e->x - seeker.x, e->y - seeker.y);
        if (d < bestDist) {
            bestDist = d;
            best = e->id();
        }
    }
    return best;
}

// A target that isn't a Character gives false, as does a removed one.
bool RigHasValidTarget(const Character& c) {
    const Character* t = eng::W().get<Character>(c.pursuit().target);
    return t && !IsDead(*t);
}

void RigTrackObject(Character& c, eng::KindId kind) {
    eng::World& w = eng::W();
    c.fightMut().distToTarget = 9999;
    // Every 30 tracked frames the target is dropped so that the nearest one is chosen afresh
    // below; a lone candidate is kept, as there is nothing to switch to.
    if (w.exists(c.pursuit().target) && std::fmod(c.fight().trackTimer, 30) == 0 && w.countKind(kind) > 1)
        c.pursuitMut().target = {};
    // Clears a handle whose entity has gone, so that the test below sees it as free and searches
    // again.
    if (!w.exists(c.pursuit().target)) c.pursuitMut().target = {};
    if (!c.pursuit().target && w.countKind(kind) > 0) {
        c.pursuitMut().target = RigFindClosestValidTarget(c, kind);
        if (c.pursuit().target) {
            c.fightMut().trackTimer = 0;
            c.fightMut().intent = kind == c.fight().followObject ? 3 : 2;
        }
    }
    eng::Entity* t = w.find(c.pursuit().target);
    // Without a target distToTarget stays at 9999, so distance checks read it as far away; the
    // other values keep their last contents.
    if (!t || IsDead(c)) return;
    const Character* tc = w.get<Character>(c.pursuit().target);
    if (GameState("gameRunning") && tc) {
        bool gone = IsDead(*tc) || tc->state == CharState::Idle || tc->state == CharState::Wait ||
                    (!tc->inView && !c.pursuit().targetOffScreen);
        // A dead, idle, waiting or unseen target sends the tracker back to its start state, though
        // the handle is kept for now.
        if (gone) c.state = c.traits().startState;
    }
    // At equal x the side comes out as -1.
    c.fightMut().dirToTarget = c.x < t->x ? 1 : -1;
    c.fightMut().distToTarget = std::abs(c.x - t->x);
    c.fightMut().targetSpeed = tc ? tc->hSpeed : 0;
    c.steerMut().targetDir = tc ? tc->bdir : 1;
    c.fightMut().trackTimer += 1;
}

}  // namespace game
