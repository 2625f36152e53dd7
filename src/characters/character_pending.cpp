// Stand-ins until the character family lands: there are no characters yet,
// so each of these has nothing to act on.
#include "characters/character_hooks.h"
#include "core/standin.h"

namespace game {

SURVIVOR_STANDIN void CharactersSetGameRunning(bool) {}
SURVIVOR_STANDIN void PlayersStopForDialog() {}
SURVIVOR_STANDIN eng::Handle PlayerFindByIndex(int, bool) { return {}; }
SURVIVOR_STANDIN void PlayersSceneEnd() {}
SURVIVOR_STANDIN void MouseCursorUpdate(bool) {}
SURVIVOR_STANDIN void PlayersSwitchToGamepad(int, const std::string&) {}
SURVIVOR_STANDIN void PlayersGamepadLost(int, const std::string&) {}

}  // namespace game
