// The run's upgrade table and the rules every reader of it applies: values,
// percentage bonuses, demonstration rolls, tier-ups, requirements and what an
// offer may show.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "economy/upgrades_shared.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

namespace {

// One row of the table. A trigger frequency above 0 makes the row triggered.
struct UpgradeRow {
    const char* id;
    const char* title;
    const char* icon;
    // The value at tier t is base + t x perTier: critDamage (100, 25) stands at 125 on tier 1 and
    // 225 on tier 5.
    double base, perTier;
    int tiers;
    const char* suffix;
    bool interesting;
    // demoTimes is loaded into the row's demonstration counter at tier-ups, while demoAtStart only
    // seeds it when the table is built. A row with demoAtStart above 0 therefore answers 100 even
    // at tier 0, until those rolls are used up.
    int demoTimes, demoAtStart;
    int every;
    // Type 2 compares the tier of the row named by reqKey, type 3 the statistic of that name;
    // reqValue is the least that passes. evenMoreBullets (2, "moreBullets", 3) waits for tier 3 of
    // moreBullets.
    int reqType;  // 0 none
    const char* reqKey;
    double reqValue;
};

// The order here is the order of Game.upgrades, and Game.upgraded stores positions in it.
constexpr UpgradeRow kRows[] = {
    {"moreBullets", "More Bullets", "sprite_upgrade_more_bullets", 0, 5, 5, "%", true, 5, 5, 0, 0, "", 0},
    {"evenMoreBullets", "Even More Bullets", "sprite_upgrade_even_more_bullets", 1, 1, 1, "%", false, 0, 0, 0,
     2, "moreBullets", 3},
    {"banana", "Banana", "sprite_upgrade_banana", 0, 1, 3, "", true, 0, 0, 420, 0, "", 0},
    {"bigBullets", "Big Bullets", "sprite_upgrade_big_bullets", 0, 5, 5, "%", true, 5, 0, 0, 0, "", 0},
    {"poisonBullets", "Poison Shots", "sprite_upgrade_poison", 0, 5, 5, "%", false, 5, 0, 0, 0, "", 0},
    {"saws", "Saw Circle", "sprite_upgrade_saws", 1, 1, 5, "", true, 0, 0, 720, 0, "", 0},
    {"split", "Split Shot", "sprite_upgrade_split", 0, 5, 5, "%", true, 5, 5, 0, 0, "", 0},
    {"rockets", "Rocket Strike", "sprite_upgrade_airstrike", 0, 1, 7, "", true, 0, 0, 300, 0, "", 0},
    {"shuriken", "Shuriken", "sprite_upgrade_shuriken", 1, 2, 7, "", true, 0, 0, 180, 0, "", 0},
    {"nades", "Grenades", "sprite_upgrade_grenade", 0, 1, 5, "", true, 0, 0, 240, 0, "", 0},
    {"crates", "More Crates", "sprite_upgrade_crates", 20, 2, 5, "%", false, 0, 0, 0, 3, "upgraded", 5},
    {"piercing", "Piercing", "sprite_upgrade_piercing", 0, 5, 5, "%", false, 5, 0, 0, 0, "", 0},
    {"magnet", "Pickup Range", "sprite_upgrade_magnet", 0, 10, 5, "%", false, 0, 0, 0, 0, "", 0},
    {"mines", "Mines", "sprite_upgrade_mines", 0, 1, 5, "", true, 0, 0, 300, 0, "", 0},
    {"fireRate", "Fire Rate", "sprite_upgrade_firerate", 0, 5, 5, "%", false, 0, 0, 0, 0, "", 0},
    {"damage", "Bonus Damage", "sprite_upgrade_damage", 0, 5, 5, "%", false, 0, 0, 0, 0, "", 0},
    {"critChance", "Crit Hits", "sprite_upgrade_critical", 5, 3, 5, "%", false, 3, 0, 0, 0, "", 0},
    {"critDamage", "Crit Damage", "sprite_upgrade_critical_damage", 100, 25, 5, "%", false, 0, 0, 0, 2,
     "critChance", 3},
    {"moveSpeed", "Movement Speed", "sprite_upgrade_speed", 0, 10, 5, "%", false, 0, 0, 0, 0, "", 0},
    {"range", "Weapon Range", "sprite_upgrade_range", 0, 10, 5, "%", false, 0, 0, 0, 3, "upgraded", 3},
    {"ammo", "Weapon Ammo", "sprite_upgrade_bullets", 0, 10, 5, "%", false, 0, 0, 0, 3, "upgraded", 3},
};

// A triggered upgrade fires this many frames after each tier-up.
constexpr int kFirstFiring = 10;

}  // namespace

Upgrade& UpgradeCreate(std::string_view id, std::string_view title, std::string_view icon) {
    auto& table = game().upgrades;
    // The reference holds only until the vector reallocates, so a caller that keeps it must have
    // reserved room first.
    Upgrade& u = table.emplace_back();
    u.ID = std::string(id);
    u.title = std::string(title);
    u.icon = eng::SpriteFind(icon);
    return u;
}

void UpgradeAddTrigger(Upgrade& u, UpgradeCallback callback, int frequency) {
    u.interesting = true;
    u.hasTrigger = true;
    u.callback = callback;
    u.triggerFreq = frequency;
    // A full period is set here, but the countdown stands still at tier 0; the first tier-up
    // replaces it with kFirstFiring.
    u.triggerTime = frequency;
}

void UpgradesInit() {
    if (!GameExists()) return;
    UpgradeSpritesInit();
    Game& g = game();
    // The taken list indexes the old table: it goes with it.
    g.upgraded.clear();
    g.upgrades.clear();
    // With room for the whole table up front, the appends below never move the rows already made.
    g.upgrades.reserve(std::size(kRows));
    for (const UpgradeRow& r : kRows) {
        Upgrade& u = UpgradeCreate(r.id, r.title, r.icon);
        u.base = r.base;
        u.valuePerTier = r.perTier;
        u.maxTiers = r.tiers;
        u.suffix = r.suffix;
        u.interesting = r.interesting;
        u.demoTimes = r.demoTimes;
        u.demo = r.demoAtStart;
        if (r.reqType != 0) u.reqs.push_back(UpgradeReq{r.reqType, r.reqKey, r.reqValue});
        // The trigger is added after the plain fields because it sets interesting to true, which
        // the row's own flag would otherwise overwrite.
        if (r.every > 0) UpgradeAddTrigger(u, UpgradeTrigger, r.every);
    }
}

Upgrade* UpgradeById(std::string_view id) {
    if (!GameExists()) return nullptr;
    for (Upgrade& u : game().upgrades)
        if (u.ID == id) return &u;
    return nullptr;
}

int UpgradeGetTier(std::string_view id) {
    const Upgrade* u = UpgradeById(id);
    return u ? u->tier : 0;
}

double UpgradeValueAtTier(const Upgrade& u, int tier) { return u.base + tier * u.valuePerTier; }

// Reading has a side effect: unless noDemo is set, a pending demonstration roll is spent. After
// critChance reaches tier 1, three calls return 100 and the fourth returns 5 + 3 = 8. Code that
// only displays the value must pass noDemo.
double UpgradeGetValue(std::string_view id, bool noDemo) {
    Upgrade* u = UpgradeById(id);
    if (!u) return 0;
    if (!noDemo && u->demo > 0) {
        // A demonstration roll: the chance rules succeed with 100.
        u->demo -= 1;
        return 100;
    }
    return UpgradeValueAtTier(*u, u->tier);
}

// Reads the tier value directly, so no demonstration roll is spent or applied. The bonus is
// rounded up before the sign is applied: an interval of 15 with fireRate at tier 1 has a bonus of
// 0.75, rounded to 1, and sign -1 gives 14.
double UpgradeApply(double v, std::string_view id, double sign, bool roundUp) {
    const Upgrade* u = UpgradeById(id);
    // Tier 0 returns v untouched even where base is above 0, as in the crates row with its 20.
    if (!u || u->tier == 0) return v;
    const double percent = UpgradeValueAtTier(*u, u->tier);
    double bonus = v * percent / 100;
    if (roundUp) bonus = std::ceil(bonus);
    return v + sign * bonus;
}

bool UpgradeTierUp(std::string_view id) {
    Upgrade* u = UpgradeById(id);
    if (!u || u->tier >= u->maxTiers) return false;
    u->tier += 1;
    u->demo = u->demoTimes;
    if (u->hasTrigger) u->triggerTime = kFirstFiring;
    Game& g = game();
    // Only the first tier lists the row, so an index appears once however many tiers follow. The
    // pointer difference is the row's position in the table.
    if (u->tier == 1) g.upgraded.push_back(int(u - g.upgrades.data()));
    PlaySoundAtGain("snd_shimmer", 0.5);
    // The new tier must be in place by now, since the player values are recomputed from it.
    // Passing true restarts the demonstrations of every taken row, not just this one.
    eng::W().each<Player>([](Player& p) { UpgradesUpdate(p, true); });
    // Without a player the notes and the demonstrations are still refreshed.
    if (!eng::W().first<Player>()) UpgradesNotesUpdate(true);
    return true;
}

// All requirements must hold; a row without them passes.
bool UpgradeReqsPassed(const Upgrade& u) {
    for (const UpgradeReq& r : u.reqs) {
        if (r.type == 2 && UpgradeGetTier(r.key) < r.value) return false;
        if (r.type == 3 && Stat(r.key) < r.value) return false;
    }
    return true;
}

std::vector<Upgrade*> UpgradesGetAvailable(bool onlyInteresting) {
    std::vector<Upgrade*> out;
    if (!GameExists()) return out;
    for (Upgrade& u : game().upgrades) {
        // A test row is returned before the tier, interest and requirement checks below.
        if (u.test) return {&u};
    }
    for (Upgrade& u : game().upgrades) {
        if (u.tier >= u.maxTiers) continue;
        if (onlyInteresting && !u.interesting) continue;
        if (!UpgradeReqsPassed(u)) continue;
        out.push_back(&u);
    }
    Shuffle(out);
    return out;
}

bool UpgradePick(std::string_view id) {
    // The tier-up comes first so that a refusal costs no point, counts nothing and writes no save.
    if (!UpgradeTierUp(id)) return false;
    if (LevelControl* lc = levelControl()) lc->points -= 1;
    // This is the statistic the type 3 rows compare: range and ammo need 3, crates 5.
    StatInc("upgraded");
    DataSave();
    return true;
}

}  // namespace game
