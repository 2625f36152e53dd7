// Supply crates and the crate share of the death drops. A crate lands at a
// spot in view around the player, bounces idly for a minute and is opened by
// walking over it; every opened crate also fills the crate wallet (the total
// "boxes") that the weapon-unlock offer spends.
#include "economy/crates.h"

#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Crates snap to this grid, which lets DropBox detect an occupied spot by exact comparison.
constexpr double kSpotGrid = 150;

// Callers count on both ends being possible: they pass size − 1 for an index, and 1 for a coin
// flip.
int64_t RandWhole(int64_t n) { return eng::GlobalRng().integer(n); }

// May be null when there is no player, so callers test the result.
PlayerFighter* Hero() { return eng::W().first<PlayerFighter>(); }

void CloudRing(double x, double y) {
    ParticleTable& t = Parts();
    if (t.psBack >= 0 && t.cloudParticle >= 0) PartCircle(t.psBack, x, y, t.cloudParticle, 5);
}

// Low and high ends of a spot coordinate: inside the arena and the view, 150 from both edges.
double ClampSpot(double v, double arenaLo, double viewLo, double arenaHi, double viewHi) {
    const double lo = std::max(arenaLo + 150, viewLo + 150), hi = std::min(arenaHi - 150, viewHi - 150);
    // If the view is too small for both margins, the low end wins; std::clamp is undefined when
    // its bounds are swapped.
    if (lo > hi) return lo;
    return std::clamp(v, lo, hi);
}

// Does nothing for a picker that is not a PlayerFighter, which also makes the cast below valid.
void OpenWeapon(Player& picker) {
    if (!picker.is<PlayerFighter>()) return;
    std::string id;
    // The crate being opened is not counted yet, so counts 0 and 1 mean the first two crates of a
    // run get a starter gun.
    if (StatRun("boxes") < 2) {
        static const char* const kStarters[4] = {"weaponUzi", "weaponShotgun", "weaponM16", "weaponAk47"};
        id = kStarters[RandWhole(3)];
    } else {
        const std::vector<std::string> guns = ItemIdsBySlotUnlocked("invSlotWeaponAlt");
        // The emptiness test matters: size − 1 would be −1 for an empty list. With no gun found,
        // id stays empty and nothing is equipped.
        if (!guns.empty()) id = guns[size_t(RandWhole(int64_t(guns.size()) - 1))];
    }
    if (!id.empty()) SurvivorEquip(static_cast<PlayerFighter&>(picker), id);
}

// Six grenades go out 60 degrees apart, with ranges raised by 0, 5, 10 and so on up to 25, so they
// land in a spiral.
void OpenNades(Player& picker) {
    for (int k = 0; k < 6; ++k) {
        eng::Handle h = ThrowNade(picker, 60.0 * k);
        if (Projectile* p = eng::W().get<Projectile>(h)) p->range += 5 * k;
    }
}

// Offers an item just for a slot that is still bare, so worn clothing is not replaced. With no
// bare slot or no reward, the crate gives nothing.
void OpenClothing(Player& picker) {
    std::vector<const char*> bare;
    for (const char* slot : {"slotHead", "slotPants", "slotGlasses"})
        if (ItemInSlotForPlayer(picker, slot).isUndefined()) bare.push_back(slot);
    if (bare.empty()) return;
    const char* slot = bare[size_t(RandWhole(int64_t(bare.size()) - 1))];
    Value reward = ItemFindReward(slot);
    if (!reward.isRecord()) return;
    StatInc("itemsBought");
    ItemUnlock(reward.get(ItemKey::Id).str(), true);
    ItemEquip(picker, reward);
}

void OpenCoins(Player& picker) {
    // The 5 is listed twice and so is drawn about half the time.
    static const int kAmounts[4] = {5, 5, 10, 15};
    const int n = kAmounts[RandWhole(3)];
    PopCoins(picker.basex, picker.basey - 32, n);
    StatChange("coins", n);
    StatChange("coinsCollected", n);
    PlaySoundAtGain("snd_coin", 0.5);
}

}  // namespace

// ---- The crate entity ----

void Box::onCreate() {
    GameObject::onCreate();
    ID = "weapon";
    y = basey - 512;
    active = true;
    depth = -99999;
    // The look is chosen one timer tick later, because DropBox sets ID after creation; picking a
    // sprite here would use the default kind.
    timer[0] = 1;
}

// Turns ID into a sprite and an icon. An unknown kind keeps the plain crate and leaves the icon
// unchanged.
void Box::onTimer(int n) {
    if (n != 0) return;
    const CrateSpriteIds& s = CrateSprites();
    sprite = s.body;
    if (ID == "weapon") {
        icon = s.gun;
        if (PlayerNeedsHelp()) point = true;
    } else if (ID == "nades") {
        icon = s.nade;
    } else if (ID == "magnet") {
        icon = s.magnet;
    } else if (ID == "health") {
        icon = s.heart;
    } else if (ID == "coins") {
        icon = s.coin;
        sprite = s.gold;
    } else if (ID == "clothing") {
        icon = s.dress;
        sprite = s.pink;
    }
}

void Box::onStep() {
    if (!hide) {
        if (scale < 1) scale = std::min(1.0, scale + 0.1);
        // A timeout that starts at zero or below never runs out.
        if (timeout > 0 && --timeout == 0) hide = true;
        if (CameraExists()) {
            const Camera& cam = camera();
            inView = x > cam.vLeft - viewPadd && x < cam.vRight + viewPadd && y > cam.vTop - viewPadd &&
                     y < cam.vBottom + viewPadd;
        }
    } else {
        // Shrinks by 0.15 a step until gone; an opened crate of scale 1.4 takes ten steps.
        scale = reach(scale, 0, 0.15);
        if (scale <= 0) {
            eng::W().destroy(this);
            // Stops here so that a destroyed crate is not updated further.
            return;
        }
    }
    if (ready) {
        if (inView) {
            depth = -10000 - basey + 35;
            bounce = MiscExists() ? misc().boxBounce : 0;
            if (squished) {
                // Twelve steps of 0.05 from 0.6; float drift must not add a thirteenth.
                squish = reach(squish, 0, 0.05);
                if (squish < 1e-9) {
                    squish = 0;
                    squished = false;
                }
            }
        }
    } else {
        depth = -99999;
        // The fall gains 0.4 of speed each step, and y is set to basey on landing so the crate
        // never sinks below its spot.
        y += ySpeed;
        ySpeed += 0.4;
        if (y >= basey) {
            y = basey;
            squish = 0.6;
            squished = true;
            ready = true;
            PlaySoundAtGain("snd_punch", 0.2);
            CloudRing(x, y);
        }
    }
    drawGround = inView && ready;
    // What width gains, height loses: on landing with scale 1 and no bounce, squish 0.6 gives 1.6
    // wide and 0.4 high.
    wf = scale - bounce + squish;
    hf = scale + bounce - squish;
}

void Box::onDraw() {
    if (!inView) return;
    eng::draw::SpriteExt(sprite, 0, x, y, wf, hf, 0, eng::c_white, 1);
    // The offset scales with hf, so the icon stays on the crate's front while it squashes.
    if (icon >= 0) eng::draw::SpriteExt(icon, 0, x, y - 30 * hf, wf + 0.2, hf + 0.2, 0, eng::c_white, 1);
    const LevelControl* lc = levelControl();
    if (point && lc && lc->learnedTheControls) {
        const double bob = MiscExists() ? std::abs(10 * misc().sin01) : 0;
        eng::draw::SpriteExt(RigSprites().handPoint, 0, x, y - 70 - bob, 1.4, 1.4, 170, eng::c_white, 1);
    }
}

void Box::onDestroy() { CloudRing(x, y); }

// ---- Placing crates ----

std::string CrateChooseKind() {
    // Repeated entries act as weights: weapon has 2 of 3 chances at first, then 3 of 6 once more
    // than three crates are opened, or 3 of 7 with clothing.
    std::vector<const char*> pool = {"weapon", "weapon", "nades"};
    if (StatRun("boxes") > 3) {
        pool.insert(pool.end(), {"weapon", "nades", "magnet"});
        if (StatTotal("itemsBought") < 3) pool.push_back("clothing");
    }
    std::string kind = pool[size_t(RandWhole(int64_t(pool.size()) - 1))];
    if ((PlayerNeedsHelp() && BoxesInView("weapon") == 0) || StatRun("boxes") == 0) kind = "weapon";
    LevelControl* lc = levelControl();
    const PlayerFighter* p = Hero();
    // Comes last, so health can replace even a forced weapon. Choosing it resets the timer, so
    // call this function just when a crate will really be placed.
    if (lc && p && lc->timeSinceHpDrop > 60 && p->hp <= 5 && RandWhole(1) == 0) {
        kind = "health";
        lc->timeSinceHpDrop = 0;
    }
    return kind;
}

// Places a crate around the player, preferring a sector without enemies. It quietly does nothing
// without a level, player or camera, or when the spot is taken.
void DropBox(const Value& kind) {
    LevelControl* lc = levelControl();
    PlayerFighter* p = Hero();
    if (!lc || !p || !CameraExists()) return;
    const bool clothing = kind.isString() && kind.str() == "clothing";
    int sector;
    if (!lc->emptySectors.empty()) {
        sector = lc->emptySectors[size_t(RandWhole(int64_t(lc->emptySectors.size()) - 1))];
    } else {
        // The max keeps the upper bound at 0 or more when there are no sectors.
        sector = int(RandWhole(std::max(1, lc->enemySectors) - 1));
    }
    const double dist = clothing ? 600 : 600 + 20 * double(RandWhole(10));
    // A random angle inside the sector: with a sectorAngle of 45, sector 2 gives 90 to 135
    // degrees.
    const double angle = sector * lc->sectorAngle + double(RandWhole(int64_t(lc->sectorAngle)));
    PlaySoundAtGain("snd_machine", 0.1);

    const Camera& cam = camera();
    double x = p->basex + dist * std::cos(angle * kPi / 180);
    double y = p->basey - dist * std::sin(angle * kPi / 180);
    x = ClampSpot(x, cam.gameLeft, cam.vLeft, cam.gameRight, cam.vRight);
    y = ClampSpot(y, cam.gameTop, cam.vTop, cam.gameBottom, cam.vBottom);
    // Floor rounds down for negative values too: 650 becomes 600 and −20 becomes −150.
    x = std::floor(x / kSpotGrid) * kSpotGrid;
    y = std::floor(y / kSpotGrid) * kSpotGrid;

    bool taken = false;
    eng::W().each<Box>([&](Box& b) { taken = taken || (b.basex == x && b.basey == y); });
    if (taken) return;
    Box* b = eng::W().create<Box>(x, y);
    // The kind is chosen after the occupied check, so a rejected spot does not use up the health
    // timer.
    b->ID = kind.isString() && !kind.str().empty() ? kind.str() : CrateChooseKind();
}

// True means the roll succeeded; DropBox may still have found its spot taken.
bool CrateDropOnDeath(Character& enemy) {
    const LevelControl* lc = levelControl();
    if (!lc || lc->waveInfo.index <= 0) return false;
    if (!chance(UpgradeGetValue("crates") + enemy.traits().boxBonusChance)) return false;
    DropBox(enemy.holdings().boxDropId);
    return true;
}

// ---- The player and the crates ----

bool PlayerNeedsHelp() {
    const PlayerFighter* p = Hero();
    return p && p->pistolShots > 10 && StatRun("enemiesKilled") < 50;
}

// Crates that are already shrinking away do not count.
int BoxesInView(std::string_view kind) {
    int n = 0;
    eng::W().each<Box>([&](Box& b) { n += b.ID == kind && b.inView && !b.hide; });
    return n;
}

void CratesSetPoint(bool on, std::string_view crateId) {
    eng::W().each<Box>([&](Box& b) {
        // An empty id matches every crate.
        if (crateId.empty() || b.ID == crateId) b.point = on;
    });
}

void PlayerPickUpCrates(Player& p) {
    const double r = 0.75 * p.pickupRange;
    eng::W().each<Box>([&](Box& b) {
        if (!b.active || !b.ready) return;
        const double dx = b.basex - p.basex, dy = b.basey - p.basey;
        // Compares squared distances to avoid a root: pickupRange 80 gives a radius of 60, so an
        // offset of (36, 48) just counts.
        if (dx * dx + dy * dy <= r * r) PlayerPickupBox(p, b);
    });
}

void PlayerPickupBox(Player& picker, Box& crate) {
    PlaySoundAtGain("snd_machine", 0.5);
    CratesSetPoint(false);
    // Clearing active at once keeps a crate from being opened again while it shrinks.
    crate.active = false;
    crate.hide = true;
    crate.scale += 0.4;
    crate.picked = true;
    const std::string& kind = crate.ID;
    if (kind == "health") {
        PlaySoundAtGain("snd_shimmer", 0.5);
        StatHpChange(picker, 1);
    } else if (kind == "coins") {
        OpenCoins(picker);
    } else if (kind == "magnet") {
        PlayerMagnetDrops(picker);
    } else if (kind == "weapon") {
        OpenWeapon(picker);
    } else if (kind == "nades") {
        OpenNades(picker);
    } else if (kind == "clothing") {
        OpenClothing(picker);
    }
    StatUpdateStrings();
    // Counted after the contents are given, because OpenWeapon reads this total to recognise the
    // first two crates.
    StatInc("boxes");
}

// Returns copies, so the list stays usable after the crates are destroyed. Crates that are falling
// or shrinking are included.
std::vector<CrateView> CratesOnField() {
    std::vector<CrateView> out;
    eng::W().each<Box>([&](Box& b) {
        out.push_back({b.ID, b.basex, b.basey, b.ready, b.picked, b.hide, b.point, b.timeout});
    });
    return out;
}

// Ground marks and shadows of the landed crates in view.
void DrawCratesGround(bool shadows) {
    namespace d = eng::draw;
    eng::W().each<Box>([&](Box& b) {
        if (!b.drawGround) return;
        const double s = std::max(0.0, b.scale);
        if (shadows) {
            d::SetColor(eng::c_black);
            d::SetAlpha(0.22);
            d::Ellipse(b.x - 38 * b.wf, b.basey - 8 * s, b.x + 38 * b.wf, b.basey + 10 * s);
        }
        // A ring on the ground marks the spot; it pulses gently.
        const double pulse = MiscExists() ? 4 * misc().sin01abs : 0;
        d::SetColor(eng::MakeColor(255, 236, 160));
        d::SetAlpha(0.45 * s);
        d::Ellipse(b.x - 52 - pulse, b.basey - 12, b.x + 52 + pulse, b.basey + 18, true);
        // A second outline one pixel further in makes the ring look thicker.
        d::Ellipse(b.x - 51 - pulse, b.basey - 11, b.x + 51 + pulse, b.basey + 17, true);
        d::SetAlpha(1);
        d::SetColor(eng::c_white);
    });
}

}  // namespace game
