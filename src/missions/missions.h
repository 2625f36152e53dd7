#pragma once
// The public face of missions, the tutorial, NPCs and the story.
namespace game {

void MissionsReload();
void MissionTasksShow(bool expanded);
// True while a talking NPC holds a conversation (it blocks the pause).
bool NpcEngaged();
// The back key closes an open story map (players to state 0, maps neither
// engaged nor active, the map widget destroyed); true when one was open.
bool StoryMapCloseOnBack();
// How many Tutorial entities reached their end mark (logEnd).
int TutorialsAtEnd();

}  // namespace game
