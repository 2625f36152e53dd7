#pragma once
// Arena controls: the hero's input turned into a movement wish (click-to-move,
// eight-way keys, the touch stick), the first input of a run, the level-up
// float, and the automatic aimed shot.
#include <string>

namespace game {

class PlayerFighter;

// The player's begin-frame controls while the run runs.
void SurvivorControls(PlayerFighter& p);
// Equips the auto-fire gun of the item id; `factor` scales a special gun's time.
void SurvivorEquip(PlayerFighter& p, const std::string& weaponId, double factor = 1);

// Signed difference a - b of two angles, wrapped into [-180, 180).
double AngleDiffWrapped(double a, double b);

}  // namespace game
