#pragma once
// Blast rings, grenade and body throws, carried bodies, floor traps and the
// short flash that marks a hurt player.
#include <string>
#include <vector>

#include "characters/characters.h"
#include "engine/handle.h"

namespace game {

// A ring that grows from a point, knocks every ground character it reaches
// away once, and costs enemies health.
class Blast : public eng::Entity {
    SURVIVOR_KIND(Blast, eng::Entity)
public:
    eng::Handle ignoreObject{};
    eng::KindId ignoreKind = eng::kNoKind;
    eng::Handle trigger{};
    double startRadius = 50, radius = 50, maxRadius = 200, radSpeed = 3;
    double scale = 0.2;
    int linger = 10;
    double damage = 0;
    std::vector<eng::Handle> affected;
    double alpha = 0.3;
    double spriteSize = 128;

    ~Blast() override;
    void onCreate() override;
    void onEndStep() override;
    void onDraw() override;
};

// A carried or lying body (the earlier brawler's grab makes them).
class Throwable : public GameObject {
    SURVIVOR_KIND(Throwable, GameObject)
public:
    eng::SpriteId handSprite = -1;
    double hLength = 0, hx = 0, hy = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// A floor trap: 0 mine, 1 poison puddle, 2 swinging axe, 3 bee hive. The
// kinds and their collision tests belong to the arena; the contact is here.
class Trap : public GameObject {
    SURVIVOR_KIND(Trap, GameObject)
public:
    int ID = 0;  // TrapKind (hides GameObject's string id)
    double damage = 5;
    eng::KindId owner = eng::kNoKind;  // a mine's owner: the Player kind or none
    double offset = 0;
    bool destroyOnTouch = false;
    bool touchable = true;
    double scale = 1, shake = 0;
    int activeIn = 0;
    int activateIn = 0;  // frames before it arms
    bool triggerPlayer = false, triggerEnemy = false;
    bool hitable = true, knockable = false;
};

// The short tinted flash of a hurt player and of some shot ends.
class SpellBlast : public eng::Entity {
    SURVIVOR_KIND(SpellBlast, eng::Entity)
public:
    double scale = 0.5, scaleMax = 2;
    bool hide = false;
    int mDelay = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

Blast* ExplosionBlastAt(double x, double y, double damage, eng::Handle ignore, eng::Handle trigger,
                        eng::KindId ignoreKind);
void ThrowHookedItem(Character& c);
void ThrowThrowable(Character& c, GameObject& body);
void CharTrapCollision(Character& c, Trap& trap);
SpellBlast* SpellBlastCreate(double x, double y, int tint);

}  // namespace game
