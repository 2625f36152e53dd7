#pragma once
// What the core asks of missions and NPCs.
namespace game {

void MissionsReload();
void MissionTasksShow(bool expanded);
// True while a talking NPC holds a conversation (it blocks the pause).
bool NpcEngaged();

}  // namespace game
