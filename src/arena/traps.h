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

// A poison pool: grows in, rests wobbling; a touch poisons and swells it, and it
// cannot be touched again until it has shrunk back to rest.
class Puddle : public Trap {
    SURVIVOR_KIND(Puddle, Trap)
public:
    bool placed = false;  // its one-frame-late settling on the ground

    void onCreate() override;
    void onStep() override;
    void onOverlap(eng::Entity& other) override;
    void onDraw() override;
};

// An axe turning about its pivot (a full turn in 180 frames). Its position is
// the blade's point, so the engine's overlap is the blade's; a hit disarms it
// and shakes it for 60 frames, then it re-arms with a new swing id.
class SwingingAxe : public Trap {
    SURVIVOR_KIND(SwingingAxe, Trap)
public:
    double strikeID = 0;
    int freeze = 0;
    double sx = 0, sy = 0;
    double angle = 270;  // of the blade about the pivot (basex, basey), degrees

    void onCreate() override;
    void onStep() override;
    void onOverlap(eng::Entity& other) override;
    void onDraw() override;
};

// A hive hanging 160 px above its ground; a player walking into it flings it.
class BeeHive : public Trap {
    SURVIVOR_KIND(BeeHive, Trap)
public:
    bool hung = false;

    void onCreate() override;
    void onStep() override;
    void onOverlap(eng::Entity& other) override;
    void onDraw() override;
};

// Kinds by their trap number.
enum TrapKind : int { kTrapMine = 0, kTrapPuddle = 1, kTrapAxe = 2, kTrapBeeHive = 3 };

// Placement for levels (the arena itself lays only mines). The axe's point is
// its pivot; the blade reaches 128 px from it.
eng::Handle PuddleCreate(double x, double y);
eng::Handle SwingingAxeCreate(double x, double y);
eng::Handle BeeHiveCreate(double x, double y);

}  // namespace game
