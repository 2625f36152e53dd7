// The shared movement step of characters without a frame update of their own,
// and the small movement primitives.
#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/character.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// Moves v toward target by at most step and never past it: from 0.9 toward 1 with step 0.25 gives
// 1.
double Reach(double v, double target, double step) {
    if (v < target) return std::min(v + step, target);
    if (v > target) return std::max(v - step, target);
    return v;
}

// Wraps into 0 to below 360. fmod keeps the sign, so -30 stays -30 and needs the added 360 to
// become 330.
double NormAngle(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

// Brake toward 0 by accel; a speed at most accel (negative included) stops at once.
void Brake(Character& c) { c.hSpeed = c.hSpeed > c.traits().accel ? c.hSpeed - c.traits().accel : 0; }
}  // namespace

void CharStep(Character& c) {
    if (RigIsFrozen(c)) {
        // A frozen character skips the whole step, but these one-frame flags must still drop or a
        // landing would be seen again on each frozen frame.
        c.justLanded = c.tumbleMut().justPeaked = false;
        return;
    }
    double spd = 1, sin01 = 0;
    if (MiscExists()) {
        const Misc& m = misc();
        spd = m.spd;
        sin01 = m.sin01;
    }

    ++c.step;
    c.justLanded = c.tumbleMut().justPeaked = false;
    c.steerMut().smod = c.traits().scale * c.traits().size;
    // Adds only when the full increment fits, so stamina never passes 100 here: with an increment
    // of 0.5, a value of 99.8 stays as it is.
    if (c.fight().stamina <= 100 - c.fight().staminaInc) c.fightMut().stamina += c.fight().staminaInc;

    if (c.isStatic && c.onGround) {
        c.hSpeed = c.vSpeed = 0;
        c.imageAngle = 0;
    }
    if (!c.isStatic) {
        if ((c.dead && !c.kb) || c.posture().hanging || c.steer().hang > 0) {
            c.put(&Steering::thSpeed, 0);
            Brake(c);
        }
        // While the delay runs, both the horizontal and the vertical speed keep their values.
        if (c.steer().speedDelay > 0) {
            --c.steerMut().speedDelay;
        } else {
            double t = c.steer().thSpeed * c.armoury().eSpeedMod;
            // Steps by accel and snaps once closer than that. With a target of 3 and accel 0.5,
            // 2.2 becomes 2.7 and then 3, so the speed does not swing around the target.
            if (c.hSpeed <= t - c.traits().accel) c.hSpeed += c.traits().accel;
            else if (c.hSpeed >= t + c.traits().accel) c.hSpeed -= c.traits().accel;
            else c.hSpeed = t;
            c.steerMut().ySpeed = Reach(c.steer().ySpeed, c.steer().tySpeed, c.traits().accel);
            if (c.steer().ySpeed != 0) {
                // Ground and basey shift together, so walking up or down the field leaves the
                // altitude unchanged.
                c.ground += c.steer().ySpeed;
                c.basey += c.steer().ySpeed;
            }
        }
    }
    if (c.steer().verticalLock) c.vSpeed = 0;
    c.bodyWiggle = c.traits().bodyWiggleMax * sin01;
    c.scaleWiggle = c.posture().scaleWiggleMax * sin01;

    // spd scales the distance and not the speeds, so slow time does not alter hSpeed or vSpeed.
    // With movement 1 the position is changed further down, along direction.
    if (c.pin == 0 && c.steer().movement != 1) {
        c.basex += c.hSpeed * spd;
        c.basey += c.vSpeed * spd;
    }

    // Knocked-back characters bounce off the field's sides.
    if (!c.isPlayer && c.kb && ConfigExists() && config().bounceOffWalls) {
        if (LevelControl* lc = levelControl()) {
            double viewLeft = CameraExists() ? camera().vLeft : lc->leftBound;
            // The speed sign is tested too, so a character already heading back inside is not
            // bounced again. The rebound is 1.2 times the speed, at most 5: 3 becomes 3.6, 4.5
            // becomes 5.
            if (c.basex < std::min(lc->leftBound, viewLeft) + 32 && c.hSpeed < 0) {
                c.kbCooldown = 30;
                KnockBackHard(c, 1, -8, std::min(std::abs(c.hSpeed) * 1.2, 5.0));
            } else if (c.basex > lc->rightBound - 32 && c.hSpeed > 0) {
                c.kbCooldown = 30;
                KnockBackHard(c, -1, -8, std::min(std::abs(c.hSpeed) * 1.2, 5.0));
            }
        }
    }

    if (c.isPlayer && c.steer().respectBounds && !c.books().dummy && CameraExists()) {
        const Camera& cam = camera();
        // Equal stops mean that no limits are set; clamping to them would pin the player to one
        // spot.
        if (cam.leftStop != cam.rightStop) {
            if (c.basex < cam.leftStop) {
                c.basex = cam.leftStop;
                c.hSpeed = 0;
            } else if (c.basex > cam.rightStop) {
                c.basex = cam.rightStop;
                c.hSpeed = 0;
            }
        }
    }

    eng::World& w = eng::W();
    if (c.steer().movement == 1) {
        // A knockback costs this kind of mover one step without travel, then the pin counts down,
        // and only after that does it fly on.
        if (c.kb) {
            c.kb = false;
            if (c.dead) c.imageSpeed = 0;
        } else if (c.pin > 0) {
            --c.pin;
        } else {
            if (c.steer().homing) {
                // The shift by 180 yields the shorter way round, from -180 to below 180. From
                // direction 350 to target 10: 10 - 350 + 180 is -160, wrapped to 200, less 180
                // gives a turn of 20 and not -340.
                double diff = NormAngle(c.steer().targetDir - c.direction + 180) - 180;
                diff = std::clamp(diff, -c.steer().turnSpeed, c.steer().turnSpeed);
                c.direction = NormAngle(c.direction + diff);
            } else {
                c.direction = c.steer().targetDir;
            }
            c.basex += c.hSpeed * spd * std::cos(c.direction * kDeg);
            // Subtracted because y grows downward while angles turn counterclockwise.
            c.basey -= c.hSpeed * spd * std::sin(c.direction * kDeg);
        }
    } else if (c.hookedTo) {
        eng::Entity* carrier = w.find(c.hookedTo);
        if (!carrier) {
            // The carrier is gone, so the hook is dropped and normal movement resumes on the next
            // step.
            c.hookedTo = {};
        } else {
            auto* go = w.get<GameObject>(c.hookedTo);
            auto* ch = w.get<Character>(c.hookedTo);
            double cbdir = go ? go->bdir : 1;
            // The hook point mirrors with the carrier: an angle of 30 becomes 150 when it faces
            // left. A carrier that is not a GameObject counts as facing right.
            double a = carrier->imageAngle + (cbdir < 0 ? 180 - c.hookedAngle : c.hookedAngle);
            c.basex = carrier->x + c.hookedLen * std::cos(a * kDeg);
            c.basey = carrier->y - c.hookedLen * std::sin(a * kDeg);
            c.put(&Steering::thSpeed, ch ? ch->hSpeed : 0);
            c.bdir = cbdir;
            c.imageAngle = carrier->imageAngle + (ch ? ch->steer().vHookBodyAngle : 0) * c.bdir;
        }
    } else {
        if (c.kb) {
            // A roll without speed would never finish and would keep the knockback alive.
            if (c.roll > 0 && c.rollSpeed == 0) c.roll = 0;
            if (c.roll > 0 && !c.posture().autoAngle) {
                c.put(&Steering::thSpeed, -c.rollSpeed * 0.5);
                c.hSpeed = c.steer().thSpeed;
            } else if (std::abs(c.steer().thSpeed) >= 0.25) {
                // The knockback fades by 0.25 per step: a thSpeed of 1 reaches 0 after four steps,
                // and the fifth clears kb.
                c.put(&Steering::thSpeed, Reach(c.steer().thSpeed, 0, 0.25));
            } else {
                c.put(&Steering::thSpeed, 0);
                c.kb = false;
                // Drops whole turns without changing the visible angle: 400 becomes 40.
                c.roll = std::fmod(c.roll, 360.0);
            }
        } else if (c.rollEndJump && (c.roll > 0 || c.tumble().slide > 0)) {
            c.put(&Steering::thSpeed, c.steer().rollMoveSpeed * c.bdir);
        }
        c.jumpCount = 0;
        // onGround is set inside, so these landing effects run once per landing. Dust needs a fall
        // speed above 4 and the thud one above 8; a dead body has the thud at any speed.
        if (!c.onGround) {
            if (c.tumble().canDust && c.traits().dust && (c.vSpeed > 4 || c.dead)) CharLandParticles(c);
            if (c.dead) {
                c.depth = c.tumble().depthDead;
                if (eng::Entity* wp = w.find(c.weapon)) wp->depth = c.tumble().depthDead - 1;
            }
            if (c.vSpeed > 8 || c.dead) {
                PlaySoundAtGain("snd_thud", 0.7);
                CameraShake(15, 1, 2);
            }
            if (c.dead) BloodSplat(c.x, c.ground);
            c.tumbleMut().flip = false;
            c.onGround = true;
            c.justLanded = true;
            // The callback sees onGround and justLanded already set and vSpeed still at the fall
            // speed. vSpeed is zeroed right after, so a vertical speed set by the callback does
            // not last.
            if (c.tumble().onLandCallback) c.tumble().onLandCallback(c);
            if (c.dead && !c.isPlayer) c.defenceMut().frozen = true;
        }
        c.vSpeed = 0;
        if (c.steer().hang > 0) {
            --c.steerMut().hang;
            c.hSpeed = 0;
            c.bodyWiggle = 0;
        }
        c.partsMut().legAngle = {0, 0};
    }
    if (c.vSpeed != 0) c.bodyWiggle = 0;
    // Computed last because ground and basey may both have changed above. Ground 400, heightFix
    // 40, no groundDistFix and basey 350 give an altitude of 10.
    c.altitude = c.ground - c.traits().heightFix + c.tumble().groundDistFix - c.basey;
}

// Launches the character and ends any knockback. thSpeed is set to h as well, or CharStep would
// pull the new speed back to the old target.
void RigJump(Character& c, double v, double h, bool realJump) {
    if (realJump) ++c.jumpCount;
    c.onGround = false;
    c.vSpeed = v;
    c.hSpeed = h;
    // Lifts by the size of v even for a downward launch, so v of 8 and of -8 both start 8 higher.
    c.basey -= std::abs(v);
    c.kb = false;
    c.put(&Steering::thSpeed, c.hSpeed);
}

// Degrees is the amount to turn and the sign of speed gives the direction. rollEndJump is switched
// on here, so a caller that wants it off must clear it afterwards.
void RigRoll(Character& c, double degrees, double speed) {
    c.roll = degrees;
    c.rollSpeed = speed;
    c.rollSpeedAbs = std::abs(speed);
    c.rollEndJump = true;
    c.rolling = true;
}

// Call it each frame until it returns true. With usetSpeed it only sets the target to 0 and leaves
// the braking to CharStep; otherwise it brakes here by accel, and a negative speed stops at once.
bool StopMoving(Character& c) {
    if (c.steer().usetSpeed) {
        c.put(&Steering::thSpeed, 0);
        return c.hSpeed == 0;
    }
    if (c.hSpeed >= c.traits().accel) {
        c.hSpeed -= c.traits().accel;
        return false;
    }
    if (c.hSpeed <= c.traits().accel) {
        c.hSpeed = 0;
        return true;
    }
    return false;
}

// Links both ways: the throwable is hooked to the grabber, and the grabber keeps its id. The
// weapon stays hidden until something else clears hideWeapon, so whatever ends the grab has to see
// to that.
void GrabThrowable(Character& grabber, GameObject& throwable) {
    PlaySoundAtGain("snd_bite", 1);
    PlaySoundAtGain("snd_dry_fire", 1);
    HookTo(throwable, grabber.id(), 30, 40);
    throwable.state = 3;
    grabber.appearanceMut().hideWeapon = true;
    grabber.armouryMut().throwable = throwable.id();
}

}  // namespace game
