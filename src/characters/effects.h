#pragma once
// The ice visual that holds an iced character while it lasts. The effect and
// buff routines are declared with the character family (character.h).
#include "characters/character.h"

namespace game {

class SpellEffect : public eng::Entity {
    SURVIVOR_KIND(SpellEffect, eng::Entity)
public:
    Handle owner{};
    bool hide = false;
    double bScale = 0, bScaleMax = 1.1, fScale = 0, fScaleMax = 1.2;
    bool pin = false;
    double fOffset = 20;
    int mDelay = 0;
    double dir = 1;
    int color = 0xDBB20F, pColor = 0xDBB20F;  // #0FB2DB
    eng::SpriteId pSprite = -1;

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDrawLate() override;
};

}  // namespace game
