#include "arena/level_control.h"

#include "engine/world.h"

namespace game {

LevelControl* levelControl() { return eng::W().first<LevelControl>(); }

}  // namespace game
