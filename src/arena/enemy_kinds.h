#pragma once
// The side-view enemy kinds that no enemy record names: the spawn operation
// never makes them, only a scene that places them (EnemyKindPlace). Each one
// is a FollowerBase (levelled hit points on its first frame, target tracking,
// the decision states with the fight step in state 2, the shared step) that
// hunts players, with its own set-up, extras and art.
#include "characters/characters.h"
#include "engine/world.h"

namespace game {

// The spiky ball that backs off and rushes.
class EnemyBlob : public FollowerBase {
    SURVIVOR_KIND(EnemyBlob, FollowerBase)
public:
    void onCreate() override;
    void onStep() override;
};

// The spiky ball with a mace.
class EnemyBlobWeapon : public FollowerBase {
    SURVIVOR_KIND(EnemyBlobWeapon, FollowerBase)
public:
    void onCreate() override;
    void onStep() override;
    void onEndStep() override;
    void onDraw() override;
};

// The training dummy hanging from a hook: struck, it swings like a pendulum.
class EnemyDummy : public FollowerBase {
    SURVIVOR_KIND(EnemyDummy, FollowerBase)
public:
    double angleWiggleMax = 0, baseDmg = 0;
    double swingSlowDown = 0.08, swingSpeedUp = 0.06;
    bool canAttack = false;
    double swingDir = 0, swingSpeed = 0;
    double hookHeight = 174, hookAngle = 270;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// The bee: closes in above its target, then dives.
class EnemyFlyer : public FollowerBase {
    SURVIVOR_KIND(EnemyFlyer, FollowerBase)
public:
    double baseDmg = 15, kbPowerV = 2, kbPowerH = 0.9, hpPerLevel = 1;
    bool turnToDir = false;
    int flyTimer = 0;      // frames spent near the goal (the bee's `timer`)
    double diveDir = 0;    // heading of the dive, fixed when it lines up

    void onCreate() override;
    void onTimer(int n) override;
    void onBeginStep() override;
    void onStep() override;
    void onDraw() override;
};

// The ghost: fades out to dodge and comes back past its target.
class EnemyGhost : public FollowerBase {
    SURVIVOR_KIND(EnemyGhost, FollowerBase)
public:
    double chatBubbleDist = 64;

    void onCreate() override;
    void onStep() override;
};

// The penguin that throws icicles.
class EnemyPenguin : public FollowerBase {
    SURVIVOR_KIND(EnemyPenguin, FollowerBase)
public:
    void onCreate() override;
    void onStep() override;
    void onEndStep() override;
    void onDraw() override;
};

// The mushroom that runs at its target.
class EnemyShroom : public FollowerBase {
    SURVIVOR_KIND(EnemyShroom, FollowerBase)
public:
    double baseDmg = 15, kbPowerV = 2, kbPowerH = 0.9, hpPerLevel = 1;

    void onCreate() override;
    void onStep() override;
};

// The slime that backs off and rushes.
class EnemySlimey : public FollowerBase {
    SURVIVOR_KIND(EnemySlimey, FollowerBase)
public:
    double baseDmg = 10;

    void onCreate() override;
    void onStep() override;
};

// The snow pile with a snowball in hand; it never moves.
class EnemySnowThing : public FollowerBase {
    SURVIVOR_KIND(EnemySnowThing, FollowerBase)
public:
    double baseDmg = 15, kbPowerV = 2, kbPowerH = 0.9, hpPerLevel = 3;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// The tree-trunk turret: spits mushrooms from afar, sends bees when struck close.
class EnemyTurret : public FollowerBase {
    SURVIVOR_KIND(EnemyTurret, FollowerBase)
public:
    double baseDmg = 15, kbPowerV = 2, kbPowerH = 0.9, hpPerLevel = 3;
    double mouthScale = 1;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// The kinds' art; painted once, on the first creation of any of them.
void EnemyKindsSpritesInit();

// A kind made at the origin and stood with its feet on the ground line at x;
// its level takes hold on its first frame.
template <class T>
T* EnemyKindPlace(double x, double groundY, double lvl = 0) {
    T* e = eng::W().create<T>(0, 0);
    e->lvl = lvl;
    e->ground = groundY;
    e->x = e->basex = e->basexp = x;
    e->y = e->basey = e->baseyp = groundY - e->traits().heightFix + e->tumble().groundDistFix;
    return e;
}

}  // namespace game
