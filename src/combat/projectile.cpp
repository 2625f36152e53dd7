// The projectile in flight: protection, hit test, homing, spin, trail,
// flight with height and bounces, range and life, and the kind's end effect.
#include "combat/projectile.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "combat/blast.h"
#include "combat/combat_grid.h"
#include "combat/combat.h"
#include "combat/combat_sprites.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {
// A null list means nothing has been struck yet, so the answer is false and the list is not
// touched.
bool InHitList(const Projectile& p, eng::Handle h) {
    if (!p.hitList) return false;
    return std::find(p.hitList->begin(), p.hitList->end(), h) != p.hitList->end();
}

void BeeSwarm(Projectile& hive);
}  // namespace

int FacingOfHeading(double heading) {
    // Normalizing first lets a heading that has run past a full turn compare correctly. 90 and 270
    // themselves count as facing right.
    double a = NormalizedAngle(heading);
    return (a > 90 && a < 270) ? -1 : 1;
}

// Stores the owner's present count next to the handle, and ProjectileCheckOwner later compares the
// two. Writing p.owner directly would leave the previous owner's epoch behind, and the shot could
// turn stray at its next check.
void ProjectileSetOwner(Projectile& p, eng::Handle owner) {
    p.owner = owner;
    if (Character* c = eng::W().get<Character>(owner)) p.ownerEpoch = c->hits().shotsDisowned;
}

namespace {
// Every character's shotsDisowned by handle slot, for one world, so that a
// shot's owner check reads a small dense table instead of its owner (a crowd
// of shooters is far apart in memory). A count not in the table is 0: every
// change goes through ProjectileOwnerDisowned.
struct DisownTable {
    uint64_t world = 0;           // the world the table is for, 0 for none
    bool whole = true;            // false: the table lost counts of its world
    // The generation travels with the count so that a slot reused by a later character does not
    // hand on the count of the earlier one.
    std::vector<uint64_t> slots;  // gen << 32 | count, by handle index
    std::vector<uint64_t> left;   // worlds whose counts the table dropped
};
DisownTable gDisown;

bool LeftWorld(uint64_t w) { return std::find(gDisown.left.begin(), gDisown.left.end(), w) != gDisown.left.end(); }

// True when the owner's count surely still equals the shot's epoch.
bool OwnerEpochHolds(const Projectile& p) {
    // The table describes another world. If this world's counts were never dropped, nobody here
    // has been disowned and each count is still 0, so an epoch of 0 holds. False is not a verdict:
    // it sends the caller to read the owner itself.
    if (eng::W().uid() != gDisown.world) return p.ownerEpoch == 0 && !LeftWorld(eng::W().uid());
    if (!gDisown.whole) return false;
    // A slot past the end of the table was never written, which reads as a count of 0.
    uint64_t e = p.owner.index < gDisown.slots.size() ? gDisown.slots[p.owner.index] : 0;
    int count = uint32_t(e >> 32) == p.owner.gen ? int(uint32_t(e)) : 0;
    return count == p.ownerEpoch;
}
}  // namespace

// Raises the count in the character and mirrors it in the table. The two must change together,
// because OwnerEpochHolds trusts the table and would otherwise let a shot keep an owner it has
// lost.
void ProjectileOwnerDisowned(Character& c) {
    c.hitsMut().shotsDisowned += 1;
    const uint64_t w = eng::W().uid();
    if (gDisown.world != w) {
        // The table serves one world at a time. Switching throws its counts away, so a world that
        // had some is remembered in left and its shots ask their owners from then on.
        if (gDisown.world != 0 && !gDisown.slots.empty()) gDisown.left.push_back(gDisown.world);
        gDisown.world = w;
        gDisown.slots.clear();
        // Coming back to a world whose counts were dropped leaves gaps in the table, so it may not
        // answer for that world any more.
        gDisown.whole = !LeftWorld(w);
    }
    const eng::Handle h = c.id();
    if (h.index >= gDisown.slots.size()) gDisown.slots.resize(size_t(h.index) + 1, 0);
    // Generation 3 with a count of 2 is stored as 3 in the upper 32 bits and 2 in the lower.
    gDisown.slots[h.index] = uint64_t(h.gen) << 32 | uint32_t(c.hits().shotsDisowned);
}

// A hit on a non-player owner takes its shots in flight from it.
void ProjectileCheckOwner(Projectile& p) {
    // A shot that is already stray is passed over with its owner untouched. Kinds made stray at
    // set-up, such as projectileRocket, therefore keep their owner even when it is struck.
    if (p.stray || p.owner.none()) return;
    if (OwnerEpochHolds(p)) return;  // nothing to learn from the owner
    Character* c = eng::W().get<Character>(p.owner);
    // A player's shots stay its own whatever the count says. An owner that no longer exists leaves
    // the shot as it is, handle included.
    if (c && !c->isPlayer && c->hits().shotsDisowned != p.ownerEpoch) {
        p.stray = true;
        p.owner = {};
    }
}

struct ShotHitList::Node {
    std::vector<eng::Handle> hits;
    int refs = 0;
    Node* next = nullptr;  // in the free list
};

// The free list is a stack linked through Node::next. It and the counts are plain, unlocked data,
// so lists must be made, copied and released on one thread.
ShotHitList::Node* ShotHitList::free_ = nullptr;

ShotHitList ShotHitList::make() {
    Node* n = free_;
    if (n) {
        free_ = n->next;
    } else {
        // Kept for good once made: reachable from the free list when not in use.
        n = new Node;
        n->hits.reserve(8);
    }
    n->next = nullptr;
    // The count starts at 0 and retain() below brings it to 1 for the handle being returned.
    n->refs = 0;
    ShotHitList l;
    l.node_ = n;
    l.retain();
    return l;
}

// There is no null check here: test the list with operator bool, or assign make() to it, before
// using the arrow.
std::vector<eng::Handle>* ShotHitList::operator->() const { return &node_->hits; }
int ShotHitList::holders() const { return node_ ? node_->refs : 0; }
void ShotHitList::retain() {
    if (node_) ++node_->refs;
}
void ShotHitList::release() {
    if (!node_) return;
    // The last holder empties the list and puts the node on the free list. clear() keeps the
    // vector's room, which is what spares the next user an allocation.
    if (--node_->refs == 0) {
        node_->hits.clear();
        node_->next = free_;
        free_ = node_;
    }
    // With the pointer gone, a second release finds nothing to count down.
    node_ = nullptr;
}

Projectile::Projectile() {
    ID = "projectileDefault";
    sync = 0;
    // Ten steps without a hit test, unless the kind's row or the spawner sets another number.
    ignoreAll = 10;
    bdir = 1;
    depth = -999999;
    visible = false;
}


// Shots made in the same game step get the same strikeID, and ProjectileHitsCharacter refuses a
// character whose lastHit equals it. Spawners that want several shots of one burst to count
// separately must change the id afterwards, as the fan in SpawnProjectile does.
void Projectile::onCreate() {
    GameObject::onCreate();
    strikeID = MiscExists() ? misc().step : 0;
    trailIndex = Parts().pTrail;
    visible = false;
    imageSpeed = 0;
    // The sound, the muzzle particles and the doubling in onTimer depend on fields the spawner
    // fills in after creation, so they wait for this timer.
    timer[0] = 1;
}

void Projectile::end() {
    // Makes a second call harmless, which matters because several checks in one step may each want
    // to end the shot.
    if (!alive()) return;
    eng::W().destroy(this);
}

void Projectile::onTimer(int n) {
    if (n != 0) return;
    if (!sndOnCreate.empty()) PlaySound(sndOnCreate, 0.3);
    if (prtOnCreate >= 0) PartCircleInRange(Parts().psFront, x, y, prtOnCreate, 3, direction - 30, direction + 30);
    // Doubles the kind's own target, so 1.2 becomes 2.4. A copy made by ProjectileCopy gets the
    // flag and not the doubled target, and doubles its own here.
    if (isBig) scaleTarget *= 2;
}

// The order matters: ownership, start delays, growth, hit test, steering, flight, bounce, life,
// and last the drawn scales. Hits are thus tested where the previous step left the shot, and
// steering is settled before the move uses the heading. After anything that may end the shot, the
// step must look at alive() or return.
void Projectile::onStep() {
    if (isPaused) return;
    ProjectileCheckOwner(*this);
    if (startDelay > 0) {
        visible = false;
        if (life > 0) life -= MiscExists() ? misc().spd : 1;
        // On the frame the delay runs out the step goes on, so the shot moves on that same frame.
        if (--startDelay > 0) return;
        if (startSpeed >= 0) (flown ? speed : spd) = startSpeed;
    }
    if (delayed && wait > 0) {
        wait -= 1;
        // Keeps the hit test off on the release frame too: the 1 is counted down below and testing
        // starts one step later.
        ignoreAll = 1;
        if (wait > 0) return;
        visible = true;
        delayed = false;
        if (startSpeed >= 0) speed = startSpeed;
    }
    if (scaling) {
        // The comparison stops growth from overshooting. A target below the present scale is taken
        // at once: scale 1 with target 0.8 fails the test and becomes 0.8.
        if (scale <= scaleTarget - scaleInc) {
            scale += scaleInc;
        } else {
            scale = scaleTarget;
            scaling = false;
        }
    }
    if (simpleTrail && sipleScaling && simpleScale < simpleScaleMax) {
        simpleScale += 0.1;
        if (simpleScale >= simpleScaleMax) sipleScaling = false;
    }

    if (ignoreAll > 0) {
        ignoreAll -= 1;
    } else {
        // Only the characters whose hit box cell holds the shot, of the sides
        // it can hurt: no pass over everyone (a shot of neither side looks at
        // the few players and takes none).
        // A shot of both sides walks both grids at once, in the order of the
        // characters, as one grid of everyone would give them.
        auto hit = [&](Character& c) {
            // Returning false stops the walk. An earlier character in the same walk may already
            // have ended the shot.
            if (!alive() || destroyed) return false;
            if (!c.inView || CharIsDead(&c) || !c.hbActive || c.god != 0) return true;
            if (!((c.isEnemy && hitsEnemies) || (c.isPlayer && hitsPlayers))) return true;
            ProjectileHitsCharacter(*this, c);
            // The shot goes on to the next character while it lives, so one with hits to spare can
            // strike several in a single step.
            return alive() && !destroyed;
        };
        if (hitsEnemies && hitsPlayers)
            CellGrid::queryPointEither(EnemyHitGrid(), PlayerHitGrid(), x, y, hit);
        else
            (hitsEnemies ? EnemyHitGrid() : PlayerHitGrid()).queryPoint(x, y, hit);
        if (!alive()) return;
    }

    // A beam covers its whole length within one step, moving x and y segment by segment. The shot
    // starts invisible and visible is set at the end of a step, so the beam fires on the step
    // after its first.
    if (beam && visible) {
        // Advancing by at least 1 ends the loop even with a beamStep of 0. With beamStep 58 and
        // range 200, segments start at 0, 58, 116 and 174, and the fourth ends the beam since 174
        // + 58 passes 200.
        for (double dist = 0; dist < range && alive(); dist += std::max(1.0, beamStep)) {
            bool hit = false;
            HitGrid().queryPoint(x, y, [&](Character& c) {
                if (!alive()) return false;
                if (CharIsDead(&c) || !c.hbActive) return true;
                if (ProjectileHitsCharacter(*this, c)) hit = true;
                return !hit;
            });
            // A shot without an owner reports no hit although it has ended, hence the separate
            // look at alive().
            if (hit || !alive()) {
                end();
                break;
            }
            if (CameraExists()) {
                const Camera& cam = camera();
                if (x < cam.vLeft - 64 || x > cam.vRight + 64 || y < cam.vTop || y > cam.vBottom) {
                    end();
                    break;
                }
            }
            int t = Parts().pSkarnelBeam;
            if (t >= 0 && t < PartTypeCount()) PartType(t).setOrientation(direction, direction);
            PartEmit(Parts().psMid, x, y, t, 1);
            x += beamStep * std::cos(direction * kDeg);
            // Headings grow counterclockwise while y grows downwards, so the sine is subtracted.
            y -= beamStep * std::sin(direction * kDeg);
            if (dist + beamStep >= range) end();
        }
        visibility = false;
        if (!alive()) return;
    } else if (homingIn > 0) {
        // The countdown comes before the homing branch, so a kind that sets both homing and
        // homingIn flies straight until the count is used up.
        if (--homingIn == 0) {
            homing = true;
            depth = -999;
            spd += 1;
        }
    } else if (homing) {
        double sought = targetDirDefault;
        Character* t = eng::W().get<Character>(target);
        if (t && !CharIsDead(t)) {
            homeToX = t->x;
            homeToY = t->y + 32;
            sought = PointDirection(x, y, homeToX, homeToY);
        } else if (homingTargets != eng::kNoKind) {
            // Searched only while it has no living target (a few frames at most).
            Entity* best = nullptr;
            double bestD = 0;
            for (Entity* e : eng::W().kindList(homingTargets)) {
                if (!e->alive() || !e->active()) continue;
                if (e->is<Character>() && CharIsDead(static_cast<Character*>(e))) continue;
                double dd = std::hypot(e->x - x, e->y - y);
                if (!best || dd < bestD) best = e, bestD = dd;
            }
            // The new target steers from the next frame; this frame still turns towards
            // targetDirDefault.
            target = best ? best->id() : eng::Handle{};
        }
        targetDir = sought;
        if (direction != sought) {
            // Gives the shorter way round, from -180 up to but not including 180. From 350 to 10
            // the difference is -340, plus 540 is 200, less 180 is 20: a left turn of 20 rather
            // than a right turn of 340. The clamp then needs a turnSpeed that is not negative.
            double diff = std::fmod(std::fmod(sought - direction, 360.0) + 540, 360.0) - 180;
            direction += std::clamp(diff, -turnSpeed, turnSpeed);
        }
        // A homeFor of 0 never reaches this count, so such a shot homes until it ends.
        if (homeFor > 0 && --homeFor == 0) {
            homing = false;
            spd += 1;
        }
        bdir = FacingOfHeading(direction);
    }

    // A spinning shot turns by its speed: spd 15 with rotationMod 1.2 gives 18 degrees a step,
    // clockwise when heading right. Otherwise the picture follows the heading, turned by 180 when
    // bdir is -1 because the x scale is mirrored then.
    if (rotate)
        imageAngle -= FacingOfHeading(direction) * spd * rotationMod;
    else if (!fixedAngle)
        imageAngle = direction + (bdir == -1 ? 180 : 0) + 3 * (MiscExists() ? misc().sin01 : 0);

    // Testing trailSteps <= 1 first also keeps a 0 away from the remainder.
    if (trail && trailIndex >= 0 && (trailSteps <= 1 || step % trailSteps == 0)) {
        double px = x, py = y;
        if (trailOffset != 0) {
            double a = (imageAngle + trailAngle - (imageXscale == -1 ? 180 : 0)) * kDeg;
            px += trailOffset * std::cos(a);
            py -= trailOffset * std::sin(a);
        }
        if (trailIndex == Parts().pTrail && trailIndex < PartTypeCount())
            PartType(trailIndex).setDirection(direction + 90, direction + 90);
        PartEmit(Parts().psBack, px, py, trailIndex, 1);
    }

    // A shot with spd 0 skips all of this: it does not fall and uses up no range, so it needs a
    // life, a hit or an outside call to end it.
    if (spd != 0) {
        // The initial headingBits is the pattern of a NaN, which no ordinary heading matches, so
        // the first moving step fills in the cosine and sine.
        if (std::bit_cast<uint64_t>(direction) != headingBits) {
            headingBits = std::bit_cast<uint64_t>(direction);
            headingCos = std::cos(direction * kDeg);
            headingSin = std::sin(direction * kDeg);
        }
        basex += spd * headingCos;
        basey -= spd * headingSin;
        spd += accel;
        x = basex;
        y = basey - altitude;
        altSpeed -= 0.4;
        altitude += altSpeed;
        if (altitude < 0) {
            altitude = 0;
            // A shot with bounces left is spared here and handled by the bounce below. A grenade
            // with 2 bounces survives two landings and ends on the third.
            if (grounddestroy && bounces == 0 && !skimsGround) {
                end();
                return;
            }
        }
        // Range is spent by the distance flown: 1024 at a steady 16 lasts 64 steps.
        range -= spd;
        if (range <= 0) {
            end();
            return;
        }
    }

    if (altitude <= 0 && bounces > 0) {
        bounces -= 1;
        // Landing at -10 sends it up again at 9, so each bounce is lower than the last.
        altSpeed = -0.9 * altSpeed;
        if (blastOnBounce) {
            ExplosionBlastCreate(x, ground, 1);
            blastOnBounce = false;
        }
        if (shakeOnBounce && CameraExists()) CameraShake(30, 1, 2);
    }

    // A life of 0 means no limit, so the countdown must not run for it.
    if (life > 0) {
        life -= MiscExists() ? misc().spd : 1;
        if (life <= 0) {
            end();
            return;
        }
    }

    // Both image scales and visible are rewritten at the end of each full step. A lasting size
    // belongs in scale, a lasting side in bdir and lasting hiding in visibility.
    imageXscale = bdir * scale;
    imageYscale = scale;
    visible = visibility;
    step += 1;
}

void Projectile::onDraw() {
    static const eng::SpriteId danger = CombatSprite("sprite_projectile_danger_indicator");
    static const eng::SpriteId streak = CombatSprite("sprite_projectile_trail");
    if (dangerInd) eng::draw::SpriteExt(danger, 0, x, y, dangerIndScale, dangerIndScale, 0, eng::c_white, 1);
    if (simpleTrail)
        eng::draw::SpriteExt(streak, 0, x, y, imageXscale * simpleScale, imageYscale, imageAngle, eng::c_white,
                             imageAlpha);
    drawSelf();
}

void Projectile::onDestroy() {
    if (removedQuietly) return;
    if (!hitCharacter) PartCircle(Parts().psBack, x, y, Parts().pWhiteRectTiny, 6);
    if (ID == "projectileRocket" || ID == "projectileRocketStrike" || ID == "projectileGrenade" ||
        ID == "projectileJunknade") {
        MakeBoom(x, y, 1, 2);
        ExplosionBlastCreate(x, y, 1);
    } else if (ID == "projectileHeadBomb") {
        MakeBoom(x, y, 1, 3);
        ExplosionBlastCreate(x, y, 1);
    } else if (ID == "banana") {
        MakeBoom(x, y, 1, splitsOnDestroy > 0 ? 3 : 0);
        ExplosionBlastCreate(x, y, 1);
        int n = splitsOnDestroy;
        // The pieces need a living owner to belong to. Their own splitsOnDestroy stays 0, so they
        // do not split again.
        if (n > 0 && eng::W().exists(owner)) {
            double spread = 360.0 / n;
            // Three pieces start at x - 72, x - 24 and x + 24, with headings 135, 15 and -105.
            double cx = x - 24 * n;
            for (int i = 0; i < n; ++i, cx += 48) {
                Projectile* c = SpawnProjectile("banana", owner, cx, y - 10, 1024, 135 - i * spread, this);
                if (!c) continue;
                c->isNade = true;
                c->scaleTarget = eng::GlobalRng().integer(1) ? 0.8 : 0.7;
                c->imageAngle = double(eng::GlobalRng().integer(360));
                // Rising at 12 and losing 0.4 a step keeps a piece up for about 60 steps, some 240
                // units at spd 4. With no bounces left it bursts on its first landing.
                c->altSpeed = 12;
                c->spd = 4;
                c->bounces = 0;
            }
        }
    } else if (ID == "projectileShroom") {
        MakeBoom(x, y, 1, 0);
    } else if (ID == "projectileIceShard" || ID == "projectileSnakeSpit") {
        int tint = ID == "projectileIceShard" ? eng::MakeColor(0x0F, 0xB2, 0xDB) : eng::MakeColor(0x44, 0xAA, 0x00);
        SpellBlastCreate(x + 16 * std::cos(direction * kDeg), y - 16 * std::sin(direction * kDeg), tint);
    } else if (ID == "projectileBeeHive") {
        BeeSwarm(*this);
    }
}

namespace {
void BeeSwarm(Projectile& hive) {
    if (CameraExists()) CameraShake(15, 1, 1);
    PartCircle(Parts().psFront, hive.x, hive.y, Parts().starParticle, 6);
    bool huntsPlayers = hive.homingTargets == Player::StaticKind();
    int count = huntsPlayers ? 3 : 4;
    // Three bees leave at 30, 70 and 110 degrees, four at 30, 60, 90 and 120.
    double stepA = 120.0 / count;
    static const eng::SpriteId bee = CombatSprite("sprite_projectile_bee");
    for (int i = 0; i < count; ++i) {
        double a = 30 + i * stepA;
        double off = 16 * double(eng::GlobalRng().integer(4));
        // The bees are built by hand and not through SpawnProjectile, so neither the owner's
        // upgrades nor the projectileBee row touches them.
        Projectile* b = eng::W().create<Projectile>(hive.x + off * std::cos(a * kDeg), hive.y - off * std::sin(a * kDeg));
        b->ID = "projectileBee";
        b->sprite = bee;
        b->dmg = 2;
        b->ignoreAll = 5;
        b->turnSpeed = 5;
        b->direction = a;
        b->imageAngle = a;
        b->imageYscale = FacingOfHeading(a);
        b->range = 1024;
        b->spd = 6 + eng::GlobalRng().real(1);
        b->hitsPlayers = huntsPlayers;
        b->homeFor = 180;
        b->rotate = false;
        b->trail = false;
        b->homing = false;
        b->homingIn = 10;
        b->homingTargets = hive.homingTargets;
        ProjectileSetOwner(*b, hive.owner);
        b->ground = hive.ground;
        b->setup = true;
    }
}
}  // namespace

// Returns true when a hit landed and both sides still exist afterwards. False covers a refused
// hit, a shot without an owner, and a target or owner lost through the hit, so callers must look
// at alive() to learn whether the shot is still there.
bool ProjectileHitsCharacter(Projectile& p, Character& c) {
    eng::World& world = eng::W();
    ProjectileCheckOwner(p);
    GameObject* owner = world.get<GameObject>(p.owner);
    if (!owner) {
        ProjectileWithNoOwnerHitsChar(p, c);
        return false;
    }
    if (!world.find(c.id())) return false;
    if (c.isPlayer && owner->isPlayer && &c != owner) return false;
    if (owner->isPlayer && c.pursuit().isFriend) return false;
    if (c.hits().lastHit == p.strikeID) return false;
    if (p.maxHits > 1 && p.hits > 0 && InHitList(p, c.id())) return false;
    if (!(c.defence().hitable && &c != owner && !CharIsDead(&c) && c.god == 0)) return false;

    p.hitCharacter = true;
    // Read before the hit is dealt, because dealing it may change the stance. The handles are
    // copied for the same reason: afterwards the character and the owner have to be looked up
    // again.
    bool blocking = c.armoury().blocking;
    eng::Handle ch = c.id(), oh = p.owner;
    CharGetsHitByWeapon(oh, ch, p.id());
    PartCircle(Parts().psFront, p.x, p.y, Parts().starParticle, 6);
    if (world.find(ch)) {
        c.put(&Hits::xHit, p.x);
        c.put(&Hits::yHit, p.y);
    }
    if (!p.hitList) p.hitList = ShotHitList::make();
    p.hitList->push_back(ch);
    // A shot that can pierce gets at least 256 units more to reach its next victim.
    if (p.maxHits > 1) p.range = std::max(p.range, 256.0);
    p.hits += 1;
    if (chance(UpgradeGetValue("split"))) {
        for (double turn : {20.0, -20.0}) {
            Projectile* s = SpawnProjectile(p.ID, oh, p.x, p.y, 500, p.direction + turn, &p);
            if (!s) continue;
            // The copies share the list and the strike id, so the character just struck is refused
            // while its lastHit is still that id.
            s->hitList = p.hitList;
            s->strikeID = p.strikeID;
            s->scaleTarget = p.scaleTarget * 0.9;
        }
    }
    if (!world.find(ch) || !world.find(oh)) return false;
    // A blocked shot changes sides and is mirrored. A blocker facing right uses 25: a shot flying
    // at 180 leaves at 50 - 180 - 180 = -310, which is 50 degrees, up and to the right.
    if (blocking && !p.destroyOnBlock) {
        double mirror = c.bdir == -1 ? 155 : 25;
        ProjectileSetOwner(p, ch);
        p.direction = 2 * mirror - p.direction - 180;
        p.speed *= 0.9;
    } else if (p.destroyOnCollide && p.hits >= p.maxHits) {
        PartCircle(Parts().psBack, p.x, p.y, Parts().cloudParticle, 3);
        p.destroyed = true;
        p.end();
    }
    return true;
}

// Ends the shot whether or not the damage is accepted. hitCharacter stays false, so onDestroy adds
// its puff as well.
void ProjectileWithNoOwnerHitsChar(Projectile& p, Character& c) {
    if (PlayerReceivesDamage(c, p.dmg)) PopDamage(c, p.dmg, false);
    PartCircle(Parts().psFront, p.x, p.y, Parts().starParticle, 6);
    PartCircle(Parts().psBack, p.x, p.y, Parts().cloudParticle, 3);
    p.destroyed = true;
    p.end();
}

double ProjectileBounceAngle(const Projectile&, const Weapon& w) {
    double a = w.adir == -1 ? 15 : 45;
    // Mirrors the angle for an owner facing left: 45 becomes 135 and 15 becomes 165.
    if (Character* o = eng::W().get<Character>(w.owner); o && o->bdir == -1) a = 180 - a;
    return a;
}

// What a boss part does when struck is ours to choose: it loses the shot's
// fixed damage (1 without one) and shows it.
static void BossPartGetsHit(eng::Handle, Character& part, Projectile& p) {
    double dmg = p.fixedDamage != 0 ? p.fixedDamage : 1;
    PopDamage(part, dmg, false);
    CharDamage(part, dmg);
}

bool ProjectileHitsBossPart(Projectile& p, eng::Handle partH) {
    eng::World& world = eng::W();
    GameObject* owner = world.get<GameObject>(p.owner);
    Character* part = world.get<Character>(partH);
    // Boss parts are hurt by a player's shots alone, and not twice by the same strike id.
    if (!owner || !part || part->hits().lastHit == p.strikeID || !owner->isPlayer) return false;
    part->god = 10;
    BossPartGetsHit(p.owner, *part, p);
    PartCircle(Parts().psFront, p.x, p.y, Parts().starParticle, 6);
    PartCircle(Parts().psBack, p.x, p.y, Parts().cloudParticle, 3);
    p.destroyed = true;
    p.end();
    return true;
}

void ProjectilesSetPaused(bool paused) {
    eng::W().each<Projectile>([&](Projectile& p) { p.isPaused = paused; });
}

void ProjectilesDestroyAll() {
    eng::W().each<Projectile>([](Projectile& p) {
        // Must be set before end(), since onDestroy reads it to skip the effects.
        p.removedQuietly = true;
        p.end();
    });
}

}  // namespace game
