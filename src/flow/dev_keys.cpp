/*
 * Turns debug key and mouse presses into direct changes to the running game. DevControls,
 * installed as the devControls upcall, polls the input and calls the helpers, which look up the
 * hero, level control or game afresh on each press and do nothing when it is absent.
 * PerformanceTest is bound to no key here; it sets up a heavy late wave in one call.
 */
#include "flow/flow.h"

#include <array>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/world.h"
#include "localisation/localisation.h"
#include "ui/ui.h"

namespace game {

namespace {

constexpr int kBatSwarm = 1000;
constexpr double kBatSpread = 256;

// The steps leave out 0, so on each axis a bat starts at least 256 from the hero; a step of -2
// gives -512.
double SwarmOffset() {
    static constexpr std::array<double, 4> kSteps{-2, -1, 1, 2};
    return kBatSpread * kSteps[size_t(eng::GlobalRng().integer(3))];
}

void SpawnBatSwarm() {
    const Player* p = eng::W().first<Player>();
    if (!p) return;
    // Read once, so the whole swarm shares one centre, on at most 4 x 4 = 16 points.
    const double px = p->x, py = p->y;
    // Forced: the swarm comes even while the run spawns nothing.
    for (int i = 0; i < kBatSwarm; ++i) {
        const double ox = SwarmOffset();
        const double oy = SwarmOffset();
        SpawnEnemyAtPos(px + ox, py + oy, "enemyBat", true);
    }
}

void SkipWaves() {
    LevelControl* lc = levelControl();
    if (!lc) return;
    lc->wave += 5;
    // Derived from the new wave, so it must follow the addition: wave 3 becomes 8 and takes the
    // info of 8.
    lc->waveInfo = WaveInfo(lc->wave);
}

// The living die and the dead come back; each player's state is taken before
// any of them changes.
void KillOrRevivePlayers() {
    // With a single list, those killed by the first loop would be revived by the second. Handles
    // are looked up again because a death or revival may remove another player; get() then gives
    // null.
    std::vector<eng::Handle> living, dead;
    eng::W().each<Player>([&](Player& p) { (CharIsDead(&p) ? dead : living).push_back(p.id()); });
    for (eng::Handle h : living)
        if (Player* p = eng::W().get<Player>(h)) PlayerDie(*p);
    for (eng::Handle h : dead)
        if (Player* p = eng::W().get<Player>(h)) PlayerRevive(*p);
}

void TierUpEveryUpgrade() {
    if (!GameExists()) return;
    for (const Upgrade& u : game().upgrades) UpgradeTierUp(u.ID);
}

void EquipBazookas() {
    std::vector<eng::Handle> players;
    eng::W().each<PlayerFighter>([&](PlayerFighter& p) { players.push_back(p.id()); });
    for (eng::Handle h : players)
        if (PlayerFighter* p = eng::W().get<PlayerFighter>(h)) SurvivorEquip(*p, "weaponBazooka");
}

}  // namespace

void PerformanceTest() {
    if (LevelControl* lc = levelControl()) {
        lc->wave = 30;
        lc->maxEnemiesInArena = 999;
        // Uses the wave set above: 30 * 10 = 300 spawns.
        lc->nextWaveSpawns = lc->wave * 10;
        lc->waveInfo = WaveInfo(30);
    }
    // Writes the top tier straight into each upgrade, bypassing UpgradeTierUp, which the Page Up
    // key goes through.
    if (GameExists())
        for (Upgrade& u : game().upgrades) u.tier = u.maxTiers;
}

void DevControls() {
    using namespace eng::input;
    if (IsBrowser()) return;  // never on a web page

    if (KeyPressed('I')) DialogShowUpgrades();
    if (KeyPressed(eng::KeySpace)) InstancesPrint();
    if (MousePressed(eng::MouseButton::Right)) ExplosionBlastCreate(MouseWorldX(), MouseWorldY());
    if (KeyPressed('U')) SpawnBatSwarm();
    if (KeyPressed('O')) SkipWaves();
    if (KeyPressed('R')) KillOrRevivePlayers();
    if (KeyPressed('C')) CoinsChange(100);
    if (KeyPressed(eng::KeyPageUp)) TierUpEveryUpgrade();
    // The next begin-frame rescale picks the new size up.
    if (KeyPressed(eng::KeyHome)) eng::WindowSetSize(1280, 720);
    if (KeyPressed(eng::KeyEnd)) eng::WindowSetSize(540, 960);
    if (KeyPressed(eng::KeyNum2)) EquipBazookas();
    if (KeyHeld(eng::KeyCtrl) && KeyPressed('L')) TranslationsSync();
}

}  // namespace game
