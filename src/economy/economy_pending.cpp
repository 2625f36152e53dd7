// Stand-ins until statistics, items and upgrades land. RunStatsInit keeps the
// run store's promise (every key of the total store at 0) with what exists.
#include "core/config.h"
#include "core/standin.h"
#include "economy/economy_hooks.h"

namespace game {

SURVIVOR_STANDIN void StatsInit() {}
SURVIVOR_STANDIN void ItemsInit() {}
SURVIVOR_STANDIN void FeaturesInit() {}
SURVIVOR_STANDIN void SkillsInit() {}
SURVIVOR_STANDIN void RunStatsInit() {
    if (!ConfigExists()) return;
    auto& c = config();
    c.statsRun = eng::Value::record();
    for (auto& [k, v] : c.statsTotal.rec()) c.statsRun[k] = 0;
}
SURVIVOR_STANDIN void StatUpdateStrings() {}
SURVIVOR_STANDIN void UpgradesInit() {}
SURVIVOR_STANDIN void GrantUpgradePoint(int) {}
SURVIVOR_STANDIN void UnlocksCheckAll() {}
SURVIVOR_STANDIN void StatsTotalSave() {}

}  // namespace game
