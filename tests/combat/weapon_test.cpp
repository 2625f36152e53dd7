// The hero's aimed shot through the strike machine, its lock, the target
// search and the weapon table.
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/combat_grid.h"
#include "combat/combat_support.h"
#include "core/misc.h"
#include "engine/draw.h"
#include "engine/random.h"

using namespace combat_test;
using game::Projectile;
using game::Weapon;

namespace {

double DirectionTo(double x1, double y1, double x2, double y2) {
    double a = std::atan2(-(y2 - y1), x2 - x1) * 180 / 3.14159265358979323846;
    return a < 0 ? a + 360 : a;
}

// Weapon records of the tests' own. They are made by the catalogue's record
// maker under ids no table uses, and every key the weapon set-up reads is set
// here, so the tests follow the weapon code and not the catalogue's rows or
// defaults.
eng::Value TestMelee(const char* id, double weight, double length = 110, const char* comboSet = "comboDefault") {
    eng::Value r = game::ItemCreate(id, "sprite_weapon_bat", 0, "slotWeapon", "none", 0, 0);
    r["itemFrame"] = 0;
    r["wpnWeight"] = weight;
    r["wpnComboSet"] = comboSet;
    r["wpnRanged"] = false;
    r["wpnSpriteMelee"] = "sprite_weapon_bat";
    r["wpnSpriteMeleeEnemy"] = "sprite_weapon_axe";
    r["wpnSpriteRanged"] = "sprite_weapon_bat";
    r["wpnSpriteRangedEnemy"] = "sprite_weapon_axe";
    game::ItemAddProperty(r, 0, 4);
    game::ItemAddProperty(r, 5, length);
    game::ItemAddProperty(r, 14, 0);
    return r;
}

eng::Value TestGun(const char* id, const char* projectile, double length, double angleFix, double ammoDrain = 1) {
    eng::Value r = game::ItemCreate(id, "sprite_weapon_uzi", 0, "invSlotWeaponAlt", "none", 0, 0);
    r["wpnRanged"] = true;
    r["wpnProjectile"] = projectile;
    r["wpnSpriteRanged"] = "sprite_weapon_uzi";
    r["wpnAngleFix"] = angleFix;
    r["wpnAmmoDrain"] = ammoDrain;
    game::ItemAddProperty(r, 5, length);
    return r;
}

// An enemy's hand that shoots: a melee record with a shot of its own.
eng::Value TestHand(const char* id, const char* projectile, double angleFix) {
    eng::Value r = TestMelee("testHand", 1, 100, "comboHand").clone();
    r["itemId"] = id;
    r["wpnRanged"] = true;
    r["wpnProjectile"] = projectile;
    r["wpnAngleFix"] = angleFix;
    return r;
}

game::Weapon* EnemyWeapon(eng::World& w, game::Character& owner, const eng::Value& melee) {
    game::Weapon* wp = w.create<game::Weapon>(owner.x, owner.y);
    wp->owner = owner.id();
    owner.weapon = wp->id();
    wp->data = melee;
    game::WeaponSetup(*wp);
    return wp;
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
    EXPECT_EQ(hero->pursuit().target, near->id());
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
    // A heavier melee record (1.1) would lock 11 frames on any other owner.
    Weapon& wp = WeaponOf(w(), *hero);
    wp.data = TestMelee("testHeavyClub", 1.1);
    game::WeaponSetup(wp);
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
    EXPECT_EQ(hero->pursuit().target, eng::noone);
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
    EXPECT_EQ(hero->pursuit().target, first->id());
    EXPECT_EQ(game::EnemyFindNearestValid(*hero), first->id());
}

TEST_F(AimedShot, AnEnemyWeaponTurnsSlowerAndLocksLongerTheHeavierItIs) {
    // A plain melee row turns 130 -> 260 the long way round (230 degrees) at
    // 30 / weight a frame, fires on the frame it arrives, then locks 10 x weight.
    struct Case {
        double weight;
        int strikeFrames, lockFrames;
    };
    const Case cases[] = {{1, 8, 10}, {1.2, 10, 12}, {2, 16, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        Dummy* e = MakeDummy(w(), hero->x + 500, hero->basey);
        e->alignWeapon = true;
        Weapon* wp = EnemyWeapon(w(), *e, TestMelee("testEnemyClub", c.weight));
        ASSERT_TRUE(wp->setup);
        ASSERT_DOUBLE_EQ(wp->weight, c.weight);
        game::WeaponDoStrike(*e, 0, "strikeDefault");
        ASSERT_EQ(wp->state, "strike");
        int frames = 0;
        while (wp->state == "strike" && frames < 100) {
            h.step();
            ++frames;
        }
        EXPECT_EQ(frames, c.strikeFrames);
        EXPECT_DOUBLE_EQ(wp->lock, c.lockFrames);
        int locked = 0;
        while (wp->state == "weaponStrikeEnd" && locked < 100) {
            h.step();
            ++locked;
        }
        EXPECT_EQ(locked, c.lockFrames);
        w().destroy(wp);
        w().destroy(e);
        h.step();
    }
}

TEST(WeaponSetup, HeroWeaponGetsTheFighterCombosAndTheGunsShot) {
    test::Harness h;
    game::PlayerFighter* hero = BootToHero(h);
    ASSERT_NE(hero, nullptr);
    Weapon& wp = WeaponOf(h.world(), *hero);
    eng::Value melee = TestMelee("testHeroClub", 1, 123, "comboOverheadSwing");
    wp.data = melee;
    wp.alt = TestGun("testHeroGun", "projectileToast", 77, 8, 2);
    game::WeaponSetup(wp);
    // A player always fights with the fighter's set, and the record keeps it for later set-ups.
    EXPECT_EQ(melee.get("wpnComboSet").str(), "comboZombieFighter");
    EXPECT_EQ(wp.comboCount, 5);
    EXPECT_EQ(wp.count[0], 4);
    EXPECT_EQ(wp.count[1], 1);
    EXPECT_EQ(wp.comboMap[1], 4);
    EXPECT_TRUE(wp.rangedIdleLock);
    EXPECT_EQ(wp.ID[0], "testHeroClub");
    EXPECT_EQ(wp.ID[1], "testHeroGun");
    EXPECT_EQ(wp.length[0], 123);
    EXPECT_EQ(wp.length[1], 77);
    EXPECT_EQ(wp.tangleFix, 8);
    EXPECT_EQ(wp.ammoDrain, 2);
    EXPECT_EQ(wp.projectile, "projectileToast");
    EXPECT_EQ(wp.spriteOf[0], eng::SpriteFind("sprite_weapon_bat"));  // a player's look, not the enemy one
    EXPECT_EQ(wp.spriteOf[1], eng::SpriteFind("sprite_weapon_uzi"));
    EXPECT_EQ(wp.chargeDefault, hero->traits().chargeToAttack);
    int rows = wp.comboCount;
    game::WeaponSetup(wp);
    EXPECT_EQ(wp.comboCount, rows);  // a second set-up rebuilds the same rows

    // A hero without a melee record holds the bat.
    wp.data = -1;
    game::WeaponSetup(wp);
    EXPECT_EQ(wp.ID[0], "weaponBat");
}

TEST(WeaponSetup, AShootingEnemyHandGetsTheRangedMoveOfItsShotOrItsId) {
    test::Harness h;
    game::PlayerFighter* hero = BootToHero(h);
    ASSERT_NE(hero, nullptr);
    eng::World& w = h.world();
    struct Case {
        const char* id;
        const char* projectile;
        double windup;  // of the added move; 0: none added
        bool autoaim;
        double angleFix;
    };
    const Case cases[] = {
        {"testHand", "projectileBone", 200, false, 7},
        {"weaponBazooka", "projectileSnowball", 200, false, 7},  // the shot's rule comes before the id's
        {"weaponBeeCannon", "projectileBee", 346, false, 0},
        {"weaponShotgun", "projectileBullet", 346, true, 7},
        {"iceStaff", "projectileIceShard", 346, true, 7},
        {"weaponBazooka", "projectileRocket", 360, false, 7},
        {"testHand", "projectileStrike", 0, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.projectile);
        Dummy* e = MakeDummy(w, hero->x + 400, hero->basey);
        Weapon* wp = EnemyWeapon(w, *e, TestHand(c.id, c.projectile, 7));
        ASSERT_TRUE(wp->setup);
        EXPECT_EQ(wp->projectile, c.projectile);
        EXPECT_TRUE(wp->fakeRanged);  // the hand's own combo set
        EXPECT_EQ(wp->spriteOf[0], eng::SpriteFind("sprite_weapon_axe"));  // an enemy's look
        ASSERT_GE(wp->windupAngle.size(), 1u);
        if (c.windup == 0) {
            EXPECT_EQ(wp->windupAngle.size(), 1u);
        } else {
            ASSERT_EQ(wp->windupAngle.size(), 2u);
            EXPECT_EQ(wp->windupAngle.back(), c.windup);
            EXPECT_EQ(wp->attackType.back(), 1);
        }
        EXPECT_EQ(wp->autoaim, c.autoaim);
        EXPECT_EQ(wp->tangleFix, c.angleFix);
        w.destroy(wp);
        w.destroy(e);
    }
}

// The weapon rows of the catalogue: what every row of a kind must hold, and
// the few rows the game leans on by id.
struct WeaponTable : ::testing::Test {
    test::Harness h;
    std::vector<eng::Value> nades, guns, melee, hands;
    void SetUp() override {
        h.stepUntil([&] { return game::ConfigExists() && game::config().initialized; }, 400);
        ASSERT_TRUE(game::ConfigExists());
        const eng::Value& ids = game::config().itemIds;
        for (size_t i = 0; i < size_t(ids.size()); ++i) {
            eng::Value r = game::ItemGetById(ids.at(i).str());
            const std::string& slot = r.get("itemSLot").str();
            if (slot == "invSlotNade") nades.push_back(r);
            if (slot == "invSlotWeaponAlt") guns.push_back(r);
            if (slot == "slotWeapon") (r.get("itemBiome").str() == "none" ? hands : melee).push_back(r);
        }
    }
    // A kind the factory sets up (an unknown one keeps every default).
    bool KnownShot(const std::string& kind) {
        Projectile* p = game::SpawnProjectile(kind, eng::noone, 0, 0, 100, 0.0);
        bool known = p->setup;
        h.world().destroy(p, false);
        return known;
    }
};

TEST_F(WeaponTable, EveryRowOfAKindHoldsItsKindsKeys) {
    ASSERT_FALSE(guns.empty());
    ASSERT_FALSE(melee.empty());
    ASSERT_FALSE(nades.empty());
    std::set<std::string> ids;
    for (const auto* list : {&nades, &guns, &melee, &hands})
        for (const eng::Value& r : *list)
            EXPECT_TRUE(ids.insert(r.get("itemId").str()).second) << r.get("itemId").str();

    for (const eng::Value& r : nades) {
        SCOPED_TRACE(r.get("itemId").str());
        EXPECT_TRUE(KnownShot(r.get("wpnProjectile").str()));
        for (const char* k : {"wpnRanged", "wpnLenght", "wpnWeight", "wpnComboSet", "wpnSpriteMelee"})
            EXPECT_FALSE(r.has(k)) << k;  // a grenade is thrown, not held
    }
    for (const eng::Value& r : guns) {
        SCOPED_TRACE(r.get("itemId").str());
        EXPECT_TRUE(r.get("wpnRanged").truthy());
        EXPECT_TRUE(KnownShot(r.get("wpnProjectile").str()));
        EXPECT_GE(eng::SpriteFind(r.get("wpnSpriteRanged").str()), 0);
        EXPECT_EQ(r.get("wpnAmmoDrain").num(), 1);
        EXPECT_EQ(r.get("wpnWeight").num(), 1);
        EXPECT_GT(game::ItemProp(r, 0), 0);  // damage
        EXPECT_GT(game::ItemProp(r, 6), 0);  // interval
        EXPECT_GT(game::ItemProp(r, 2), 0);  // range
        EXPECT_GT(game::ItemProp(r, 5), 0);  // length
    }
    for (const eng::Value& r : melee) {
        SCOPED_TRACE(r.get("itemId").str());
        EXPECT_FALSE(r.get("wpnRanged").truthy());
        EXPECT_GE(game::ItemProp(r, 0), 3);
        EXPECT_LE(game::ItemProp(r, 0), 6);
        EXPECT_GE(game::ItemProp(r, 5), 90);
        EXPECT_LE(game::ItemProp(r, 5), 148);
        EXPECT_GE(r.get("wpnWeight").num(1), 1);
        EXPECT_LE(r.get("wpnWeight").num(1), 1.2);
        if (r.has("itemUnlock")) {
            EXPECT_FALSE(r.get("itemUnlock").get("stat").str().empty());
            EXPECT_GT(r.get("itemUnlock").get("value").num(), 0);
        }
    }
    for (const eng::Value& r : hands) {
        SCOPED_TRACE(r.get("itemId").str());
        EXPECT_TRUE(r.get("wpnRanged").truthy());
        EXPECT_TRUE(KnownShot(r.get("wpnProjectile").str()));
        EXPECT_EQ(r.get("wpnSpriteMeleeEnemy").str(), r.get("itemSprite").str());
        EXPECT_EQ(r.get("wpnSpriteRangedEnemy").str(), r.get("itemSprite").str());
    }
}

TEST_F(WeaponTable, TheRowsTheGameLeansOn) {
    // The hero's starting gun.
    eng::Value pistol = game::ItemGetById("weaponPistol");
    EXPECT_EQ(pistol.get("wpnProjectile").str(), "projectileBullet");
    EXPECT_EQ(pistol.get("wpnAngleFix").num(), 10);
    EXPECT_EQ(game::ItemProp(pistol, 5), 70);
    EXPECT_EQ(game::ItemProp(pistol, 0), 6);
    EXPECT_EQ(game::ItemProp(pistol, 6), 25);
    EXPECT_EQ(game::ItemProp(pistol, 2), 650);
    // The shotgun's fan comes from its shot kind.
    EXPECT_EQ(game::ItemGetById("weaponShotgun").get("wpnProjectile").str(), "projectileBulletShotgun");
    // The bazooka is held as a shovel and shoots as a bazooka.
    eng::Value bazooka = game::ItemGetById("weaponBazooka");
    EXPECT_EQ(bazooka.get("wpnSpriteRanged").str(), "sprite_weapon_bazooka");
    EXPECT_EQ(bazooka.get("itemSprite").str(), "sprite_weapon_military_shovel");
    // The melee weapon of a hero without one.
    eng::Value bat = game::ItemGetById("weaponBat");
    EXPECT_EQ(bat.get("itemSLot").str(), "slotWeapon");
    EXPECT_EQ(game::ItemProp(bat, 5), 112);
    EXPECT_FALSE(bat.has("itemUnlock"));
    // The zombies' hand strikes.
    eng::Value hand = game::ItemGetById("weaponZombieHand");
    EXPECT_EQ(hand.get("wpnProjectile").str(), "projectileStrike");
    EXPECT_EQ(hand.get("wpnComboSet").str(), "comboHand");
    // The heavy ones.
    EXPECT_EQ(game::ItemGetById("hammer").get("wpnWeight").num(), 1.1);
    EXPECT_EQ(game::ItemGetById("weaponCloudSword").get("wpnWeight").num(), 1.2);
    // Each grenade throws its own kind.
    EXPECT_EQ(game::ItemGetById("grenade").get("wpnProjectile").str(), "projectileGrenade");
    EXPECT_EQ(game::ItemGetById("banana").get("wpnProjectile").str(), "banana");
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

// A grid's rectangle and nearest queries, its own or picked from another,
// give what a pass over its entries gives: each entry once, in the order
// added, the nearest with ties to the first added.
TEST(CombatGrid, QueriesMatchAPassOverTheEntries) {
    eng::World w;
    eng::Rng r(11);
    game::CellGrid boxes, picked;
    game::PointGrid points;
    struct Box {
        game::Character* c;
        double l, t, r, b;
    };
    std::vector<Box> all, some;
    std::set<const game::Character*> refused;
    for (int i = 0; i < 300; ++i) {
        const double x = double(r.integerRange(-30, 30)) * 50, y = double(r.integerRange(-30, 30)) * 50;
        Dummy* d = MakeDummy(w, x, y);
        // From points to boxes over several cells, a few over twenty.
        const double hw = i % 60 == 0 ? 1500 : double(r.integer(4)) * 70, hh = double(r.integer(4)) * 90;
        const Box bx{d, x - hw, y - hh, x + hw, y + hh};
        boxes.add(d, bx.l, bx.t, bx.r, bx.b);
        points.add(d, x, y);
        all.push_back(bx);
        if (i % 4 != 1) some.push_back(bx);
        if (i % 7 == 3) refused.insert(d);
    }
    picked.pickFrom(boxes);
    for (uint32_t i = 0; i < all.size(); ++i)
        if (i % 4 != 1) picked.pick(i);
    boxes.build();
    picked.build();
    points.build();
    auto handles = [](const auto& found) {
        std::vector<eng::Handle> hs;
        for (const auto* e : found) hs.push_back(e->h);
        return hs;
    };
    struct Rect {
        double l, t, r, b;
    };
    const Rect rects[] = {
        {0, 0, 0, 0},             // a point
        {-10, -10, 10, 10},       // inside a cell
        {100, 100, 300, 160},     // across cell edges
        {-700, -400, 650, 900},   // many cells
        {-9000, -9000, 9000, 9000},  // more cells than entries
        {2900, -100, 3000, 100},     // only the widest boxes reach
    };
    std::vector<const game::CellGrid::Entry*> gotBoxes;
    std::vector<const game::PointGrid::Entry*> gotPoints;
    for (const Rect& q : rects) {
        SCOPED_TRACE(q.l);
        for (int pass = 0; pass < 2; ++pass) {  // the stamps of the first pass must not hide the second's
            std::vector<eng::Handle> wantBoxes, wantSome, wantPoints;
            for (const Box& b : all) {
                if (b.r >= q.l && b.l <= q.r && b.b >= q.t && b.t <= q.b) wantBoxes.push_back(b.c->id());
                const double x = b.c->x, y = b.c->y;
                if (x >= q.l && x <= q.r && y >= q.t && y <= q.b) wantPoints.push_back(b.c->id());
            }
            for (const Box& b : some)
                if (b.r >= q.l && b.l <= q.r && b.b >= q.t && b.t <= q.b) wantSome.push_back(b.c->id());
            boxes.queryRect(q.l, q.t, q.r, q.b, gotBoxes);
            EXPECT_EQ(handles(gotBoxes), wantBoxes);
            picked.queryRect(q.l, q.t, q.r, q.b, gotBoxes);
            EXPECT_EQ(handles(gotBoxes), wantSome);
            points.queryRect(q.l, q.t, q.r, q.b, gotPoints);
            EXPECT_EQ(handles(gotPoints), wantPoints);
        }
    }
    w.destroy(all[5].c, false);  // gone: never the nearest
    auto ok = [&](game::Character& c) { return !refused.count(&c); };
    auto nearestOf = [&](const std::vector<Box>& list, bool centres, double x, double y, double limit) {
        eng::Handle best{};
        double bestD2 = 0;
        for (const Box& b : list) {
            if (!b.c->alive() || refused.count(b.c)) continue;
            const double ex = centres ? (b.l + b.r) * 0.5 : b.c->x, ey = centres ? (b.t + b.b) * 0.5 : b.c->y;
            const double d2 = (ex - x) * (ex - x) + (ey - y) * (ey - y);
            if (d2 < limit * limit && (!best || d2 < bestD2)) best = b.c->id(), bestD2 = d2;
        }
        return best;
    };
    auto handleOf = [](const auto* e) { return e ? e->h : eng::Handle{}; };
    for (int q = 0; q < 200; ++q) {
        const double x = double(r.integerRange(-80, 80)) * 25, y = double(r.integerRange(-80, 80)) * 25;
        const double limit = q % 3 == 0 ? 120 : 99999;
        SCOPED_TRACE(testing::Message() << x << "," << y << " within " << limit);
        EXPECT_EQ(handleOf(boxes.nearest(x, y, limit, ok)), nearestOf(all, true, x, y, limit));
        EXPECT_EQ(handleOf(picked.nearest(x, y, limit, ok)), nearestOf(some, true, x, y, limit));
        EXPECT_EQ(handleOf(points.nearest(x, y, limit, ok)), nearestOf(all, false, x, y, limit));
    }
}

// A world made in the storage of a gone one, at the same frame, finds its
// own enemies, not entries the grid kept from the one before.
TEST(CombatGrid, AWorldInAGoneOnesPlaceSearchesItsOwnEnemies) {
    std::optional<eng::World> w;
    w.emplace();
    eng::Entity probe;
    probe.x = probe.y = 100;
    const Dummy* old = MakeDummy(*w, 100, 100);
    ASSERT_EQ(game::EnemyFindNearestValid(probe), old->id());
    const eng::World* at = &*w;
    w.reset();
    w.emplace();
    ASSERT_EQ(&*w, at);
    w->create<Probe>(0, 0);  // the old enemy's slot now holds something else
    const Dummy* fresh = MakeDummy(*w, 900, 900);
    EXPECT_EQ(game::EnemyFindNearestValid(probe), fresh->id());
}

}  // namespace
