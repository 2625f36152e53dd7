#pragma once
// What the core asks of items, statistics and upgrades.
namespace eng { class Value; }

namespace game {

void StatsInit();
void ItemsInit();
void FeaturesInit();
void SkillsInit();
// Every run statistic set to 0 (keys of the total store copied into the run store).
void RunStatsInit();
void StatUpdateStrings();
void UpgradesInit();
void GrantUpgradePoint(int n);
// Tests every unlock condition after the save is loaded.
void UnlocksCheckAll();
// Sets "statXpLevel" from the total experience and writes the totals.
void StatsTotalSave();
// Save loading: the saved `stats` object and `inventories` array (already type-checked).
void StatsLoad(const eng::Value& stats);
void InventoryLoad(const eng::Value& inventories);

}  // namespace game
