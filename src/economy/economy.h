#pragma once
// The economy's public face: the item catalogue and inventories, the three
// statistic stores and the stat hub, experience, the in-run upgrades, drops,
// crates and pay zones, skills and achievements.
#include <string>
#include <string_view>
#include <vector>

#include "economy/items.h"  // the item catalogue, locks, purchases, inventories
#include "economy/stats.h"  // the statistic stores and wallets
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

class Character;
class Player;

// Start-up, saves and the run's statistics.
void StatsInit();
void ItemsInit();
void FeaturesInit();
void SkillsInit();
// Every run statistic set to 0 (keys of the total store copied into the run store).
void RunStatsInit();
void StatUpdateStrings();
void UpgradesInit();
void GrantUpgradePoint(int n);
// After the save is loaded: the lock sweep with the loaded statistics, then
// the outfit and weapon counts from the loaded marks.
void UnlocksCheckAll();
// Sets "statXpLevel" from the total experience and writes the totals.
void StatsTotalSave();
// Save loading: the saved `stats` object and `inventories` array (already type-checked).
void StatsLoad(const eng::Value& stats);
// Players 0 and 1 get every slot; an id that does not fit its slot is dropped.
void InventoryLoad(const eng::Value& inventories);

// Drops, pay zones, shop stands and skills, as the ground layer and the characters use them.
// Player hearts: adds d to the run statistic "hp" and mirrors it in the player.
void StatHpChange(Player& p, double d);
// The item or skill id in a character's live slot; "itemNone" when empty.
std::string ItemIdInSlotOfChar(const Character& c, const std::string& slot);
// The skill record of the id, or undefined.
eng::Value SkillById(const std::string& id);
// Puts a skill into a skill slot (live and saved) and rebuilds the buffs.
void SkillEquip(Character& c, const std::string& slot, const eng::Value& skill);

// The ground layer's share of drops, crates, pay zones and shop stands.
void DropsUpdate(bool flip);
void DrawDrops();
// Pays coins into the pay zones the player stands in; triggers bought ones.
void PayZonesUpdate();
void DrawPayZones();
// Opens the wardrobe when the player reaches an active shop stand.
void ShopStandsUpdate();
void DrawShopStands();
// Ground marks and shadows of landed crates.
void DrawCratesGround(bool shadows);

// The upgrades and statistics, as weapons and hits use them (the item
// catalogue is in economy/items.h).

// In-run upgrades: the value (a percent for the chance upgrades), and v scaled by an upgrade.
double UpgradeGetValue(std::string_view id, bool noDemo = false);
double UpgradeApply(double v, std::string_view id, double sign = 1, bool ceil = false);

// Statistics (total and run stores).
void StatChange(std::string_view key, double d);
void StatInc(std::string_view key);
double StatRun(std::string_view key);
double StatRunSet(std::string_view key, double value);
double StatTotal(std::string_view key);
double StatTotalSet(std::string_view key, double value, bool save = false);
std::string StatEnemyDeathKey(const std::string& enemyId);
void Achieve(const std::string& achievementId);
// Experience for a kill, and the drops a dying enemy leaves.
void StatXpAdd(Player& p, double amount);
void DropOnDeath(Character& enemy);

// Items, crates, drops and upgrades, as the player entity uses them.
// Equips every slot from the player's saved inventory, then marks it equipped.
void ItemsUpdate(Player& p);
// Re-applies the upgrades to the player: top speed, gun time (times `factor`),
// fire interval, attack range and pick-up range.
void UpgradesUpdate(Player& p, bool resetDemo = false, double factor = 1);
// Counts the taken triggered upgrades down and fires them.
void UpgradeTriggersUpdate(Player& p);
// Experience needed for a level, from the run's table.
double XpForLevel(int level);
// Opens every ready crate within 0.75 of the player's pick-up range of its
// ground position and picks every ready drop within the range.
void PlayerPickUps(Player& p);
// Places a crate of the kind (undefined: any) near the player.
void DropBox(const eng::Value& kind);
// More than 10 pistol shots and fewer than 50 kills this run.
bool PlayerNeedsHelp();
// The hint hand of every crate (only crates of `crateId` when given).
void CratesSetPoint(bool on, std::string_view crateId = {});
// The crate share of the pick-ups: opens every active landed crate within 0.75
// of the player's pick-up range of its ground position.
void PlayerPickUpCrates(Player& p);
// The crate share of the death drops: from the second wave on, at the crate
// chance (the crates upgrade plus the enemy's bonus), a crate of the enemy's
// fixed kind or a chosen one. True when the chance came up (no coin then).
bool CrateDropOnDeath(Character& enemy);
// Crates of the kind in view and not vanishing.
int BoxesInView(std::string_view kind);
// The crates on the field, for the state dump and tests.
struct CrateView {
    std::string kind;
    double x = 0, y = 0;
    bool landed = false, opened = false, vanishing = false, point = false;
    int timeout = 0;
};
std::vector<CrateView> CratesOnField();
// What the crates ask of the drops: every ground drop flies to the picker,
// and a coin gain shown as a floating number.
void PlayerMagnetDrops(Player& picker);
eng::Handle PopCoins(double x, double y, double n);
// Outfit flags from the rig's sprites and depths.
void RigUpdateOutfit(Character& c);

// Achievements: the records of the achievement rows.
void AchievementSetup();

}  // namespace game
