/*
 * Runs the ground layer from one entity. In the game scene its end step advances drops, blood, pay
 * zones, shop stands and characters in a fixed order, then samples the frame rate; its draw step
 * paints the flat things from back to front. The free functions reach that entity through
 * shadows() and change its lists and flags. Performance mode works through the same flags, which
 * the draw code and BloodSplat read.
 */
#include "view/shadows.h"

#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/sprites_field.h"
#include "view/view.h"

namespace game {

namespace {
constexpr double kScaleTargets[5] = {1.6, 1.8, 2.0, 2.2, 2.4};
}

const char* DropKindName(DropKind k) { return k == DropKind::Xp ? "xp" : "coin"; }

Blood BloodCreate(double x, double y, int life) {
    Blood b;
    b.x = x;
    b.y = y;
    b.life = life;
    b.scaleTarget = kScaleTargets[eng::GlobalRng().integer(4)];
    b.index = int(eng::GlobalRng().integer(5));
    return b;
}

void Shadows::onCreate() {
    persistent = true;
    depth = 199;
    bloods.reserve(256);
    drops.reserve(size_t(maxDrops));
}

void Shadows::onEndStep() {
    // Runs in every scene, before the scene test below; without a camera the last bounds stay.
    if (CameraExists()) {
        const Camera& c = camera();
        vLeft = c.vLeft;
        vRight = c.vRight;
        vTop = c.vTop;
        vBottom = c.vBottom;
    }
    eng::World& w = eng::W();
    if (w.sceneName() != "RoomGame") return;
    DropsUpdate(dropFlip);
    BloodUpdate();
    dropFlip = !dropFlip;
    // Cleared before the zone and stand updates, so no flag from the previous step is still set
    // when they run.
    w.each<Player>([](Player& p) { p.inTheZone = false; });
    PayZonesUpdate();
    ShopStandsUpdate();
    CharsEndStep();

    // Frame-rate watch: a device that keeps failing switches to performance mode.
    if (step > 300 && !perfMode) {
        // Shifts the five samples down by one, so the newest is always last.
        for (size_t i = 0; i + 1 < fpsLog.size(); ++i) fpsLog[i] = fpsLog[i + 1];
        fpsLog.back() = eng::FpsReal();
        if (step % 10 == 0) {
            double sum = 0;
            for (double f : fpsLog) sum += f;
            fpsAvg = std::round(sum / double(fpsLog.size()));
            // A good average does not reset the count, so failures need not be consecutive. The
            // eleventh one switches the mode, at the earliest at step 410, after checks at 310,
            // 320 and so on.
            if (fpsAvg < 40) ++fpsFails;
            if (fpsFails > 10) PerformanceModeSet(true);
        }
    }
    ++step;
}

void Shadows::onSceneEnd() {
    bloods.clear();
    bloodCount = 0;
}

void Shadows::onDraw() {
    DrawShopStands();
    DrawPayZones();
    DrawBlood();
    const FieldSprites& s = Fs();
    if (drawDest) {
        eng::draw::SpriteExt(s.destMark, 0, xDest, yDest, scaleDest, scaleDest, 0, eng::c_white, 1);
        // Grows from the 0.2 set by DestMarkerShow to about 1.4, in roughly twelve draws.
        if (scaleDest < 1.4) scaleDest += 0.1;
    }
    DrawDrops();
    eng::W().eachAhead<Character>(
        [&](Character& c) {
            if (!c.inView) return;
            // A living player on foot gets the indicator even when shadows are off; everyone else
            // in view gets a shadow only while drawShadows is set.
            if (c.isPlayer && !c.dead && !c.inVehicle) {
                eng::draw::SpriteExt(s.indicator, 0, c.basex, c.ground, c.finalShadowSize, c.finalShadowSize, 0,
                                     eng::c_white, 1);
            } else if (drawShadows) {
                eng::draw::SpriteExt(s.shadow, 0, c.basex, c.ground, c.finalShadowSize, c.finalShadowSize, 0,
                                     eng::c_white, 1);
            }
        },
        &Character::x, &Character::basex, &Character::inView);
    DrawCratesGround(drawShadows);
    SawsDrawGround();
}

// Dereferences the lookup directly, so callers outside the entity itself check ShadowsExists
// first.
Shadows& shadows() { return *eng::W().first<Shadows>(); }
bool ShadowsExists() { return eng::W().first<Shadows>() != nullptr; }

void BloodSplat(double x, double y) {
    if (!ShadowsExists()) return;
    Shadows& sh = shadows();
    if (!sh.drawBlood) return;
    int life = (Mobile() ? 60 : 120) + 6 * int(eng::GlobalRng().integer(10));
    sh.bloods.push_back(BloodCreate(x, y, life));
}

void BloodUpdate() {
    Shadows& sh = shadows();
    // Each decal steps on its own; the spent ones go in one sweep that keeps
    // the order (erasing one at a time is quadratic in a blood bath).
    auto spent = [](Blood& b) {
        // A decal grows by 0.2 a step (from 0.1 to a target of 1.6 takes eight steps), then counts
        // its life down, then shrinks by 0.1 a step and is removed once its scale is no longer
        // above zero. Life does not run during growth.
        if (!b.hide) {
            if (!b.scaled) {
                b.scale += 0.2;
                if (b.scale >= b.scaleTarget) b.scaled = true;
            } else if (b.life > 0) {
                if (--b.life == 0) b.hide = true;
            }
        } else if (b.scale > 0) {
            b.scale -= 0.1;
        } else {
            return true;
        }
        return false;
    };
    sh.bloods.erase(std::remove_if(sh.bloods.begin(), sh.bloods.end(), spent), sh.bloods.end());
    sh.bloodCount = int(sh.bloods.size());
}

void DrawBlood() {
    Shadows& sh = shadows();
    if (!sh.drawBlood) return;
    eng::SpriteId spr = Fs().bloodSplatter;
    int drawn = 0;
    // BloodSplat adds to the list without touching bloodCount, so the smaller of the two keeps the
    // index in range. Drawing starts at the newest decal, so the oldest are left out when the
    // budget runs out.
    int n = std::min(sh.bloodCount, int(sh.bloods.size()));
    for (int i = n - 1; i >= 0 && drawn < sh.drawBloodMax; --i, ++drawn) {
        const Blood& b = sh.bloods[size_t(i)];
        eng::draw::SpriteExt(spr, b.index, b.x, b.y, b.scale, b.scale, 0, eng::c_white, 1);
    }
}

void PerformanceModeSet(bool on) {
    if (!ShadowsExists()) return;
    Shadows& sh = shadows();
    sh.perfMode = on;
    if (on) PopUnlock("PERFORMANCE MODE");
    // Clearing drawBlood also stops BloodSplat from adding decals; those already in the list still
    // age.
    sh.drawShadows = sh.drawBlood = !on;
    sh.drawDropsMax = on ? 50 : 200;
    eng::W().each<Player>([on](Player& p) { p.movementTrail = !on; });
}

void PerformanceModeToggle() {
    // Flips the stored setting, not perfMode, which the frame-rate watch can change by itself.
    CfgSet("cfgPerformance", !Cfg("cfgPerformance").truthy(), true);
    PerformanceModeSet(PerformanceModeIsOn());
}

void DestMarkerShow() {
    if (!ShadowsExists()) return;
    Shadows& sh = shadows();
    // Without a player the mark keeps its previous position.
    if (Player* p = eng::W().first<Player>()) {
        sh.xDest = p->xMouseTarget;
        sh.yDest = p->yMouseTarget;
    }
    sh.drawDest = true;
    sh.scaleDest = 0.2;
}

void DestMarkerHide() {
    if (ShadowsExists()) shadows().drawDest = false;
}

}  // namespace game
