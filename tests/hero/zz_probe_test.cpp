/*
 * Boots a harness to the hero, lets it run 60 frames, then sets movement, knock or weapon fields
 * by hand and prints what the following frames make of them. It holds no expectations, so the
 * printed numbers are the result and must be read by a person.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "arena/level_control.h"
#include "arena/mover.h"
#include "characters/controls.h"
#include "characters/input_schemes.h"
#include "view/camera.h"
#include "hero/hero_support.h"

namespace {
struct Probe : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* p = nullptr;
    void SetUp() override { p = hero_test::BootToHero(h); h.step(60); }
};

TEST_F(Probe, ClickClose) {
    p->controls = game::ControlScheme::ClickToMove;
    p->mSpeed = 6;
    p->clickReached = false;
    p->xMouseTarget = p->basex + 3;
    p->yMouseTarget = p->ground;
    double bx = p->basex;
    h.step();
    printf("click: dx=%g mSpeed=%g reached=%d\n", p->basex - bx, p->mSpeed, p->clickReached);
    bx = p->basex;
    h.step();
    printf("click2: dx=%g mSpeed=%g\n", p->basex - bx, p->mSpeed);
}
TEST_F(Probe, Clamp) {
    const game::Camera& c = game::camera();
    p->basex = c.gameLeft + 50;
    p->hSpeed = 3;
    h.step();
    printf("clamp: basex-left=%g hSpeed=%g\n", p->basex - c.gameLeft, p->hSpeed);
}
TEST_F(Probe, KbDrift) {
    p->kb = true; p->kbPower = 1; p->kbRoll = 0; p->kbDirection = 0;
    for (int i = 0; i < 5; ++i) {
        double bx = p->basex;
        h.step();
        printf("kb %d: dx=%g kb=%d power=%g\n", i, p->basex - bx, p->kb, p->kbPower);
    }
}
TEST_F(Probe, SpecialGun) {
    // The same timer is stepped twice, ten frames with isPlaying off and five with it on, so the
    // two printed lines show whether the flag affects it.
    p->sWeaponTime = 5; p->isPlaying = false;
    h.step(10);
    printf("gun: %d %s\n", p->sWeaponTime, p->weaponId.c_str());
    p->isPlaying = true;
    h.step(5);
    printf("gun2: %d %s\n", p->sWeaponTime, p->weaponId.c_str());
}
}  // namespace
