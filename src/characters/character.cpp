/*
 * Gives characters their starting values in two stages and supplies small helpers for facing,
 * size, weapon, targeting and state. Constructors run base first, so a derived kind's value
 * replaces its parent's; the creation events then fill in what depends on position, camera, config
 * or connection. Values alike across a kind go through traitsMut(), which gives the character its
 * own copy until shareTraits() is called, while rarer fields go through put(), which allocates a
 * block only when the value differs from the current one.
 */
#include "characters/character.h"
#include "characters/characters.h"

#include <cmath>

#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"
#include "online/online.h"
#include "view/view.h"

namespace game {

// Kind defaults that differ from the parent's.
GameObject::GameObject() = default;

Character::Character() {
    ID = "0";
    sync = 2;
    type = "-1";
    ground = 0;
    state = CharState::Decide;
}

Player::Player() {
    sync = 1;
    hSpeedMax = 4;
    hp = 10;
    god = 10;
    state = CharState::Idle;
    traitsMut().range = 156;
    rig = true;
    isPlayer = true;
    put(&Holdings::outfit, Value::record());
}

PlayerFighter::PlayerFighter() {
    ID = "PLAYER";
    traitsMut().weaponDrawOnChar = true;
    put(&Steering::respectBounds, true);
    put(&Armoury::fixedCombo, true);
    traitsMut().accel = 1.25;
    put(&Tumble::rollAngleSpeed, 10);
    put(&Steering::rollMoveSpeed, 10);
    state = CharState::Player;
}

Enemy::Enemy() = default;

void GameObject::onCreate() {
    basex = x;
    basey = y;
    isOnline = IsConnected();
    if (CameraExists()) ground = camera().ground;
}

void Character::onCreate() {
    // Runs first because it sets isOnline, read below for targetOffScreen, and because it copies
    // the camera's ground line, which the next line resets to 0.
    GameObject::onCreate();
    ground = 0;
    basexp = x;
    baseyp = y;
    put(&Posture::top, y);
    put(&Posture::bottom, y);
    isGameRunning = GameState("gameRunning");
    put(&Pursuit::targetOffScreen, isOnline);
    enemyObject = targetObject = Enemy::StaticKind();
    if (ConfigExists()) {
        flashColor = config().colorRed;
        if (IsSteam()) spellMut().spellControl = "holdSides";
    }
    earAngle = {double(eng::GlobalRng().integer(360)), double(eng::GlobalRng().integer(360))};
    timer[0] = 1;
}

void Target::onCreate() {
    GameObject::onCreate();
    targetType = "targetEnemy";
    level = 0;
    active = true;
    slot = 0;
    range = 32;
}

void Character::onStep() { CharStep(*this); }

void Character::onDraw() {
    if (inView && sprite >= 0) {
        // The wiggle is added before the signed image scale multiplies it, so mirroring survives:
        // scale 1, wiggle 0.1 and imageXscale -1 give -1.1.
        double s = traits().scale + scaleWiggle;
        eng::draw::SpriteExt(sprite, imageIndex, x, y, imageXscale * s, imageYscale * s, imageAngle, imageBlend,
                             imageAlpha);
    }
    // Outside the view test, so a weapon still draws when its holder's sprite is skipped.
    if (eng::Entity* w = eng::W().find(weapon)) w->drawSelf();
}

// Straight up and down (90 and 270) count as left here, so a facing is never 0;
// HorizontalDirFromAngle returns 0 for them.
double BdirFromDirection(double angle) { return (angle >= 90 && angle <= 270) ? -1 : 1; }

double HorizontalDirFromAngle(double angle) {
    if (angle == 90 || angle == 270) return 0;
    return (angle > 90 && angle < 270) ? -1 : 1;
}

// Screen y grows downward, so 90 gives -1 (up) and 270 gives 1. Angles are not wrapped: pass 0 up
// to, but not including, 360.
double VerticalDirFromAngle(double angle) {
    if (angle == 0 || angle == 180) return 0;
    return (angle > 0 && angle < 180) ? -1 : 1;
}

void SizeSetup(Character& c, double size, double scale, double weight) {
    c.traitsMut().size = size;
    c.traitsMut().scale = scale;
    c.traitsMut().weight = weight;
}

void HeightSetup(Character& c, double heightFix, double feetDist) {
    c.traitsMut().heightFix = heightFix;
    c.traitsMut().baseFeetDist = feetDist;
}

void WeaponClear(Character& c) {
    if (eng::W().exists(c.weapon)) eng::W().destroy(c.weapon);
    c.weapon = {};
    c.traitsMut().drawWeapon = false;
}

// Multiplies by the current size, so call SizeSetup first; a later size change does not rescale
// the box. Width 40 at size 2 gives bbWidth 80 and bbWidthHalf 40.
void BodyBoxSet(Character& c, double width, double height, double offsetX, double offsetY) {
    c.traitsMut().bbWidth = width * c.traits().size;
    c.traitsMut().bbHeight = height * c.traits().size;
    c.put(&Posture::bbx, offsetX * c.traits().size);
    c.traitsMut().bby = offsetY * c.traits().size;
    c.traitsMut().bbWidthHalf = c.traits().bbWidth / 2;
    c.traitsMut().bbHeightHalf = c.traits().bbHeight / 2;
}

bool RigIsFrozen(const Character& c) {
    return c.defence().freeze > 0 || c.defence().frozen || c.defence().ghost;
}

// Picks the nearest active target on the character's level by horizontal distance alone; on a tie
// the first visited stays. With no match the target is empty, but distance and direction keep
// their earlier values.
void FindNewTarget(Character& c, Handle except) {
    c.put(&Pursuit::target, {});
    double best = 999999;
    Target* found = nullptr;
    eng::W().each<Target>([&](Target& t) {
        if (!t.active || t.level != c.books().level || t.id() == except) return;
        double d = std::abs(c.x - t.x);
        if (d < best) {
            best = d;
            found = &t;
        }
    });
    if (!found) return;
    c.put(&Pursuit::target, found->id());
    c.fightMut().distToTarget = best;
    c.fightMut().dirToTarget = c.x < found->x ? 1 : -1;
    c.fightMut().turnedAtTarget = c.fight().dirToTarget == c.bdir;
}

// Leaves statePrev alone and logs nothing, unlike StateSet, which in turn leaves mDelay as it was.
void StateSwitch(Character& c, int state, int delay) {
    c.state = state;
    c.mDelay = delay;
}

void StateSet(Character& c, int state) {
    int prev = c.state;
    c.statePrev = prev;
    c.state = state;
    Log("STATE CHANGED: " + std::to_string(prev) + " -> " + std::to_string(state));
}

void HookTo(GameObject& c, Handle carrier, double angle, double length) {
    c.hookedTo = carrier;
    c.hookedAngle = angle;
    c.hookedLen = length;
}

// Each character holds its own copy of the flag, read from the game state at creation, so a change
// must be pushed to those already alive.
void CharactersSetGameRunning(bool running) {
    eng::W().each<Character>([running](Character& c) { c.isGameRunning = running; });
}

void PlayersSceneEnd() {
    eng::W().each<Player>([](Player& p) {
        p.inventory = Value();
        p.powers = Value();
    });
}

}  // namespace game
