#include "flow/flow.h"

#include <map>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

using eng::Value;

namespace {

// The arena: the wave fields of the run controller and the enemies on the field by kind.
void DumpArena(eng::World& w, eng::Value& out) {
    if (LevelControl* lc = levelControl()) {
        eng::Value& lv = out["levelControl"];
        if (!lv.isRecord()) lv = eng::Value::record();
        lv["wave"] = lc->wave;
        lv["waveShown"] = lc->wave + 1;
        lv["nextWaveSpawns"] = lc->nextWaveSpawns;
        lv["spawnBreak"] = lc->spawnBreak;
        lv["maxEnemiesInArena"] = lc->maxEnemiesInArena;
        lv["enemyCount"] = lc->enemyCount;
        lv["spawnCheckSteps"] = lc->spawnCheckSteps;
        lv["endGameIn"] = lc->endGameIn;
        lv["timeSinceHpDrop"] = lc->timeSinceHpDrop;
        eng::Value counts = eng::Value::array();
        for (int c : lc->enemyCounts) counts.push(c);
        lv["enemyCounts"] = counts;
        eng::Value empty = eng::Value::array();
        for (int s : lc->emptySectors) empty.push(s);
        lv["emptySectors"] = empty;
        eng::Value wi = eng::Value::record();
        wi["index"] = lc->waveInfo.index;
        eng::Value pool = eng::Value::array(), bigs = eng::Value::array();
        for (const auto& id : lc->waveInfo.pool) pool.push(id);
        for (const auto& id : lc->waveInfo.bigs) bigs.push(id);
        wi["pool"] = pool;
        wi["bigs"] = bigs;
        wi["bigFreq"] = lc->waveInfo.bigFreq;
        wi["spawns"] = lc->waveInfo.spawns;
        wi["xpRatio"] = lc->waveInfo.xpRatio;
        wi["enemySpeed"] = lc->waveInfo.enemySpeed;
        wi["hpBonus"] = lc->waveInfo.hpBonus;
        lv["waveInfo"] = wi;
    }
    std::map<std::string, int> alive, dead;
    int total = 0, deadTotal = 0, buried = 0;
    w.each<Enemy>([&](Enemy& e) {
        if (e.dead) {
            dead[e.ID]++;
            ++deadTotal;
            return;
        }
        alive[e.ID]++;
        ++total;
        if (e.isStatic) ++buried;
    });
    eng::Value ev = eng::Value::record();
    ev["alive"] = total;
    ev["corpses"] = deadTotal;
    ev["static"] = buried;
    eng::Value byKind = eng::Value::record();
    for (auto& [k, n] : alive) byKind[k] = n;
    ev["byKind"] = byKind;
    eng::Value deadKind = eng::Value::record();
    for (auto& [k, n] : dead) deadKind[k] = n;
    ev["corpsesByKind"] = deadKind;
    out["enemies"] = ev;
}

// Weapons and shots in play.
void DumpCombat(eng::World& world, Value& out) {
    out["weapons"] = world.count<Weapon>();
    out["projectiles"] = world.count<Projectile>();
}

// The players and the touch joystick.
void DumpPlayers(eng::World& w, Value& out) {
    Value list = Value::array();
    w.each<PlayerFighter>([&](PlayerFighter& p) {
        Value v = Value::record();
        v["x"] = p.x;
        v["y"] = p.y;
        v["basex"] = p.basex;
        v["basey"] = p.basey;
        v["altitude"] = p.altitude;
        v["hp"] = p.hp;
        v["controls"] = p.controls;
        v["device"] = p.device;
        v["mSpeed"] = p.mSpeed;
        v["movementDir"] = p.movementDir;
        v["bdir"] = p.bdir;
        v["isPlaying"] = p.isPlaying;
        v["levelUp"] = p.levelUp;
        v["xp"] = p.xpCount;
        v["xpLevel"] = p.xpLevel;
        v["xpNextLevel"] = p.xpNextLevel;
        v["pickupRange"] = p.pickupRange;
        v["dead"] = p.dead;
        v["weaponId"] = p.weaponId;
        v["pistolShots"] = p.pistolShots;
        v["hasHat"] = p.hasHat;
        v["hasPants"] = p.hasPants;
        v["hasNeck"] = p.hasNeck;
        v["hasGlasses"] = p.hasGlasses;
        list.push(v);
    });
    out["players"] = list;
    if (Joystick* j = JoystickFind()) {
        Value v = Value::record();
        v["x"] = j->x;
        v["y"] = j->y;
        v["touching"] = j->touching;
        v["touchRatio"] = j->touchRatio;
        v["normaldir"] = j->normaldir;
        v["learned"] = j->learned;
        out["joystick"] = v;
    }
}

// The ground drops by kind, and how many of them are flying to a picker.
void DumpDrops(Value& out) {
    if (!ShadowsExists()) return;
    std::map<std::string, int> byId;
    int flying = 0;
    const auto& list = shadows().drops;
    for (const DropStruct& d : list) {
        byId[DropKindName(d.ID)]++;
        if (d.picked) ++flying;
    }
    Value v = Value::record();
    v["count"] = static_cast<double>(list.size());
    Value ids = Value::record();
    for (auto& [k, n] : byId) ids[k] = n;
    v["byId"] = ids;
    v["flying"] = flying;
    out["drops"] = v;
}

// The opening's plane, the pay zones and the turrets.
void DumpFurniture(eng::World& w, Value& out) {
    if (PlaneCrash* pc = PlaneCrashFind()) {
        Value v = Value::record();
        v["state"] = pc->animate ? "flying" : "landed";
        v["x"] = pc->x;
        v["y"] = pc->y;
        v["tx"] = pc->tx;
        v["ty"] = pc->ty;
        v["spd"] = pc->spd;
        v["spdMax"] = pc->spdMax;
        v["flames"] = w.count<Flame>();
        out["planeCrash"] = v;
    } else {
        out["planeCrash"] = Value::null();
    }
    Value zones = Value::array();
    w.each<PayZone>([&](PayZone& z) {
        Value v = Value::record();
        v["ID"] = z.ID;
        v["x"] = z.x;
        v["y"] = z.y;
        v["cost"] = z.cost;
        v["price"] = z.price;
        v["paid"] = z.paid;
        v["inFlight"] = static_cast<double>(z.drops.size());
        v["state"] = z.purchased ? "purchased" : z.paid > 0 ? "paying" : "open";
        v["active"] = z.active;
        zones.push(v);
    });
    out["payZones"] = zones;
    Value turrets = Value::array();
    w.each<Turret>([&](Turret& t) {
        Value v = Value::record();
        v["x"] = t.x;
        v["y"] = t.y;
        v["shots"] = t.shots;
        v["active"] = t.active;
        v["aimAngle"] = t.aimAngle;
        turrets.push(v);
    });
    out["turrets"] = turrets;
}

}  // namespace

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

    // Entities by kind, and the persistent ones in creation order.
    std::map<std::string, int> counts;
    Value pers = Value::array();
    for (eng::Entity* e : world.all()) {
        if (!e->alive()) continue;
        counts[e->kindName()]++;
        if (e->persistent) pers.push(e->kindName());
    }
    Value ents = Value::record();
    for (auto& [k, n] : counts) ents[k] = n;
    out["entities"] = ents;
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

    DumpArena(world, out);
    DumpCombat(world, out);
    DumpPlayers(world, out);
    DumpDrops(out);
    DumpFurniture(world, out);

    Value log = Value::array();
    for (const auto& line : LogLines()) log.push(line);
    out["log"] = log;
    return out;
}

}  // namespace game
