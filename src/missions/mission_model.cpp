// Missions and tasks: the table of ids, the list, and the file "missions.json".
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/files.h"
#include "missions/mission_art.h"
#include "missions/missions.h"

namespace game {

using eng::Value;

namespace {

// Keeps the one list of the game's missions, builds new missions by id, and converts the list to
// and from the missions file. MissionsLoadSaved fills the list through MissionsLoad, which checks
// and repairs each record, and MissionsSave writes the whole list back. MissionStart adds a
// mission and asks for its card, but leaves saving to its caller. The list and the flag saying it
// was read are shared by these functions: until the flag is set, MissionsSave refuses an empty
// list and training does not start.
MissionList& List() {
    static MissionList list;
    return list;
}

// Whether this process has read the saved list since the list was last
// emptied: until then an empty list must not reach the file.
bool& ListRead() {
    static bool read = false;
    return read;
}

// Bounds on what the reader takes from the file.
constexpr size_t kMaxMissions = 64;
constexpr size_t kMaxTasks = 32;
constexpr size_t kMaxRewards = 16;
constexpr size_t kMaxIdBytes = 128;
constexpr size_t kMaxTextBytes = 256;
// Keeps the later cast to int in range, and leaves room for the index + 1 shown in a daily title.
constexpr double kMaxIndex = 1e6;

// Findings are gathered over the whole read, so the file is reported once with all of them. Each
// begins with its place, such as "[0].tasks[2].goal is " and then the kind found.
struct Problems {
    std::vector<std::string> list;
    void add(std::string p) { list.push_back(std::move(p)); }
};

// A sprite name: letters, digits and underscores only (never a path).
bool PlainName(const std::string& s) {
    if (s.size() > kMaxIdBytes) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Rules out NaN and infinity too, so the range checks and clamps that follow compare real numbers.
bool FiniteNumber(const Value& v) { return v.isNumber() && std::isfinite(v.num()); }

// Task members, as they stand in the file; wrong kinds fall back to a fresh task's.
StatTask TaskFromJson(const Value& t, const std::string& where, Problems& p) {
    StatTask task;
    task.type = 0;  // a plain task until the file says otherwise
    // A missing member quietly takes the fallback; only one that is present with the wrong kind is
    // noted as a problem. The two readers below follow the same rule.
    auto number = [&](const char* k, double fallback) {
        const Value& v = t.get(k);
        if (v.isUndefined()) return fallback;
        if (FiniteNumber(v)) return v.num();
        p.add(where + "." + k + " is " + v.typeName());
        return fallback;
    };
    auto text = [&](const char* k, size_t limit) {
        const Value& v = t.get(k);
        if (v.isUndefined()) return std::string();
        if (v.isString() && v.str().size() <= limit) return v.str();
        p.add(where + "." + k + " is " + (v.isString() ? std::string("too long") : std::string(v.typeName())));
        return std::string();
    };
    auto flag = [&](const char* k) {
        const Value& v = t.get(k);
        if (v.isUndefined()) return false;
        if (v.isBool()) return v.truthy();
        p.add(where + "." + k + " is " + v.typeName());
        return false;
    };
    task.type = int(number("type", 0));
    task.key = text("key", kMaxIdBytes);
    task.value = number("value", 0);
    task.goal = number("goal", 0);
    task.state = int(number("state", 0));
    task.reset = flag("reset");
    task.justChanged = flag("justChanged");
    // The label comes from the file and is not built again from the key, so a loaded task keeps
    // the wording it was saved with.
    task.label = text("label", kMaxTextBytes);
    return task;
}

// Unlike a task, a reward has no usable defaults: a bad type or value rejects it whole and the
// caller leaves it out. The out parameter is written only on success.
bool RewardFromJson(const Value& r, const std::string& where, Problems& p, RewardTest& out) {
    const Value& type = r.get("type");
    const Value& value = r.get("value");
    if (!FiniteNumber(type)) {
        p.add(where + ".type is " + type.typeName());
        return false;
    }
    // A value is either a number, such as a coin amount, or a short string, such as an item or set
    // id.
    bool valueOk = FiniteNumber(value) || (value.isString() && value.str().size() <= kMaxIdBytes);
    if (!valueOk) {
        p.add(where + ".value is " + std::string(value.typeName()));
        return false;
    }
    out = MakeRewardTest(int(type.num()), value);
    return true;
}

// The repaired record as a mission; members of the wrong kind were reported
// before the repair.
MissionRef MissionFromJson(const Value& rec, const std::string& where, Problems& p) {
    auto m = std::make_shared<Mission>(MissionRecord("test"));
    auto text = [&](const char* k, size_t limit, const std::string& fallback) {
        // Reads the string without checking its kind, so the record must have passed through
        // MissionValidateJson first.
        const std::string& s = rec.get(k).str();
        if (s.size() <= limit) return s;
        p.add(where + "." + k + " is too long");
        return fallback;
    };
    auto number = [&](const char* k, double fallback) {
        const Value& v = rec.get(k);
        return FiniteNumber(v) ? v.num() : fallback;
    };
    // The ID has to be read before the title, which falls back to it when too long.
    m->ID = text("ID", kMaxIdBytes, "test");
    m->title = text("title", kMaxTextBytes, m->ID);
    // Fractions round down before the range check: 2.7 becomes 2 unreported, while -0.5 becomes
    // -1, is reported and ends as 0.
    double index = std::floor(number("index", 0));
    if (index < 0 || index > kMaxIndex) {
        p.add(where + ".index is out of range");
        index = std::clamp(index, 0.0, kMaxIndex);
    }
    m->index = int(index);
    const Value& tasks = rec.get("tasks");
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string at = where + ".tasks[" + std::to_string(i) + "]";
        // The limit counts positions in the file, skipped entries included. With 40 entries, 0 to
        // 31 are looked at, then the excess is reported once and the loop ends.
        if (i >= kMaxTasks) {
            p.add(where + ".tasks holds " + std::to_string(tasks.size()) + " tasks");
            break;
        }
        const Value& t = tasks.at(i);
        if (!t.isRecord()) {
            p.add(at + " is " + t.typeName());
            continue;
        }
        m->tasks.push_back(TaskFromJson(t, at, p));
    }
    const Value& rewards = rec.get("rewards");
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::string at = where + ".rewards[" + std::to_string(i) + "]";
        if (i >= kMaxRewards) {
            p.add(where + ".rewards holds " + std::to_string(rewards.size()) + " rewards");
            break;
        }
        const Value& r = rewards.at(i);
        RewardTest reward;
        if (!r.isRecord()) p.add(at + " is " + r.typeName());
        else if (RewardFromJson(r, at, p, reward)) m->rewards.push_back(reward);
    }
    m->total = number("total", 0);
    m->completed = number("completed", 0);
    m->waitStart = number("waitStart", 0);
    m->waitSeconds = number("waitSeconds", 0);
    m->state = int(number("state", kMissionActive));
    if (m->state < kMissionActive || m->state > kMissionWaiting) p.add(where + ".state is " + std::to_string(m->state));
    std::string icon = text("iconName", kMaxIdBytes, "");
    // An empty name passes this test, so a mission without an icon is not reported.
    if (!PlainName(icon)) {
        p.add(where + ".iconName is not a sprite name");
        icon.clear();
    }
    m->iconName = icon;
    m->iconIndex = number("iconIndex", 0);
    m->iconScaleMod = number("iconScaleMod", 1);
    // The icon as written is not used: the name finds the sprite again.
    if (!m->iconName.empty()) {
        // The painted sprites are registered on first use, so this must come before the lookup by
        // name. If the lookup finds nothing, the mission keeps its default iconSprite.
        if (m->iconName == mission_art::kBoostIcons) mission_art::Ensure();
        eng::SpriteId s = eng::SpriteFind(m->iconName);
        if (s >= 0) m->iconSprite = s;
    }
    return m;
}

}  // namespace

RewardTest MakeRewardTest(int type, Value value) { return RewardTest{type, std::move(value)}; }

// The key serves twice: it identifies the task when saved values are matched, and it is the text
// id from which the label is made.
StatTask MakeStatTask(const std::string& key, double goal) {
    StatTask t;
    t.type = kTaskStat;
    t.key = key;
    t.goal = goal;
    t.value = 0;
    t.reset = false;
    t.label = string_upper(_s(key));
    return t;
}

// The bare record is the starting point of MissionCreate, the source of the reader's defaults and
// the template that saved records are compared with.
Mission MissionRecord(const std::string& id) {
    Mission m;
    m.ID = id;
    m.title = id;
    return m;
}

// Adding through here keeps total equal to the number of tasks; pushing to the vector directly
// would not.
void MissionAddTask(Mission& mission, StatTask task) {
    mission.tasks.push_back(std::move(task));
    mission.total = double(mission.tasks.size());
}

void MissionAddReward(Mission& mission, RewardTest reward) {
    // Copied rather than moved, because reward is still read below to choose the icon.
    mission.rewards.push_back(reward);
    // Only the first reward decides the mission's icon, matching the card, which shows the first
    // reward alone. Later rewards are just stored.
    if (mission.rewards.size() != 1) return;
    if (reward.type == kRewardItem) {
        const std::string id = reward.value.isString() ? reward.value.str() : ValueText(reward.value);
        Value item = ItemGetById(id);
        if (!item.isRecord()) {
            // No record to take an icon from: the card shows a plain gift.
            Log("MissionAddReward: no item " + id + " in the catalogue");
            return;
        }
        const Value& set = item.get(ItemKey::IconSet);
        mission.iconName = set.isString() ? set.str() : std::string();
        // With -1 here the card cannot draw the icon and falls back to the gift picture.
        mission.iconSprite = mission.iconName.empty() ? -1 : eng::SpriteFind(mission.iconName);
        mission.iconIndex = item.get(ItemKey::Icon).num(0);
        mission.iconScaleMod = item.get(ItemKey::IconScale).num(1);
    } else if (reward.type == kRewardCoins) {
        mission_art::Ensure();
        mission.iconName = mission_art::kBoostIcons;
        mission.iconSprite = eng::SpriteFind(mission_art::kBoostIcons);
        mission.iconIndex = mission_art::kCoinFrame;
        mission.iconScaleMod = 1;
    }
}

// Builds a mission without listing or saving it. An id that is not one of the two named here takes
// the last branch: three dashes for 50 coins.
MissionRef MissionCreate(const std::string& id, int index) {
    auto m = std::make_shared<Mission>(MissionRecord(id));
    m->index = index;
    if (id == "mBasicTraining") {
        m->title = string_upper(_s("mission_basic_training"));
        MissionAddTask(*m, MakeStatTask("meleeKills", 5));
        // One candidate each, but each pick still takes a value from the shared pool.
        MissionAddTask(*m, MakeStatTask(ChooseRand(std::string("shotsFired")), 10));
        MissionAddTask(*m, MakeStatTask(ChooseRand(std::string("jumps")), 15));
        MissionAddTask(*m, MakeStatTask(ChooseRand(std::string("rolls")), 15));
        MissionAddReward(*m, MakeRewardTest(kRewardCoins, 50));
    } else if (id == "mDaily") {
        // The index counts from 0 and the title from 1, so index 0 is shown as day 1.
        m->title = string_upper(_s("label_day_X", index + 1));
        DailyTasksGenerate(*m);
        MissionAddReward(*m, DailyGetReward(index));
    } else {
        MissionAddTask(*m, MakeStatTask(ChooseRand(std::string("dashes")), 3));
        MissionAddReward(*m, MakeRewardTest(kRewardCoins, 50));
    }
    return m;
}

// Returns null when the id is already listed, which keeps ids started here unique. The mission is
// listed even if there is no card stack to show it, since the result of MissionItemCreate is not
// used.
MissionRef MissionStart(const std::string& id, int index) {
    if (MissionIsActive(id)) return nullptr;
    MissionRef m = MissionCreate(id, index);
    List().push_back(m);
    MissionItemCreate(m);
    return m;
}

MissionRef MissionById(std::string_view id) {
    for (const MissionRef& m : List())
        if (m->ID == id) return m;
    return nullptr;
}

// Gives the position in the list, not the mission's own index member, or -1 when the id is absent.
int MissionGetIndex(std::string_view id) {
    for (size_t i = 0; i < List().size(); ++i)
        if (List()[i]->ID == id) return int(i);
    return -1;
}

// Active here means listed, whatever the state: an mDaily that is still waiting counts, so
// MissionStart will not add a second one.
bool MissionIsActive(std::string_view id) { return MissionGetIndex(id) >= 0; }

// Type and key must both match; the first such task is returned, or an empty Value when there is
// none.
Value MissionFindTask(const Value& saved, int type, const std::string& key) {
    const Value& tasks = saved.get("tasks");
    if (!tasks.isArray()) return Value();
    for (const Value& t : tasks.arr()) {
        const Value& ty = t.get("type");
        if (ty.isNumber() && ty.num() == type && t.get("key").isString() && t.get("key").str() == key) return t;
    }
    return Value();
}

// Carries over progress only. Goal, state and label stay as they are in the mission, and a task
// whose saved value is not a finite number keeps its own.
void MissionSyncTasks(Mission& mission, const Value& saved) {
    for (StatTask& t : mission.tasks) {
        Value found = MissionFindTask(saved, t.type, t.key);
        const Value& v = found.get("value");
        if (FiniteNumber(v)) t.value = v.num();
    }
}

// This is the live list, not a copy: changes through it take effect at once but reach the file
// only with MissionsSave. Copy it before a loop that may add or remove missions.
MissionList& MissionsGet() { return List(); }

void MissionsReload() {
    // The list and the flag are reset together; with the flag left set, a save before the next
    // load would write the empty list over the saved missions.
    List() = MissionList();
    ListRead() = false;
}

Value RewardToJson(const RewardTest& reward) {
    return Value::record({{"type", reward.type}, {"value", reward.value}});
}

// These names are the file's format and, through the template, the members that loading checks. A
// member added here also needs reading in MissionFromJson, or its saved value is lost on load.
Value MissionToJson(const Mission& m) {
    Value tasks = Value::array();
    for (const StatTask& t : m.tasks) {
        tasks.push(Value::record({
            {"type", t.type},
            {"key", t.key},
            {"value", t.value},
            {"goal", t.goal},
            {"state", t.state},
            {"reset", t.reset},
            {"justChanged", t.justChanged},
            {"label", t.label},
        }));
    }
    Value rewards = Value::array();
    for (const RewardTest& r : m.rewards) rewards.push(RewardToJson(r));
    return Value::record({
        {"ID", m.ID},
        {"title", m.title},
        {"index", m.index},
        {"tasks", tasks},
        {"rewards", rewards},
        {"total", m.total},
        {"completed", m.completed},
        {"waitStart", m.waitStart},
        {"waitSeconds", m.waitSeconds},
        {"state", m.state},
        {"iconName", m.iconName},
        {"iconSprite", m.iconSprite},
        {"iconIndex", m.iconIndex},
        {"iconScaleMod", m.iconScaleMod},
    });
}

Value MissionValidateJson(Value record) { return StructValidate(std::move(record), MissionToJson(MissionRecord("test"))); }

// Once the list has been read, an empty one is written as an empty array. False means that nothing
// was written, either because of the guard or because the write failed.
bool MissionsSave() {
    const MissionList& list = List();
    if (list.empty() && !ListRead()) {
        Log("MissionsSave: the saved missions are not read yet; an empty list is not written");
        return false;
    }
    Value out = Value::array();
    for (const MissionRef& m : list) out.push(MissionToJson(*m));
    if (!JsonSave(kMissionsFile, out)) {
        // A held file was refused and logged once by the write itself.
        if (!FileHeld(kMissionsFile)) Log(std::string("MissionsSave: unable to write ") + kMissionsFile);
        return false;
    }
    return true;
}

// Returns a new list and leaves the shared one alone. A file that could not be read gives an empty
// result, and so does an empty text, which is not reported as a problem.
MissionList MissionsLoad(bool* restarted) {
    if (restarted) *restarted = false;
    MissionList result;
    PlayerFile file = PlayerFileLoad(kMissionsFile, "MissionsLoad");
    if (file.state != PlayerFile::State::Read) return result;
    Problems problems;
    bool failed = false;
    if (!file.text.empty()) {
        Value data = JsonParseBounded(file.text);
        if (data.isUndefined()) {
            problems.add("the text does not parse");
            failed = true;
        } else if (!data.isArray()) {
            problems.add(std::string("the top is ") + data.typeName());
            failed = true;
        } else {
            Value tmpl = MissionToJson(MissionRecord("test"));
            for (size_t i = 0; i < data.size(); ++i) {
                const std::string where = "[" + std::to_string(i) + "]";
                if (i >= kMaxMissions) {
                    problems.add("the file holds " + std::to_string(data.size()) + " missions");
                    break;
                }
                Value rec = data.at(i);
                if (!rec.isRecord()) {
                    problems.add(where + " is " + rec.typeName());
                    // Reading stops at an entry that is not a record, but the missions before it
                    // are kept: a record, a number and a record give one mission.
                    failed = true;
                    break;
                }
                // Members of the wrong kind are repaired, and the file is kept aside.
                for (const auto& [key, d] : tmpl.rec()) {
                    // Compares the record as written, since the repair below would hide wrong
                    // kinds. Missing members are not reported, and iconSprite is exempt because it
                    // is found again from the name.
                    const Value& v = rec.get(key);
                    if (!v.isUndefined() && !dumb_compare(v, d) && key != "iconSprite")
                        problems.add(where + "." + key + " is " + v.typeName());
                }
                MissionRef m = MissionFromJson(MissionValidateJson(rec.clone()), where, problems);
                // Active missions are kept after a check of their tasks. Of the others only mDaily
                // survives; the rest are left out of the result and so disappear from the file at
                // the next save.
                if (m->state == kMissionActive) {
                    MissionTasksCheck(*m);
                    result.push_back(m);
                } else if (m->ID == "mDaily") {
                    // An mDaily that is still waiting, or was completed at index kDailyTableDays
                    // or beyond, is kept as read.
                    if (m->state == kMissionCompleted && m->index < kDailyTableDays) {
                        // The next day, waiting from now; the caller saves the list once.
                        result.push_back(MissionDailyNext(*m));
                        if (restarted) *restarted = true;
                    } else {
                        result.push_back(m);
                    }
                }
            }
        }
    }
    if (failed) Log("Error: failed to parse missions.json");
    // Each failure above also adds a problem, so a failed parse is reported here as well as
    // logged.
    if (!problems.list.empty()) PlayerFileDamaged(kMissionsFile, problems.list, "MissionsLoad");
    return result;
}

void MissionsLoadSaved() {
    bool restarted = false;
    MissionList list = MissionsLoad(&restarted);
    // The list and flag are set before the save, which reads both.
    List() = std::move(list);
    ListRead() = true;
    // Without this save the next load would find the completed day again and start its wait anew.
    if (restarted) MissionsSave();
}

void MissionsStartTraining() {
    // Its jumps, rolls and slides count only under the brawler controls, so
    // an arena run never starts it; a profile without missions gets it the
    // first time such a scene starts. Not before the saved list is read: the
    // save would overwrite missions not read yet.
    if (!ListRead() || !List().empty()) return;
    if (MissionStart("mBasicTraining")) MissionsSave();
}

}  // namespace game
