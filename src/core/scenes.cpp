/*
 * Sets up the game's three scenes and, on demand, builds one record describing the running game.
 * The dump asks for Config, Game, the camera and level control only after checking that each
 * exists, so it can be taken on the splash as well as mid-run. Other subsystems hook in through a
 * shared list of functions, each of which gets the world and the half-built record. Nothing in the
 * game is changed by the built-in part of the dump.
 */
#include "core/scenes.h"

#include <map>

#include "arena/level_control.h"
#include "core/config.h"
#include "core/game.h"
#include "core/log.h"
#include "core/release.h"
#include "engine/world.h"
#include "view/camera.h"

namespace game {

using eng::Value;

void BootGame(eng::World& world) {
    // Config lives for the whole process; a return to the splash (GameReset)
    // finds it already there and must not make a second one.
    world.addScene({"RoomSplash", 1280, 720, [](eng::World& w) {
                        if (!ConfigExists()) w.create<Config>(0, 0);
                    }});
    world.addScene({"RoomMain", 1280, 720, nullptr});
    world.addScene({"RoomGame", 5120, 4096, nullptr});
    // Entered last, since a scene has to be registered before it can be found by name.
    world.gotoSceneNow("RoomSplash");
}


// The list is built on the first call, so a subsystem can add its section during static
// initialisation, whatever order the source files are initialised in.
std::vector<void (*)(eng::World&, Value&)>& DumpSections() {
    static std::vector<void (*)(eng::World&, Value&)> s;
    return s;
}

Value DumpState(eng::World& world) {
    Value out = Value::record();
    out["frame"] = static_cast<double>(world.frame());
    out["room"] = world.sceneName();

    if (ConfigExists()) {
        Config& c = config();
        Value cfg = Value::record();
        cfg["release"] = c.release;
        cfg["inputDelay"] = c.inputDelay;
        cfg["language"] = c.language;
        cfg["strings"] = static_cast<double>(c.strings.size());
        cfg["saveNeeded"] = c.saveNeeded;
        cfg["initialized"] = c.initialized;
        // Cloned, so a dump already taken does not change when the settings do.
        cfg["settings"] = c.cfg.clone();
        out["config"] = cfg;
        Value stats = Value::record();
        stats["run"] = c.statsRun.clone();
        stats["total"] = c.statsTotal.clone();
        stats["best"] = c.statsBest.clone();
        out["stats"] = stats;
    }
    if (GameExists()) {
        Game& g = game();
        Value gv = Value::record();
        gv["state"] = g.state;
        gv["mode"] = g.mode;
        gv["MID"] = g.MID;
        gv["playerCount"] = g.playerCount;
        gv["isRestart"] = g.isRestart;
        Value xp = Value::array();
        for (double v : g.xpLevels) xp.push(v);
        gv["xpLevels"] = xp;
        out["game"] = gv;
    }
    if (CameraExists()) {
        Camera& cam = camera();
        Value cv = Value::record();
        cv["x"] = cam.x;
        cv["y"] = cam.y;
        cv["zoom"] = cam.zoom;
        cv["vLeft"] = cam.vLeft;
        cv["vTop"] = cam.vTop;
        cv["vWidth"] = cam.vWidth;
        cv["vHeight"] = cam.vHeight;
        out["camera"] = cv;
    }

    // Entities by kind, and which kinds are persistent.
    std::map<std::string, int> counts;
    // One persistent entity is enough to list its kind: three living entities of a kind with one
    // persistent give a count of 3 and a single entry here. The map also puts the names in sorted
    // order.
    std::map<std::string, bool> persistentKinds;
    for (eng::Entity* e : world.all()) {
        if (!e->alive()) continue;
        counts[e->kindName()]++;
        if (e->persistent) persistentKinds[e->kindName()] = true;
    }
    Value ents = Value::record();
    for (auto& [k, n] : counts) ents[k] = n;
    out["entities"] = ents;
    Value pers = Value::array();
    for (auto& [k, on] : persistentKinds) pers.push(k);
    out["persistent"] = pers;

    if (LevelControl* lc = levelControl()) {
        Value lv = Value::record();
        lv["firstLevelHold"] = lc->firstLevelHold;
        lv["active"] = lc->active;
        lv["spawnEnemies"] = lc->spawnEnemies;
        lv["wave"] = lc->wave;
        lv["points"] = lc->points;
        lv["maxEnemiesInArena"] = lc->maxEnemiesInArena;
        lv["endGameIn"] = lc->endGameIn;
        out["levelControl"] = lv;
    } else {
        out["levelControl"] = Value::null();
    }

    // Runs before the log is copied, so lines that a section logs still appear in the dump.
    for (auto fn : DumpSections()) fn(world, out);

    Value log = Value::array();
    for (const auto& line : LogLines()) log.push(line);
    out["log"] = log;
    return out;
}

}  // namespace game
