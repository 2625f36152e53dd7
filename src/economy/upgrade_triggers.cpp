// What the taken upgrades do to play: the player values re-applied at every
// tier-up and gun change, the HUD notes, and the triggered attacks on their
// clocks (saws, rockets, bananas, grenades, shuriken, mines).
#include <cmath>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "economy/upgrades_shared.h"
#include "engine/random.h"
#include "engine/world.h"

namespace game {

namespace {

// Frames a special gun lasts before the pistol returns, before the ammo upgrade.
constexpr double kGunTime = 600;

// The first throw of a fan of n throws `spread` degrees apart: half a step
// per throw before the aim, so the fan leans to the aim's clockwise side.
double FanStart(double aim, double spread, int n) { return aim - spread * n / 2; }

// The direction the gun last aimed at; the facing before its first shot.
double AimOf(const Player& p) {
    const Weapon* w = eng::W().get<Weapon>(p.weapon);
    if (w && w->aimat != kNoAim) return w->aimat;
    return p.bdir < 0 ? 180 : 0;
}

void FireSaws(Player& p, int n) {
    // The ring standing is replaced, whatever budget it had left.
    eng::W().each<Saws>([&](Saws& s) {
        if (s.owner == p.id() || !eng::W().exists(s.owner)) eng::W().destroy(&s);
    });
    SawsCreate(p.id(), n);
}

// A line of n rocket strikes across one enemy well inside the view; the last
// rocket of the line falls first and the strikes walk back to the start.
void FireRockets(Player& p, int n) {
    const Character* target = eng::W().get<Character>(EnemyFindRandomTarget());
    if (!target) return;
    constexpr double kSpacing = 150;
    eng::Rng& rng = eng::GlobalRng();
    double a = 10 * double(rng.integer(3));
    if (rng.integer(1) == 1) a = -a;
    const double tilt = rng.integer(1) == 1 ? 10 : -10;
    const double dx = std::cos(a * kDeg), dy = -std::sin(a * kDeg);
    double px = target->x - dx * kSpacing * n / 2;
    double py = target->basey - dy * kSpacing * n / 2;
    for (int i = 0; i < n; ++i) {
        Projectile* r = SpawnProjectile("projectileRocketStrike", p.id(), px, py, 1024, 270 + tilt);
        r->fixedDamage = 10;
        r->prtOnCreate = -1;
        r->delayed = true;
        r->wait = (n - i) * 15;
        r->altitude = 256;
        px += dx * kSpacing;
        py += dy * kSpacing;
    }
}

void FireShuriken(Player& p, int n) {
    if (n <= 0) return;
    const double s = 360.0 / n;
    // One shuriken always flies straight ahead.
    double dir = p.bdir >= 0 ? -180 + s / 2 : s / 2;
    for (int i = 0; i < n; ++i, dir += s) {
        Projectile* sh = SpawnProjectile("projectileShuriken", p.id(), p.x + 32 * p.bdir, p.y, 1000, dir);
        sh->fixedDamage = 5;
        sh->prtOnCreate = -1;
    }
}

// Mines behind the player, 35 degrees apart, on the ground 220 px away.
void FireMines(Player& p, int n) {
    double dir = p.movementDir - 180 - 35.0 * n / 2;
    for (int i = 0; i < n; ++i, dir += 35)
        MineCreate(p.basex + 220 * std::cos(dir * kDeg), p.basey - 220 * std::sin(dir * kDeg));
}

void FireThrows(Player& p, int n, double spread, const char* kind) {
    double dir = FanStart(AimOf(p), spread, n);
    for (int i = 0; i < n; ++i, dir += spread) ThrowNade(p, dir, kind);
}

}  // namespace

void UpgradesNotesUpdate(bool resetDemo) {
    if (!GameExists()) return;
    Game& g = game();
    for (int i : g.upgraded) {
        Upgrade& u = g.upgrades[size_t(i)];
        u.note = u.title + " (" + ValueText(Value(UpgradeGetValue(u.ID, true))) + u.suffix + ")";
        if (resetDemo) u.demo = u.demoTimes;
    }
}

void UpgradesUpdate(Player& p, bool resetDemo, double factor) {
    p.mSpeedMax = UpgradeApply(p.mSpeedMaxBase, "moveSpeed");
    p.pickupRange = UpgradeApply(p.pickupRangeBase, "magnet", 1, true);
    if (p.is<PlayerFighter>()) {
        auto& f = static_cast<PlayerFighter&>(p);
        // Any re-apply refills the current gun to its full time.
        f.sWeaponTime = int(UpgradeApply(kGunTime, "ammo") * factor);
        if (f.weaponId == "weaponPistol") {
            f.sWeaponTime = 0;
            f.wpnTimeIndCount = 0;
        }
        // Without a gun record the last gun's interval and range stay.
        const Weapon* w = eng::W().get<Weapon>(f.weapon);
        if (w && w->alt.isRecord()) {
            f.sAttackRangeBase = ItemProp(w->alt, 2);
            f.sAttackFreq = UpgradeApply(ItemProp(w->alt, 6), "fireRate", -1, true);
        }
        f.sAttackRange = UpgradeApply(f.sAttackRangeBase, "range", 1, true);
    }
    UpgradesNotesUpdate(resetDemo);
}

void UpgradeTriggersUpdate(Player& p) {
    if (!GameExists()) return;
    for (Upgrade& u : game().upgrades) {
        if (!u.hasTrigger || u.tier <= 0 || u.triggerTime <= 0) continue;
        if (--u.triggerTime == 0) {
            if (u.callback) u.callback(u, p);
            u.triggerTime = u.triggerFreq;
        }
    }
}

void UpgradeTrigger(Upgrade& u, eng::Entity& who) {
    if (!who.is<Player>()) return;
    Player& p = static_cast<Player&>(who);
    const int n = int(UpgradeGetValue(u.ID));
    if (u.ID == "saws") {
        FireSaws(p, n);
    } else if (u.ID == "rockets") {
        FireRockets(p, n);
    } else if (u.ID == "banana") {
        FireThrows(p, n, 30, "banana");
    } else if (u.ID == "nades") {
        FireThrows(p, n, 25, "projectileGrenade");
    } else if (u.ID == "shuriken") {
        FireShuriken(p, n);
    } else if (u.ID == "mines") {
        FireMines(p, n);
    }
}

}  // namespace game
