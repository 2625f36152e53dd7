/*
 * Walks an enemy's ground proxy and carries the result back to the enemy. Two phases alternate:
 * the end-frame step moves the proxy toward the hero or a roam point, and MoverSynchronize then
 * copies position, speed and facing to the enemy and hands back its state, which picks chasing or
 * roaming for the next step. While the enemy is knocked back or drifting free of an obstacle, the
 * proxy is deactivated and the enemy's own position leads; MoverStart puts the proxy back under it
 * afterwards.
 */
#include "arena/mover.h"

#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"

namespace game {

namespace {

Mover* MoverOf(eng::Handle h) {
    // The lookup must also reach deactivated entities, because MoverStart has to find the proxy
    // that MoverStop put to sleep.
    eng::Entity* e = eng::W().findInactive(h);
    return e && e->is<Mover>() ? static_cast<Mover*>(e) : nullptr;
}

double RoamDirection() {
    static constexpr double kDirs[] = {180, 0, 10, -10, 190, 170};
    return kDirs[eng::GlobalRng().integer(5)];
}

void RoamPoint(Mover& m) {
    // Angles run counter-clockwise while y grows downward, hence the minus on the sine: direction
    // 10 gives a point about 98 px right and 17 px up.
    m.rx = m.x + 100 * std::cos(m.roamDir * kDeg);
    m.ry = m.y - 100 * std::sin(m.roamDir * kDeg);
}

// Whether the proxy's box at (x, y) meets a Collider.
bool Blocked(double x, double y) {
    bool hit = false;
    const double h = Mover::kHalfSize;
    eng::W().each<Collider>([&](Collider& c) {
        if (hit) return;
        double l, t, r, b;
        if (!c.box(l, t, r, b)) return;
        // Strict comparisons let boxes touch: against a right edge at 32, a proxy at x = 48 is
        // free, at 47 it overlaps.
        hit = x + h > l && x - h < r && y + h > t && y - h < b;
    });
    return hit;
}

}  // namespace

bool Collider::box(double& l, double& t, double& r, double& b) const {
    if (bbox(l, t, r, b)) return true;
    l = x + left;
    t = y + top;
    r = x + right;
    b = y + bottom;
    return true;
}

void Mover::onCreate() {
    visible = false;
    roamDir = eng::GlobalRng().integer(1) == 0 ? 180 : 0;
}

bool MoverStepToward(Mover& m, double gx, double gy, double len) {
    const double dx = gx - m.x, dy = gy - m.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    const bool obstacles = eng::W().first<Collider>() != nullptr;
    if (dist <= len) {
        // A goal within reach but inside a box is not taken; the step goes on to the probes below.
        if (!obstacles || !Blocked(gx, gy)) {
            m.x = gx;
            m.y = gy;
            return true;
        }
    }
    if (!obstacles) {
        // Nothing to walk around: a straight step at the goal.
        if (dist > 0) {
            m.headX = dx / dist;
            m.headY = dy / dist;
            m.headingFromVector = true;
        }
        m.x += len * m.headX;
        m.y += len * m.headY;
        return false;
    }
    // The straight step updates only the vector, so the angle is stale once a Collider appears and
    // has to be rebuilt before turning from it.
    if (m.headingFromVector) {
        m.heading = NormalizedAngle(std::atan2(-m.headY, m.headX) / kDeg);
        m.headingFromVector = false;
    }
    const double preferred = dist > 0 ? NormalizedAngle(std::atan2(-dy, dx) / kDeg) : m.heading;
    // Turn toward the goal by at most 90 degrees, then probe 45 degrees to
    // either side (within the same limit) for a heading whose next two steps are free.
    double turn = AngleDiffWrapped(preferred, m.heading);
    if (turn > 90) turn = 90;
    if (turn < -90) turn = -90;
    const double base = m.heading + turn;
    static constexpr double kProbes[] = {0, 45, -45, 90, -90, 135, -135, 180};
    for (double off : kProbes) {
        const double cand = base + off;
        // With heading 0 and the goal at 135, the base is clamped to 90 and the headings tried are
        // 90, 45, 0, -45 and -90; the small tolerance keeps rounding from rejecting an exact 90.
        if (std::fabs(AngleDiffWrapped(cand, m.heading)) > 90 + 1e-9) continue;
        const double c = std::cos(cand * kDeg), s = std::sin(cand * kDeg);
        const double nx = m.x + len * c, ny = m.y - len * s;
        if (Blocked(nx, ny) || Blocked(nx + len * c, ny - len * s)) continue;
        m.heading = NormalizedAngle(cand);
        m.headX = c;
        m.headY = -s;
        m.x = nx;
        m.y = ny;
        return false;
    }
    // The position stays put here, which is what lets the stuck count in onEndStep rise.
    m.heading = NormalizedAngle(m.heading + 90);  // boxed in: turn on the spot
    m.headX = std::cos(m.heading * kDeg);
    m.headY = -std::sin(m.heading * kDeg);
    return false;
}

void Mover::onEndStep() {
    if (!isGameRunning || !active) return;
    if (waiting) {
        // A wait of 60 takes 61 end steps: 60 to count down and one to clear the flag.
        if (wait > 0) wait -= 1;
        else waiting = false;
        return;
    }
    eng::World& w = eng::W();
    Enemy* o = w.get<Enemy>(owner);
    if (!o || o->isStatic || o->kb || o->dead) {
        mSpeed = 0;
        return;
    }
    mSpeed = reach(mSpeed, tSpeed, accel);
    // Where this step starts: a step that should move but does not is stuck.
    const double xPrev = x, yPrev = y;
    if (state == CharState::Asleep) {
        if (roamWait > 0 && --roamWait == 0) {
            roamDir = RoamDirection();
            RoamPoint(*this);
        }
        if (roamWait == 0 && MoverStepToward(*this, rx, ry, mSpeed)) roamWait = 60;
        return;
    }
    Player* p = w.first<Player>();
    if (!p) return;
    MoverStepToward(*this, p->x, p->ground, mSpeed);
    if (mSpeed > 0 && x == xPrev && y == yPrev) {
        // The 21st motionless step hands over to the enemy's drift; any real movement resets the
        // count.
        if (++stuckTime > 20) MoverFixAttempt(*o, id());
    } else if (x != xPrev || y != yPrev) {
        stuckTime = 0;
    }
}

void MoverConnect(Enemy& e, eng::Handle mover) {
    if (Mover* m = MoverOf(mover)) m->owner = e.id();
    MoverStart(e, mover);
}

void MoverStart(Enemy& e, eng::Handle mover) {
    // MoverSynchronize calls this on every normal update, so without this guard the proxy's speed
    // and counters would restart each time.
    if (e.moverIsActive) return;
    Mover* m = MoverOf(mover);
    if (!m) return;
    e.moverIsActive = true;
    eng::W().activate(m);
    m->x = e.basex;
    // Inverse of the basey formula in MoverSynchronize; the two must agree or the enemy jumps
    // vertically on a restart.
    m->y = e.basey + e.traits().bodyHeight;
    m->tSpeed = e.hSpeedMax;
    m->isGameRunning = e.isGameRunning;
    m->actTime = 0;
    m->stuckTime = 0;
    m->mSpeed = 0;
    m->active = true;
    RoamPoint(*m);
    e.ground = m->y;
}

void MoverStop(Character& c, eng::Handle mover) {
    if (!c.is<Enemy>()) return;
    Enemy& e = static_cast<Enemy&>(c);
    if (!e.moverIsActive) return;
    e.moverIsActive = false;
    if (Mover* m = MoverOf(mover)) {
        m->active = false;
        eng::W().deactivate(m);
    }
}

void MoverFixAttempt(Enemy& e, eng::Handle mover) {
    eng::Rng& r = eng::GlobalRng();
    // The enemy drifts 1 px per update in this direction while moverDelay runs down, so a delay of
    // 20 shifts it 20 px before the proxy restarts from there.
    e.tuningMut().fixDirection = double(r.integer(360));
    e.tuningMut().moverDelay = 20 + int(r.integer(10));
    e.moverIsDelayed = true;
    MoverStop(e, mover);
}

bool MoverSynchronize(Enemy& e, eng::Handle mover) {
    if (e.dead) return false;
    if (e.moverIsDelayed) {
        e.tuningMut().moverDelay -= 1;
        e.basex += std::cos(e.tuning().fixDirection * kDeg);
        e.basey -= std::sin(e.tuning().fixDirection * kDeg);
        e.hSpeed = 1;
        if (e.tuning().moverDelay <= 0) e.moverIsDelayed = false;
        return true;
    }
    if (e.kb) {
        MoverStop(e, mover);
        return true;
    }
    MoverStart(e, mover);
    Mover* m = MoverOf(mover);
    if (!m) return true;  // its proxy is gone: it keeps its last position
    m->active = true;
    m->state = e.state;
    m->isGameRunning = e.isGameRunning;
    e.ground = m->y;
    e.basey = e.ground - e.traits().bodyHeight;
    e.basex = m->x;
    // Speed and facing are left alone for the first three updates after a start, and facing also
    // holds while x is unchanged.
    if (e.basex != e.basexp && m->actTime > 2) {
        e.hSpeed = m->mSpeed;
        e.bdir = e.basex > e.basexp ? 1 : -1;
    }
    m->actTime += 1;
    return true;
}

// ---- What the characters ask of the proxies ----

void EnemyMoverWait(eng::Handle enemy, int frames) {
    Enemy* e = eng::W().get<Enemy>(enemy);
    if (!e) return;
    if (Mover* m = MoverOf(e->mover)) {
        Wait(*m, frames);
        // Zeroed so that the proxy accelerates from rest after the wait.
        m->mSpeed = 0;
    }
}

int MoverCount() { return eng::W().count<Mover>(); }

}  // namespace game
