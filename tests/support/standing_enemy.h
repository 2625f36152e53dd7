#pragma once
// An enemy that stands where it is put: no set-up by id, no walking, no
// drawing; a target for shots, saws, mines and blasts.
#include "arena/arena.h"
#include "characters/characters.h"
#include "engine/world.h"

namespace test {

class StandingEnemy : public game::Enemy {
    SURVIVOR_KIND(StandingEnemy, game::Enemy)
public:
    void onCreate() override {
        game::Character::onCreate();
        isEnemy = true;
        ID = "enemyDummy";
        hp = 1000;
    }
    void onTimer(int) override {}
    void onStep() override { ground = basey; }
    void onEndStep() override {}
    void onDraw() override {}
};

inline StandingEnemy* PlaceStandingEnemy(eng::World& w, double x, double y) {
    StandingEnemy* e = w.create<StandingEnemy>(x, y);
    e->basex = x;
    e->basey = e->ground = y;
    return e;
}

}  // namespace test
