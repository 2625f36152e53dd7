#pragma once
// What the end-of-frame pass asks of the body-part rig.
namespace game {

class Character;

// Advances a colour blink started by EffectsRigFlash.
void RigFlashing(Character& c);
// Facing scale, squash, dead tilt and spin of a character without a rig.
void RigUpdateImageAngle(Character& c);
// Full posing of a rigged character (includes RigUpdateImageAngle).
void RigAlignBodyParts(Character& c);

}  // namespace game
