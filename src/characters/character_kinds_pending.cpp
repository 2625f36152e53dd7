// Stand-ins for the events of Player, PlayerFighter and Enemy until the hero
// (characters/player_fighter.cpp) and the enemies (arena/enemy.cpp) land.
// They keep the creation chain and the follow point working and nothing more;
// the real definitions replace them (delete each one here when you do).
#include "characters/character.h"
#include "core/config.h"
#include "core/standin.h"
#include "engine/world.h"
#include "view/camera.h"

namespace game {

// Player
SURVIVOR_STANDIN void Player::onCreate() {
    Character::onCreate();
    if (ConfigExists()) controls = config().defaultScheme;
    useLocalAmmo = isOnline;
    TrackBall* tb = eng::W().create<TrackBall>(x, y);
    tb->track = id();
    tb->type = TrackMode::Snap;
    tracker = tb->id();
    size = 1;
    timer[0] = 1;
}
SURVIVOR_STANDIN void Player::onTimer(int) {}
SURVIVOR_STANDIN void Player::onBeginStep() {}
SURVIVOR_STANDIN void Player::onEndStep() {}
SURVIVOR_STANDIN void Player::onOverlap(eng::Entity&) {}

// PlayerFighter
SURVIVOR_STANDIN void PlayerFighter::onCreate() {
    Player::onCreate();
    timer[0] = 1;
}
SURVIVOR_STANDIN void PlayerFighter::onDestroy() {}
SURVIVOR_STANDIN void PlayerFighter::onTimer(int) {}
SURVIVOR_STANDIN void PlayerFighter::onBeginStep() {}
SURVIVOR_STANDIN void PlayerFighter::onStep() {
    ++step;
    ground = basey + bodyHeight;
}
SURVIVOR_STANDIN void PlayerFighter::onEndStep() { ground = basey + bodyHeight; }
SURVIVOR_STANDIN void PlayerFighter::onOverlap(eng::Entity&) {}
SURVIVOR_STANDIN void PlayerFighter::onDraw() { Character::onDraw(); }
SURVIVOR_STANDIN void PlayerFighter::onDrawLate() {}

// Enemy
SURVIVOR_STANDIN void Enemy::onCreate() { Character::onCreate(); }
SURVIVOR_STANDIN void Enemy::onTimer(int) {}
SURVIVOR_STANDIN void Enemy::onStep() {}
SURVIVOR_STANDIN void Enemy::onEndStep() {}
SURVIVOR_STANDIN void Enemy::onDraw() { Character::onDraw(); }

}  // namespace game
