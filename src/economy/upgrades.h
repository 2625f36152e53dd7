#pragma once
// The in-run upgrades: the 21-row table of a run (Game.upgrades, records in
// core/upgrade.h), its tier rules, what the level-up offer asks of it, and the
// triggered attacks. UpgradeGetValue, UpgradeApply, UpgradesUpdate,
// UpgradeTriggersUpdate and UpgradesInit are declared in economy.h.
//
// Game.upgrades holds the rows in table order for the whole run (it is never
// resized after UpgradesInit, so pointers into it stay good until the next run
// start); Game.upgraded holds the indexes of the rows taken, in the order of
// their first tier.
#include <string_view>
#include <vector>

#include "core/core.h"

namespace game {

// The table.
// A new row appended to Game.upgrades (tier 0, the defaults of Upgrade); the
// run start makes them all, a row added later may move the others.
Upgrade& UpgradeCreate(std::string_view id, std::string_view title, std::string_view icon);
// Makes a row triggered: interesting, fired by `callback` every `frequency` frames.
void UpgradeAddTrigger(Upgrade& u, UpgradeCallback callback, int frequency);
// The row of the id, or nullptr.
Upgrade* UpgradeById(std::string_view id);
// The row's tier; 0 for an id not in the table.
int UpgradeGetTier(std::string_view id);
// base + tier x valuePerTier: the value a card shows for a tier.
double UpgradeValueAtTier(const Upgrade& u, int tier);

// Tier rules.
// One tier more (below the last): restarts the demonstrations, arms a trigger
// 10 frames ahead, lists a first tier in Game.upgraded, plays the shimmer and
// re-applies the upgrades to every player. False at the last tier (no change).
bool UpgradeTierUp(std::string_view id);
bool UpgradeReqsPassed(const Upgrade& u);
// What an offer may show: the first row with `test` set alone; otherwise every
// row below its last tier whose requirements pass (only interesting ones when
// asked), in a random order. Empty when nothing can gain a tier.
std::vector<Upgrade*> UpgradesGetAvailable(bool onlyInteresting = false);

// The level-up offer's pick of a card: the tier-up and, when it succeeds, one
// upgrade point spent from the run controller, the "upgraded" statistic
// counted and the save written at once. False (nothing spent) at the last tier.
bool UpgradePick(std::string_view id);

// Triggered attacks: one firing of the row for the player (by the row's ID).
void UpgradeTrigger(Upgrade& u, eng::Entity& player);

}  // namespace game
