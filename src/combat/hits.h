#pragma once
// Health and knockback primitives beside the hit routine (combat_hooks.h
// declares the ones other subsystems call).
#include "characters/characters.h"
#include "combat/combat.h"

namespace game {

bool CanBeKnockbacked(const Character& c);
void CharScaleBump(Character& c, double v);
// The character's health bar follows its hit points.
void HpBarUpdate(Character& c);
bool CharIsAlive(const Character* c);
void CharGetDamage(Character& c, double n);
bool CharGetsDamageOnHit(Character& c, double n);
void CharHang(Character& c, double v);
bool KnockBack(Character& c, double dir, double vKb, double hKb);

// The player's side
void PlayerDieOnline(Player& p);
bool ReviveBoostIsAvailable();
bool RestartBoostIsAvailable();
double PlayerMaxHP();

}  // namespace game
