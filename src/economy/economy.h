#pragma once
// The economy's public face: the item catalogue and inventories, the three
// statistic stores and the stat hub, experience, the in-run upgrades, drops,
// crates and pay zones, skills and achievements.
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "economy/items.h"  // the item catalogue, locks, purchases, inventories
#include "economy/stats.h"  // the statistic stores and wallets
#include "economy/upgrades.h"  // the in-run upgrade table and its rules
#include "economy/shop_stand.h"  // the in-run shop stand and its offer cells
#include "economy/skills.h"  // skills, their slots and moves, spells and auras
#include "engine/draw.h"
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

class Character;
class Player;
class Drop;
class PayZone;
struct DropStruct;

// The item record keys (ItemKey::Slot, ItemKey::WpnLength, ...) are the
// core's, in core/item_keys.h: the catalogue lives in Config, and the ad
// service below this folder reads records by them too.

// Start-up, saves and the run's statistics.
void StatsInit();
void ItemsInit();
void FeaturesInit();
void SkillsInit();
// Every run statistic set to 0 (keys of the total store copied into the run store).
void RunStatsInit();
void StatUpdateStrings();
void UpgradesInit();
// Level-up grant: n upgrade points for the run, the win sound, and on every
// player the float, a blast and a ring of bullets (quiet: only a 10-frame
// countdown to the offer instead).
void GrantUpgradePoint(int n);
void GrantUpgradePoint(int n, bool quiet);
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
// Active skill moves: false while a move runs.
bool SkillCanBeUsed(Character& c, int move);
// Starts move n (a jump, a roll or a spin); false when one is running.
bool SkillUse(Character& c, int move);
// Casts a spell toward direction (-1 left, 1 right); a player pays its ammo.
// True when cast.
bool SpellCast(Character& c, const std::string& spellId, int direction);

// The ground layer's share of drops, crates, pay zones and shop stands.
// Steps the drop list (check frames also test visibility and pick-ups).
void DropsUpdate(bool checkFrame);
void DrawDrops();
// Pays coins into the pay zones the player stands in; triggers bought ones.
void PayZonesUpdate();
void DrawPayZones();
// Pay zones: the affordability test (the wallet: total "coins"; the item
// panel asks the same), one coin sent into a zone, its landing, and the paid
// zone turned into a turret or a shop stand.
bool CanAfford(double n);
bool ShopHasCoins(double n);
void DropInZone(PayZone& zone, const Player& player);
void ZonePaymentProcess(PayZone& zone, eng::Handle player);
void PayZoneTrigger(PayZone& zone);
// Coins still flying into the zone go back to the wallet (their `paid` and
// "payzoneSpent" with them); the number handed back.
int PayZoneRefund(PayZone& zone);
// The same for every zone, as a run ends.
int PayZonesRefundInFlight();
// A shop stand at the point (what a paid shop zone becomes).
void ShopStandCreate(double x, double y);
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
// Experience for a kill or a picked piece (times the wave's ratio; the run
// store counts it twice): levels up at the thresholds. False when the player
// is dead or maxed out (the stores are credited all the same).
bool StatXpAdd(Player& p, double amount);
// The drops a dying enemy leaves: a crate or a coin, and experience pieces.
void DropOnDeath(Character& enemy);

// Ground drops.
// A coin or experience piece at (x, y), growing in; the record (valid until
// the list next changes), or null without a ground layer.
DropStruct* DropCoin(double x, double y, double value = 1);
DropStruct* DropXp(double x, double y, double value = 1);
// Credits coins at once and throws a burst of up to ten bouncing pieces.
void DropCoins(double x, double y, double amount);
// Shows a coin gain (raised by the coin-drop buffs) 32 px below the point; credits nothing.
void DropPopCoins(double x, double y, double amount);
// n as a floating gold number at the point.
eng::Handle PopCoins(double x, double y, double n);
// Taking a drop: it flies to the picker and is credited on arrival.
void PlayerPickUpDrop(Player& picker, DropStruct& drop);
void PlayerPickUpDrop(Player& picker, Drop& drop);
// The same with a size bump.
void PlayerPickUpDropStruct(Player& picker, DropStruct& drop);
// Every drop of the list flies to the picker.
void PlayerMagnetDrops(Player& picker);
// Credits an arrived drop to its picker.
void DropWasPicked(const DropStruct& drop);

// One coin falling into a pay zone; the zone keeps its own list of them.
struct CoinDropAnim {
    double x = 0, y = 0;
    double angle = 0;
    double scale = 0.1, scaleMax = 3;
    double speed = -10;  // vertical; rises first
    eng::SpriteId sprite = -1;
    eng::Handle zone{}, player{};
    double value = 1;
    bool done = false;
};
// A coin leaving the paying player (its x and basey) for the zone.
CoinDropAnim CoinDropAnimCreate(eng::Handle zone, const Player& player);

// Items, crates, drops and upgrades, as the player entity uses them.
// Equips every slot from the player's saved inventory, then marks it equipped.
void ItemsUpdate(Player& p);
// Re-applies the upgrades to the player: top speed, gun time (times `factor`),
// fire interval, attack range and pick-up range.
void UpgradesUpdate(Player& p, bool resetDemo = false, double factor = 1);
// Counts the taken triggered upgrades down and fires them.
void UpgradeTriggersUpdate(Player& p);
// Experience needed for a level, from the run's table (0 below it, the top beyond it).
double XpForLevel(int level);
// The highest level whose threshold the experience has reached.
int XpLevelFromXp(double xp);
// Opens every ready crate within 0.75 of the player's pick-up range of its
// ground position and picks every ready drop within the range.
void PlayerPickUps(Player& p);
// The crate share of the pick-ups.
void PlayerPickUpCrates(Player& p);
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

// Features: true while the feature of that id is lockable and locked.
bool FeatureIsLocked(const std::string& id);

// Paints the upgrade icons once (the HUD shows the crate icon too).
void UpgradeSpritesInit();

// Achievements: the rows of this system's table (Config.achievements), built
// once at start-up. A grant is logged and recorded once in the item-info
// record's "achieves" list ("items.json"); no game service is reached.
void AchievementSetup();
void AchievementForPlatform(const std::string& id, const std::string& platformId, const std::string& type = "custom",
                            const std::string& stat = "none");
// The first row of that id; undefined when none.
eng::Value AchievementById(std::string_view id);
bool AchieveUnlocked(std::string_view id);
// Appends the id to "achieves" and writes the item-info file (when the list exists).
void AchieveSave(const std::string& id);
void AchieveInc(const std::string& platformId, double amount);
void AchievementUpdateStat(std::string_view stat, double amount);
void AchievementsCheck();

}  // namespace game
