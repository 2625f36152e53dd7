#pragma once
// The run's in-run upgrade records, as Game holds them. The rules that read
// and change them (values, tier-ups, availability, triggers) are the
// economy's; the core only keeps the table alive for the length of a run.
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/entity.h"

namespace game {

// One requirement of an upgrade: type 2 the tier of upgrade `key` is at least
// `value`; type 3 the run statistic `key` is at least `value`; any other passes.
struct UpgradeReq {
    int type = 0;
    std::string key;
    double value = 0;
};

struct Upgrade;
// A triggered upgrade's effect, called with the upgrade and the player it fires for.
using UpgradeCallback = void (*)(Upgrade& upgrade, eng::Entity& player);

struct Upgrade {
    std::string ID;
    eng::SpriteId icon = -1;
    std::string title;
    std::vector<UpgradeReq> reqs;
    bool interesting = false;
    std::string note;  // the HUD text of a taken upgrade
    double base = 0;
    double valuePerTier = 0;
    bool test = false;  // development switch: the only upgrade offered while set
    int tier = 0;
    std::string suffix = "%";
    int maxTiers = 5;
    int demoTimes = 0;
    int demo = 0;
    bool hasTrigger = false;
    UpgradeCallback callback = nullptr;
    int triggerFreq = 0;
    int triggerTime = 0;
};

}  // namespace game
