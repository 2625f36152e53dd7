// Posing the body-part rig from the character's motion.
#include "characters/rig.h"

#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "core/core.h"
#include "economy/economy.h"

namespace game {

namespace {

// Walk-cycle phases step by tenths; a little slack keeps float drift from
// delaying a turn at the ends by a frame.
constexpr double kPhaseSlack = 1e-9;

// LenX and LenY turn a distance and an angle in degrees into a screen offset. LenY is negated
// because y grows downwards.
double LenX(double d, double a) { return d * std::cos(a * kDeg); }
double LenY(double d, double a) { return -d * std::sin(a * kDeg); }

struct Clock {
    double s1 = 0, s3 = 0, spd = 1;
};
Clock ClockNow() {
    // Without Misc the sines are 0 and the speed is 1, so poses hold still while rolls still
    // advance.
    if (!MiscExists()) return {};
    Misc& m = misc();
    return {m.sin01, m.sin03, m.spd};
}

int LevelUpOf(const Character& c) {
    // The cast is made only after the type check; other characters count as having no level-up.
    return c.is<Player>() ? static_cast<const Player&>(c).levelUp : 0;
}

void SetEars(Character& c, double a0, double a1) { c.earAngle = {a0, a1}; }
void SetEyes(Character& c, double a) { c.partsMut().eyeAngle = {a, a}; }
void SetLegs(Character& c, double a) { c.partsMut().legAngle = {a, a}; }

}  // namespace

// Also undoes RigSpriteReplace, which sets the separate part sprites to -1.
void RigSpritesReset(Character& c) {
    const RigSpriteIds& s = RigSprites();
    c.sprite = s.body;
    c.bodySprite = s.body;
    c.appearanceMut().eyeSprite = s.eye;
    c.appearanceMut().legSprite = s.leg;
    c.appearanceMut().earSprite = s.ear;
    c.appearanceMut().gorpelSprite = s.gorpel;
}

// Clears hat, neck, pants and glasses along with the bob, with -1 standing for no sprite. Anything
// worn has to be put on again afterwards.
void RigInit(Character& c) {
    c.traitsMut().size = 1;
    c.partsMut().hatSprite = -1;
    c.partsMut().hatDepth = -1;
    c.partsMut().hatAnim = 0;
    c.partsMut().hatFrame = 0;
    c.partsMut().neckSprite = -1;
    c.partsMut().neckDepth = 0;
    c.partsMut().neckAnim = 0;
    c.partsMut().neckFrame = 0;
    c.partsMut().pantsSprite = -1;
    c.partsMut().glassSprite = -1;
    c.partsMut().glassDepth = 0;
    c.tumbleMut().tmpAngle = 0;
    c.partsMut().earDistWiggle = 0;
    c.bodyWiggle = 0;
    RigSpritesReset(c);
}

void RigSpriteReplace(Character& c, eng::SpriteId sprite) {
    c.sprite = sprite;
    c.bodySprite = sprite;
    // The new sprite shows the whole character, so the separate parts are switched off. The outfit
    // is updated last, when the new sprites are in place.
    c.appearanceMut().gorpelSprite = -1;
    c.appearanceMut().legSprite = -1;
    c.appearanceMut().eyeSprite = -1;
    c.appearanceMut().earSprite = -1;
    RigUpdateOutfit(c);
}

// With `now` the angle jumps and nothing is left to adjust. Otherwise adjustAngle makes
// RigUpdateImageAngle turn the body there, up to 4 degrees a call.
void RigSetTargetAngle(Character& c, double angle, bool now) {
    c.put(&Posture::targetAngle, angle);
    if (now) c.imageAngle = angle;
    c.put(&Posture::adjustAngle, c.imageAngle != c.posture().targetAngle);
}

// Swings legPos between -1 and 1. With a step of 0.1, a leg at 1 turns and moves to 0.9 in the
// same call, as the second test sees the new direction. A leg at -1 only turns, and moves on the
// next call.
void RigMoveLeg(Character& c, int leg) {
    double& pos = c.partsMut().legPos[leg];
    double& dir = c.partsMut().legDir[leg];
    if (pos <= 1 - c.parts().legSpd + kPhaseSlack && dir == 1) {
        pos += c.parts().legSpd;
    } else {
        dir = -1;
    }
    if (pos >= -1 + c.parts().legSpd - kPhaseSlack && dir == -1) {
        pos -= c.parts().legSpd;
    } else {
        dir = 1;
    }
    c.partsMut().legAngle[leg] = pos * c.parts().legRange;
}

void RigUpdateImageAngle(Character& c) {
    // With autoAngle off neither scale nor angle is touched, so other code can set them.
    if (!c.posture().autoAngle) return;
    const Clock k = ClockNow();
    c.imageXscale = c.traits().scale * c.bdir - c.squish + c.scaleBumpValue;
    c.imageYscale = c.traits().scale + c.squish + c.scaleBumpValue;
    if (c.bumped) {
        // max and min stop the bump at exactly 0, which the test below relies on: 0.06 goes to
        // 0.035, 0.01 and 0.
        if (c.scaleBumpValue > 0) c.scaleBumpValue = std::max(0.0, c.scaleBumpValue - 0.025);
        else c.scaleBumpValue = std::min(0.0, c.scaleBumpValue + 0.025);
        if (c.scaleBumpValue == 0) c.bumped = false;
    }

    if (c.posture().hanging) RigSetTargetAngle(c, 15 * c.bdir);
    if (c.dead) {
        c.put(&Traits::bodyWiggleMax, 0);
        // A character that dies during a roll finishes it first. Set after the hanging angle, so
        // death wins over it.
        if (c.roll == 0) RigSetTargetAngle(c, c.traits().deathAngle * c.bdir);
    }

    // One kind of turning applies per call: the knockback roll comes before a normal roll, and
    // that before easing to the target angle. kbRoll holds the degrees still to go.
    if (c.kb && c.defence().kbRoll > 0) {
        c.imageAngle += c.kbRollSpd;
        c.defenceMut().kbRoll -= c.kbRollSpdAbs;
        if (c.defence().kbRoll <= 0) RigSetTargetAngle(c, 0, true);
    } else if (c.rolling && c.roll > 0) {
        // The angle takes the signed speed and the remainder the absolute one, both scaled by spd,
        // so slow motion stretches a roll without changing its total. A roll of 360 at 12 takes 30
        // calls at normal speed.
        c.imageAngle += c.rollSpeed * k.spd;
        c.roll -= c.rollSpeedAbs * k.spd;
        // The body dips while it is upside down.
        if (c.tumble().rollWobble)
            c.y += c.tumble().rollHeightFix * std::abs(std::sin(c.imageAngle / 2 * kDeg));
        if (c.roll <= 0) {
            c.roll = 0;
            c.rolling = false;
            // Snaps upright at once. Easing would unwind the full turn the roll has added to the
            // angle.
            RigSetTargetAngle(c, 0, true);
            if (RigOnGround(c) && !c.dead && c.rollEndJump) RigJump(c, -4, c.hSpeed, false);
        }
    } else if (c.posture().adjustAngle) {
        // A plain difference with no wrapping at 360. From 10 to 20 the angle goes 14, 18, 20; the
        // last jump is under 4 and lands exactly.
        double diff = c.posture().targetAngle - c.imageAngle;
        if (std::abs(diff) < 4) {
            c.imageAngle = c.posture().targetAngle;
        } else {
            c.imageAngle += diff > 0 ? 4 : -4;
        }
        if (c.imageAngle == c.posture().targetAngle) c.put(&Posture::adjustAngle, false);
    }
}

void RigCalcSpritetPositions(Character& c) {
    // b is the body's axis, turned half round for a character facing left. Offsets below are
    // multiplied by bdir, so the parts come out mirrored.
    const double b = c.bdir == 1 ? c.posture().bodyAngle : c.imageAngle + 180;
    c.partsMut().eyeAngleFixed0 = c.posture().bodyAngle + c.parts().eyeAngle[0] * c.bdir;
    c.partsMut().eyeAngleFixed1 = c.posture().bodyAngle + c.parts().eyeAngle[1] * c.bdir;
    c.partsMut().legAngleFixed0 = c.posture().bodyAngle + c.parts().legAngle[0] * c.bdir;
    c.partsMut().legAngleFixed1 = c.posture().bodyAngle + c.parts().legAngle[1] * c.bdir;
    c.partsMut().earAngleFixed0 = c.posture().bodyAngle + c.earAngle[0] * c.bdir;
    c.partsMut().earAngleFixed1 = c.posture().bodyAngle + c.earAngle[1] * c.bdir;
    c.partsMut().gorpelAngleFixed = c.posture().bodyAngle + c.parts().gorpelAngle * c.bdir;

    // Feet
    c.partsMut().feetRad = c.traits().baseFeetSpread * c.steer().smod;
    // The distance to the feet takes in the current bob, so bodyWiggle must be final before this
    // runs.
    const double fd = c.traits().baseFeetDist * c.steer().smod - c.bodyWiggle;
    const double fa = b + (c.parts().legStartAngle - c.posture().bodyLean) * c.bdir;
    c.partsMut().fx = c.x + LenX(fd, fa);
    c.partsMut().fy = c.y + LenY(fd, fa);
    c.partsMut().f1x = c.parts().fx - LenX(c.parts().feetRad, b);
    c.partsMut().f1y = c.parts().fy - LenY(c.parts().feetRad, b);
    c.partsMut().f2x = c.parts().fx + LenX(c.parts().feetRad, b);
    c.partsMut().f2y = c.parts().fy + LenY(c.parts().feetRad, b);

    // Ears
    c.partsMut().earRad = 24 * c.steer().smod;
    // At rest the ears sit at 95 degrees facing right and at 180 - 95 = 85 facing left, a mirror
    // image about the vertical.
    const double ra = b + 95 * c.bdir;
    c.partsMut().rx = c.x + LenX(36 + c.parts().earDistWiggle, ra);
    c.partsMut().ry = c.y + LenY(36 + c.parts().earDistWiggle, ra);
    c.partsMut().r1x = c.parts().rx - LenX(c.parts().earRad, b);
    c.partsMut().r1y = c.parts().ry - LenY(c.parts().earRad, b);
    c.partsMut().r2x = c.parts().rx + LenX(c.parts().earRad, b);
    c.partsMut().r2y = c.parts().ry + LenY(c.parts().earRad, b);

    // Eyes
    const double ea = b + 55 * c.bdir;
    c.partsMut().ex = c.x + LenX(38, ea);
    c.partsMut().ey = c.y + LenY(38, ea);
    c.partsMut().eyeRad = 12.5;
    // The first eye lies on the plus side of the axis, whereas the first foot and the first ear
    // lie on the minus side.
    c.partsMut().e1x = c.parts().ex + LenX(c.parts().eyeRad, b);
    c.partsMut().e1y = c.parts().ey + LenY(c.parts().eyeRad, b);
    c.partsMut().e2x = c.parts().ex - LenX(c.parts().eyeRad, b);
    c.partsMut().e2y = c.parts().ey - LenY(c.parts().eyeRad, b);

    // Hat point: follows half the bob
    const double hd = c.bodyWiggle * 0.5 * c.parts().hatWiggle;
    c.partsMut().hx = c.x + LenX(hd, b - 90 * c.bdir);
    c.partsMut().hy = c.y + LenY(hd, b - 90 * c.bdir);

    // Gorpel
    const double sa = b + 20 * c.bdir;
    c.partsMut().sx = c.x + LenX(28, sa);
    c.partsMut().sy = c.y + LenY(28, sa);

    // Set last, when the positions are there to be drawn.
    c.appearanceMut().canDrawRig = true;
}

// Chooses a pose from the vertical motion, then turns the body, then places the parts. That order
// matters, because the positions read the image angle and part angles set before them.
void RigAlignBodyParts(Character& c) {
    const Clock k = ClockNow();
    const double s1 = k.s1, s3 = k.s3;
    c.partsMut().gorpelAngle = 0;
    c.put(&Posture::bodyLean, c.traits().maxBodyLean);
    // Walking strength relative to legMoveMod, capped at 1.2: with a legMoveMod of 5, speed 3
    // gives 0.6 and speed 9 gives 1.2.
    c.partsMut().mSpeedMod = std::min(1.2, std::abs(c.steer().mSpeed / c.parts().legMoveMod));
    const bool forward = c.dir == c.bdir;
    const int levelUp = LevelUpOf(c);

    // A level-up uses the rising pose even on the ground. Falling needs both a downward speed and
    // some height, so a standing character that is being pulled down keeps its walking pose.
    if (c.altSpeed > 0 || levelUp > 0) {
        // Rising
        c.partsMut().earDistWiggle = -3;
        SetEyes(c, levelUp > 0 ? 70 : 10);
        if (forward) {
            SetLegs(c, -30 + 5 * s3);
            SetEars(c, 45 + 10 * s3, -45 + 10 * s3);
            RigSetTargetAngle(c, 10 * c.dir);
        } else {
            SetLegs(c, 30 + 5 * s3);
            SetEars(c, 60 + 10 * s3, 10 * s3);
            RigSetTargetAngle(c, -10 * c.dir);
        }
    } else if ((c.altSpeed < 0 && c.altitude > 0) || (c.dead && c.altitude == 0)) {
        // Falling, or lying dead
        c.partsMut().earDistWiggle = 3;
        if (forward) {
            SetEyes(c, -30);
            SetEars(c, -45 + 10 * s3, 45 + 10 * s3);
            SetLegs(c, 30 + 5 * s3);
            RigSetTargetAngle(c, -10 * c.dir);
        } else {
            SetEyes(c, 0);
            SetLegs(c, 30 + 5 * s3);
            SetEars(c, 60 + 10 * s3, 10 * s3);
            RigSetTargetAngle(c, -5 * c.dir);
        }
    } else {
        c.partsMut().earDistWiggle = 0;
        SetEyes(c, -10);
        if (c.parts().mSpeedMod == 0) {
            SetEars(c, 10 * s1, -10 * s1);
            SetLegs(c, 0);
            // Back to the middle of the stride, so the next walk starts from a neutral pose.
            c.partsMut().legPos = {0, 0};
            c.partsMut().legDir = {1, -1};
            c.put(&Posture::targetAngle, 0);
        } else {
            c.partsMut().legRange = c.parts().legRangeMax * c.parts().mSpeedMod;
            // The floor of 0.1 keeps a very slow walker's legs moving, though their range still
            // shrinks with speed.
            c.partsMut().legSpd = std::max(0.1, c.parts().legSpdMax * c.parts().mSpeedMod);
            RigMoveLeg(c, 0);
            c.partsMut().legAngle[1] = -c.parts().legPos[0] * c.parts().legRange;  // the legs swing in opposition
            // Replaces the idle bob while walking: 0 as the legs pass each other and -5 at full
            // stride when mSpeedMod is 1.
            c.bodyWiggle = -std::abs(5 * c.parts().mSpeedMod * c.parts().legPos[0]);
            if (forward) {
                SetEars(c, 10 * s3, -10 * s3);
                c.put(&Posture::targetAngle, 20 * c.dir);
            } else {
                c.put(&Posture::targetAngle, -5 * c.dir);
            }
        }
        // Needed because the branches above write targetAngle directly, without RigSetTargetAngle,
        // which would have raised the flag.
        c.put(&Posture::adjustAngle, true);
    }

    RigUpdateImageAngle(c);
    RigCalcSpritetPositions(c);
}

// A fixed standing pose that does not depend on clock or speed, so repeated calls give the same
// picture. It skips RigUpdateImageAngle, which is why imageAngle is zeroed directly and the scale
// stays as it is.
void RigAlignBodyPartsForBake(Character& c) {
    c.put(&Posture::bodyLean, 0);
    c.put(&Posture::bodyAngle, 0);
    c.partsMut().mSpeedMod = 0;
    c.partsMut().earDistWiggle = 0;
    SetEyes(c, -10);
    SetEars(c, 10, -10);
    SetLegs(c, 0);
    c.partsMut().legPos = {0, 0};
    c.partsMut().legDir = {1, -1};
    c.put(&Posture::targetAngle, 0);
    c.imageAngle = 0;
    c.bodyWiggle = 0;
    RigCalcSpritetPositions(c);
}

}  // namespace game
