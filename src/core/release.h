#pragma once
// Release flavours and platform predicates.
namespace game {

// Fixes the flavour and the developer flags, runs the translation set-up,
// settles the flavour flags and installs analytics and the crash handler.
void ReleaseSetup();
bool Mobile();
bool IsMobile();
bool IsZubrix();
bool IsDesktop();
bool IsBrowser();
bool IsSteam();
// True in a developer build (developer keys and tools).
bool DeveloperBuild();

}  // namespace game
