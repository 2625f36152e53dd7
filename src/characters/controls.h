#pragma once
// Arena controls: the hero's input turned into a movement wish (click-to-move,
// eight-way keys, the touch stick), the first input of a run, the level-up
// float, and the automatic aimed shot.
#include <string>

namespace game {

class PlayerFighter;

// What the arena controls ask of the screens above them. The run flow fills
// these in at boot (InstallUpcalls); until then no UI element is under the
// pointer and no offer opens, which is what a bare world in a test wants.
struct ControlsHooks {
    // Some UI element is under the pointer: the hero takes no press then.
    bool (*pointerOnUi)() = [] { return false; };
    // The level-up float's wait ran out on a hero who may choose: the
    // upgrade offer opens.
    void (*levelUpOfferDue)() = [] {};
};
ControlsHooks& ControlsUp();

// The player's begin-frame controls while the run runs.
void SurvivorControls(PlayerFighter& p);
// Equips the auto-fire gun of the item id; `factor` scales a special gun's time.
void SurvivorEquip(PlayerFighter& p, const std::string& weaponId, double factor = 1);

// Signed difference a - b of two angles, wrapped into [-180, 180).
double AngleDiffWrapped(double a, double b);

}  // namespace game
