// Gesture hints: the phone picture whose thumb shows one move, and the thumb
// at a view edge that taps or strokes until the player makes the gesture.
// Both go on animating while the game is paused.
#include <cmath>
#include <string>

#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "missions/tutorial_art.h"
#include "view/view.h"

namespace game {

namespace {

namespace d = eng::draw;

// Animates two hints that share one pulse, which rests at 0 when the misc object is absent. The
// phone does all its work in its draw: the action index picks the thumb's pose, and a change of
// index plays a checkmark before the new move is shown. The edge thumb is set up by ThumbCreate,
// moves at the end of each step, and goes when its timer runs out or TutorialThumbsInput sees its
// gesture.
double Sin01() { return MiscExists() ? misc().sin01 : 0; }

}  // namespace

// ---- The phone ----

void TutorialPhone::onCreate() {
    tutorial_art::Ensure();
    const tutorial_art::Sprites& s = tutorial_art::Get();
    sprite = s.phone;
    width = eng::SpriteWidth(s.phone);
    thumbSprite = s.thumb;
    // Above the arena's actors, which sit at -10000 - y: a hint under a
    // passing enemy or the wreck would not be read.
    depth = -999 - 1e7;
}

// Movement, shake and countdowns all advance here, once per draw, so drawing the phone twice in a
// frame would double its speed.
void TutorialPhone::onDraw() {
    const tutorial_art::Sprites& s = tutorial_art::Get();
    const ViewRect v = TutorialView();
    eng::World& w = eng::W();
    // With no Tutorial left the phone dismisses itself, and nothing here clears hide again.
    if (w.count<Tutorial>() == 0) hide = true;
    if (hide) {
        y += (v.top - 256 - y) * 0.1;
        // The easing covers a tenth of the remaining way and only nears its goal of 256 above the
        // view, so the phone is removed at 200 instead of on arrival.
        if (y < v.top - 200) w.destroy(this);
    }

    double jitter = 0;
    if (shake > 0) {
        shake -= 1.5;
        // From 20, shake falls by 1.5 a draw and ends at -1, so the max keeps the random range
        // from going negative. The jitter is added to the drawn angle only; the stored tilt is not
        // disturbed.
        jitter = std::floor(eng::GlobalRng().real(std::max(shake, 0.0) * 0.5));
    }
    d::SpriteExt(s.phone, 0, x, y, 1, 1, angle + jitter, eng::c_white, 1);

    // Runs before the switch on purpose: strikes and shots set their own side there, so the flip
    // lasts only for jumps, rolls and dashes, which then alternate hands.
    if (justChanged) {
        thumbSide = -thumbSide;
        justChanged = false;
    }

    switch (index) {
        case ActionCode::StrikeLeft:
        case ActionCode::StrikeRight:
            thumbSprite = s.thumbTap;
            thumbSide = index == ActionCode::StrikeLeft ? -1 : 1;
            wiggle = true;
            rail = false;
            showArrow = false;
            break;
        case ActionCode::Jump:
        case ActionCode::Roll:
        case ActionCode::DashLeft:
        case ActionCode::DashRight:
            thumbSprite = s.thumb;
            rail = true;
            // The rail gives only an axis, 90 for vertical and 0 for sideways, because the thumb
            // slides both ways along it. The arrow tells up from down and left from right.
            railDir = index == ActionCode::Jump || index == ActionCode::Roll ? 90 : 0;
            showArrow = true;
            arrowAngle = index == ActionCode::Jump ? 90 : index == ActionCode::Roll ? -90
                         : index == ActionCode::DashLeft ? 180 : 0;
            break;
        case ActionCode::ShootLeft:
        case ActionCode::ShootRight:
            thumbSprite = s.thumbHold;
            thumbSide = index == ActionCode::ShootLeft ? -1 : 1;
            wiggle = false;
            rail = false;
            showArrow = false;
            break;
        default: break;
    }

    const double sin01 = Sin01();
    if (transition) {
        d::SpriteExt(s.checkmark, 0, x, y, checkScale + sin01 * 0.1, checkScale + sin01 * 0.1, angle, eng::c_white,
                     1);
        // The checkmark shrinks from 2 to 1 and only then does the delay of 20 draws run. The
        // equality needs reach to land exactly on 1.
        if (checkScale == 1 && checkDelay > 0) {
            if (--checkDelay == 0) {
                shake = 20;
                transition = false;
                PartCircle(Parts().psFront, x, y, Parts().cloudParticle, 5);
            }
        }
        checkScale = reach(checkScale, 1, 0.15);
    } else {
        tAngle = -5 * thumbSide;
        angle += (tAngle - angle) * 0.1;
        const double r = 0.36 * width, sd = thumbSide, a = angle;
        // The thumb is carried round as the phone tilts. At angle 0 on the right side it sits 0.36
        // of the width across and about 0.12 of the width down, as sin 20° is about 0.34.
        double tx = x + sd * r * std::cos(a * kDeg), ty = y + r * std::sin((20 - sd * a) * kDeg);
        if (rail) {
            const double along = 40 * std::sin((MiscExists() ? misc().step : 0) * 0.07);
            tx += along * std::cos((railDir + a) * kDeg);
            // Subtracted because y grows downwards while angles turn upwards: with railDir 90 a
            // positive slide raises the thumb.
            ty -= along * std::sin((railDir + a) * kDeg);
        }
        const double k = thumbScale + (wiggle ? sin01 * 0.05 : 0);
        const double turn = a + thumbAngle + (wiggle ? sin01 * 5 : 0);
        // The negative x scale mirrors the picture on the right side, so one sprite serves both
        // hands.
        d::SpriteExt(thumbSprite, 0, tx, ty, -thumbSide * k, k, turn, eng::c_white, 1);
        if (showArrow) {
            d::SpriteExt(s.phoneArrow, 0, x + sd * 0.2 * width * std::cos(a * kDeg),
                         y - sd * 0.2 * width * std::sin(a * kDeg), 1, 1, arrowAngle + a, eng::c_white, 1);
        }
    }

    // Compared after drawing, so the checkmark begins on the next draw. An indexPrev of -1 means
    // no move has been shown yet, and the first one appears without a checkmark.
    if (indexPrev != -1 && index != indexPrev) {
        transition = true;
        checkScale = 2;
        checkDelay = 20;
        justChanged = true;
    }
    indexPrev = index;
}

// ---- The thumb hint ----

void TutorialThumb::onCreate() {
    tutorial_art::Ensure();
    sprite = tutorial_art::Get().thumbHint;
    depth = -1000;
    // Limits the life of a hint whose gesture is never made: timer 0 destroys it.
    timer[0] = 300;
}

void TutorialThumb::onTimer(int n) {
    if (n == 0) eng::W().destroy(this);
}

void TutorialThumb::place() {
    const ViewRect v = TutorialView();
    const double ex = dir == 1 ? v.left : v.right(), ey = v.top + v.height * 0.5;
    // loff moves the thumb along its own angle, while xoff and yoff are plain offsets in the view.
    x = ex + loff * std::cos(imageAngle * kDeg) + xoff;
    y = ey - loff * std::sin(imageAngle * kDeg) + yoff;
}

void TutorialThumb::onEndStep() {
    // During the delay place is not called, so the thumb rests near the end of its stroke even
    // though yoff already holds the start of the next one.
    if (mDelay > 0) {
        --mDelay;
        return;
    }
    place();
    const double sin01 = Sin01();
    if (state == "tap") {
        scale = 0.9 - std::fabs(sin01 * 0.1);
        imageAngle = dir == 1 ? tapAngle : -tapAngle;
        loff = std::fabs(sin01 * 10) * dir;
        yoff = 64;
        xoff = -10 * dir;
    } else if (state == "swipe") {
        const double turn = tapAngle * 0.5 * swipeDir;
        imageAngle = dir == 1 ? turn : -turn;
        loff = 0;
        xoff = -10 * dir;
        // A swipeDir of 1 strokes upwards: with a range of 50, yoff runs from 50 to -50, then
        // jumps back to 50.
        const double target = -swipeRange * swipeDir;
        yoff = reach(yoff, target, 10);
        if (yoff == target) {
            mDelay = 30;
            yoff = swipeRange * swipeDir;
        }
    } else {
        scale = 0.8;
    }
    imageXscale = scale * dir;
    imageYscale = scale;
    visible = true;
}

void TutorialThumb::onDrawLate() {
    d::SpriteExt(sprite, 0, x, y, imageXscale, imageYscale, imageAngle, eng::c_white, 1);
}

void ThumbCreate(const std::string& state, int dir, int swipeDir) {
    // The position is only a placeholder. The real one depends on the fields set below, so place
    // is called once they are filled in.
    auto* t = eng::W().create<TutorialThumb>(0, 0);
    t->state = state;
    t->dir = dir;
    t->swipeDir = swipeDir;
    if (state == "tap") {
        t->loff = std::fabs(Sin01() * 10) * dir;
        t->yoff = 64;
        t->xoff = -10 * dir;
    } else if (state == "swipe") {
        t->loff = 0;
        t->xoff = -10 * dir;
    }
    t->place();
    t->imageXscale = t->scale * dir;
    t->imageYscale = t->scale;
}

void TutorialThumbsInput(const ThumbInput& in) {
    eng::World& w = eng::W();
    w.each<TutorialThumb>([&](TutorialThumb& t) {
        bool gone = false;
        if (t.state == "tap") {
            gone = (t.dir == 1 && in.leftPress) || (t.dir == -1 && in.rightPress);
        } else if (t.state == "swipe") {
            const bool sideHeld = t.dir == 1 ? in.leftHeld : in.rightHeld;
            // A swipe needs the hint's own side held while the vertical press comes, and the press
            // must match the stroke: up for swipeDir 1, down for -1.
            gone = sideHeld && ((t.swipeDir == -1 && in.downPress) || (t.swipeDir == 1 && in.upPress));
        }
        w.each<Tutorial>([](Tutorial& tut) { tut.next = true; });
        if (gone) w.destroy(&t);
    });
}

}  // namespace game
