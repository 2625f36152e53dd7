#pragma once
// What the upgrade files of the economy share among themselves.
namespace game {

// The side of the painted upgrade icons, in pixels.
inline constexpr double kUpgradeIconSize = 128;
// Rewrites the notes of the taken upgrades; with resetDemo restarts their demonstrations.
void UpgradesNotesUpdate(bool resetDemo);

}  // namespace game
