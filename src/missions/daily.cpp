// The daily chain: one "mDaily" mission that, once done, is replaced by the
// next day's, which waits 23 hours before it opens.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/core.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "missions/missions.h"

namespace game {

using eng::Value;

namespace {

// Turns a mission's index into its reward and tasks, and builds the mission that follows it. The
// successor carries the index plus one and the moment its wait began, and takes the old one's
// place in the mission list. Nothing counts the wait down: the time left is worked out from the
// clock whenever it is asked for.
constexpr double kLaterDayCoins = 100;

// Days 1 to 5.
RewardTest TableReward(int index) {
    switch (index) {
        case 0: return MakeRewardTest(kRewardItem, "weaponSausage");
        case 1: return MakeRewardTest(kRewardCoins, 100);
        case 2: return MakeRewardTest(kRewardSet, "vampireSet");
        case 3: return MakeRewardTest(kRewardCoins, 100);
        default: return MakeRewardTest(kRewardSet, "spaceSet");
    }
}

// One of the keys with equal chance, from the general generator (not the pool).
std::string OneOf(std::initializer_list<const char*> keys) {
    size_t n = keys.size();
    // A single key takes no draw, so it leaves the generator's sequence untouched.
    size_t i = n > 1 ? size_t(eng::GlobalRng().integer(int64_t(n) - 1)) : 0;
    return *(keys.begin() + i);
}

double NowSeconds() { return std::floor(eng::clock::UnixNow()); }

}  // namespace

Value DailyRewardsGenerate() {
    Value out = Value::array();
    for (int i = 0; i < kDailyTableDays; ++i) out.push(RewardToJson(TableReward(i)));
    return out;
}

RewardTest DailyGetReward(int index) {
    // TableReward answers any index past its cases with its last set, so the range is checked
    // here. Index 5 or above, or a negative one, gets the flat coins.
    if (index >= 0 && index < kDailyTableDays) return TableReward(index);
    return MakeRewardTest(kRewardCoins, kLaterDayCoins);
}

// Fills m in place and returns the same mission. Indexes 0 to 2 have fixed tasks; from 3 on some
// are drawn, so two players on one day can differ. The key lists within a case do not overlap, so
// no mission asks for the same statistic twice.
Mission& DailyTasksGenerate(Mission& m) {
    auto add = [&](const std::string& key, double goal) { MissionAddTask(m, MakeStatTask(key, goal)); };
    switch (m.index) {
        case 0:
            add("meleeKills", 25);
            add("projectileDeflects", 10);
            add("coinsCollected", 100);
            break;
        case 1:
            add("rangedKills", 15);
            add("followersHired", 2);
            add("nadeUses", 10);
            break;
        case 2:
            add("enemiesKilled", 50);
            add("vehiclesStolen", 1);
            add("bodiesThrown", 5);
            break;
        case 3:
            add(OneOf({"forestKills", "dungeonKills"}), 30);
            add(OneOf({"nadeKills", "projectileDeflects"}), 10);
            add("bossKills", 1);
            break;
        case 4:
            add(OneOf({"snowKills", "dungeonKills"}), 30);
            add("levelsCompleted", 15);
            add("bossKills", 2);
            break;
        default:
            add(OneOf({"meleeKills", "rangedKills"}), 25);
            add(OneOf({"levelsCompleted", "dungeonKills"}), 15);
            add(OneOf({"bodiesThrown", "followersHired", "nadeKills"}), 10);
            break;
    }
    return m;
}

// Only builds the mission; putting it in the list is left to the caller.
MissionRef MissionDailyNext(const Mission& daily) {
    MissionRef next = MissionCreate("mDaily", daily.index + 1);
    next->state = kMissionWaiting;
    next->waitSeconds = kDailyWaitSeconds;
    next->waitStart = NowSeconds();
    return next;
}

MissionRef MissionDailyRestart(const Mission& daily) {
    MissionRef next = MissionDailyNext(daily);
    MissionList& list = MissionsGet();
    int at = MissionGetIndex("mDaily");
    // Replaced in its own slot, so the order of the list holds. With no such entry the list stays
    // as it is, but the new mission is still returned.
    if (at >= 0) list[size_t(at)] = next;
    MissionsSave();
    return next;
}

// Negative when the clock now reads earlier than waitStart.
double MissionWaitElapsed(const Mission& m) { return NowSeconds() - m.waitStart; }

double MissionWaitSecondsLeft(const Mission& m) {
    // A clock set back before the start counts as no time passed.
    double elapsed = std::max(0.0, MissionWaitElapsed(m));
    // A wait of 100 with 30 elapsed leaves 70; with 150 elapsed it leaves 0. The inner max keeps
    // the upper bound from falling below the lower, which std::clamp requires.
    return std::clamp(m.waitSeconds - elapsed, 0.0, std::max(0.0, m.waitSeconds));
}

}  // namespace game
