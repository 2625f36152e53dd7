// Stand-in until the save file lands: settings live in memory only and
// nothing is read from or written to disk yet.
#include "arena/arena_hooks.h"
#include "core/standin.h"
#include "core/config.h"
#include "core/save.h"

namespace game {

SURVIVOR_STANDIN void DefaultsInit() { EnemiesInit(); }
SURVIVOR_STANDIN void DataLoad() {}
SURVIVOR_STANDIN void DataSave() {}
SURVIVOR_STANDIN const eng::Value& Cfg(std::string_view key) {
    static const eng::Value kNone;
    return ConfigExists() ? config().cfg.get(key) : kNone;
}
SURVIVOR_STANDIN void CfgSet(std::string_view key, eng::Value value) {
    if (!ConfigExists()) return;
    config().cfg[key] = std::move(value);
    config().saveNeeded = true;
}
SURVIVOR_STANDIN void SettingsUpdate() {}

}  // namespace game
