#pragma once
// Ground drops: the coin and experience records of the ground layer's list,
// coin bursts and floating coin gains, the coin that flies into a pay zone,
// and the two small entity kinds of the family (the bouncing Coin and the
// older Drop pick-up). The calls other folders use are declared in economy.h;
// the entity kinds stay inside the economy.
#include "characters/characters.h"
#include "economy/economy.h"
#include "engine/handle.h"
#include "view/view.h"

namespace game {

// A bouncing piece: a coin of a burst, or a gun's spent casing. It falls onto
// its ground line, bounces twice and bursts into sparks on the third contact.
class Coin : public GameObject {
    SURVIVOR_KIND(Coin, GameObject)
public:
    int bounces = 0, maxBounces = 2;
    bool soundPlay = false;
    bool coin = true;  // false: a casing

    void onCreate() override;
    void onStep() override;
};

// The older entity form of a ground pick-up. Nothing makes these any more,
// but the player still takes the ones that exist.
class Drop : public GameObject {
    SURVIVOR_KIND(Drop, GameObject)
public:
    bool hide = false, picked = false, ready = false;
    double scale = 0.1, scaleTarget = 0.8;
    eng::Handle picker{};
    double pickDist = 0;
    int timeout = 900;
    double value = 1;
    bool magnetic = false;
    int step = 0;
    double moveSpd = 2;

    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
};

// The drop sprites (painted on first use).
struct DropSpriteIds {
    eng::SpriteId xpGround = -1, coinGround = -1, coinPiece = -1;
};
const DropSpriteIds& DropSprites();

// A drop of the kind added to the ground layer's list; the record, or null
// without a ground layer.
DropStruct* DropAdd(DropKind kind, double x, double y, double value);

}  // namespace game
