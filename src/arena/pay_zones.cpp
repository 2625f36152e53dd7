// Pay zones: what a zone holds and shows. The ground layer pays coins into
// it and draws its frame (the economy's paying); the zone itself flies the
// coins in during its late world draw and shows the hint hand.
#include "arena/pay_zones.h"

#include <cmath>

#include "arena/arena.h"
#include "arena/plane_crash.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

void PriceText(PayZone& z) {
    z.priceStr = std::to_string(z.price);
    z.priceWidth = DrawNumberWidth(z.priceStr);
}

}  // namespace

eng::Handle PayZoneCreate(double x, double y, int id, int cost) {
    PayZone* z = eng::W().create<PayZone>(x, y);
    z->ID = id;
    z->cost = cost;
    return z->id();
}

void PayZonesSetPoint(bool on) {
    eng::W().each<PayZone>([on](PayZone& z) { z.point = on; });
}

void PayZone::onCreate() {
    ID = PayZoneId::Turret;
    cost = 5;
    price = cost;
    paid = 0;
    purchased = active = inView = point = false;
    width = height = 250;
    halfWidth = width / 2;
    halfHeight = height / 2;
    padd = 10;
    payFirstTime = 25;
    payFreq = 10;
    payTimer = payFirstTime;
    triggerIn = 30;
    drops.clear();
    drops.reserve(8);
    const FurnitureSpriteIds& s = FurnitureSprites();
    icon = s.zoneShop;
    cornerSprite = s.zoneCorners;
    priceScale = 0.75;
    priceBump = 0;
    PriceText(*this);
    scaleWiggle = 0;
    timer[0] = 1;
}

void PayZone::onTimer(int n) {
    if (n != 0) return;
    // The creator has set what the zone sells and its cost by now.
    const FurnitureSpriteIds& s = FurnitureSprites();
    icon = ID == PayZoneId::Turret ? s.zoneTurret : s.zoneShop;
    price = cost;
    PriceText(*this);
    drops.reserve(size_t(std::max(cost, 1)));
}

void PayZoneCoinsStep(PayZone& z) {
    const double s01 = MiscExists() ? misc().sin01 : 0;
    for (size_t i = z.drops.size(); i-- > 0;) {
        CoinDropAnim& c = z.drops[i];
        c.x += (z.x - c.x) * 0.1;
        c.y += c.speed;
        c.speed += 0.6;
        c.scale = reach(c.scale, c.scaleMax, 0.2);
        bool landed = false;
        if (c.y >= z.bottom) {
            c.y = z.bottom;
            c.done = true;
            landed = true;
        }
        eng::draw::SpriteExt(c.sprite, 0, c.x, c.y, c.scale, c.scale * s01, c.angle, eng::c_white, 1);
        if (landed) {
            const eng::Handle payer = c.player;
            z.drops.erase(z.drops.begin() + std::ptrdiff_t(i));
            ZonePaymentProcess(z, payer);
        }
    }
}

void PayZone::onDrawLate() {
    if (inView) PayZoneCoinsStep(*this);
    if (!active && point && paid == 0) {
        const double bob = MiscExists() ? misc().sin01abs : 0;
        eng::draw::SpriteExt(RigSprites().handPoint, 0, x, y - 60 - 10 * bob, 1.4, 1.4, 170, eng::c_white, 1);
    }
}

void PayZone::onSceneEnd() {
    // Leaving the run with coins still in the air: they were never spent.
    PayZoneRefund(*this);
}

}  // namespace game
