// Mission progress: statistic changes counted into the open tasks, completion
// with its banners and rewards, and the opening of waiting missions.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/clock.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

void MissionsUpdateWithChange(std::string_view key, double amount) {
    // Quests count only while their story is being played.
    if (storyControl()) QuestStatChanged(key, amount);
    MissionList& list = MissionsGet();
    // A mission started by a completion below waits for the next change.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        if (list[i]->state != kMissionActive) continue;
        // Held here: a completion may replace the list's entry.
        MissionRef m = list[i];
        MissionStatTasksUpdate(m, key, amount);
    }
}

void MissionStatTasksUpdate(const MissionRef& mission, std::string_view key, double amount) {
    Mission& m = *mission;
    bool touched = false;
    for (StatTask& t : m.tasks) {
        if (t.type != kTaskStat || t.state != 0 || t.key != key) continue;
        touched = true;
        t.value += amount;
        if (t.value >= t.goal) {
            m.completed += 1;
            t.state = 1;
        } else {
            t.justChanged = true;
        }
    }
    if (touched && m.completed >= m.total) {
        MissionCompleted(mission);
        MissionCardsMarkCompleted(m.ID);
    }
}

void MissionTasksCheck(Mission& m) {
    for (StatTask& t : m.tasks) {
        if (t.type != kTaskStat || t.state != 0 || !(t.value >= t.goal)) continue;
        t.state = 1;
        m.completed += 1;
    }
}

void MissionsCheckAll() {
    MissionList& list = MissionsGet();
    for (size_t i = 0; i < list.size(); ++i) {
        MissionRef m = list[i];
        if (m->state == kMissionActive && m->completed >= m->total) {
            MissionCompleted(m);
            MissionCardsMarkCompleted(m->ID);
        } else if (m->state == kMissionWaiting) {
            double elapsed = MissionWaitElapsed(*m);
            if (elapsed < 0) {
                // The clock went back past the start: the wait counts from now,
                // so it never stretches beyond one full wait.
                m->waitStart = std::floor(eng::clock::UnixNow());
                MissionsSave();
            } else if (elapsed >= m->waitSeconds) {
                m->state = kMissionActive;
                MissionItemCreate(m);
                MissionsSave();
            }
        }
    }
}

void MissionCompleted(const MissionRef& mission) {
    Mission& m = *mission;
    m.state = kMissionCompleted;
    eng::W().each<MissionItem>([&](MissionItem& card) {
        if (card.mission && card.mission->ID == m.ID) card.expanded = true;
    });
    PopMissionCompleted(m);
    MissionGrantRewards(m);
    if (m.ID == "mBasicTraining") {
        Achieve("ach_cadet");
        MissionStart("mDaily", 0);
    } else if (m.ID == "mDaily") {
        StatTotalSet("dailies", std::max(double(m.index + 1), StatTotal("dailies")), true);
        MissionDailyRestart(m);
    }
    MissionsSave();
}

void MissionGrantRewards(const Mission& m) {
    for (const RewardTest& r : m.rewards) {
        switch (r.type) {
            case kRewardItem:
                if (r.value.isString()) ItemUnlock(r.value.str());
                break;
            case kRewardCoins:
                if (r.value.isNumber()) CoinsChange(r.value.num());
                break;
            case kRewardSet:
                if (r.value.isString()) ItemUnlockSet(r.value.str());
                break;
            default: break;
        }
    }
}

bool MissionIsCompleted(std::string_view) { return false; }

void MissionsReduceWait(double seconds) {
    double cut = std::ceil(seconds);
    for (const MissionRef& m : MissionsGet())
        if (m->state == kMissionWaiting) m->waitSeconds -= cut;
    MissionsSave();
}

double DailyGetReduceRatio() {
    double r = std::ceil(StatTotal("statXpLevel")) * 0.5;
    r = std::clamp(r, 1.0, ReleaseIs(10) ? 5.0 : 3.0);
    // January 2022 on the device's own calendar.
    std::time_t t = std::time_t(std::floor(eng::clock::UnixNow()));
    std::tm local{};
    if (localtime_r(&t, &local) && local.tm_year == 122 && local.tm_mon == 0) r *= 3;
    return r;
}

}  // namespace game
