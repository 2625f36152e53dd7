// Paying into pay zones. The ground layer runs the cadence every end-frame:
// 25 frames after the hero steps into a zone the first coin leaves the
// wallet, then one every 10 frames; each flies into the zone (the zone's own
// late draw) and lowers the price when it lands; 30 frames after the last one
// the zone becomes what it sells. The wallet is charged as a coin leaves, so
// coins still in the air when the run ends are handed back.
#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/drops.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// The colours of the zone's frame: lit while the hero stands inside.
constexpr int kZoneLit = eng::RgbHex(0xFFD42A);
constexpr int kZoneIdle = eng::RgbHex(0xA05A2C);

// The run's player, the one who pays (none before the set-up places it).
Player* Payer() {
    eng::World& w = eng::W();
    if (!GameExists()) return w.first<Player>();
    const Game& g = game();
    return g.player.empty() ? nullptr : w.get<Player>(g.player[0]);
}

bool InSquare(const PayZone& z, double x, double y) {
    return x >= z.left - z.padd && x <= z.right + z.padd && y >= z.top - z.padd && y <= z.bottom + z.padd;
}

eng::SpriteId PriceCoinSprite() {
    static const eng::SpriteId hud = eng::SpriteFind("sprite_hud_coin");
    return hud >= 0 ? hud : DropSprites().coinPiece;
}

}  // namespace

bool CanAfford(double n) { return n <= StatTotal("coins"); }
bool ShopHasCoins(double n) { return CanAfford(n); }

void DropInZone(PayZone& zone, const Player& player) {
    StatChange("payzoneSpent", 1);
    zone.paid += 1;
    zone.drops.push_back(CoinDropAnimCreate(zone.id(), player));
}

void ZonePaymentProcess(PayZone& zone, eng::Handle) {
    PlaySoundAtGain("snd_coin_drop", 0.5);
    zone.price -= 1;
    zone.priceStr = std::to_string(zone.price);
    zone.priceWidth = DrawNumberWidth(zone.priceStr);
    zone.priceBump = 0.5;
    if (zone.price == 0) {
        zone.purchased = true;
        PlaySoundAtGain("snd_kaching", 0.5);
    }
}

void PayZoneTrigger(PayZone& zone) {
    const double x = zone.x, y = zone.y;
    const int id = zone.ID;
    eng::W().destroy(&zone);
    ExplosionBlastCreate(x, y, 1);
    if (id == PayZoneId::Shop) ShopStandCreate(x, y);
    else TurretCreate(x, y);
}

int PayZoneRefund(PayZone& zone) {
    int n = 0;
    for (const CoinDropAnim& c : zone.drops) n += c.done ? 0 : int(c.value);
    zone.drops.clear();
    if (n == 0) return 0;
    zone.paid -= n;
    StatChange("payzoneSpent", -n);
    CoinsChange(n);
    return n;
}

int PayZonesRefundInFlight() {
    int n = 0;
    eng::W().each<PayZone>([&](PayZone& z) { n += PayZoneRefund(z); });
    return n;
}

void PayZonesUpdate() {
    if (!ShadowsExists()) return;
    const Shadows& sh = shadows();
    Player* pl = Payer();
    const double s01 = MiscExists() ? misc().sin01 : 0;
    eng::W().each<PayZone>([&](PayZone& z) {
        z.left = z.x - z.halfWidth;
        z.right = z.x + z.halfWidth;
        z.top = z.y - z.halfHeight;
        z.bottom = z.y + z.halfHeight;
        z.inView = z.x >= sh.vLeft - z.halfWidth && z.x <= sh.vRight + z.halfWidth &&
                   z.y >= sh.vTop - z.halfHeight && z.y <= sh.vBottom + z.halfHeight;
        if (!z.purchased && z.price > 0) {
            z.priceBump = reach(z.priceBump, 0, 0.05);
            // A dead hero's body does not pay.
            z.active = pl && !pl->dead && InSquare(z, pl->x, pl->ground);
            if (z.active) {
                pl->inTheZone = true;
                z.scaleWiggle = std::abs(0.1 * s01);
            } else {
                z.scaleWiggle = 0;
            }
            if (z.active && z.paid < z.cost && pl->levelUp == 0) {
                if (--z.payTimer <= 0) {
                    z.payTimer = z.payFreq;
                    if (CanAfford(1)) {
                        DropInZone(z, *pl);
                        CoinsChange(-1, false);
                    }
                }
            } else {
                z.payTimer = z.payFirstTime;
            }
        } else if (--z.triggerIn <= 0) {
            PayZoneTrigger(z);
        }
    });
}

void DrawPayZones() {
    const eng::SpriteId coin = PriceCoinSprite();
    eng::W().each<PayZone>([&](PayZone& z) {
        if (!z.inView) return;
        const double frame = 1 + z.scaleWiggle;
        eng::draw::SpriteExt(z.cornerSprite, 0, z.x, z.y, frame, frame, 0, z.active ? kZoneLit : kZoneIdle, 1);
        eng::draw::SpriteExt(z.icon, 0, z.x, z.y, 1, 1, 0, eng::c_white, 0.5);
        if (z.price <= 0) return;
        const double s = z.priceScale + z.priceBump + (z.active ? 0.3 : 0);
        // The coin sits on the lower edge, where the paid coins drop in; the
        // number stands over the icon (a single coin's price shows the coin alone).
        eng::draw::SpriteExt(coin, 0, z.x, z.bottom, 3.5 * s, 3.5 * s, 0, eng::c_white, 1);
        if (z.price > 1) DrawNumber(z.priceStr, z.x - z.priceWidth * s / 2, z.y, s, kZoneLit);
    });
}

}  // namespace game
