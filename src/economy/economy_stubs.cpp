// Not built yet: skills and achievements.
#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

// ---- Start-up, saves, the ground layer's share ----

void SkillsInit() {}

eng::Value SkillById(const std::string&) { return {}; }


// ---- The upgrades and statistics the weapons and hits use ----

// Ownership is not kept yet; a granted item is at least on record in the log.

// ---- What the player entity asks ----

void SkillEquip(Character&, const std::string&, const eng::Value&) {}

}  // namespace game

namespace game {

// Not built yet: active skill moves and spells.
bool SkillCanBeUsed(Character&, int) { return true; }
bool SkillUse(Character&, int) { return false; }
bool SpellCast(Character&, const std::string&, int) { return false; }

}  // namespace game
