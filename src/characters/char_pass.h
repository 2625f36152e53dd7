#pragma once
// The separate contact box a few enemy kinds carry. The pass routines
// themselves are declared with the character family (character.h).
#include "characters/character.h"

namespace game {

class Hitbox : public eng::Entity {
    SURVIVOR_KIND(Hitbox, eng::Entity)
public:
    Handle owner{};
    eng::KindId target = eng::kNoKind;  // kind whose members it reports touching
    double scaleMod = 1, scale = 1, bdir = 1;

    void onCreate() override;
    void onEndStep() override;
};

// A contact box at the character's position with the sprite as its mask
// (the character's own sprite when -1).
void HitboxSetup(Character& c, eng::KindId target, eng::SpriteId sprite = -1, double scaleFactor = 1);
void HitboxUpdate(Character& c, Handle box);

}  // namespace game
