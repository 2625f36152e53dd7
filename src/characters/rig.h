#pragma once
// The body-part rig: a character drawn from separate part sprites (body, two
// legs, two ears, two eyes, the gorpel) plus outfit layers, posed every frame
// from how it moves.
//
// Posing (rig.cpp) runs in the end-of-frame pass for characters in view and
// writes the pose outputs on Character (part angles and anchor points);
// drawing (rig_draw.cpp) stacks the parts back to front from those outputs.
#include <string>

#include "characters/characters.h"
#include "engine/draw.h"
#include "engine/value.h"

namespace game {

class Character;
class Player;

// ---- Posing ----

// Rig defaults at a rig character's creation: size 1, no outfit, default parts.
void RigInit(Character& c);
// The character's own sprite and the part sprites back to the pig's.
void RigSpritesReset(Character& c);
// One whole-body sprite instead of the parts (outfit and weapon still drawn).
void RigSpriteReplace(Character& c, eng::SpriteId sprite);
// The neutral pose used for baking and portraits.
void RigAlignBodyPartsForBake(Character& c);
// Part angles and anchor points from the pose and the drawn position.
void RigCalcSpritetPositions(Character& c);
// One step of a leg's walk cycle (a triangle wave between -1 and 1).
void RigMoveLeg(Character& c, int leg);
void RigSetTargetAngle(Character& c, double angle, bool now = false);

// ---- Drawing and dressing ----

// Draws the stack; false (and nothing drawn) before the first pose.
bool RigDraw(Character& c);
// One part with the character's scales, blend and alpha.
void draw_rig_sprite(const Character& c, eng::SpriteId sprite, double frame, double x, double y, double angle);
bool RigDrawBaked(Character& c);
// Loose outfit sprites at a point (reward previews): body, extra, hat, neck; -1 skips one.
void RigDrawOutfit(double x, double y, eng::SpriteId hat, eng::SpriteId extra, eng::SpriteId neck,
                   eng::SpriteId body, double scale = 1);
// Sets the four outfit sprites directly; the slot flags are left as they are.
void RigDressUp(Character& c, eng::SpriteId hat = -1, eng::SpriteId pants = -1, eng::SpriteId neck = -1,
                eng::SpriteId glasses = -1);
void RigDressUpForHalloween(Character& c);
void RigDressUpOutfit(Character& c, const std::string& name);
void RigUpdateBakeryId(Character& c);
// "-none" for -1, else "-" and the sprite's name.
std::string RigSpriteName(eng::SpriteId sprite);

// A 128x128 sprite of the player's outfit, or -1.
eng::SpriteId ProfileSprite(Player& p);
void BakeRig(Character& c);
eng::SpriteId BakeryGet(const std::string& key);
void BakeInvalidate(Character& c);

// ---- Sprites (rig_sprites.cpp) ----

// The pig's parts, the level-up and death backdrops, the touch stick and the
// pointers; made once. The outfit art belongs to the item catalogue.
void RigSpritesInit();
struct RigSpriteIds {
    eng::SpriteId body = -1, eye = -1, leg = -1, ear = -1, gorpel = -1;
    eng::SpriteId lvlUpBg = -1, deadBg = -1, joystick = -1, handPoint = -1, cursor = -1;
};
const RigSpriteIds& RigSprites();

}  // namespace game
