#pragma once
// What the core asks of items, statistics and upgrades.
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

}  // namespace game
