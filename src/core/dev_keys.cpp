#include "core/dev_keys.h"

#include "core/log.h"
#include "core/release.h"
#include "engine/draw.h"
#include "engine/input.h"

namespace game {

void DevControls() {
    using namespace eng::input;
    if (IsBrowser()) return;  // never on a web page

    // I: the level-up upgrade offer lands with the menus.
    if (KeyPressed(eng::KeySpace)) InstancesPrint();
    // Right mouse button: a blast at the mouse lands with the blast rings.
    // U: 1000 "enemyBat" around the player lands with the enemy spawner.
    // O: wave + 5 with a new WaveInfo lands with the run controller.
    // R: kill the living players and revive the dead lands with player death.
    // C: +100 coins lands with the statistics.
    // Page Up: every upgrade up a tier lands with the upgrades.
    // Numpad 2: "weaponBazooka" for every player lands with equipping.

    // The next begin-frame rescale picks the new size up.
    if (KeyPressed(eng::KeyHome)) eng::WindowSetSize(1280, 720);
    if (KeyPressed(eng::KeyEnd)) eng::WindowSetSize(540, 960);
}

}  // namespace game
