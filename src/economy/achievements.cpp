// Achievements: the table of this system and the local record of grants.
// Grants never reach a game service here; they are logged and kept in the
// item-info record ("items.json").
#include <string>

#include "core/core.h"
#include "economy/economy.h"
#include "economy/items.h"
#include "missions/missions.h"

namespace game {

using eng::Value;

namespace {

// Builds a platform's achievement table in Config, then answers grants and statistic changes
// against it. AchievementSetup fills the table, and grants look their row up there, so until it
// has run a grant finds no row and does nothing. Granted ids go into the "achieves" list of the
// item-info record, while increments are only written to the log. Nearly every entry point returns
// early when Config does not exist.
const char* const kDesktop[] = {"ach_pumpkin", "ach_stomper", "ach_tutorial", "ach_cadet",
                                "ach_sniffles", "ach_timber", "ach_batarang", "ach_chicken",
                                "ach_penguin", "ach_pilot",   "ach_breakfast", "ach_juggler"};

// A "total" row names in stat the statistic it follows; a "custom" row carries "none" and is
// skipped by the statistic loops, so it is granted by id through Achieve.
struct Row {
    const char* id;
    const char* type;
    const char* stat;
};
// Five desktop ids, such as "ach_pilot", have no row here, so on Android Achieve leaves at its row
// check for them, without a log line or a save.
const Row kAndroid[] = {
    {"ach_pumpkin", "custom", "none"},   {"ach_stomper", "custom", "none"},
    {"ach_tutorial", "custom", "none"},  {"ach_cadet", "custom", "none"},
    {"ach_sniffles", "custom", "none"},  {"ach_timber", "custom", "none"},
    {"ach_batarang", "custom", "none"},  {"dmg-5k", "total", "dmgDealt"},
    {"dmg-10k", "total", "dmgDealt"},    {"melee-250", "total", "meleeKills"},
    {"ranged-150", "total", "rangedKills"}, {"coins-100", "total", "coinsCollected"},
    {"coins-250", "total", "coinsCollected"}, {"coins-500", "total", "coinsCollected"},
    {"kills-100", "total", "enemiesKilled"}, {"kills-250", "total", "enemiesKilled"},
    {"kills-500", "total", "enemiesKilled"}, {"kills-1000", "total", "enemiesKilled"},
};

}  // namespace

void AchievementForPlatform(const std::string& id, const std::string& platformId, const std::string& type,
                            const std::string& stat) {
    if (!ConfigExists()) return;
    Value& list = config().achievements;
    if (!list.isArray()) list = Value::array();
    list.push(Value::record({{"id", id}, {"key", platformId}, {"type", type}, {"param1", stat}}));
}

void AchievementSetup() {
    if (!ConfigExists()) return;
    // Starting from an empty array keeps a second call from doubling the rows. On a platform that
    // matches neither branch the table stays empty.
    config().achievements = Value::array();
    const std::string os = PlatformString();
    if (os == "android") {
        // The listing's platform ids are its configuration; the game's ids stand for them.
        for (const Row& r : kAndroid) AchievementForPlatform(r.id, r.id, r.type, r.stat);
    } else if (os == "desktop") {
        for (const char* id : kDesktop) AchievementForPlatform(id, id);
    }
}

Value AchievementById(std::string_view id) {
    if (!ConfigExists()) return {};
    for (const Value& r : config().achievements.arr())
        if (r.get("id").isString() && r.get("id").str() == id) return r;
    return {};
}

bool AchieveUnlocked(std::string_view id) {
    if (!ConfigExists()) return false;
    for (const Value& v : config().itemInfo.get("achieves").arr())
        if (v.isString() && v.str() == id) return true;
    return false;
}

void AchieveSave(const std::string& id) {
    if (!ConfigExists()) return;
    Value& info = config().itemInfo;
    // Without an existing "achieves" array the grant is dropped and nothing is written. Duplicates
    // are not checked here; Achieve does that before it calls.
    if (!info.get("achieves").isArray()) return;
    info["achieves"].push(id);
    ItemsSaveInfo();
}

void Achieve(const std::string& id) {
    const Value row = AchievementById(id);
    if (row.isUndefined()) return;
    const std::string key = row.get("key").strOr("");
    Log("ACHIEVE: " + id + " platformId: " + key);
    // Only the save is guarded against repeats; the log line above appears on each call for a
    // known id.
    if (!AchieveUnlocked(id)) AchieveSave(id);
    if (key.empty()) Log("Missing achievement key for: " + id);
}

void AchieveInc(const std::string& platformId, double amount) {
    Log("Achievement increment: " + platformId + " by: " + StrArg::NumberText(amount));
}

void AchievementUpdateStat(std::string_view stat, double amount) {
    if (!ConfigExists()) return;
    // One change can reach several rows: on Android, "enemiesKilled" with amount 1 logs four
    // increments, one for each kills row.
    for (const Value& r : config().achievements.arr())
        if (r.get("type").strOr("") == "total" && r.get("param1").strOr("") == stat)
            AchieveInc(r.get("key").strOr(""), amount);
}

void AchievementsCheck() {
    if (!ConfigExists()) return;
    const Value rows = config().achievements;
    for (const Value& r : rows.arr())
        if (r.get("type").strOr("") == "total") AchieveInc(r.get("key").strOr(""), StatRun(r.get("param1").strOr("")));
    if (MissionIsCompleted("mBasicTraining")) Achieve("ach_cadet");
    if (StatTotal("tutorialAttempts") > 0) Achieve("ach_tutorial");
}

}  // namespace game
