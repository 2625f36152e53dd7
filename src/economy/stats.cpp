/*
 * Counts game events in three key-to-number records and offers the reads, writes and bookkeeping
 * around them. StatChange is the central path: it adds one amount to the all-time and the run
 * record, refreshes the on-screen counters for a few keys, then passes the change to the missions.
 * StatsInit has to run before StatsLoad, because loading fills in only keys that the target
 * already holds; RunStatsInit likewise takes its keys from the all-time record. BestStatsCheck has
 * to run before the run record is zeroed. Apart from this, StatToFile rewrites single values in
 * INI text.
 */
#include "economy/stats.h"

#include <cmath>
#include <sstream>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/files.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "online/online.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

using eng::Value;

namespace {

// Worlds without a Config (unit tests of single routines) keep their
// statistics here, so counting never needs a guard at the call.
struct BareStores {
    Value run = Value::record(), total = Value::record(), best = Value::record();
};
BareStores& Bare() {
    static BareStores s;
    return s;
}

// The choice is made at every call, so a reference taken before the Config exists keeps pointing
// at the bare record. Fetch it again rather than holding it.
Value& RunStore() { return ConfigExists() ? config().statsRun : Bare().run; }
Value& TotalStore() { return ConfigExists() ? config().statsTotal : Bare().total; }
Value& BestStore() { return ConfigExists() ? config().statsBest : Bare().best; }

// Anything that is not numeric reads as 0, so the sums built on this need no check of their own.
double Read(const Value& store, std::string_view key) {
    const Value& v = store.get(key);
    return v.isNumeric() ? v.num() : 0;
}

struct NamedKey {
    const char* key;
    // True also creates the key in the best store, and that entry is what makes BestStatsCheck
    // look at it.
    bool best;
};
constexpr NamedKey kNamedKeys[] = {
    {"boxes", true},          {"strikes", false},        {"payzoneSpent", false},     {"tutorialAttempts", false},
    {"upgraded", false},      {"dailies", false},        {"bodiesThrown", false},     {"xp", false},
    {"statXpLevel", true},    {"shopOpens", false},      {"headsPopped", false},      {"wave10time", true},
    {"leveledUp", true},      {"wavesCleared", true},    {"timePlayed", true},        {"dmgReceived", false},
    {"shotsFired", false},    {"coins", false},          {"coinsCollected", true},    {"coinsSpent", false},
    {"itemsBought", false},   {"attacksBlocked", false}, {"bossKills", false},        {"enemiesKilled", true},
    {"dmgDealt", true},       {"vehiclesDestroyed", false}, {"vehiclesStolen", false}, {"projectileDeflects", false},
    {"followersHired", false}, {"revivesUsed", false},   {"adPlays", false},          {"rangedKills", false},
    {"meleeKills", false},    {"spellKills", false},     {"nadeKills", false},        {"skillKills", false},
    {"skillUses", false},     {"nadeUses", false},       {"combo", false},            {"plays", false},
    {"outfitsChanged", false},
};

}  // namespace

const std::vector<std::string>& StatNamedKeys() {
    // Built on the first call; later calls hand out the same vector, so the reference stays valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const NamedKey& n : kNamedKeys) k.emplace_back(n.key);
        return k;
    }();
    return keys;
}

Value& TotalStats() { return TotalStore(); }
Value& RunStats() { return RunStore(); }
Value& BestStats() { return BestStore(); }

// Overwrites whatever the key held, so calling this after a load would throw the loaded count
// away.
void StatCreate(std::string_view key, bool alsoBest) {
    TotalStore()[key] = 0;
    if (alsoBest) BestStatCreate(key);
}

void BestStatCreate(std::string_view key) {
    Log("BEST STAT CREATE: " + std::string(key));
    BestStore()[key] = 0;
}

void StatsInit() {
    for (const NamedKey& n : kNamedKeys) StatCreate(n.key, n.best);
    if (ConfigExists()) {
        // Each enemy adds two keys: an enemyID of "rat" creates "rat" and "ratDeaths", neither
        // with a best entry.
        for (const Value& rec : config().enemies.arr()) {
            const std::string& id = rec.get("enemyID").str();
            if (id.empty()) continue;
            StatCreate(id);
            StatCreate(StatEnemyDeathKey(id));
        }
    }
    AchievementSetup();
}

void StatsLoadToStruct(const Value& source, Value& target) {
    if (!source.isRecord() || !target.isRecord()) return;
    // Walking the target means a saved key that was not created is dropped, and a created key
    // missing from the save keeps its value.
    for (auto& [k, v] : target.rec()) {
        const Value& s = source.get(k);
        // Only numbers make a statistic; anything else leaves the created 0.
        if (s.isNumeric()) v = s.num();
    }
}

void StatsLoad(const Value& stats) {
    if (!stats.isRecord()) return;
    StatsLoadToStruct(stats.get("total"), TotalStore());
    StatsLoadToStruct(stats.get("best"), BestStore());
}

// With an all-time count of 50 and a run count of 3, an amount of 1 leaves 51 and 4. A negative
// amount lowers both in the same way.
void StatChange(std::string_view key, double amount) {
    StatTotalSet(key, StatTotal(key) + amount);
    double run = StatRunSet(key, StatRun(key) + amount);
    if (key == "enemiesKilled" || key == "boxes") {
        StatUpdateStrings();
    } else if (key == "coins") {
        StatUpdateStrings();
        // The run value already includes this amount: a third coin does not pass the test, a
        // fourth does, and so does each later change while the run stays above 3.
        if (run > 3) PayZonesSetPoint(true);
    }
    // Comes last, so mission code that reads the stores finds the change already included.
    MissionsUpdateWithChange(key, amount);
}

void StatInc(std::string_view key) { StatChange(key, 1); }

double StatRun(std::string_view key) { return Read(RunStore(), key); }
double Stat(std::string_view key) { return StatRun(key); }

double StatRunSet(std::string_view key, double value) {
    RunStore()[key] = value;
    return value;
}

void StatRunChange(std::string_view key, double amount) { StatRunSet(key, StatRun(key) + amount); }

double StatTotal(std::string_view key) { return Read(TotalStore(), key); }

// With save set this only raises a flag on the Config; nothing is written to disk here.
double StatTotalSet(std::string_view key, double value, bool save) {
    TotalStore()[key] = value;
    if (save && ConfigExists()) config().saveNeeded = true;
    return value;
}

void StatTotalChange(std::string_view key, double amount, bool save) { StatTotalSet(key, StatTotal(key) + amount, save); }

double StatBest(std::string_view key) { return Read(BestStore(), key); }

void BestStatSet(std::string_view key, double value) { BestStore()[key] = value; }

void BestStatsCheck() {
    // Collect first: setting a value while walking the record is fine, but
    // the keys are read from the store itself.
    std::vector<std::string> keys;
    for (auto& [k, v] : BestStore().rec()) keys.push_back(k);
    for (const std::string& k : keys) {
        double run = StatRun(k), best = StatBest(k);
        // With best 300, a run of 250 stores 250 and a run of 0 leaves 300. With best 0, a run of
        // 250 is stored as the first time.
        if (k == "wave10time") {
            // Lower is better, and 0 means the run never got there.
            if (run > 0 && (best == 0 || run < best)) BestStatSet(k, run);
        } else if (run > best) {
            BestStatSet(k, run);
        }
    }
}

// Zeroes by the keys of the total store. A key that exists only in the run store, as "hp" does
// when just StatHpChange writes it, keeps its value.
void RunStatsInit() {
    Value& run = RunStore();
    // Assigns through the reference, so the store itself becomes a record before it is indexed.
    if (!run.isRecord()) run = Value::record();
    for (auto& [k, v] : TotalStore().rec()) run[k] = 0;
}

void RunStatsLoad() { RunStatsInit(); }

std::string StatEnemyDeathKey(const std::string& enemyId) { return enemyId + "Deaths"; }

// The run store leads and p.hp is copied from it. With hp 3, hpMax 4 and d = 2 the store goes to
// 5, then both are cut to 4. There is no lower limit here, so a value below 0 passes through.
void StatHpChange(Player& p, double d) {
    // A player made outside a run start has no run "hp" yet: its own hearts lead.
    if (!RunStore().get("hp").isNumeric()) StatRunSet("hp", p.hp);
    StatRunChange("hp", d);
    p.hp = StatRun("hp");
    if (p.hp > p.hpMax) {
        p.hp = p.hpMax;
        // The store must be cut too, or the next change would start from the uncut value and undo
        // the cap.
        StatRunSet("hp", p.hpMax);
    }
    StatUpdateStrings();
}

// Coins and boxes come from the totals because they act as wallets, kills and hp from the run. All
// four are rewritten whichever of them changed.
void StatUpdateStrings() {
    GuiStringUpdate(0, StatTotal("coins"), 2);
    GuiStringUpdate(2, StatTotal("boxes"), 2);
    GuiStringUpdate(1, StatRun("enemiesKilled"), 2);
    GuiValueUpdate(4, StatRun("hp"));
}

// The writer of the totals has nothing to do: the totals reach the file with
// the next save of any kind.
void StatsTotalSave() {}

// Moves the total alone: unlike StatChange("coins"), it leaves the run count and the missions
// untouched. Floor goes downwards for negative amounts too, so 2.7 adds 2 and -2.5 takes 3.
void CoinsChange(double amount, bool save) {
    StatTotalChange("coins", std::floor(amount), save);
    StatUpdateStrings();
    if (GameExists() && game().context == 3) WidgetItemsUpdate();
}

void CratesChange(double amount, bool save) {
    StatTotalChange("boxes", std::floor(amount), save);
    StatUpdateStrings();
}

// The result says whether the player exists, not whether something was stored: offline, or on a
// client, it returns true without writing.
bool PlayerStatChange(eng::Handle player, std::string_view key, double amount) {
    Player* p = eng::W().get<Player>(player);
    if (!p) return false;
    if (IsOnlineGame() && IsHost()) NetStatSet(p->clientId, key, NetStatGet(p->clientId, key) + amount);
    return true;
}

void PlayerStatSet(eng::Handle player, std::string_view key, double value) {
    Player* p = eng::W().get<Player>(player);
    if (p && IsOnlineGame() && IsHost()) NetStatSet(p->clientId, key, value);
}

// ---- INI files ----

namespace {

// Sections of "key=value" lines, in file order.
struct Ini {
    // Vectors instead of maps keep the file order and repeated names when the text is written
    // back.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections;
};

// Lines without "=", and lines before the first section, are dropped, so comments and blank lines
// do not survive a rewrite. Spaces are not trimmed.
Ini IniParse(const std::string& text) {
    Ini ini;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the "\r" of a Windows line end in place, and with it the test for a
        // closing "]" would fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            ini.sections.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        // Splits at the first "=", so "a=b=c" becomes key "a" with value "b=c".
        auto eq = line.find('=');
        if (eq == std::string::npos || ini.sections.empty()) continue;
        ini.sections.back().second.push_back({line.substr(0, eq), line.substr(eq + 1)});
    }
    return ini;
}

std::string IniText(const Ini& ini) {
    std::string out;
    for (const auto& [name, keys] : ini.sections) {
        out += "[" + name + "]\n";
        for (const auto& [k, v] : keys) out += k + "=" + v + "\n";
    }
    return out;
}

}  // namespace

// Reads the whole file, changes one entry and writes everything back. Strings are stored in
// quotes, numbers bare; an invalid file name returns before anything is read.
void StatToFile(const std::string& file, const std::string& section, const std::string& key, const Value& value) {
    if (!eng::files::ValidName(file)) return;
    std::string text;
    if (value.isString()) {
        text = "\"" + value.str() + "\"";
    } else {
        std::ostringstream num;
        // The default of 6 digits would turn 1234567 into 1.23457e+06.
        num.precision(15);
        num << value.num();
        text = num.str();
    }
    // When no text can be read the work starts from an empty one, so the result holds just this
    // entry.
    Ini ini = IniParse(eng::files::ReadText(file).value_or(""));
    // The pointer is taken after any push_back on the sections. Adding another section later in
    // this function could move them and leave it dangling.
    auto* sec = [&]() -> std::vector<std::pair<std::string, std::string>>* {
        for (auto& s : ini.sections)
            if (s.first == section) return &s.second;
        ini.sections.push_back({section, {}});
        return &ini.sections.back().second;
    }();
    bool found = false;
    // Does not stop at the first match, so repeated keys in the section all get the new value.
    for (auto& [k, v] : *sec)
        if (k == key) v = text, found = true;
    if (!found) sec->push_back({key, text});
    eng::files::WriteText(file, IniText(ini));
}

Value StatFromFile(const std::string&, const std::string&, const std::string&) {
    Log("DEPRECATED");
    return Value();
}

Value StatsLoadModeStats(const std::string&) { return Value::record(); }

}  // namespace game
