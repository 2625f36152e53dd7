// The hero's aimed shot through the strike machine, its lock, the target
// search and the weapon table.
#include <cmath>
#include <string>

#include "combat/combat_grid.h"
#include "combat/combat_support.h"
#include "core/misc.h"
#include "engine/random.h"

using namespace combat_test;
using game::Projectile;
using game::Weapon;

namespace {

double DirectionTo(double x1, double y1, double x2, double y2) {
    double a = std::atan2(-(y2 - y1), x2 - x1) * 180 / 3.14159265358979323846;
    return a < 0 ? a + 360 : a;
}

struct AimedShot : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
    void SetUp() override {
        hero = BootToHero(h);
        ASSERT_NE(hero, nullptr);
    }
    eng::World& w() { return h.world(); }
    // Forces the aimed shot inside the next frame's begin-frame phase, after
    // the hero's own controls, as the automatic shot does.
    bool ShootNextFrame() {
        bool result = false;
        Probe* p = w().create<Probe>(0, 0);
        p->begin = [&] {
            result = game::WeaponDoStrike(*hero, 4, "strikeRanged");
            p->begin = nullptr;
        };
        h.step();
        w().destroy(p);
        return result;
    }
};

TEST_F(AimedShot, FiresFromTheTipOnTheFirstStrikeFrameTowardTheNearestEnemy) {
    Dummy* near = MakeDummy(w(), hero->x + 400, hero->basey - 120);
    MakeDummy(w(), hero->x - 700, hero->basey);
    h.step();  // the end-of-frame pass gives the enemies their aim points
    Weapon& wp = WeaponOf(w(), *hero);
    ASSERT_TRUE(wp.setup);
    EXPECT_EQ(wp.ID[1], "weaponPistol");
    int before = w().count<Projectile>();

    EXPECT_FALSE(ShootNextFrame());  // one shot a burst: nothing left after it
    ASSERT_EQ(w().count<Projectile>(), before + 1);
    Projectile* p = nullptr;
    w().each<Projectile>([&](Projectile& q) { p = &q; });
    EXPECT_EQ(hero->target, near->id());
    EXPECT_EQ(wp.state, "weaponStrikeEnd");
    EXPECT_EQ(wp.strikeTime, 1);  // the hand was already at the aim: no turning frame
    EXPECT_EQ(p->ID, "projectileBullet");
    EXPECT_EQ(p->owner, hero->id());
    EXPECT_DOUBLE_EQ(p->x, wp.tx);
    EXPECT_DOUBLE_EQ(p->y, wp.ty);
    EXPECT_NEAR(std::fmod(p->direction + 360, 360), wp.aimat, 1e-9);
    EXPECT_DOUBLE_EQ(p->range, wp.range[1]);
    EXPECT_EQ(p->strikeID, game::misc().step);
    EXPECT_FALSE(p->hitsPlayers);
}

TEST_F(AimedShot, WeaponLocksTenFramesAfterEachShotWhateverTheMeleeWeight) {
    MakeDummy(w(), hero->x + 300, hero->basey);
    // A heavier melee record (hammer, 1.1) would lock 11 frames on any other owner.
    ASSERT_TRUE(game::ItemEquip(*hero, game::ItemGetById("hammer"), true, false));
    Weapon& wp = WeaponOf(w(), *hero);
    ASSERT_DOUBLE_EQ(wp.weight, 1.1);
    h.step();
    ShootNextFrame();
    ASSERT_EQ(wp.state, "weaponStrikeEnd");
    for (int frame = 1; frame <= 9; ++frame) {
        h.step();
        EXPECT_EQ(wp.state, "weaponStrikeEnd") << "frame " << frame;
    }
    h.step();
    EXPECT_EQ(wp.state, "idle");
    // The next shot starts from the last aim.
    double aim = wp.aimat;
    EXPECT_DOUBLE_EQ(wp.handAngle, aim);
}

TEST_F(AimedShot, AShotDuringTheLockCutsItShortWithANewStrikeId) {
    MakeDummy(w(), hero->x + 300, hero->basey);
    h.step();
    Weapon& wp = WeaponOf(w(), *hero);
    ShootNextFrame();
    double id = wp.strikeID;
    h.step(4);
    int before = w().count<Projectile>();
    ShootNextFrame();
    EXPECT_EQ(w().count<Projectile>(), before + 1);
    EXPECT_EQ(wp.strikeID, id + 1);
}

TEST_F(AimedShot, WithoutAnEnemyTheShotFliesAtAngleZero) {
    h.step();
    ShootNextFrame();
    Weapon& wp = WeaponOf(w(), *hero);
    EXPECT_EQ(hero->target, eng::noone);
    EXPECT_DOUBLE_EQ(wp.aimat, 0);
    Projectile* p = w().first<Projectile>();
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(std::fmod(p->direction + 360, 360), 0, 1e-9);
}

TEST_F(AimedShot, FarEnemiesAreAimedAtAndTiesGoToTheFirstMade) {
    Dummy* first = MakeDummy(w(), hero->x + 2500, hero->basey);
    MakeDummy(w(), hero->x - 2500, hero->basey);  // the same distance, made later
    Dummy* hidden = MakeDummy(w(), hero->x + 100, hero->basey);
    hidden->canBeAimedAt = false;
    Dummy* dead = MakeDummy(w(), hero->x + 150, hero->basey);
    dead->dead = true;
    h.step();
    game::WeaponFindTargetForRanged(WeaponOf(w(), *hero), *hero);
    EXPECT_EQ(hero->target, first->id());
    EXPECT_EQ(game::EnemyFindNearestValid(*hero), first->id());
}

TEST_F(AimedShot, AnEnemyWeaponOfWeightOnePointTwoLocksTwelveFrames) {
    Dummy* e = MakeDummy(w(), hero->x + 500, hero->basey);
    e->alignWeapon = true;
    Weapon* wp = w().create<Weapon>(e->x, e->y);
    wp->owner = e->id();
    e->weapon = wp->id();
    wp->data = game::ItemGetById("weaponCloudSword");
    game::WeaponSetup(*wp);
    ASSERT_TRUE(wp->setup);
    ASSERT_DOUBLE_EQ(wp->weight, 1.2);
    game::WeaponDoStrike(*e, 0, "strikeDefault");
    ASSERT_EQ(wp->state, "strike");
    // A plain melee row turns 130 -> 260 the long way round, 25 degrees a frame.
    int frames = 0;
    while (wp->state == "strike" && frames < 100) {
        h.step();
        ++frames;
    }
    EXPECT_EQ(frames, 10);  // 230 degrees at 25 a frame: 9 turning frames, fired on the 10th
    EXPECT_DOUBLE_EQ(wp->lock, 12);
    int locked = 0;
    while (wp->state == "weaponStrikeEnd" && locked < 100) {
        h.step();
        ++locked;
    }
    EXPECT_EQ(locked, 12);
}

TEST(WeaponTable, RowsAndTheirWeaponKeys) {
    test::Harness h;
    h.stepUntil([&] { return game::ConfigExists() && game::config().initialized; }, 400);
    const eng::Value& ids = game::config().itemIds;
    const char* lead[] = {"snowball", "grenade", "banana", "weaponPistol", "weaponBazooka", "weaponPaintballGun",
                          "weaponRevolver", "weaponShotgun", "weaponUzi", "weaponMinigun", "weaponM16", "weaponAk47",
                          "weaponBat", "weaponSwordx"};
    for (size_t i = 0; i < std::size(lead); ++i) EXPECT_EQ(ids.at(i).str(), lead[i]) << i;
    EXPECT_EQ(ids.at(55).str(), "weaponLightsaber");
    int weaponRows = 0;
    for (size_t i = 0; i < 56; ++i) {
        const std::string& slot = game::ItemGetById(ids.at(i).str()).get("itemSLot").str();
        weaponRows += slot == "slotWeapon" || slot == "invSlotWeaponAlt" || slot == "invSlotNade";
    }
    EXPECT_EQ(weaponRows, 56);

    struct Gun {
        const char* id;
        const char* projectile;
        double fix, length, damage, interval, range;
    };
    const Gun guns[] = {{"weaponPistol", "projectileBullet", 10, 70, 6, 25, 650},
                        {"weaponBazooka", "projectileRocket", 0, 100, 20, 35, 800},
                        {"weaponShotgun", "projectileBulletShotgun", 10, 120, 6, 40, 500},
                        {"weaponMinigun", "projectileBullet", -6, 135, 4, 12, 700},
                        {"weaponAk47", "projectileBullet", 3, 135, 7, 20, 700}};
    for (const Gun& g : guns) {
        eng::Value r = game::ItemGetById(g.id);
        SCOPED_TRACE(g.id);
        EXPECT_TRUE(r.get("wpnRanged").truthy());
        EXPECT_EQ(r.get("wpnProjectile").str(), g.projectile);
        EXPECT_EQ(r.get("wpnAngleFix").num(), g.fix);
        EXPECT_EQ(r.get("wpnAmmoDrain").num(), 1);
        EXPECT_EQ(game::ItemProp(r, 5), g.length);
        EXPECT_EQ(game::ItemProp(r, 0), g.damage);
        EXPECT_EQ(game::ItemProp(r, 6), g.interval);
        EXPECT_EQ(game::ItemProp(r, 2), g.range);
    }
    eng::Value bazooka = game::ItemGetById("weaponBazooka");
    EXPECT_EQ(bazooka.get("wpnSpriteMelee").str(), "sprite_weapon_military_shovel");
    EXPECT_EQ(bazooka.get("wpnSpriteRanged").str(), "sprite_weapon_bazooka");

    eng::Value nade = game::ItemGetById("banana");
    EXPECT_EQ(nade.get("wpnProjectile").str(), "banana");
    EXPECT_FALSE(nade.has("wpnRanged"));
    EXPECT_FALSE(nade.has("wpnLenght"));
    EXPECT_EQ(nade.get("itemIconSet").str(), "sprite_projectile_banana");

    EXPECT_FALSE(game::ItemGetById("weaponBat").has("wpnAmmoDrain"));
    EXPECT_EQ(game::ItemProp(game::ItemGetById("weaponZombieHand"), 5), 100);
    EXPECT_EQ(game::ItemGetById("weaponZombieHand").get("itemBiome").str(), "none");
    EXPECT_EQ(game::ItemGetById("hammer").get("wpnWeight").num(), 1.1);
    EXPECT_TRUE(game::ItemGetById("hammer").get("itemLocked").truthy());
}

TEST(WeaponSetup, HeroWeaponGetsTheFighterCombosAndTheGunsShot) {
    test::Harness h;
    game::PlayerFighter* hero = BootToHero(h);
    ASSERT_NE(hero, nullptr);
    Weapon& wp = WeaponOf(h.world(), *hero);
    EXPECT_EQ(wp.comboCount, 5);
    EXPECT_EQ(wp.count[0], 4);
    EXPECT_EQ(wp.count[1], 1);
    EXPECT_EQ(wp.comboMap[1], 4);
    EXPECT_EQ(wp.ID[0], "weaponBat");  // a hero without a melee record holds the bat
    EXPECT_EQ(wp.length[0], 112);
    EXPECT_EQ(wp.length[1], 70);
    EXPECT_EQ(wp.tangleFix, 10);
    EXPECT_EQ(wp.projectile, "projectileBullet");
    EXPECT_TRUE(wp.rangedIdleLock);
    EXPECT_EQ(wp.chargeDefault, hero->chargeToAttack);
    int rows = wp.comboCount;
    game::WeaponSetup(wp);
    EXPECT_EQ(wp.comboCount, rows);  // a second set-up rebuilds the same rows
}

// The grid's nearest-enemy answer is the one a pass over every enemy gives.
TEST(CombatGrid, NearestMatchesAFullPass) {
    eng::World w;
    eng::Rng r(7);
    std::vector<Dummy*> all;
    for (int i = 0; i < 400; ++i) {
        double x = double(r.integer(40)) * 50, y = double(r.integer(30)) * 50;  // many equal distances
        Dummy* d = MakeDummy(w, x, y);
        d->x = x;
        d->y = y;
        d->canBeAimedAt = r.integer(9) != 0;
        all.push_back(d);
    }
    for (int q = 0; q < 300; ++q) {
        eng::Entity probe;
        probe.x = double(r.integerRange(-3000, 5000));
        probe.y = double(r.integerRange(-3000, 5000));
        eng::Handle best{};
        double bestD = 0;
        for (Dummy* d : all) {
            if (!d->canBeAimedAt) continue;
            double dd = (d->x - probe.x) * (d->x - probe.x) + (d->y - probe.y) * (d->y - probe.y);
            if (!best || dd < bestD) best = d->id(), bestD = dd;
        }
        ASSERT_EQ(game::EnemyFindNearestValid(probe), best) << probe.x << "," << probe.y;
    }
}

}  // namespace
