/*
 * Gives the character, rig, effect and buff calls bodies that leave their arguments untouched, so
 * callers get neutral answers: StopMoving reports true, CharHasEffect false, BuffValue zero.
 * EffectCreate alone builds something, an Effect whose ID is the given id. No state is shared
 * here, so the calls can come in any order.
 */
#include "characters/character.h"
namespace game {
void CharStep(Character&) {}
void RigJump(Character&, double, double, bool) {}
void RigRoll(Character&, double, double) {}
bool StopMoving(Character&) { return true; }
void GrabThrowable(Character&, Character&) {}
void CharsCheckBounds() {}
void CharCheckBounds(Character&) {}
void CharsEndStep() {}
void CharEndStep(Character&) {}
void CharJumpParticles(Character&) {}
void CharLandParticles(Character&) {}
Effect EffectCreate(int id, double, double) { Effect e; e.ID = id; return e; }
void EffectAdd(Character&, int, double, double) {}
void EffectApply(Character&, const Effect&) {}
void EffectEnded(Character&, const Effect&) {}
void EffectsUpdate(Character&) {}
void EffectRemoveByID(Character&, int) {}
bool CharHasEffect(const Character&, int) { return false; }
void EffectsClear(Character&) {}
void EffectsRigFlash(Character&, int, int, int) {}
void BuffAdd(Character&, const std::string&, double) {}
double BuffValue(const Character&, std::string_view) { return 0; }
void PlayerBuffsReload(Player&) {}
}
