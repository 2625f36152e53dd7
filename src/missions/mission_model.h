#pragma once
// The mission records: a mission is a titled list of statistic tasks with
// rewards. Records are shared: a card keeps the mission it shows, and a
// restarted daily replaces the list's entry without touching the old record.
#include <memory>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/value.h"

namespace game {

// Mission.state
inline constexpr int kMissionActive = 0;     // tasks count, a card shows it
inline constexpr int kMissionCompleted = 1;  // rewards granted
inline constexpr int kMissionWaiting = 2;    // opens once waitSeconds have passed since waitStart

// RewardTest.type
inline constexpr int kRewardNone = 0;
inline constexpr int kRewardCoins = 1;  // value: the amount
inline constexpr int kRewardItem = 2;   // value: an item id
inline constexpr int kRewardSet = 3;    // value: "vampireSet" or "spaceSet"

// Task.type of a statistic task.
inline constexpr int kTaskStat = 3;

// The wait of a restarted daily: 23 hours.
inline constexpr double kDailyWaitSeconds = 82800;
// Day indexes with a table reward; later days pay 100 coins.
inline constexpr int kDailyTableDays = 5;

struct RewardTest {
    int type = kRewardNone;
    eng::Value value = 0;  // a number of coins, or an item or set id
};
RewardTest MakeRewardTest(int type = kRewardNone, eng::Value value = 0);

// A statistic task (the only kind of task there is).
struct StatTask {
    int type = kTaskStat;
    std::string key;  // compared with the key a statistic change reports
    double value = 0, goal = 0;
    int state = 0;  // 0 open, 1 done
    bool reset = false;
    bool justChanged = false;  // moved without finishing; cleared when its line is drawn
    std::string label;         // the key's text in upper case
};
// A task counting `key` to `goal`, labelled in the current language.
StatTask MakeStatTask(const std::string& key, double goal);

struct Mission {
    std::string ID;
    std::string title;
    int index = 0;  // day index of the daily (0 for day 1)
    std::vector<StatTask> tasks;
    std::vector<RewardTest> rewards;
    double total = 0;      // number of tasks
    double completed = 0;  // tasks done
    // The start of a wait in whole UTC seconds since 1970 (the engine clock),
    // so a time-zone or daylight-saving change never moves a wait.
    double waitStart = 0;
    double waitSeconds = 0;
    int state = kMissionActive;
    std::string iconName;  // sprite name of the icon; "" for none
    eng::SpriteId iconSprite = -1;
    double iconIndex = 0;
    double iconScaleMod = 1;
};

using MissionRef = std::shared_ptr<Mission>;
using MissionList = std::vector<MissionRef>;

// A bare record as the mission constructor leaves it: id and title `id`, no tasks.
Mission MissionRecord(const std::string& id);

}  // namespace game
