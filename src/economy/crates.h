#pragma once
// Supply crates: a Box falls from the sky near the player, waits a minute and
// is opened by walking over it (a heart, coins, a magnet, a timed gun, a ring
// of grenades or a piece of clothing). Other folders use the calls in
// economy/economy.h; the entity itself is the economy's own.
#include <string>

#include "characters/characters.h"

namespace game {

class Box : public GameObject {
    SURVIVOR_KIND(Box, GameObject)
public:
    bool ready = false;  // landed
    bool hide = false;   // vanishing: opened or timed out
    bool picked = false;
    bool squished = false;
    double squish = 0;
    bool drawGround = false;
    double scale = 0.1, bounce = 0;
    double ySpeed = 25;
    eng::SpriteId icon = -1;
    double viewPadd = 32;
    bool point = false;
    bool inView = true;
    int timeout = 3600;
    // Drawn size: width and height factors of the squash and the idle bounce.
    double wf = 0.1, hf = 0.1;

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onDraw() override;
    void onDestroy() override;
};

// Opens a crate for the picker (its kind's effect, the crate counters).
void PlayerPickupBox(Player& picker, Box& crate);
// The kind a crate gets when none is given.
std::string CrateChooseKind();

// Crate art, painted on first use.
struct CrateSpriteIds {
    eng::SpriteId body = -1, gold = -1, pink = -1;
    eng::SpriteId gun = -1, nade = -1, magnet = -1, heart = -1, coin = -1, dress = -1;
};
const CrateSpriteIds& CrateSprites();

}  // namespace game
