#pragma once
// One shot in flight. It moves on the ground plane (basex, basey) with a
// separate height (altitude); the drawn position is y = basey - altitude.
// Its kind (`ID`) picks its set-up in the factory and its end effect.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/characters.h"
#include "engine/handle.h"

namespace game {

// The characters a shot has hit; split copies share one list. The lists are
// recycled with their room, so a hit costs no allocation.
class ShotHitList {
public:
    ShotHitList() = default;
    ShotHitList(const ShotHitList& o) : node_(o.node_) { retain(); }
    ShotHitList& operator=(const ShotHitList& o) {
        if (node_ != o.node_) {
            release();
            node_ = o.node_;
            retain();
        }
        return *this;
    }
    ~ShotHitList() { release(); }

    // A new, empty list of one's own.
    static ShotHitList make();
    explicit operator bool() const { return node_ != nullptr; }
    std::vector<eng::Handle>* operator->() const;
    // Holders of this list (0 without one).
    int holders() const;

private:
    struct Node;
    void retain();
    void release();
    Node* node_ = nullptr;
    static Node* free_;  // lists no one holds
};

class Projectile : public GameObject {
    SURVIVOR_KIND(Projectile, GameObject)
public:
    Projectile();

    static constexpr uint64_t HeadLines();

    // What every shot in flight reads each frame comes first, packed, so a
    // step touches a line or two of the shot's own fields.
    eng::Handle owner{};
    int ownerEpoch = 0;  // the owner's shotsDisowned when it became the owner
    // Frames it lies hidden and still (its life runs meanwhile); see startSpeed.
    int startDelay = 0;
    int wait = 0;
    int homingIn = 0;
    int trailIndex = -1;  // pTrail once the particle table exists
    int trailSteps = 1;
    int step = 0;
    int bounces = 0;
    double spd = 0, accel = 0;
    double altitude = 0, altSpeed = 0;
    double range = 1024;
    double life = 0;
    double scale = 1, scaleInc = 0.1, scaleTarget = 1;
    double trailOffset = 0;
    // The heading's cosine and sine, kept while the heading (by its bits)
    // stays: most shots fly straight.
    uint64_t headingBits = ~uint64_t(0);
    double headingCos = 1, headingSin = 0;
    bool isPaused = false;
    bool stray = false;
    bool delayed = false;
    bool scaling = true;
    bool simpleTrail = false, sipleScaling = true;
    bool hitsEnemies = true, hitsPlayers = true;
    bool beam = false;
    bool homing = false;
    bool rotate = true, fixedAngle = false;
    bool trail = true;
    bool grounddestroy = false;
    // Flies at ground level (a bee): reaching the ground does not end it.
    bool skimsGround = false;
    bool visibility = true;
    bool dangerInd = false;
    bool flown = false;  // moved by the engine's speed (SpawnProjectileAtAngle)

    double strikeID = 0;
    double dangerIndScale = 1;
    int ignoreWeapons = 0;
    int effect = 0;
    std::string sndOnCreate = "snd_shot_2";  // empty: silent
    int prtOnCreate = -1;                    // particle type, -1 none
    bool resetHorKb = false;
    eng::Handle target{};
    int bouncesOffWpn = 0;
    bool blastOnBounce = false, shakeOnBounce = false;
    int splitsOnDestroy = 0;
    double rotationMod = 1;
    bool isBig = false, isPoisonous = false, isNade = false, isSkill = false;
    double beamStep = 0;
    bool transferOwner = true;
    bool hitCharacter = false;
    bool removedQuietly = false;  // gone without its end effects (blast, split, puff)
    double fixedDamage = 0;
    bool explosive = false;
    bool destroyOnCollide = true;
    eng::KindId homingTargets = eng::kNoKind;
    int maxHits = 1, hits = 0;
    // Characters hit; split copies share the list.
    ShotHitList hitList;
    double targetDirDefault = 270;
    bool directKb = false;
    bool canBounceOffWpn = true;
    bool destroyOnBlock = false, destroyOnHit = false;
    int homeFor = 0;
    double turnSpeed = 2;
    // The speed it sets off at once startDelay ends (-1: keeps its own; also
    // taken when a `delayed` start ends).
    double startSpeed = -1;
    double targetDir = 0, homeToX = 0, homeToY = 0;
    double trailAngle = 0;
    double simpleScale = 0.5, simpleScaleMax = 1.5;
    int kbType = 1;
    bool setup = false;
    bool isPiercing = false;
    bool isThrown = false;

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDraw() override;
    void onDestroy() override;

    // Ends the projectile once (its destroy event makes the kind's effect).
    void end();
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr uint64_t Projectile::HeadLines() {
    return GameObject::HeadLines() | eng::LineSpan(offsetof(Projectile, owner), offsetof(Projectile, strikeID)) |
           eng::LineSpan(offsetof(Projectile, dangerIndScale), offsetof(Projectile, ignoreWeapons)) |
           eng::LineSpan(offsetof(Projectile, rotationMod), offsetof(Projectile, isBig));
}
#pragma GCC diagnostic pop

// Factory
Projectile* SpawnProjectile(std::string_view kind, eng::Handle owner, double x, double y, double range,
                            std::optional<double> dir = std::nullopt, const eng::Entity* caller = nullptr);
void ProjectileSetup(Projectile& p, const std::string& kind, eng::Handle owner, double dir);
Projectile* ProjectileCopy(Projectile& p);
Projectile* SpawnProjectileAtAngle(std::string_view kind, eng::Handle owner, double x, double y, double dir,
                                   double speed);

// Flight and hits
bool ProjectileHitsCharacter(Projectile& p, Character& c);
void ProjectileWithNoOwnerHitsChar(Projectile& p, Character& c);
double ProjectileBounceAngle(const Projectile& p, const class Weapon& w);
bool ProjectileHitsBossPart(Projectile& p, eng::Handle part);

// Owners: set through here so that a hit on a non-player owner can take its
// shots in flight from it (they turn stray, with no owner).
void ProjectileSetOwner(Projectile& p, eng::Handle owner);
void ProjectileCheckOwner(Projectile& p);
// A hit on a non-player character: its shots in flight turn stray at their next check.
void ProjectileOwnerDisowned(Character& c);
void ProjectilesSetPaused(bool paused);
// Removes every shot without its end effects: a pause must not set off rockets.
void ProjectilesDestroyAll();

// The heading's facing: -1 strictly between 90 and 270, else 1.
int FacingOfHeading(double heading);

}  // namespace game
