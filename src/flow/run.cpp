// The end of a run: the weapon-unlock offer first, then everyone stops, the
// turrets go, the game-over screen is built and the best statistics and the
// save are written at once.
#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "flow/flow.h"
#include "missions/missions.h"
#include "online/online.h"
#include "ui/ui.h"

namespace game {

void RunEnd(const std::string& state, bool force) {
    eng::World& w = eng::W();
    UpgradeButtonsHide();
    // The offer's done button comes back here with force.
    if (!force && DialogShowWeapons()) return;

    GameSetState(state);
    w.each<Player>([&](Player& p) {
        p.hSpeed = 0;
        p.state = 0;
        if (Weapon* wpn = w.get<Weapon>(p.weapon)) wpn->state = "idle";
    });
    MissionControlsHide();
    // NPCs show no type icon over a finished run (a story NPC picks its own again).
    w.each<Npc>([](Npc& n) { n.showTypeIcon = false; });
    w.each<Character>([](Character& c) {
        if (!c.dead) {
            StateSet(c, 11);
            // Written only where it differs, so a crowd that never fought makes no blocks here.
            if (c.fight().engaged) c.fightMut().engaged = false;
            c.fightState = "idle";
        }
        c.flashTimes = 0;
        c.imageBlend = c.appearance().blendColor;
        c.put(&Tumble::selfDestruct, 0);
    });
    // Vehicles took state 11 with the characters; their engines fall silent.
    VehiclesFreeSounds();
    w.each<WeaponTrail>([](WeaponTrail& t) {
        t.endTracking = true;
        t.trackEnd = 30;
        t.expire = 1;
    });
    TurretsRemoveAll();
    // Coins still flying into a zone were charged but never landed.
    PayZonesRefundInFlight();
    // Built before the best statistics move, so it compares with earlier runs.
    MenuShowGameOver();
    BestStatsCheck();
    DataSave();
    if (IsZubrix()) ZubrixCall("over");
}

}  // namespace game
