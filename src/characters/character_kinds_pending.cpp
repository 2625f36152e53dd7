// Stand-ins for the events of Enemy until the enemies (arena/enemy.cpp) land.
// They keep the creation chain working and nothing more; the real
// definitions replace them (delete each one here when you do).
#include "characters/character.h"
#include "core/standin.h"

namespace game {

SURVIVOR_STANDIN void Enemy::onCreate() { Character::onCreate(); }
SURVIVOR_STANDIN void Enemy::onTimer(int) {}
SURVIVOR_STANDIN void Enemy::onStep() {}
SURVIVOR_STANDIN void Enemy::onEndStep() {}
SURVIVOR_STANDIN void Enemy::onDraw() { Character::onDraw(); }
SURVIVOR_STANDIN void Enemy::onDestroy() {}
SURVIVOR_STANDIN void Enemy::onDrawLate() {}

}  // namespace game
