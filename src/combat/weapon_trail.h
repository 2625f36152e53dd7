#pragma once
// Decorations of a weapon's tip: the fading ribbon behind a melee swing and
// the ring that grows and turns at the tip.
#include "engine/entity.h"
#include "engine/handle.h"
#include "view/view.h"

namespace game {

class Weapon;

class WeaponTrail : public eng::Entity {
    SURVIVOR_KIND(WeaponTrail, eng::Entity)
public:
    eng::Handle track{};  // the weapon whose tip it follows
    int maxPoints = 9;
    int expire = 10;   // frames it lives on once it no longer tracks
    int trackEnd = 5;  // frames it still tracks after being told to stop
    bool endTracking = false;
    double width = 58;
    int color = 0xFFFFFF;
    bool slim = true;
    bool frozen = false;
    RibbonTrail ribbon;  // newest point first

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override;
};

class WeaponRing : public eng::Entity {
    SURVIVOR_KIND(WeaponRing, eng::Entity)
public:
    eng::Handle weapon{};
    double scale = 0.1, maxScale = 0.9;
    int mDelay = 10;
    bool destroy = false;
    double angle = 0;

    void onCreate() override;
    void onEndStep() override;
};

// A melee trail at the weapon: colour, width and slim flag from its melee
// record, tracking the weapon, one depth step behind its owner.
WeaponTrail* WeaponTrailCreate(Weapon& w);
// The trails that track the weapon (every trail when none is given) stop tracking.
void WeaponTrailsStop(eng::Handle weapon = {});
// The end of a run: every trail stops tracking and goes soon after.
void WeaponTrailsEndRun();

}  // namespace game
