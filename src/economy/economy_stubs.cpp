// Not built yet: upgrades, drops, pay zones, shop stands, skills and
// achievements.
#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

// ---- Start-up, saves, the ground layer's share ----

void SkillsInit() {}
void UpgradesInit() {}
void GrantUpgradePoint(int) {}

eng::Value SkillById(const std::string&) { return {}; }
void DropsUpdate(bool) {}
void DrawDrops() {}
void PayZonesUpdate() {}
void DrawPayZones() {}
void ShopStandsUpdate() {}
void DrawShopStands() {}

void AchievementSetup() {}

// ---- The upgrades and statistics the weapons and hits use ----

// Tier 0 of every upgrade: the bases the upgrade table gives.
double UpgradeGetValue(std::string_view id, bool) {
    if (id == "evenMoreBullets") return 1;
    if (id == "critChance") return 5;
    if (id == "critDamage") return 100;
    return 0;
}
double UpgradeApply(double v, std::string_view, double, bool) { return v; }

void Achieve(const std::string&) {}
void StatXpAdd(Player&, double) {}
void DropOnDeath(Character&) {}

// ---- What the player entity asks ----

// The upgrade table is empty: base values, and the gun time of a special gun.
void UpgradesUpdate(Player& p, bool, double factor) {
    p.mSpeedMax = p.mSpeedMaxBase;
    p.pickupRange = p.pickupRangeBase;
    if (!p.is<PlayerFighter>()) return;
    auto& f = static_cast<PlayerFighter&>(p);
    f.sAttackRange = f.sAttackRangeBase;
    f.sWeaponTime = f.weaponId == "weaponPistol" ? 0 : int(600 * factor);
    if (f.weaponId == "weaponPistol") f.wpnTimeIndCount = 0;
}
void UpgradeTriggersUpdate(Player&) {}
double XpForLevel(int level) {
    if (!GameExists() || level < 0 || size_t(level) >= game().xpLevels.size()) return 0;
    return game().xpLevels[size_t(level)];
}
// No ground drops yet: only the crates are picked up.
void PlayerPickUps(Player& p) { PlayerPickUpCrates(p); }
void PlayerMagnetDrops(Player&) {}
eng::Handle PopCoins(double, double, double) { return {}; }
void SkillEquip(Character&, const std::string&, const eng::Value&) {}

}  // namespace game
