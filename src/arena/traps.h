#pragma once
// Traps of the arena: the contact rule shared by every trap and the mine.
// What a set-off trap does to the character is combat's CharTrapCollision.
#include "combat/combat.h"

namespace game {

class Character;

// True when the character sets the trap off now.
bool TrapCollisionTest(const Character& c, const Trap& trap);

// Laid unarmed and growing; armed after 30 frames; set off by any player or
// enemy walking on it; after 900 drawn frames disarmed and shrinking away.
class Mine : public Trap {
    SURVIVOR_KIND(Mine, Trap)
public:
    int lifeSpan = 900;

    void onCreate() override;
    void onStep() override;
    void onOverlap(eng::Entity& other) override;
    void onDraw() override;
};

}  // namespace game
