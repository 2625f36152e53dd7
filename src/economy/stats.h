#pragma once
// The three statistic stores (total: all time, saved; best: best single run,
// saved; run: the current run, never saved) and the stat hub that changes the
// total and the run value at once. The hub's calls that other folders use
// (StatChange, StatRun, StatTotal, ...) are declared in economy.h.
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/value.h"

namespace game {

// The named keys in creation order (the per-enemy keys follow them in the stores).
const std::vector<std::string>& StatNamedKeys();

void StatCreate(std::string_view key, bool alsoBest = false);
void BestStatCreate(std::string_view key);
// For each key the target holds, takes the source's value when it has one.
void StatsLoadToStruct(const eng::Value& source, eng::Value& target);

double Stat(std::string_view key);
void StatRunChange(std::string_view key, double amount);
void StatTotalChange(std::string_view key, double amount = 1, bool save = false);
double StatBest(std::string_view key);
void BestStatSet(std::string_view key, double value);
// End of a run: the best store keeps the better of best and run.
void BestStatsCheck();

eng::Value& TotalStats();
eng::Value& RunStats();
eng::Value& BestStats();
void RunStatsLoad();

// The coin and crate wallets (total "coins" and "boxes"), rounded down.
void CoinsChange(double amount, bool save = true);
void CratesChange(double amount, bool save = true);

// Per-player statistics of a co-op host; false when the player is gone.
bool PlayerStatChange(eng::Handle player, std::string_view key, double amount = 1);
void PlayerStatSet(eng::Handle player, std::string_view key, double value);

// One value into an INI file of the storage folder.
void StatToFile(const std::string& file, const std::string& section, const std::string& key,
                const eng::Value& value);
eng::Value StatFromFile(const std::string& file, const std::string& section, const std::string& key);
eng::Value StatsLoadModeStats(const std::string& file);

}  // namespace game
