// Ground drops: coins and experience pieces are plain records in the ground
// layer's list, stepped and drawn there in one pass each, so hundreds of them
// cost no entity events. Also the coin bursts, the floating coin gains, the
// coin that flies into a pay zone, and the Coin and Drop entities.
#include "economy/drops.h"

#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// Flight speed a picked drop speeds up to, and how fast.
constexpr double kFlightSpeedMax = 12, kFlightAccel = 0.75;
// A flying drop starts to shrink this close to its picker.
constexpr double kShrinkDist = 150;

// The run's player: the one the arena set-up placed. None before it exists
// (it is made a frame after the run controller) and none while the record
// still names the player of an earlier run.
Player* RunPlayer() {
    eng::World& w = eng::W();
    if (!GameExists()) return w.first<Player>();
    const Game& g = game();
    return g.player.empty() ? nullptr : w.get<Player>(g.player[0]);
}

bool InRect(const Shadows& sh, double x, double y) {
    return x >= sh.vLeft && x <= sh.vRight && y >= sh.vTop && y <= sh.vBottom;
}

// The record of a full list that makes room: the oldest one nobody has taken
// (a taken one is still flying in, and its credit must not be lost); when every
// record is taken, the oldest is credited now.
void MakeRoom(std::vector<DropStruct>& list) {
    auto it = std::find_if(list.begin(), list.end(), [](const DropStruct& d) { return !d.picked; });
    if (it == list.end()) {
        it = list.begin();
        DropWasPicked(*it);
    }
    list.erase(it);
}

// One record's update; false when it leaves the list.
bool DropStep(DropStruct& d, const Shadows& sh, bool checkFrame, Player* pl, double px, double py,
              double range2) {
    if (!d.hide) {
        if (!d.inView || checkFrame) d.inView = InRect(sh, d.x, d.y);
        if (d.isScaling) {
            if (!d.inView) {
                d.scale = d.scaleTarget;
                d.isScaling = false;
            } else if (d.scale < d.scaleTarget) {
                d.scale += 0.1;
            } else {
                d.isScaling = false;
            }
        }
        if (d.timeout > 0 && --d.timeout == 0) d.hide = true;
        if (checkFrame && d.inView && pl) {
            const double dx = d.x - px, dy = d.y - py;
            if (dx * dx + dy * dy <= range2) PlayerPickUpDrop(*pl, d);
        }
        return true;
    }
    if (d.isFrozen && d.freeze > 0) {
        --d.freeze;
        return true;
    }
    if (d.picked) {
        if (const Player* pk = eng::W().get<Player>(d.picker)) {
            d.inView = true;
            d.speed = reach(d.speed, kFlightSpeedMax, kFlightAccel);
            const double dx = pk->x - d.x, dy = pk->y - d.y, dist = std::sqrt(dx * dx + dy * dy);
            // Straight at the picker, never past it.
            const double step = std::min(d.speed, dist);
            if (dist > 0) {
                d.x += dx / dist * step;
                d.y += dy / dist * step;
            }
            d.pickDist = dist - step;
        } else {
            // Its picker's run is over: nobody is left to credit, so it shrinks away.
            d.picked = false;
            d.picker = {};
        }
    }
    if (d.scale > 0 && (!d.picked || d.pickDist < kShrinkDist)) {
        if (d.picked && !d.bumped) {
            d.bumped = true;
            d.scale += 0.5;
            d.freeze = 1;
            d.isFrozen = true;
        } else {
            d.scale -= 0.075;
            d.angle -= 10;
        }
    }
    if (d.scale <= 0) {
        if (d.picked) DropWasPicked(d);
        return false;
    }
    return true;
}

}  // namespace

DropStruct* DropAdd(DropKind kind, double x, double y, double value) {
    if (!ShadowsExists()) return nullptr;
    Shadows& sh = shadows();
    std::vector<DropStruct>& list = sh.drops;
    while (!list.empty() && int(list.size()) + 1 >= sh.maxDrops) MakeRoom(list);

    eng::Rng& r = eng::GlobalRng();
    const DropSpriteIds& spr = DropSprites();
    DropStruct d;
    d.ID = kind;
    d.value = value;
    d.x = x;
    d.y = y;
    d.timeout = 1800 + 30 * int(r.integer(5));
    if (kind == DropKind::Coin) {
        static constexpr double kScales[4] = {0.9, 0.95, 0.85, 1};
        d.scaleTarget = kScales[r.integer(3)];
        d.sprite = spr.coinGround;
        d.sfx = "snd_coin";
        PlaySoundAtGain("snd_coin_drop2", 0.1);
    } else {
        static constexpr double kScales[4] = {0.9, 0.95, 0.85, 0.8};
        d.scaleTarget = kScales[r.integer(3)];
        d.sprite = spr.xpGround;
        d.sfx = "snd_click_pop";
    }
    static constexpr double kAngles[3] = {-5, 5, 0};
    d.angle = kAngles[r.integer(2)];
    list.push_back(d);
    sh.dropCount = int(list.size());
    return &list.back();
}

DropStruct* DropCoin(double x, double y, double value) { return DropAdd(DropKind::Coin, x, y, value); }
DropStruct* DropXp(double x, double y, double value) { return DropAdd(DropKind::Xp, x, y, value); }

void DropsUpdate(bool checkFrame) {
    if (!ShadowsExists()) return;
    Shadows& sh = shadows();
    std::vector<DropStruct>& list = sh.drops;
    Player* pl = RunPlayer();
    const double px = pl ? pl->basex : 0, py = pl ? pl->basey : 0;
    const double range = pl ? pl->pickupRange : 0, range2 = range * range;
    sh.dropCount = int(list.size());
    int inViewCount = 0;

    // Newest first. Kept records slide toward the end as removed ones leave,
    // so the list stays in order without shifting it once per removal.
    const size_t n = list.size();
    size_t kept = n;
    for (size_t i = n; i-- > 0;) {
        DropStruct& d = list[i];
        const bool frozen = d.hide && d.isFrozen && d.freeze > 0;
        if (!DropStep(d, sh, checkFrame, pl, px, py, range2)) {
            --sh.dropCount;
            continue;
        }
        if (!frozen) {
            if (d.inView) {
                ++inViewCount;
                d.draw = inViewCount < sh.drawDropsMax;
            } else {
                d.draw = false;
            }
        }
        if (--kept != i) list[kept] = d;
    }
    list.erase(list.begin(), list.begin() + std::ptrdiff_t(kept));
    sh.dropCount = int(list.size());
}

void DrawDrops() {
    if (!ShadowsExists()) return;
    const std::vector<DropStruct>& list = shadows().drops;
    for (size_t i = list.size(); i-- > 0;) {
        const DropStruct& d = list[i];
        if (d.draw) eng::draw::SpriteExt(d.sprite, 0, d.x, d.y, d.scale, d.scale, d.angle, eng::c_white, 1);
    }
}

// ---- Coin bursts and floating coin gains ----

void DropCoins(double x, double y, double amount) {
    const Player* p = RunPlayer();
    const double bonus = p ? BuffValue(*p, "propCoinDrop") * 0.01 * amount : 0;
    const double total = std::floor(amount + bonus);
    const int pieces = int(std::clamp(total, 1.0, 10.0));
    if (!(ConfigExists() && config().performance)) {
        eng::Rng& r = eng::GlobalRng();
        const double spread = 60.0 / pieces;
        const LevelControl* lc = levelControl();
        // A burst below the ground line would jump up to it: it bounces where it is.
        const double ground = std::max(lc ? lc->ground : y, y);
        for (int i = 0; i < pieces; ++i) {
            const double side = i > total * 0.5 ? 1 : -1;
            Coin* c = eng::W().create<Coin>(x + 0.1 * spread * i * side, y - total + std::abs(i - total * 0.5));
            c->speed = 3 + double(r.integer(6));
            c->direction = 60 + spread * i;
            c->ground = ground;
            c->soundPlay = r.integer(1) == 0;
        }
    }
    StatChange("coins", total);
    StatChange("coinsCollected", total);
    StatUpdateStrings();
}

void DropPopCoins(double x, double y, double amount) {
    const Player* p = RunPlayer();
    const double buff = p ? BuffValue(*p, "propCoinDrop") : 0;
    PopCoins(x, y + 32, std::ceil(amount + amount * buff / 100));
}

eng::Handle PopCoins(double x, double y, double n) {
    const int gold = config().colorGoldLight;
    // One depth step behind the floating texts' default of -99999.
    PopDmgText* pop = PopNumber(x, y, n, gold, 0.05, 0.7, 30, true, -99998);
    return pop ? pop->id() : eng::Handle{};
}

// ---- A coin into a pay zone ----

CoinDropAnim CoinDropAnimCreate(eng::Handle zone, const Player& player) {
    CoinDropAnim c;
    c.x = player.x;
    c.y = player.basey;
    c.speed = -10 - double(eng::GlobalRng().integer(2));
    const eng::SpriteId hudCoin = eng::SpriteFind("sprite_hud_coin");
    c.sprite = hudCoin >= 0 ? hudCoin : DropSprites().coinPiece;
    c.zone = zone;
    c.player = player.id();
    return c;
}

// ---- Coin: a bouncing piece ----

void Coin::onCreate() {
    GameObject::onCreate();
    depth = 2;
    ground = 0;
    sprite = DropSprites().coinPiece;
    imageSpeed = 0;
}

void Coin::onStep() {
    setHV(hspeed(), vspeed() + 0.6);
    const double dir = NormalizedAngle(direction);
    const double side = dir > 90 && dir < 270 ? -1 : 1;
    imageAngle += -2 * side * speed;
    if (speed < 1) direction = side > 0 ? 0 : 180;
    if (coin && bounces > 1 && speed <= 2) imageAlpha -= 0.1;
    if (y > ground) {
        ++bounces;
        direction = NormalizedAngle(-direction);
        if (!coin) speed *= 0.8;
        speed *= 0.8;
        y = ground - 4;
        if (coin && soundPlay && speed > 3)
            PlaySoundAtGain("snd_coin_drop2", 0.1 + 0.1 * double(eng::GlobalRng().integer(3)));
    }
    if (imageAlpha < 0.2 || bounces > maxBounces) {
        const ParticleTable& t = Parts();
        if (t.psBack >= 0 && t.pWhiteRectTinier >= 0) PartCircle(t.psBack, x, y, t.pWhiteRectTinier, 6);
        eng::W().destroy(this);
    }
}

// ---- Drop: the older pick-up entity ----

void Drop::onCreate() {
    GameObject::onCreate();
    eng::Rng& r = eng::GlobalRng();
    ID = "coin";
    active = true;
    scale = 0.1;
    scaleTarget = 0.8 + 0.05 * double(r.integer(6));
    static constexpr double kAngles[5] = {-5, 0, 5, -10, 10};
    imageAngle = kAngles[r.integer(4)];
    timeout = 900 + 30 * int(r.integer(5));
    visible = false;  // it draws nothing
}

void Drop::onStep() {
    imageXscale = imageYscale = scale;
    if (!hide) {
        scale = reach(scale, scaleTarget, 0.1);
        if (timeout > 0 && --timeout == 0) hide = true;
    } else {
        if (const eng::Entity* pk = eng::W().get<Player>(picker)) {
            const double dx = pk->x - x, dy = pk->y - y, dist = std::sqrt(dx * dx + dy * dy);
            const double stepLen = std::min(moveSpd, dist);
            if (dist > 0) {
                x += dx / dist * stepLen;
                y += dy / dist * stepLen;
            }
            moveSpd = reach(moveSpd, 6, 1);
        }
        scale = reach(scale, 0, 0.1);
        if (scale <= 0) {
            eng::W().destroy(this);
            return;
        }
    }
    if (++step > 5) ready = true;
}

void Drop::onDestroy() {
    if (!picked) return;
    eng::Rng& r = eng::GlobalRng();
    if (ID == "coin") {
        static constexpr double kGains[2] = {0.4, 0.5};
        PlaySoundAtGain("snd_coin", kGains[r.integer(1)]);
    } else {
        static constexpr double kGains[3] = {0.4, 0.5, 0.6};
        PlaySoundAtGain("snd_click_pop", kGains[r.integer(2)]);
    }
}

}  // namespace game
