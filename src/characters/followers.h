#pragma once
// Computer fighters of the side view: FollowerBase (a levelled fighter that
// tracks a target kind and runs the shared decision states) and Follower, the
// pets that fight enemies beside the player and otherwise follow the player.
#include <string>

#include "characters/character.h"

namespace game {

class FollowerBase : public Character {
    SURVIVOR_KIND(FollowerBase, Character)
public:
    FollowerBase();

    bool scaleDmg = true, scaleHp = true;
    bool ignoreStep = false;
    bool expired = false;  // once set, the follower leaves
    double lvl = 0;
    double hpBase = 0, dmgBase = 0, xp = 1, coinDrop = 1;
    double windupSpd = 8, attackSpd = 10, windupDist = 128, distCheck = 0;
    double fightxoffset = 0;
    bool canBeFlipped = false;

    void onCreate() override;
    void onDestroy() override;
    void onTimer(int n) override;
    void onStep() override;
    void onUser(int n) override;
    void onDraw() override;
};

class Follower : public FollowerBase {
    SURVIVOR_KIND(Follower, FollowerBase)
public:
    Follower();

    void onCreate() override;
    void onTimer(int n) override;
    void onEndStep() override;
    void onDraw() override;
};

// The levelled hit points, damage, experience and coins (FollowerBase's first timer).
void FollowerLevelUp(FollowerBase& f);
// The pets' art (rig_pets.cpp); made once.
void FollowerSpritesInit();
// The pet set-up by ID ("petHive", "petPenguin", "petChicken"); other ids keep the base.
void FollowerPetSetup(Follower& f);

}  // namespace game
