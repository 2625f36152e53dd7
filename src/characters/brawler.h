#pragma once
// The side-view brawler control set: the hero faces left or right on a ground
// line and fights with side presses, taps, swipes and holds (PlayerControls),
// the touch gesture readers, the two spell styles, and PlayerBrawler, the
// hero kind that runs them. The arena never makes a PlayerBrawler; the
// side-view test scene does.
#include <string>

#include "characters/character.h"

namespace game {

// Values of a player's `inputAct`: one action a frame (0: none).
namespace ActionCode {
inline constexpr int None = 0, StrikeLeft = 14, StrikeRight = 15, Jump = 16, Roll = 17, DashLeft = 18,
                     DashRight = 19, ShootLeft = 20, ShootRight = 21, BackFlipRight = 22, BackFlipLeft = 23,
                     FrontFlipLeft = 24, FrontFlipRight = 25;
}

// Values of a character's `input`, handed to level objects and vehicles.
namespace MoveInput {
inline constexpr int None = 0, Left = 1, Right = 2, Up = 3, Down = 4, LeftHeld = 10, RightHeld = 11;
}

// The brawler hero: runs PlayerControls in its begin-frame update and a
// side-view step with a real jump arc (height in `altitude`, kept by the
// end-of-frame pass) on the ground line `lineY`.
class PlayerBrawler : public Player {
    SURVIVOR_KIND(PlayerBrawler, Player)
public:
    PlayerBrawler();

    double lineY = 0;
    std::string meleeId = "weaponSwordx";
    std::string gunId = "weaponPistol";

    void onCreate() override;
    void onTimer(int n) override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;
};

// One frame of the brawler controls on a player; false when it stopped early.
bool PlayerControls(Player& p);
void PlayerDash(Player& p);
// The hero against what it touches: obstacles knock it back, a touch speaker
// takes it into its talk, and a roll picks up a lying body.
void PlayerCollisions(Player& p);
// Triggers the first input-triggered level object that expects `input`.
void PlayerInput(Character& c, int input);
// A hooked, hijacked, player-controlled carrier takes the input; true when it did.
bool HookableConsumesInput(Character& c, int input);
// Whether the side key (Left or Right) is held now by Game.mainScheme.
bool InputCheck(InputKey key);
bool InputComboCheck(int lastInput);
// ":" then each value and ":" (15, 19, 21 give ":15:19:21:").
std::string InputSequenceCreate(std::initializer_list<int> values);
bool PlayerHasPower(const Player& p, const std::string& key);
bool PlayerHasAbility(const Player& p, const std::string& key);
bool PlayerIsStriking(const Character& c);
bool PlayerIsWindingUp(const Character& c);
void PlayerHasSkill();
void PlayerStartFighting();
void ComboCreate();

// Puts the player on level `level` of the run controller's side-view strip:
// its ground line ("floor") and level direction ("dir").
void PlayerSetLevel(Player& p, int level);

// Dressing from an outfit record (cosmetic slot name to item id; co-op).
void PlayerDressUp(Player& p, const Value& outfit);
void PlayerReloadCosmetics(Player& p);

// Dodging of characters with a dodge type.
bool CharShouldDodge(Character& c);
void CharDodgeStep(Character& c);

// Touch gestures: the first two touches turned into presses, holds and swipes.
void ControlsSwipeCheck(Player& p);
// The same on one half of the screen per local player; false outside it.
bool ControlsSwipeSideCheck(Player& p);

// Spells: "holdUp" or "holdSides" by the player's spellControl.
void PlayerSpellControls(Player& p);
void PlayerSpellControlsHoldUp(Player& p);
void PlayerSpellControlsHoldSides(Player& p);
// The side (-1 or 1) of an action code; the facing (and a log line) otherwise.
double InputDirection(Character& c, int actionCode);
// Landing after a spike-wall cast: 90 frames of protection, once.
void CharLandsToCast(Character& c);

}  // namespace game
