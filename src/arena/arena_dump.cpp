// The arena's part of the state dump: the wave fields of the run controller
// and the enemies on the field by kind.
#include <map>
#include <string>

#include "arena/level_control.h"
#include "characters/character.h"
#include "core/scenes.h"
#include "engine/world.h"

namespace game {

namespace {

// Adds two sections to the dump: the run controller's wave state, left out when there is no
// controller, and a census of the enemies in `w`, written either way with zero totals on an empty
// field.
void DumpArena(eng::World& w, eng::Value& out) {
    if (LevelControl* lc = levelControl()) {
        eng::Value& lv = out["levelControl"];
        // A record already under this key is kept and added to; anything else there is replaced,
        // since the named fields below need a record.
        if (!lv.isRecord()) lv = eng::Value::record();
        lv["wave"] = lc->wave;
        // `wave` counts from zero, so wave 0 is shown as 1.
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
    // Ordered maps, so the kinds are written sorted by id, not in the order the enemies are
    // visited.
    std::map<std::string, int> alive, dead;
    int total = 0, deadTotal = 0, buried = 0;
    w.each<Enemy>([&](Enemy& e) {
        // The early return keeps corpses out of the living counts, static ones too: three living,
        // one of them static, and two dead give alive 3, static 1, corpses 2.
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

// The comma expression runs `push_back` for its effect while statics are initialized and yields
// true for the constant.
const bool g_registered = (DumpSections().push_back(&DumpArena), true);

}  // namespace

}  // namespace game
