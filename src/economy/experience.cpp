// Experience and level-ups: the credit of a kill or a picked piece, the run's
// 30-step level table, and the upgrade point each level-up grants with its show
// (the float and the offer that follows are run by the player's controls).
#include <algorithm>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "economy/stats.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

constexpr int kFloatFrames = 180;
constexpr int kQuietPopupFrames = 10;
constexpr int kRingBullets = 20;

int LevelMax() { return GameExists() ? game().xpLevelMax : 30; }

}  // namespace

double XpForLevel(int level) {
    if (!GameExists() || game().xpLevels.empty() || level < 0) return 0;
    const std::vector<double>& t = game().xpLevels;
    return t[std::min(size_t(level), t.size() - 1)];
}

int XpLevelFromXp(double xp) {
    if (!GameExists()) return 0;
    const std::vector<double>& t = game().xpLevels;
    for (size_t i = t.size(); i-- > 0;)
        if (t[i] <= xp) return int(i);
    return 0;
}

bool StatXpAdd(Player& p, double amount) {
    LevelControl* lc = levelControl();
    const double x = amount * (lc ? lc->waveInfo.xpRatio : WaveInfo{}.xpRatio);
    // The run store counts the credit twice and the total once: the level
    // curve is paced on the doubled run value.
    StatRunChange("xp", x);
    StatChange("xp", x);
    if (p.xpMaxedOut || p.dead) return false;

    const double run = StatRun("xp");
    p.xpCount = run;
    if (run >= p.xpNextLevel) {
        if (lc) lc->maxEnemiesInArena += 1;
        GrantUpgradePoint(1);
        StatInc("leveledUp");
        ExplosionBlastCreate(p.x, p.y, 1, p.id());
        // One credit may cross several thresholds; it still grants one point.
        p.xpLevel = XpLevelFromXp(run);
        if (p.xpLevel < LevelMax() - 1) {
            p.xpNextLevel = XpForLevel(int(p.xpLevel) + 1);
        } else {
            p.xpMaxedOut = true;
            GuiUpdateXp(1);
            return true;
        }
    }
    const double base = XpForLevel(int(p.xpLevel)), span = p.xpNextLevel - base;
    GuiUpdateXp(span > 0 ? (run - base) / span : 0);
    return true;
}

void GrantUpgradePoint(int n) { GrantUpgradePoint(n, false); }

void GrantUpgradePoint(int n, bool quiet) {
    PlaySoundAtGain("snd_win", 0.4);
    if (LevelControl* lc = levelControl()) lc->points += n;
    eng::W().each<Player>([&](Player& p) {
        if (quiet) {
            p.showPopup = kQuietPopupFrames;
            return;
        }
        p.levelUp = kFloatFrames;
        ExplosionBlastCreate(p.x, p.ground, 5, p.id());
        for (int i = 0; i < kRingBullets; ++i) {
            Projectile* b = SpawnProjectile("projectileBullet", p.id(), p.x, p.y, 600, 18.0 * i);
            b->fixedDamage = 5;
            b->prtOnCreate = -1;
            b->sndOnCreate.clear();
            // A point granted during a pause (a drop arriving under the offer)
            // keeps its ring waiting with the other shots until play resumes.
            b->isPaused = GamePaused();
        }
    });
}

}  // namespace game
