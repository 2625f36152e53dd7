/*
 * Runs a scene change under a cover of dots as a small state machine stepped once per update.
 * RoomTransition creates the entity and sets its fields, the first begin step lays out the dots,
 * and onEndStep then moves logo, dots and scene forward in a fixed order. The flags canTransition
 * and canDestroy carry the dots' progress between those steps and from one update to the next.
 * Drawing goes through the overlay hook, and its count of drawn dots is what TransitionIsActive
 * reads.
 */
#include "core/transition.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/misc.h"
#include "core/strings.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

namespace {

// A full dot has a radius of 62 x 0.92, about 57, while rings lie 60 apart and neighbours on a
// ring at most about 75. The dots therefore overlap into a closed cover; a smaller scale or a
// wider spacing opens gaps.
constexpr double kDotFull = 0.92;
constexpr double kDotSpacing = 60;
// A dot's countdown is "spent" once it is no longer above 0; the epsilon keeps
// 0.3-steps from leaving a crumb of rounding error (3 - 10 x 0.3 is not 0).
constexpr double kSpent = 1e-9;

eng::SpriteId g_dot = -1, g_logo = -1;

void PaintDot(int) {
    using namespace eng::draw;
    SetColor(eng::c_white);
    Circle(64, 64, 62);
}

void PaintLogo(int) {
    using namespace eng::draw;
    // A round-cornered sign with a pig face and the title.
    SetColor(eng::MakeColor(0x6C, 0x53, 0x53));
    RoundRect(8, 8, 504, 248, 40);
    SetColor(eng::MakeColor(0xFF, 0xCC, 0x00));
    RoundRect(16, 16, 496, 240, 34);
    SetColor(eng::MakeColor(0xF3, 0xC2, 0xB5));
    Circle(110, 128, 78);
    SetColor(eng::MakeColor(0xED, 0xA3, 0x90));
    Ellipse(80, 128, 140, 172);
    SetColor(eng::MakeColor(0x6C, 0x53, 0x53));
    Circle(98, 150, 7);
    Circle(122, 150, 7);
    Circle(84, 104, 9);
    Circle(136, 104, 9);
    SetHAlign(eng::HAlign::Center);
    SetVAlign(eng::VAlign::Middle);
    // The title in the player's language, shrunk to fit beside the face when long.
    const std::string title = _s("game_title");
    const double width = TextWidth(title);
    // The scale stays at 2.2 until the title is about 132 wide; a width of 200 gives 290 / 200 =
    // 1.45. An empty title has width 0 and must not reach the division.
    const double scale = width > 0 ? std::min(2.2, 290.0 / width) : 2.2;
    TextExt(340, 128, title, scale, scale, 0, eng::MakeColor(0x6C, 0x53, 0x53), 1);
    SetHAlign(eng::HAlign::Left);
    SetVAlign(eng::VAlign::Top);
}

double Sin01() { return MiscExists() ? misc().sin01 : 0.0; }

}  // namespace

// Looks each sprite up by name before adding it, so repeated calls, one per RoomTransition, reuse
// what is registered.
void TransitionSpritesInit() {
    g_dot = eng::SpriteFind("sprite_button_circles");
    if (g_dot < 0) {
        eng::SpriteDef d;
        d.name = "sprite_button_circles";
        d.width = d.height = 128;
        d.xorigin = d.yorigin = 64;
        d.paint = PaintDot;
        g_dot = eng::SpriteAdd(d);
    }
    g_logo = eng::SpriteFind("sprite_splash_logo");
    if (g_logo < 0) {
        eng::SpriteDef d;
        d.name = "sprite_splash_logo";
        d.width = 512;
        d.height = 256;
        d.xorigin = 256;
        d.yorigin = 128;
        d.paint = PaintLogo;
        g_logo = eng::SpriteAdd(d);
    }
}

void Transition::onCreate() {
    persistent = true;
    depth = -1000000;
}

// Builds the dots once, on the first begin step. RoomTransition sets `enter` only after create()
// has returned, and both the starting scale and the countdown depend on it.
void Transition::onBeginStep() {
    if (dotCount != 0) return;
    dots.clear();
    // Ring i holds 5i + 1 dots, so 20 rings need 5 x 20 x 19 / 2 + 20 = 970.
    dots.reserve(size_t(5 * circleCount * (circleCount - 1) / 2 + circleCount));
    for (int i = 0; i < circleCount; ++i) {
        int n = 5 * i + 1;
        for (int k = 0; k < n; ++k) {
            TransDotCircle d;
            d.index = dotCount++;
            d.circle = i + 1;
            d.angle = 360.0 / n * k;
            d.dist = kDotSpacing * i;
            d.scale = enter ? 0 : kDotFull;
            // When entering, the outermost of 20 rings waits 1 and the centre 20, so the cover
            // closes inwards. Otherwise the centre waits 1 and the outermost ring 20, so it opens
            // outwards.
            d.value = enter ? circleCount - i : d.circle;
            dots.push_back(d);
        }
    }
    TransitionUpdate();
}

void Transition::onEndStep() {
    // 1. The logo pop freezes everything else.
    if (freezeFor > 0) {
        --freezeFor;
        logoScale += 0.075;
        return;
    }

    // 2. The logo.
    if (!hide) {
        // Each update takes away 15% of the remaining angle: 260, 221, 187.85 and so on towards 0.
        logoAngle += (0 - logoAngle) * 0.15;
        if (logoScale < logoScaleMax) {
            logoScale = std::min(logoScale + 0.1, logoScaleMax);
            scaleBounce = 0;
        } else {
            scaleBounce = std::abs(Sin01()) * 0.05;
        }
    } else {
        logoScale -= 0.1;
        if (logoScale < 0.2) alpha -= 0.1;
        if (canDestroy) {
            if (enter) {
                // Covered: uncover from the centre as a normal transition does.
                enter = false;
                // Clearing `hide` lets step 4 pop again and set a new dotWait. Step 3 of this same
                // update meets the refilled countdowns and clears canDestroy, without which the
                // next update would destroy the entity before it uncovers.
                hide = false;
                for (auto& d : dots) d.value = d.circle;
            } else {
                eng::W().destroy(this);
                return;
            }
        }
    }

    // 3. The dots.
    if (dotWait > 0) {
        --dotWait;
    } else {
        // Both flags start true and any unfinished dot clears them. A countdown of 20 takes 67
        // updates at 0.3 each; shrinking clears neither flag.
        canDestroy = true;
        canTransition = true;
        for (auto& d : dots) {
            if (d.value > kSpent) {
                d.value -= 0.3;
                canDestroy = canTransition = false;
            } else if (enter) {
                // Entering: grow in and stay; shrinking starts once the cover is complete.
                if (d.scale < kDotFull) {
                    d.scale += 0.1;
                    canDestroy = canTransition = false;
                }
            } else if (d.scale > 0) {
                d.scale = std::max(0.0, d.scale - 0.05);
            }
        }
    }

    // 4. The delay, then the pop.
    if (delayFfs > 0) {
        --delayFfs;
    } else if (!hide) {
        logoScale += 0.1;
        // Five frozen updates add 5 x 0.075 to the logo. After them dotWait, until now too large
        // to run out, holds the dots for ten more.
        freezeFor = 5;
        hide = true;
        dotWait = 10;
    }

    // 5. The scene changes once, under the cover.
    if (canTransition && !transitioned) {
        // Set before the scene lookup, so an unknown scene is logged once and the uncovering goes
        // on in the current scene. RoomTransition also accepts a new request from here on.
        transitioned = true;
        if (eng::W().scene(roomTo)) {
            eng::W().gotoScene(roomTo);
        } else {
            Log("RoomTransition: no scene " + roomTo);
        }
    }

    // 6. A normal transition may change the scene from its next update on.
    if (!enter) canTransition = true;
}

void Transition::drawCover() {
    using namespace eng;
    drawn = 0;
    double w = OverlayWidth(), h = OverlayHeight();
    for (const auto& d : dots) {
        if (d.scale <= 0) continue;
        if (d.x < -20 || d.x > w + 20 || d.y < -20 || d.y > h + 20) continue;
        draw::SpriteExt(g_dot, 0, d.x, d.y, d.scale, d.scale, 0, d.color, 1);
        ++drawn;
    }
    if (showLogo && logoScale > 0.2) {
        double s = logoScale + scaleBounce;
        draw::SpriteExt(g_logo, 0, w / 2, h / 2, s, s, logoAngle, c_white, std::clamp(alpha, 0.0, 1.0));
    }
}

void RoomTransition(const std::string& scene, int delay, bool showLogo, bool enter) {
    eng::World& w = eng::W();
    // A second request before the first has changed the scene would change it twice.
    bool pending = false;
    w.each<Transition>([&](Transition& t) { pending |= !t.transitioned; });
    if (pending) {
        Log("RoomTransition: a scene change is already under way, " + scene + " ignored");
        return;
    }
    TransitionSpritesInit();
    Transition* t = w.create<Transition>(0, 0);
    t->roomFrom = w.sceneName();
    t->roomTo = scene;
    t->delayFfs = std::max(0, delay);
    t->showLogo = showLogo;
    t->enter = enter;
    w.overlayHook = TransitionDrawAll;
}

void TransitionUpdate() {
    double cx = eng::OverlayWidth() / 2, cy = eng::OverlayHeight() / 2;
    eng::W().each<Transition>([&](Transition& t) {
        for (auto& d : t.dots) {
            // Angles run counterclockwise from the right, and screen y grows downwards, hence the
            // minus for y. Positions are stored, so a changed overlay size shows only after
            // another call.
            double a = d.angle * M_PI / 180.0;
            d.x = cx + d.dist * std::cos(a);
            d.y = cy - d.dist * std::sin(a);
        }
    });
}

bool TransitionIsActive() {
    bool active = false;
    eng::W().each<Transition>([&](Transition& t) { active |= t.drawn > 100; });
    return active;
}

void TransitionDrawAll() {
    eng::W().each<Transition>([](Transition& t) { t.drawCover(); });
}

}  // namespace game
