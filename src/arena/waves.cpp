// Waves: the rules of each wave, the spawn check that sends enemies from
// eight sectors around the hero, and the spawn operations every enemy and
// level entity of the game goes through.
#include <cmath>
#include <initializer_list>

#include "arena/arena.h"
#include "arena/enemy.h"
#include "arena/level_control.h"
#include "arena/mover.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// The one generator behind the rolls in this file; integer(n) gives 0 to n with both ends
// included, which is why list picks pass size - 1.
eng::Rng& Rng() { return eng::GlobalRng(); }

// One of the ids, each as likely (an entry "a|b|c" of the wave tables).
std::string Any(std::initializer_list<const char*> ids) {
    return *(ids.begin() + Rng().integer(int64_t(ids.size()) - 1));
}

bool Coin() { return Rng().integer(1) == 0; }

}  // namespace

// The Any and Coin style choices are rolled once, when the wave is built, so a wave keeps the same
// kinds to its end. hpBonus steps up every third wave by integer division: waves 0 to 2 give 1.0,
// waves 3 to 5 give 1.1, wave 6 gives 1.2.
WaveInfo::WaveInfo(int i) : index(i) {
    enemySpeed = i < 5 ? 0.9 : 1;
    hpBonus = 1 + 0.1 * double(i / 3);
    bigFreq = 10;
    if (i == 0) {
        pool = {Any({"enemyBat", "enemySlime", "enemyZombie"})};
        bigs = {"enemyBunnySword"};
        bigFreq = 5;
    } else if (i == 1) {
        pool = {"enemyZombieBomber", "enemySlime", "enemyBat", "enemyBunnySword"};
        bigs = {Any({"enemyWoodie", "enemyShark"})};
    } else if (i == 2) {
        pool = {Any({"enemySlime", "enemyZombie"}), Any({"enemyBat", "enemySlime"})};
        bigs = {Any({"enemyShark", "enemyWoodie", "enemySnowman"}), Any({"enemyShark", "enemyHog", "enemySnowman"})};
    } else if (i == 3) {
        // No bigs here, nor on later waves divisible by 3; the spawn check skips the big enemy
        // when that list is empty.
        pool = {Any({"enemySlime", "enemyShroomie", "enemyBat"})};
    } else if (i == 4) {
        pool = {"enemyZombie", "enemyZombieBomber", "enemySlime", Any({"enemyBat", "enemyShroomie"}), "enemyWoodie"};
        bigs = {"enemyBunnySword", Any({"enemyShark", "enemySnowman"})};
    } else if (i % 3 == 0 && i < 10) {
        pool = {Any({"enemySlime", "enemyShroomie", "enemyBat"}), Any({"enemyZombie", "enemyBunnySword"})};
        bigFreq = 15;
    } else if (i % 3 == 0) {
        pool = {Any({"enemySlime", "enemyShroomie", "enemyBat", "enemyZombieBomber", "enemyBunnySword"}),
                Any({"enemyShroomie", "enemySlime", "enemyBat", "enemySprout"})};
        bigFreq = 15;
    } else {
        // Repeated ids are weights. Ten entries are drawn evenly, so a zombie comes 2 times in 10
        // and a slime 1 time in 10.
        pool = {"enemyZombie", "enemyZombie", "enemyZombieBomber", "enemyZombieBomber", "enemyBunnySword",
                "enemyBat",    "enemyBat",    "enemyShroomie",     "enemyShroomie",     "enemySlime"};
        bigs = {Any({"enemyShark", "enemyHog", "enemyZombieBomber"}), "enemySnowman", "enemyWoodie"};
        bigFreq = 15;
    }
}

void SurvivorSpawn(LevelControl& lc) {
    if (!GameRunning() || lc.firstLevelHold || !lc.spawnEnemies) return;
    eng::World& w = eng::W();
    Player* p = w.first<Player>();

    // Count the live, moving enemies by sector as seen from the hero.
    lc.emptySectors.clear();
    lc.enemyCount = 0;
    // At least one sector, so the counts below always have a slot 0 to fall back on.
    const int sectors = std::max(1, lc.enemySectors);
    lc.enemyCounts.assign(size_t(sectors), 0);
    const double px = p ? p->x : 0, py = p ? p->y : 0;
    w.each<Enemy>([&](Enemy& e) {
        if (e.dead || e.holdings().bodyPart || e.isStatic) return;
        lc.enemyCount += 1;
        double a = PointDirectionLifted(px, py, e.x, e.y);
        // With a sectorAngle of 45, a direction of 100 degrees falls in sector 2. Whatever lands
        // outside the range is counted in sector 0 rather than past the end of the array.
        int s = int(a / lc.sectorAngle);
        if (s < 0 || s >= sectors) s = 0;
        lc.enemyCounts[size_t(s)] += 1;
    });

    // The break between waves, with its countdown banner.
    if (lc.spawnBreak > 0) {
        // The break is counted in calls of this function. Clearing the arena cuts a long break to
        // 6, so the numbers 5 to 1 still follow; they are shown only while fewer than 3 enemies
        // live. The return keeps new spawns out until the call after the count reaches 0.
        lc.spawnBreak -= 1;
        if (lc.enemyCount == 0 && lc.spawnBreak > 6) lc.spawnBreak = 6;
        if (lc.enemyCount < 3 && lc.spawnBreak >= 1 && lc.spawnBreak <= 5) PopUnlock(std::to_string(lc.spawnBreak));
        return;
    }
    for (int s = 0; s < sectors; ++s)
        if (lc.enemyCounts[size_t(s)] == 0) lc.emptySectors.push_back(s);

    // A wave's quota ran out earlier and its break has passed. The test is <= 0 because two picks
    // in one call can take the count from 1 to -1. Wave 1 gets 10 picks, wave 2 gets 20.
    if (lc.nextWaveSpawns <= 0) {
        lc.wave += 1;
        lc.waveInfo = WaveInfo(lc.wave);
        lc.nextWaveSpawns = lc.wave * 10;
        // lc.wave counts from 0, so the banner adds one. For the same reason wave == 10 below
        // means that the wave shown as 10 has just ended.
        PopUnlock("WAVE " + std::to_string(lc.wave + 1));
        lc.maxEnemiesInArena += 3;
        StatInc("wavesCleared");
        if (lc.wave == 10) {
            Log("WAVE 10 COMPLETED " + TimeFormat(StatRun("timePlayed")));
            StatRunSet("wave10time", StatRun("timePlayed"));
        }
    }

    // The cap is tested once per call, not per enemy. Each of the two picks can bring a big one
    // and two companions, so the arena may end up to 7 over the cap.
    if (p && lc.enemyCount < lc.maxEnemiesInArena) {
        WaveInfo& wi = lc.waveInfo;
        for (int pick = 0; pick < 2; ++pick) {
            if (wi.pool.empty()) break;
            const std::string id = wi.pool[size_t(Rng().integer(int64_t(wi.pool.size()) - 1))];
            // Counts picks, not enemies; the big enemy's turn is taken from it.
            wi.spawns += 1;
            int sector;
            // Half of the picks go to a sector that was empty at the start of the call, the rest
            // to any sector. The list isn't refreshed between the two picks, so both can choose
            // the same one.
            if (!lc.emptySectors.empty() && Coin())
                sector = lc.emptySectors[size_t(Rng().integer(int64_t(lc.emptySectors.size()) - 1))];
            else
                sector = int(Rng().integer(sectors - 1));
            // 900 to 1150 from the hero, in steps of 25.
            double dist = 900 + 25 * double(Rng().integer(10));
            double angle = sector * lc.sectorAngle + double(Rng().integer(45));
            auto at = [&](double d, double a, const std::string& which) {
                // Screen y grows downwards, so the sine is subtracted to make positive angles
                // point up, as the sector count above expects.
                SpawnEnemyAtPos(px + d * std::cos(a * kDeg), py - d * std::sin(a * kDeg), which);
            };
            at(dist, angle, id);
            // With bigFreq 5 the 5th, 10th and 15th picks bring a big enemy, 50 farther out and 20
            // degrees aside so it doesn't appear on top of the first.
            if (!wi.bigs.empty() && wi.bigFreq > 0 && wi.spawns % wi.bigFreq == 0)
                at(dist + 50, angle - 20, wi.bigs[size_t(Rng().integer(int64_t(wi.bigs.size()) - 1))]);
            // These three kinds come in groups: half the time a second one, and past wave 5 a
            // third in one of three of those cases.
            if ((id == "enemyShroomie" || id == "enemyBat" || id == "enemySlime") && Coin()) {
                at(dist, angle + 20, id);
                if (lc.wave > 5 && Rng().integer(2) == 0) at(dist + 80, angle + 10, id);
            }
            // Only the pick itself uses up the quota; bigs and companions are extra.
            lc.nextWaveSpawns -= 1;
        }
        // The break grows with the wave: 8 after wave 0, 18 after wave 5, and 30 from wave 11 on.
        if (lc.nextWaveSpawns <= 0) lc.spawnBreak = std::min(8 + 2 * lc.wave, 30);
    }
}

// ---- Spawning ----

namespace {

// The kinds that can be made by name. They are created at 0, 0, and the caller places them.
eng::Entity* CreateKind(const std::string& kind) {
    eng::World& w = eng::W();
    if (kind == "EnemyZombie") return w.create<EnemyZombie>(0, 0);
    if (kind == "EnemyRig") return w.create<EnemyRig>(0, 0);
    if (kind == "EnemyCustom") return w.create<EnemyCustom>(0, 0);
    if (kind == "PlayerFighter") return w.create<PlayerFighter>(0, 0);
    return nullptr;
}

}  // namespace

eng::Handle SpawnObjectAtLevel(const eng::Value& levelMap, int slot, const std::string& kind) {
    if (levelMap.isUndefined()) return {};
    eng::Entity* e = CreateKind(kind);
    if (!e) {
        Log("SpawnObjectAtLevel: unknown kind " + kind);
        return {};
    }
    if (e->is<GameObject>()) {
        auto& o = static_cast<GameObject&>(*e);
        // Starting values shared by whatever is spawned; the casts are guarded by the kind tests,
        // so a non-character just skips the later blocks.
        o.ground = 0;
        o.dir = 1;
        o.bdir = 1;
    }
    if (e->is<Character>()) {
        auto& c = static_cast<Character&>(*e);
        c.traitsMut().ceiling = -300;
        c.put(&Steering::ldir, 1);
        c.put(&Bookkeeping::slot, slot);
    }
    if (e->is<Enemy>()) static_cast<Enemy&>(*e).put(&EnemyTuning::biome, "forest");
    return e->id();
}

eng::Handle SpawnObject(int slot, const std::string& kind) {
    LevelControl* lc = levelControl();
    return SpawnObjectAtLevel(lc ? lc->current : eng::Value(), slot, kind);
}

eng::Handle SpawnEnemy(const eng::Value& levelMap, int slot, const std::string& enemyId) {
    // An unknown enemy id gives an empty handle before anything is created.
    const eng::Value rec = EnemyRecordById(enemyId);
    if (!rec.isRecord()) return {};
    eng::Handle h = SpawnObjectAtLevel(levelMap, slot, rec.get("enemyObject").str());
    Enemy* e = eng::W().get<Enemy>(h);
    if (!e) return {};
    // Identity and base values are filled in before the two setup calls, which work on this enemy.
    // The newcomer's 0.7 comes after them, so it scales the hp they leave: 100 becomes 70.
    e->ID = rec.get("enemyID").str();
    e->type = rec.get("enemyType").str();
    e->name = rec.get("enemyName").str();
    e->enemyTraitsMut().hpBase = rec.get("enemyKeyHp").num();
    e->enemyTraitsMut().dmgBase = rec.get("enemyKeyDmg").num();
    EnemySetup(*e, e->ID);
    EnemySetupProperties(*e);
    // A new player's first enemies are weaker (buried and rooted ones are not).
    if (StatTotal("enemiesKilled") < 10 && !e->isStatic) e->hp *= 0.7;
    e->state = e->traits().startState;
    e->shareTraits();  // set up: the kind's values go shared
    return h;
}

eng::Handle SpawnEnemy(int slot, const std::string& enemyId) {
    LevelControl* lc = levelControl();
    // Without a level control, -1 stands for the map, since an undefined one would make
    // SpawnObjectAtLevel return nothing.
    return SpawnEnemy(lc ? lc->current : eng::Value(-1), slot, enemyId);
}

eng::Handle SpawnEnemyAtPos(double x, double y, const std::string& enemyId, bool force) {
    LevelControl* lc = levelControl();
    // Switched-off spawning stops the call here unless force is set; with no level control there
    // is no switch to obey.
    if (lc && !lc->spawnEnemies && !force) return {};
    eng::Handle h = SpawnEnemy(lc ? lc->current : eng::Value(-1), 0, enemyId);
    Enemy* e = eng::W().get<Enemy>(h);
    if (!e) return {};
    e->x = e->basex = x;
    // basey and ground get the same y, so the enemy starts with no height above its ground line.
    e->y = e->basey = e->ground = y;
    // Connected only now that the position is set. SpawnEnemy has already shared the traits by
    // then, so they are shared again afterwards.
    MoverConnect(*e, e->mover);
    e->shareTraits();
    return h;
}

}  // namespace game
