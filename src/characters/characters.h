#pragma once
// The characters' public face: the character family and its physics, the
// end-of-frame pass, the rig, status effects, the player's controls, control
// schemes, gamepads and the touch joystick.
#include <string>

#include "characters/char_pass.h"      // contact boxes
#include "characters/brawler.h"        // the side-view brawler controls
#include "characters/character.h"      // GameObject -> Character -> Player -> PlayerFighter
#include "characters/controls.h"       // arena controls
#include "characters/effects.h"        // the ice visual
#include "characters/followers.h"      // FollowerBase and the pets
#include "characters/gamepad.h"        // gamepads and the touch joystick
#include "characters/input_schemes.h"  // control schemes and action input
#include "characters/rig.h"            // the body-part rig
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

// The run flow's calls.
// Every character's isGameRunning follows the game state.
void CharactersSetGameRunning(bool running);
// A silent pause for a dialog: players stop, release their input and hide the marker.
void PlayersStopForDialog();
// The first player whose index (or local index) matches; the first player when index < 0.
eng::Handle PlayerFindByIndex(int index, bool local);
// Scene end: players drop their inventory and powers maps.
void PlayersSceneEnd();
// Shows or hides the mouse pointer as the control scheme wants.
void MouseCursorUpdate(bool show);
// Gamepad hot-plug: single players move to the pad scheme, or fall back to arrows.
void PlayersSwitchToGamepad(int slot, const std::string& text);
void PlayersGamepadLost(int padIndex, const std::string& text);
// A system event ("gamepad discovered", "gamepad lost") as Config routes it.
void GamepadOnSystemEvent(const eng::Value& data);

// The rig, as the end-of-frame pass uses it.
// Advances a colour blink started by EffectsRigFlash.
void RigFlashing(Character& c);
// Facing scale, squash, dead tilt and spin of a character without a rig.
void RigUpdateImageAngle(Character& c);
// Full posing of a rigged character (includes RigUpdateImageAngle).
void RigAlignBodyParts(Character& c);

// The side-view fighters' shared routines, as weapons and hits call them.
// Event 0 comes at the end of every strike: attack count and rests.
void CharEvent(Character& c, int event);
// One frame of side-view fighting against the character's target; false when
// locked, a ghost or dead.
bool EnemyFightingStep(Character& c);

// Decisions of computer fighters.
// Fight state and weapon to idle, the decision delay armed (the character's
// idleTime when none is given), the previous state kept, then the new
// state's entry action (3 face, 9 back off, 10 dodge, 17 jump back).
void CharStateChange(Character& c, int state);
void CharStateChange(Character& c, int state, double delay);
// The next state from the intent (2 fight or dodge, 3 follow).
void CharStateChoose(Character& c);
// "roll", "jumpBack" or "push"; any move counts a new strike id.
void CharDoDodge(Character& c, const std::string& move);
void FightingStateChange(Character& c, const std::string& fightState);
// Once a frame: keeps the target of the kind, re-chosen every 30 frames while
// several are alive, and the horizontal distance and side of it.
void RigTrackObject(Character& c, eng::KindId kind);
// The nearest live entity of the kind other than the seeker, in view unless
// the seeker tracks off screen; none when nothing is nearer than 999999.
eng::Handle RigFindClosestValidTarget(const Character& seeker, eng::KindId kind);
bool RigHasValidTarget(const Character& c);

// Attack records of the side-view fighters.
Attack AttackLeap(double windupDist, double attackDist);
void EnemyAddAttack(Character& c, const Attack& attack);
// The first attack of the list; null when there is none.
Attack* EnemyChooseAnAttack(Character& c);
// Runs the chosen attack's script.
void EnemyFighting(Character& c);
void EnemyAttackLeap(Character& c, Attack& attack);
void AttackUsed(Character& c, Attack& attack, eng::Handle target);
// "spellRocketRain" or "spellIceWall" cast by a fighter; other ids do nothing.
void EnemySpellCast(Character& c, const std::string& spellId);

// A pet ("petHive", "petPenguin", "petChicken") standing on the floor line
// groundY at x; its kind and level take hold on its first frame.
Follower* FollowerSpawn(const std::string& petId, double x, double groundY, double lvl = 0);

}  // namespace game
