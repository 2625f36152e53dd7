// Picking up: the player takes what lies within its pick-up radius, the taken
// drops fly in, and each is credited only when it has arrived and vanished,
// so the coin counter and the experience bar move as the pieces land.
#include <cmath>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/drops.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"

namespace game {

void PlayerPickUps(Player& p) {
    PlayerPickUpCrates(p);
    const double range2 = p.pickupRange * p.pickupRange;
    eng::W().each<Drop>([&](Drop& d) {
        if (!d.active || !d.ready) return;
        const double dx = d.x - p.basex, dy = d.y - p.basey;
        if (dx * dx + dy * dy <= range2) PlayerPickUpDrop(p, d);
    });
}

void PlayerPickUpDrop(Player& picker, DropStruct& drop) {
    drop.hide = true;
    drop.picked = true;
    drop.picker = picker.id();
    drop.pickDist = std::hypot(drop.x - picker.x, drop.y - picker.y);
}

void PlayerPickUpDrop(Player& picker, Drop& drop) {
    drop.active = false;
    drop.hide = true;
    drop.picked = true;
    drop.picker = picker.id();
    drop.pickDist = std::hypot(drop.x - picker.x, drop.y - picker.y);
}

void PlayerPickUpDropStruct(Player& picker, DropStruct& drop) {
    PlayerPickUpDrop(picker, drop);
    drop.scale += 0.4;
}

void PlayerMagnetDrops(Player& picker) {
    PlaySoundAtGain("snd_shimmer", 0.5);
    if (!ShadowsExists()) return;
    eng::Rng& r = eng::GlobalRng();
    for (DropStruct& d : shadows().drops) {
        PlayerPickUpDrop(picker, d);
        d.speed = r.real(4);
    }
}

void DropWasPicked(const DropStruct& drop) {
    Player* p = eng::W().get<Player>(drop.picker);
    if (!p) return;
    if (drop.ID == DropKind::Coin) {
        PopCoins(p->basex, p->basey - 32, drop.value);
        StatChange("coins", drop.value);
        StatChange("coinsCollected", drop.value);
    } else {
        StatXpAdd(*p, drop.value);
    }
    StatUpdateStrings();
    PlaySoundAtGain(drop.sfx, 0.5);
}

}  // namespace game
