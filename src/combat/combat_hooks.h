#pragma once
// What the run flow asks of the projectiles.
namespace game {

void ProjectilesSetPaused(bool paused);
void ProjectilesDestroyAll();

}  // namespace game
