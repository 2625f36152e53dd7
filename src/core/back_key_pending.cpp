// Stand-in until the back-key chain lands: the key does nothing yet.
#include "core/back_key.h"
#include "core/standin.h"

namespace game {

SURVIVOR_STANDIN void GameEscPressed() {}

}  // namespace game
