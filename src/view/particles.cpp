/*
 * Runs the particle effects, the chained explosions and the sparkle ring. The first call that
 * needs them builds a fixed set of systems and types, and Parts() hands out their indices.
 * PartEmit copies starting values from a type into a system's array, after which PartSystemStep
 * and PartSystemDraw keep reading the shared type for each live particle. A ParticleDrawer in the
 * world drives one system, so CreateParticleSystem has to run before anything moves or shows. The
 * burst helpers retune a type's direction before each particle, while Boom and ParticleCircle are
 * entities with their own timing.
 */
#include "view/particles.h"

#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/sprites_field.h"

namespace game {

namespace {
// A burst beyond this many live particles in one system is dropped: the
// picture is full long before and the arrays never grow past it.
constexpr size_t kMaxParticles = 6000;

ParticleTable g_table;
// A particle stores only its index into this list, so entries must not be removed or reordered
// while particles live.
std::vector<ParticleType> g_types;
std::vector<ParticleSystem> g_systems;
bool g_made = false;

eng::Rng& R() { return eng::GlobalRng(); }
// An empty or reversed range returns lo without drawing a random number, so fixed values don't
// advance the shared generator.
double Between(double lo, double hi) { return hi > lo ? lo + R().real(hi - lo) : lo; }

// Returns the index that serves as the system's id. The depth is only kept here; EnsureDrawers
// passes it on to the entity that draws.
int AddSystem(double depth) {
    g_systems.push_back({});
    g_systems.back().depth = depth;
    g_systems.back().parts.reserve(1024);
    return int(g_systems.size()) - 1;
}

int AddType(ParticleType t) {
    g_types.push_back(t);
    return int(g_types.size()) - 1;
}

eng::SpriteId S(const char* name) { return eng::SpriteFind(name); }

// The particle types as table rows. A span's value is born between lo and
// hi, changes by incr each frame and sways by wiggle.
struct Span {
    double lo = 0, hi = 0, incr = 0, wiggle = 0;
};
struct Pull {
    // 270 is straight down and 90 straight up, so smoke rises with 90.
    double amount = 0, dir = 270;  // gravity a frame, and its direction in degrees
};
// Alpha over the life: one value, a ramp from a1 to a2, or a1 to a2 to a3.
struct Fade {
    // Says how many of the values count. A row that leaves out its fade gets one point at 1, fully
    // opaque to the end.
    int points = 1;
    double a1 = 1, a2 = 1, a3 = 1;
};
enum TypeFlag : unsigned {
    // Each flag is a separate bit, so a row can combine them with |.
    kAnimate = 1,       // steps through the sprite's frames
    kRandomImage = 2,   // starts on a random frame
    kFollowMotion = 4,  // orientation follows the direction of motion
    kAdditive = 8,
};
struct TypeRow {
    // A pointer to the ParticleTable member that receives this type's index, which ties the row to
    // its public name.
    int ParticleTable::*slot;
    const char* sprite;
    unsigned flags;
    Span size, speed, dir, ang;
    Pull gravity;
    double lifeLo, lifeHi;
    Fade alpha = {};
};

using PT = ParticleTable;
// In type order: a type's index is its place here.
constexpr TypeRow kTypes[] = {
    // slot, sprite, flags,
    //  size, speed, direction, orientation, gravity, shortest and longest life, alpha
    {&PT::pSkarnelBeam, "sprite_projectile_skarnel", kAnimate,
     {1, 1}, {}, {}, {}, {}, 4, 4},
    {&PT::pSpellSpike, "sprite_part_spell", kFollowMotion,
     {1, 1, -0.01}, {8, 8, -0.3}, {90, 90}, {}, {}, 25, 30},
    {&PT::pAura, "sprite_part_heal", kFollowMotion,
     {1, 1.1, -0.02}, {2, 2, -0.1}, {80, 100, 0, 10}, {}, {0.2, 90}, 15, 20},
    {&PT::pTrail, "sprite_trail_white", kFollowMotion,
     {0.9, 0.9, -0.08}, {}, {}, {}, {}, 20, 20, {2, 0.7, 0.1}},
    {&PT::arrows, "sprite_marker", kFollowMotion,
     {2, 2, -0.015}, {}, {}, {}, {}, 60, 60, {2, 1, 0}},
    {&PT::pLeaves, "sprite_part_leaf", kRandomImage,
     {0.8, 1.2}, {5, 7, -0.2}, {0, 360, 0, 30}, {0, 360, 0, 45}, {0.3, 270}, 30, 60},
    {&PT::wpnTrail, "sprite_trail", kFollowMotion,
     {1.2, 1.2, -0.06}, {}, {}, {}, {}, 30, 30},
    {&PT::pWhiteRectTiny, "sprite_part_white_rect", kFollowMotion,
     {0.1, 0.1, 0.01}, {4, 4, -0.2}, {}, {}, {}, 15, 15},
    {&PT::pShield, "sprite_part_shield", kFollowMotion,
     {0.4, 0.4, 0.01}, {7, 7, -0.2}, {}, {}, {}, 25, 25},
    {&PT::pHearts, "sprite_part_heart", kFollowMotion,
     {0.5, 0.5, 0.01}, {6, 6, -0.2}, {}, {}, {}, 40, 40},
    {&PT::pWhiteRectTiny2, "sprite_trail", kFollowMotion,
     {0.3, 0.3, 0.01}, {4, 4, -0.3}, {}, {}, {}, 25, 25},
    {&PT::dustParticle, "sprite_part_dust", 0,
     {0.5, 0.5, 0.02, 0.05}, {5, 6, -2}, {130, 160, 0, 15}, {0, 360, 1}, {0.02, 90}, 40, 46, {3, 1, 1, 0.5}},
    {&PT::dustParticle2, "sprite_part_dust", 0,
     {0.4, 0.45, 0.01, 0.05}, {6, 8, -0.9}, {130, 160, 0, 15}, {0, 360, 1}, {0.02, 90}, 40, 50, {3, 1, 1, 0.5}},
    {&PT::blood, "sprite_part_blood_drop", kFollowMotion,
     {0.5, 0.8}, {6, 9, -0.2}, {0, 360}, {}, {0.2, 270}, 25, 30, {3, 1, 1, 0.5}},
    {&PT::starBlood, "sprite_particle_star", kFollowMotion,
     {0.5, 0.8}, {7, 11, -0.2}, {0, 360}, {}, {0.2, 270}, 25, 30, {3, 1, 1, 0.5}},
    {&PT::splatter, "sprite_part_blood_splatter", kRandomImage,
     {0.2, 0.5, 0.03}, {}, {}, {}, {}, 40, 50, {3, 1, 1, 0}},
    {&PT::cloudPoison, "sprite_part_cloudlet_green", 0,
     {0.4, 0.4, 0.01}, {3, 4, -0.5}, {0, 360}, {0, 360}, {}, 30, 30},
    {&PT::pFadeUp, "sprite_part_cloudlet_green", 0,
     {0.8, 0.9, -0.009}, {4, 5, -0.25}, {0, 360}, {0, 360}, {0.2, 90}, 40, 40},
    {&PT::cloudTrail, "sprite_part_cloudlet", 0,
     {0.2, 0.5, 0.01}, {3, 5, -0.4}, {0, 360}, {0, 360}, {}, 30, 40},
    {&PT::cloudParticle, "sprite_part_cloudlet", 0,
     {1, 1, -0.02}, {6, 7, -0.5}, {}, {0, 360}, {0.3, 90}, 30, 45},
    {&PT::moveTrail, "sprite_part_dust_new", 0,
     {0.4, 0.6, 0.01}, {1, 2, -0.3}, {0, 360, 0, 1}, {0, 360, 0, 1}, {0.2, 90}, 30, 30},
    {&PT::shotgunShot, "sprite_part_cloudlet", 0,
     {0.7, 0.7, -0.02}, {9, 10, -0.45}, {}, {0, 360}, {}, 25, 35},
    {&PT::pRedSpikes, "sprite_part_red_spike", kFollowMotion,
     {1, 1}, {7, 7, -0.4}, {}, {}, {}, 16, 16, {2, 1, 0.5}},
    {&PT::starParticle, "sprite_particle_star", 0,
     {1, 1}, {6, 6, -0.3}, {}, {0, 360}, {}, 13, 17},
    {&PT::starParticleSmall, "sprite_particle_star", 0,
     {0.6, 0.8}, {5, 6, -0.3}, {}, {0, 360}, {}, 13, 17},
    {&PT::starTrail, "sprite_particle_star", 0,
     {0.7, 1.2, 0.01, 0.1}, {1, 2}, {0, 360, 0, 30}, {}, {}, 25, 30},
    {&PT::snowParticle, "sprite_projectile_snowball", 0,
     {0.5, 0.5}, {6, 6, -0.3}, {}, {0, 360}, {}, 13, 17},
    {&PT::coinParticle, "sprite_coin", 0,
     {0.9, 1}, {7, 11, -0.2}, {}, {0, 360}, {0.5, 270}, 40, 60},
    {&PT::stunStar, "sprite_particle_star", 0,
     {1, 1}, {6, 6, -0.3}, {}, {0, 360}, {}, 13, 17},
    {&PT::pWhiteRectTinier, "sprite_part_white_rect", kFollowMotion,
     {0.06, 0.06, 0.006}, {3, 3, -0.3}, {}, {}, {}, 15, 15},
    {&PT::sparks, "sprite_part_sparks", kRandomImage | kFollowMotion | kAdditive,
     {0.2, 0.3, 0.008}, {6, 8, -0.2}, {0, 360}, {0, 360, 0, 5}, {0.25, 270}, 15, 20},
};

// Turns a row into a live type. Sprites are looked up by name here, so they must already be
// registered.
ParticleType TypeOf(const TypeRow& r) {
    ParticleType t;
    t.setSprite(S(r.sprite), r.flags & kAnimate, false, r.flags & kRandomImage);
    t.setSize(r.size.lo, r.size.hi, r.size.incr, r.size.wiggle);
    t.setSpeed(r.speed.lo, r.speed.hi, r.speed.incr, r.speed.wiggle);
    t.setDirection(r.dir.lo, r.dir.hi, r.dir.incr, r.dir.wiggle);
    t.setOrientation(r.ang.lo, r.ang.hi, r.ang.incr, r.ang.wiggle, r.flags & kFollowMotion);
    t.setGravity(r.gravity.amount, r.gravity.dir);
    t.setLife(r.lifeLo, r.lifeHi);
    if (r.alpha.points >= 3) t.setAlpha(r.alpha.a1, r.alpha.a2, r.alpha.a3);
    else if (r.alpha.points == 2) t.setAlpha(r.alpha.a1, r.alpha.a2);
    else t.setAlpha(r.alpha.a1);
    t.additive = r.flags & kAdditive;
    return t;
}

// Appends the rows in order and writes each new index through the row's member pointer. Adding a
// type takes a table member and a row, with no change here.
void MakeTypes() {
    for (const TypeRow& r : kTypes) g_table.*r.slot = AddType(TypeOf(r));
}

// Creates only the drawers that are missing, so it can be called repeatedly. A second drawer on
// one system would step it twice a frame and run its particles at double speed. The array limits
// this to the first 8 systems.
void EnsureDrawers() {
    eng::World& w = eng::W();
    bool have[8] = {};
    w.each<ParticleDrawer>([&](ParticleDrawer& d) {
        if (d.system >= 0 && d.system < 8) have[d.system] = true;
    });
    for (int s = 0; s < int(g_systems.size()) && s < 8; ++s) {
        if (have[s]) continue;
        auto* d = w.create<ParticleDrawer>(0, 0);
        d->system = s;
        d->depth = g_systems[s].depth;
    }
}
}  // namespace

// Type setters

void ParticleType::setSprite(eng::SpriteId s, bool anim, bool stretchAnim, bool random) {
    sprite = s;
    animate = anim;
    stretch = stretchAnim;
    randomImage = random;
}
void ParticleType::setSize(double lo, double hi, double incr, double wiggle) {
    sizeMin = lo, sizeMax = hi, sizeIncr = incr, sizeWiggle = wiggle;
}
void ParticleType::setSpeed(double lo, double hi, double incr, double wiggle) {
    speedMin = lo, speedMax = hi, speedIncr = incr, speedWiggle = wiggle;
}
void ParticleType::setDirection(double lo, double hi, double incr, double wiggle) {
    dirMin = lo, dirMax = hi, dirIncr = incr, dirWiggle = wiggle;
}
// With relative set, the angle is added to the direction of travel when drawing, so 0 points the
// sprite the way it flies.
void ParticleType::setOrientation(double lo, double hi, double incr, double wiggle, bool relative) {
    angMin = lo, angMax = hi, angIncr = incr, angWiggle = wiggle, angRelative = relative;
}
void ParticleType::setGravity(double amount, double dir) { gravAmount = amount, gravDir = dir; }
void ParticleType::setLife(double lo, double hi) { lifeMin = lo, lifeMax = hi; }
// The unused points are filled in too, so the three values agree whatever the count.
void ParticleType::setAlpha(double a1) { alphaPoints = 1, alpha1 = alpha2 = alpha3 = a1; }
void ParticleType::setAlpha(double a1, double a2) { alphaPoints = 2, alpha1 = a1, alpha2 = a2, alpha3 = a2; }
void ParticleType::setAlpha(double a1, double a2, double a3) { alphaPoints = 3, alpha1 = a1, alpha2 = a2, alpha3 = a3; }

// Builds everything on first use. The field sprites come before MakeTypes, which looks them up by
// name.
static void EnsureMade() {
    if (g_made) return;
    g_made = true;
    FieldSpritesInit();
    g_table.ps = AddSystem(-999);
    g_table.psFront = AddSystem(-999999);
    // Two names for one system: clearing or filling either affects both, and they share one
    // particle limit.
    g_table.psPlayerFront = g_table.psMid = AddSystem(-11);
    g_table.psBack = AddSystem(100);
    MakeTypes();
}

ParticleTable& Parts() {
    EnsureMade();
    return g_table;
}
// Returns the live type, not a copy. Changes to growth, gravity, fade or sprite also reach
// particles already flying, while starting ranges such as size and life affect only later ones.
ParticleType& PartType(int type) {
    EnsureMade();
    static ParticleType spare;  // retuning an unknown type changes nothing that is drawn
    return type >= 0 && type < int(g_types.size()) ? g_types[size_t(type)] : spare;
}
ParticleSystem& PartSystem(int system) {
    EnsureMade();
    // at() throws on a bad index, unlike the emit, step, draw and clear calls, which ignore one.
    return g_systems.at(size_t(system));
}
// Doesn't trigger the setup, so it returns 0 until something else has.
int PartTypeCount() { return int(g_types.size()); }
int PartCount(int system) {
    return system >= 0 && system < int(g_systems.size()) ? int(g_systems[system].parts.size()) : 0;
}

void CreateParticleSystem() {
    EnsureMade();
    EnsureDrawers();
}

// Adds up to n particles at one point, each with its own random start. Unknown systems or types
// are ignored, and a burst that meets the limit is cut off there: with 5998 alive, a burst of 6
// adds 2.
void PartEmit(int system, double x, double y, int type, int n) {
    EnsureMade();
    if (system < 0 || system >= int(g_systems.size()) || type < 0 || type >= int(g_types.size())) return;
    auto& parts = g_systems[system].parts;
    const ParticleType& t = g_types[type];
    // At least 1, so the random frame below never gets a negative range, even for a sprite without
    // frames.
    int frames = std::max(1, eng::SpriteFrames(t.sprite));
    for (int i = 0; i < n && parts.size() < kMaxParticles; ++i) {
        Particle p{};
        p.x = float(x);
        p.y = float(y);
        p.size = float(Between(t.sizeMin, t.sizeMax));
        p.speed = float(Between(t.speedMin, t.speedMax));
        p.dir = float(Between(t.dirMin, t.dirMax));
        p.ang = float(Between(t.angMin, t.angMax));
        // A life of at least one frame keeps the age divided by life in stepping and drawing from
        // dividing by zero.
        p.life = std::max(1, int(std::lround(Between(t.lifeMin, t.lifeMax))));
        p.image = t.randomImage ? float(R().integer(frames - 1)) : 0.f;
        // A random start within about one full turn, so particles born together don't sway in
        // step.
        p.wigglePhase = float(R().real(6.283));
        p.type = short(type);
        parts.push_back(p);
    }
}

// Ages and moves a system's particles by one frame. Age is raised before the test, so a particle
// with life 15 moves 14 times and is removed on the 15th pass.
void PartSystemStep(int system) {
    if (system < 0 || system >= int(g_systems.size())) return;
    auto& parts = g_systems[system].parts;
    // Each type's pull a frame, worked out once per pass rather than per particle.
    static std::vector<std::pair<float, float>> pull;
    // Cleared on each pass because a type's gravity may have been retuned since the last one. The
    // vectors are static only to reuse their memory.
    static std::vector<char> pullKnown;
    pull.resize(g_types.size());
    pullKnown.assign(g_types.size(), 0);
    for (size_t i = 0; i < parts.size();) {
        Particle& p = parts[i];
        if (++p.age >= p.life) {
            // The last particle fills the gap, and i stays put so that the moved one gets its step
            // too. Removal is cheap this way, but the drawing order within a system isn't kept.
            p = parts.back();
            parts.pop_back();
            continue;
        }
        const size_t ti = size_t(p.type);
        const ParticleType& t = g_types[ti];
        // Size and speed stop at zero, so a negative change can't flip the sprite or send the
        // particle backwards.
        p.size = std::max(0.f, p.size + float(t.sizeIncr));
        p.speed = std::max(0.f, p.speed + float(t.speedIncr));
        p.dir += float(t.dirIncr);
        p.ang += float(t.angIncr);
        if (t.gravAmount != 0) {
            if (!pullKnown[ti]) {
                pull[ti] = {float(t.gravAmount * std::cos(t.gravDir * kDeg)),
                            float(t.gravAmount * std::sin(t.gravDir * kDeg))};
                pullKnown[ti] = 1;
            }
            // The pull builds up in vx and vy, apart from the speed along the particle's
            // direction. Screen y grows downward, hence the minus: 0.5 at 270 degrees has a sine
            // of -1 and adds 0.5 to vy.
            p.vx += pull[ti].first;
            p.vy -= pull[ti].second;
        }
        // Without sway, speed + 0 * w and dir + 0 * w are speed and dir (speed
        // is never -0; a zero dir takes the long way for its sign).
        double sp = p.speed, d = p.dir * kDeg;
        if (t.speedWiggle != 0 || t.dirWiggle != 0 || p.dir == 0) {
            // The sway is worked out from the age and never stored in speed or direction, so it
            // swings around them without drifting. One swing takes about 10 frames.
            double w = std::sin(p.wigglePhase + p.age * 0.6);
            sp = p.speed + t.speedWiggle * w;
            d = (p.dir + t.dirWiggle * w) * kDeg;
        }
        if (sp == 0 && std::isfinite(d)) {
            // A still particle: the motion terms are zeros, which add nothing to the pull.
            p.x += p.vx;
            p.y += p.vy;
        } else {
            p.x += float(sp * std::cos(d)) + p.vx;
            p.y += float(-sp * std::sin(d)) + p.vy;
        }
        // Stretching spreads the sprite's frames over the whole life; otherwise the image moves on
        // one frame per step.
        if (t.animate) p.image = t.stretch ? float(p.age) / float(p.life) * float(eng::SpriteFrames(t.sprite)) : p.image + 1;
        ++i;
    }
}

// Paints a system in array order without changing its particles.
void PartSystemDraw(int system) {
    if (system < 0 || system >= int(g_systems.size())) return;
    const auto& parts = g_systems[system].parts;
    if (parts.empty()) return;
    double l = -1e18, tp = -1e18, r = 1e18, b = 1e18;
    if (CameraExists()) {
        const auto& v = camera().camera;
        // The margin of 160 keeps sprites whose centre is just outside the view but whose edge
        // still shows. Without a camera the limits are so wide that nothing is skipped.
        l = v.x - 160, tp = v.y - 160, r = v.x + v.w + 160, b = v.y + v.h + 160;
    }
    bool additive = false;
    for (const Particle& p : parts) {
        if (p.x < l || p.x > r || p.y < tp || p.y > b) continue;
        const ParticleType& t = g_types[size_t(p.type)];
        if (t.sprite < 0) continue;
        // f runs from 0 towards 1 over the life. With three points each half has its own ramp: for
        // 1, 1, 0.5 the alpha holds at 1 to the middle and is 0.75 at f = 0.75.
        double f = double(p.age) / double(p.life), a;
        if (t.alphaPoints <= 1) a = t.alpha1;
        else if (t.alphaPoints == 2) a = t.alpha1 + (t.alpha2 - t.alpha1) * f;
        else a = f < 0.5 ? t.alpha1 + (t.alpha2 - t.alpha1) * f * 2 : t.alpha2 + (t.alpha3 - t.alpha2) * (f - 0.5) * 2;
        double s = p.size, ang = p.ang + double(t.angRelative ? p.dir : 0);
        // Without sway the sums below are size and angle, except that a -0
        // can turn +0 by the sign of the sway.
        if (t.sizeWiggle != 0 || t.angWiggle != 0 || (p.size == 0 && std::signbit(p.size)) ||
            (p.ang == 0 && std::signbit(p.ang))) {
            // The same phase as in the step, so size and angle sway in time with speed and
            // direction.
            double w = std::sin(p.wigglePhase + p.age * 0.6);
            s = p.size + t.sizeWiggle * w;
            ang = p.ang + t.angWiggle * w + (t.angRelative ? p.dir : 0);
        }
        // The blend mode is switched only where it changes between neighbours, and put back after
        // the loop so later drawing isn't affected.
        if (t.additive != additive) eng::draw::SetAdditive(additive = t.additive);
        eng::draw::SpriteExt(t.sprite, p.image, p.x, p.y, s, s, ang, t.color, a);
    }
    if (additive) eng::draw::SetAdditive(false);
}

// The blood setting: real drops, or stars for those who'd rather not.
void ParticlesBloodStyle(bool drops) {
    EnsureMade();
    // Edits the shared blood type in place, so effects that emit it need not know the setting.
    // Drops already flying change sprite at once but keep their size.
    ParticleType& t = g_types[size_t(g_table.blood)];
    if (drops) {
        t.sprite = eng::SpriteFind("sprite_part_blood_drop");
        t.setSize(0.5, 0.8);
    } else {
        t.sprite = eng::SpriteFind("sprite_particle_star");
        t.setSize(0.8, 1);
    }
}

void PartSystemClear(int system) {
    if (system >= 0 && system < int(g_systems.size())) g_systems[system].parts.clear();
}

// Bursts

void PartCircle(int system, double x, double y, int type, int n) {
    // Sends n particles out evenly around a full circle from a random first angle: 6 of them lie
    // 60 degrees apart. The type check also stops a bad index from retuning the spare type.
    if (n <= 0 || type < 0 || type >= int(g_types.size())) return;
    double a = double(R().integer(360)), step = 360.0 / n;
    for (int i = 0; i < n; ++i, a += step) {
        // PartEmit reads its direction from the type, so the angle is set before each single emit.
        // It stays there afterwards: a plain PartEmit of this type then follows the last angle,
        // and any direction sway it had is gone.
        PartType(type).setDirection(a, a, 0, 0);
        PartEmit(system, x, y, type, 1);
    }
}

void PartCircleTop(int system, double x, double y, int type, int n) {
    if (n <= 0 || type < 0 || type >= int(g_types.size())) return;
    // Starting half a step in keeps the fan symmetric: 6 particles go at 15, 45, 75, 105, 135 and
    // 165 degrees, all in the upper half.
    double step = 180.0 / n, a = step / 2;
    for (int i = 0; i < n; ++i, a += step) {
        PartType(type).setDirection(a, a, 0, 0);
        PartEmit(system, x, y, type, 1);
    }
}

void PartCircleBottom(int system, double x, double y, int type, int n) {
    if (n <= 0 || type < 0 || type >= int(g_types.size())) return;
    // The same fan turned by 180 degrees: 6 particles go from 195 to 345.
    double step = 180.0 / n, a = 180 + step / 2;
    for (int i = 0; i < n; ++i, a += step) {
        PartType(type).setDirection(a, a, 0, 0);
        PartEmit(system, x, y, type, 1);
    }
}

void PartCircleInRange(int system, double x, double y, int type, int n, double from, double to) {
    if (n <= 0 || type < 0 || type >= int(g_types.size())) return;
    // Takes the shorter arc between the two angles and fans out with rising angles from the first.
    // From 350 to 10 the difference of 340 becomes 20, so two particles go at 355 and 365.
    double diff = std::fmod(std::fabs(to - from), 360.0);
    if (diff > 180) diff = 360 - diff;
    double step = diff / n, a = from + step / 2;
    for (int i = 0; i < n; ++i, a += step) {
        PartType(type).setDirection(a, a, 0, 0);
        PartEmit(system, x, y, type, 1);
    }
}

// A full ring at the feet, an upward fan on either side and one in the middle. The second kind of
// dust is shared by three fans, which works because each particle gets its direction just before
// it is emitted.
void DustSplosion(Character& c, double yOffset) {
    auto& T = Parts();
    PartCircle(T.psMid, c.x, c.ground - 16 + yOffset, T.dustParticle, 6);
    PartCircleTop(T.psMid, c.x + c.bdir * 32, c.ground + 8 + yOffset, T.dustParticle2, 6);
    PartCircleTop(T.psMid, c.x - c.bdir * 32, c.ground + 8 + yOffset, T.dustParticle2, 6);
    PartCircleTop(T.psPlayerFront, c.x, c.ground + yOffset, T.dustParticle2, 6);
}

// Drawer

void ParticleDrawer::onCreate() { persistent = true; }
void ParticleDrawer::onEndStep() { PartSystemStep(system); }
void ParticleDrawer::onDraw() { PartSystemDraw(system); }

// Explosions

void Boom::onCreate() {
    sprite = Fs().boom;
    depth = -999999;
    visible = false;
    imgSpeed = 0.09 + R().real(0.03);
    imageSpeed = 0;
    smokeIn = 5 + int(R().integer(5));
    minRadius = eng::SpriteWidth(sprite) / 2.0;
    timer[1] = 1;
}

// Timer 0 ends the burning phase and lets onStep fade the blast. Timer 1 spawns the next
// generation in a rough ring around this one.
void Boom::onTimer(int n) {
    if (n == 0) {
        smokeIt = true;
        return;
    }
    if (n != 1 || maxChildren < 1) return;
    double a = R().real(360);
    // Stops the chain. With 2 generations and 3 children the first blast makes 3, each of those
    // makes 2, and these stop: 10 blasts in all.
    if (child >= maxGens) return;
    for (int i = 0; i < maxChildren; ++i) {
        double r = minRadius + R().real(minRadius);
        a += 360.0 / maxChildren + R().real(45);
        Boom* b = eng::W().create<Boom>(x + r * std::cos(a * kDeg), y - r * std::sin(a * kDeg));
        b->child = child + 1;
        // Between 1 and 11 steps of waiting, so the children go off one after another rather than
        // together.
        b->mDelay = 1 + R().real(10);
        // Later generations tend to be smaller: 0.7 to 1.7 for the first children, 0.35 to 1.35
        // for theirs.
        b->maxScale = 0.7 / (child + 1) + R().real(1);
        b->startScale = 0.2;
        b->maxGens = maxGens;
        b->maxChildren = 2;
    }
}

// Takes a blast through waiting, growing, burning at full size and fading. A pause returns before
// any counter moves, so the delays stand still as well.
void Boom::onStep() {
    if (GameState("gamePaused")) {
        imageSpeed = 0;
        return;
    }
    imageSpeed = imgSpeed;
    if (visible || mDelay == 0) {
        if (imageXscale < maxScale) {
            imageXscale += scaleInc;
            imageYscale += scaleInc;
        } else if (!remove) {
            // Set together with the timer so that it is armed once; otherwise each further step at
            // full size would restart it and the blast would never fade.
            remove = true;
            timer[0] = lifeSpan;
        }
    } else {
        t += 1;
        if (t >= mDelay) {
            visible = true;
            imageXscale = imageYscale = startScale;
            imageIndex += 0.2;
        }
    }
    // Passes zero only once and then runs on below it, so each blast puffs a single time. The
    // count may come out as 0, which PartCircle ignores.
    if (--smokeIn == 0) {
        auto& T = Parts();
        PartCircle(R().integer(1) ? T.psBack : T.psMid, x, y, T.cloudParticle, int(R().integer(5)));
    }
    // While growing, the image loops through the early frames, so the animation can't reach its
    // end and destroy the blast too soon.
    if (!remove && imageIndex > 2.6) imageIndex = 0;
    if (smokeIt) {
        if (imageIndex < 2) {
            // Jumps ahead to the later frames if the loop was still early. The rise and fade start
            // on the next step.
            imageIndex = 2.2;
        } else {
            y -= 1;
            imageAlpha -= alphaStep;
            if (imageAlpha < 0.1) eng::W().destroy(this);
        }
    }
}

// A second way out besides the fade in onStep; whichever comes first ends the blast.
void Boom::onAnimationEnd() { eng::W().destroy(this); }

// Starts a chained explosion with shake and sound. In performance mode the children drop to 0, so
// timer 1 spawns nothing and a single blast remains.
void MakeBoom(double x, double y, int generations, int children, double volume) {
    if (ConfigExists() && config().performance) children = 0;
    Boom* b = eng::W().create<Boom>(x, y);
    b->maxGens = generations;
    b->maxChildren = children;
    CameraShake(30, 1, 1);
    PlaySoundAtGain("snd_boom", volume);
}

// Sparkle ring

void ParticleCircle::onCreate() {
    sprite = Fs().particleCircle;
    rad = radStart;
    // The spacing waits for the timer so that the creator can still set count after create().
    timer[0] = 1;
}

void ParticleCircle::onTimer(int n) {
    // A count of 0 would divide by zero, and there would be nothing to space out anyway.
    if (n == 0 && count > 0) angleStep = 360.0 / count;
}

void ParticleCircle::onStep() {
    // Easing comes ever closer to radEnd without landing on it, so the test below compares the
    // rounded radius. That needs a whole number for radEnd, as a fraction would never match and
    // the ring would never start to hide.
    rad += (radEnd - rad) * radLerp;
    if (hide) {
        // Holds the full ring for hideDelay steps, then fades by 0.1 a step and settles at exactly
        // 0.
        if (hideDelay > 0) --hideDelay;
        else if (alpha > 0.1) alpha -= 0.1;
        else alpha = 0;
    } else if (std::round(rad) == radEnd) {
        hide = true;
    }
}

void ParticleCircle::onDrawLate() {
    for (int i = 0; i < count; ++i) {
        // Each sprite is also turned by its own angle, so it faces outward from the centre.
        double a = angleStart + i * angleStep;
        eng::draw::SpriteExt(sprite, imageIndex, x + rad * std::cos(a * kDeg), y - rad * std::sin(a * kDeg), scale,
                             scale, a, eng::c_white, alpha);
    }
}

}  // namespace game
