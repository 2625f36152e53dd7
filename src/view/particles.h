#pragma once
// Our particle systems: a few shared systems, each a dense array of plain
// particles stepped once a frame and drawn by a drawer entity at the system's
// depth, and the particle types that fix the look of what is emitted.
#include <vector>

#include "engine/draw.h"
#include "engine/entity.h"

namespace game {

// How a particle of a type is born and how it changes each frame.
struct ParticleType {
    eng::SpriteId sprite = -1;
    bool animate = false, stretch = false, randomImage = false;
    double sizeMin = 1, sizeMax = 1, sizeIncr = 0, sizeWiggle = 0;
    double speedMin = 0, speedMax = 0, speedIncr = 0, speedWiggle = 0;
    double dirMin = 0, dirMax = 0, dirIncr = 0, dirWiggle = 0;
    double angMin = 0, angMax = 0, angIncr = 0, angWiggle = 0;
    bool angRelative = false;  // orientation follows the direction of motion
    double gravAmount = 0, gravDir = 270;
    double lifeMin = 1, lifeMax = 1;
    int alphaPoints = 1;
    double alpha1 = 1, alpha2 = 1, alpha3 = 1;
    int color = eng::c_white;
    bool additive = false;

    // The setters callers use to retune a type before emitting.
    void setSprite(eng::SpriteId s, bool anim = false, bool stretchAnim = false, bool random = false);
    void setSize(double lo, double hi, double incr = 0, double wiggle = 0);
    void setSpeed(double lo, double hi, double incr = 0, double wiggle = 0);
    void setDirection(double lo, double hi, double incr = 0, double wiggle = 0);
    void setOrientation(double lo, double hi, double incr = 0, double wiggle = 0, bool relative = false);
    void setGravity(double amount, double dir);
    void setLife(double lo, double hi);
    void setAlpha(double a1);
    void setAlpha(double a1, double a2);
    void setAlpha(double a1, double a2, double a3);
    void setColor(int c) { color = c; }
};

// One live particle (plain data, kept in a dense array).
struct Particle {
    float x, y;
    float size, speed, dir, ang;
    float vx, vy;  // gravity carried so far
    float image;
    float wigglePhase;
    int life, age;
    short type;
};

struct ParticleSystem {
    double depth = 0;
    std::vector<Particle> parts;
    bool drawn = true;
};

// The shared systems and types, made once per process.
struct ParticleTable {
    // Systems (indices into the system list); psMid and psPlayerFront are one system.
    int ps = -1, psFront = -1, psPlayerFront = -1, psMid = -1, psBack = -1;
    // Types
    int pSkarnelBeam = -1, pSpellSpike = -1, pAura = -1, pTrail = -1, arrows = -1, pLeaves = -1, wpnTrail = -1,
        pWhiteRectTiny = -1, pShield = -1, pHearts = -1, pWhiteRectTiny2 = -1, dustParticle = -1,
        dustParticle2 = -1, blood = -1, starBlood = -1, splatter = -1, cloudPoison = -1, pFadeUp = -1,
        cloudTrail = -1, cloudParticle = -1, moveTrail = -1, shotgunShot = -1, pRedSpikes = -1,
        starParticle = -1, starParticleSmall = -1, starTrail = -1, snowParticle = -1, coinParticle = -1,
        stunStar = -1, pWhiteRectTinier = -1, sparks = -1;
};

ParticleTable& Parts();
// A type by its index in the table (for retuning before an emission).
ParticleType& PartType(int type);
ParticleSystem& PartSystem(int system);
int PartTypeCount();
// Live particles of a system.
int PartCount(int system);

// Makes the systems and types once, and a drawer entity for each system in
// the current world when it has none.
void CreateParticleSystem();
// Emits n particles of a type at a point.
void PartEmit(int system, double x, double y, int type, int n = 1);
// Steps every particle of a system by one frame.
void PartSystemStep(int system);
void PartSystemDraw(int system);
void PartSystemClear(int system);

// Bursts spread over a circle, the upper or lower half, or an arc; each leaves
// the type's direction at the last value it used.
void PartCircle(int system, double x, double y, int type, int n);
void PartCircleTop(int system, double x, double y, int type, int n);
void PartCircleBottom(int system, double x, double y, int type, int n);
void PartCircleInRange(int system, double x, double y, int type, int n, double from, double to);
// As a character: dust around its feet.
class Character;
void DustSplosion(Character& c, double yOffset = 0);

// Draws and steps one system at its depth; persistent.
class ParticleDrawer : public eng::Entity {
    SURVIVOR_KIND(ParticleDrawer, eng::Entity)
public:
    int system = -1;
    void onCreate() override;
    void onEndStep() override;
    void onDraw() override;
};

// The explosion visual.
class Boom : public eng::Entity {
    SURVIVOR_KIND(Boom, eng::Entity)
public:
    double startScale = 0.5, maxScale = 1.7, scaleInc = 0.1;
    int lifeSpan = 20;
    int child = 0;
    double mDelay = 1, t = 0;
    double minRadius = 0;
    double alphaStep = 0.1;
    int maxChildren = 5, maxGens = 3;
    double imgSpeed = 0.09;
    int smokeIn = 5;
    bool smokeIt = false, remove = false;

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onAnimationEnd() override;
};

void MakeBoom(double x, double y, int generations, int children, double volume = 0.2);

// A widening ring of sparkles around a banner's icon.
class ParticleCircle : public eng::Entity {
    SURVIVOR_KIND(ParticleCircle, eng::Entity)
public:
    double radStart = 16, radEnd = 64, radLerp = 0.15, rad = 16;
    int count = 7;
    double angleStart = 0, scale = 1, angleStep = 360.0 / 7;
    bool hide = false;
    int hideDelay = 5;
    double alpha = 1;

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

}  // namespace game
