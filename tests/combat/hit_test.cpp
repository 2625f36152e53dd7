// The hit routine: damage spread, critical hits and dodges against a seeded
// generator, refusals, knockback and the blast ring.
#include <cmath>

#include "combat/blast.h"
#include "combat/combat_support.h"
#include "flow/flow.h"
#include "engine/random.h"

using namespace combat_test;
using game::Projectile;

namespace {

// The harness owns the world that holds hero and enemy, so both raw pointers are good only while h
// lives. The enemy stands 400 to the hero's right, and the tests count on it starting with 1000
// hp.
struct Hits : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
    Dummy* enemy = nullptr;
    void SetUp() override {
        hero = BootToHero(h);
        ASSERT_NE(hero, nullptr);
        enemy = MakeDummy(w(), hero->x + 400, hero->basey);
        h.step();
    }
    eng::World& w() { return h.world(); }
};

// With no upgrade taken a player's hit is critical one time in about twenty
// (critChance 5: a whole draw 0..100 below 5) and a critical doubles the
// damage (critDamage 100); a pistol shot deals 5, 6 or 7.
TEST_F(Hits, CriticalHitsAndTheDamageSpreadFollowTheSeededGenerator) {
    Projectile* p = w().create<Projectile>(enemy->x, enemy->y);
    int crits = 0;
    bool spread[3] = {false, false, false};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Every pass starts from the same state: damage is read as the drop from 1000, and
        // leftover protection, death or attacker cooldown would make the next hit refused.
        enemy->hp = 1000;
        enemy->god = 0;
        enemy->dead = false;
        hero->dmgCooldown = 0;
        // A second generator with the same seed foretells the routine's draws, so the order
        // matters: the critical draw comes first, the damage draw second. An extra or swapped draw
        // in the routine breaks the prediction. A base of 6 leaves the enemy at 994, or at 988 on
        // a critical.
        eng::Rng predict(seed);
        bool crit = double(predict.integer(100)) < 5;
        double base = double(predict.integerRange(5, 7));
        eng::GlobalRng().setSeed(seed);
        ASSERT_TRUE(game::CharGetsHitByWeapon(hero->id(), enemy->id(), p->id()));
        EXPECT_DOUBLE_EQ(1000 - enemy->hp, crit ? 2 * base : base) << "seed " << seed;
        crits += crit;
        // Bases 5, 6 and 7 map to slots 0, 1 and 2.
        spread[int(base) - 5] = true;
    }
    // Five of the 101 possible draws are critical, so about 15 in 300 are expected; the bounds are
    // loose and only catch a chance that is far off.
    EXPECT_GT(crits, 3);
    EXPECT_LT(crits, 40);
    EXPECT_TRUE(spread[0] && spread[1] && spread[2]);
}

TEST_F(Hits, AFixedDamageShotDealsItsDamageWhateverTheGun) {
    Projectile* p = w().create<Projectile>(enemy->x, enemy->y);
    // A fixed damage takes the place of the 5 to 7 roll, but a critical still doubles it, so 10
    // becomes 20.
    p->fixedDamage = 10;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        enemy->hp = 1000;
        enemy->god = 0;
        eng::Rng predict(seed);
        bool crit = double(predict.integer(100)) < 5;
        eng::GlobalRng().setSeed(seed);
        game::CharGetsHitByWeapon(hero->id(), enemy->id(), p->id());
        EXPECT_DOUBLE_EQ(1000 - enemy->hp, crit ? 20 : 10);
    }
}

TEST_F(Hits, ThePlayerDodgesByItsDodgeChance) {
    hero->armouryMut().buffs.push_back({"propDodgeChance", 30});
    Projectile* p = w().create<Projectile>(hero->x, hero->y);
    game::ProjectileSetOwner(*p, enemy->id());
    // One point of damage costs one heart, and the exact 9 expected below also means that this
    // enemy's shot is never doubled by a critical.
    p->fixedDamage = 1;
    int dodged = 0;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        SetHearts(*hero, 10);
        // Without this reset the 10 protected frames left by one hit would refuse the next, which
        // would look like a dodge.
        hero->god = 0;
        hero->dead = false;
        eng::Rng predict(seed);
        // When the player is the victim, the dodge draw is the first one taken from the generator.
        bool dodge = double(predict.integer(100)) < 30;
        eng::GlobalRng().setSeed(seed);
        bool hit = game::CharGetsHitByWeapon(enemy->id(), hero->id(), p->id());
        EXPECT_EQ(hit, !dodge) << "seed " << seed;
        EXPECT_DOUBLE_EQ(Hearts(), dodge ? 10 : 9) << "seed " << seed;
        EXPECT_DOUBLE_EQ(hero->god, dodge ? 0 : 10);  // a hit leaves the player 10 protected frames
        dodged += dodge;
    }
    // A draw of 0..100 below 30 comes up about 36 times in 120.
    EXPECT_GT(dodged, 15);
    EXPECT_LT(dodged, 60);
}

// Each reason for refusal is set alone and cleared before the next, so a false result points at
// one cause. An empty victim handle is refused as well, and the final hp check covers all the
// attempts together.
TEST_F(Hits, ProtectedDeadOrCoolingPartiesAreRefused) {
    Projectile* p = w().create<Projectile>(enemy->x, enemy->y);
    enemy->god = 1;
    EXPECT_FALSE(game::CharGetsHitByWeapon(hero->id(), enemy->id(), p->id()));
    enemy->god = 0;
    hero->dmgCooldown = 5;
    EXPECT_FALSE(game::CharGetsHitByWeapon(hero->id(), enemy->id(), p->id()));
    hero->dmgCooldown = 0;
    enemy->dead = true;
    EXPECT_FALSE(game::CharGetsHitByWeapon(hero->id(), enemy->id(), p->id()));
    EXPECT_FALSE(game::CharGetsHitByWeapon(hero->id(), eng::Handle{}, p->id()));
    EXPECT_EQ(enemy->hp, 1000);
}

TEST_F(Hits, KnockbackOfBulletsAndRockets) {
    struct Case {
        const char* kind;
        bool big;
        double power, lift, roll;
    };
    // Being big adds the same amounts to a bullet and a rocket: 3 power, 4.5 lift and one full
    // turn. For the rocket that is 7.5 + 3 = 10.5, 9 + 4.5 = 13.5 and 360 + 360 = 720.
    const Case cases[] = {{"projectileBullet", false, 3, 3, 0},
                          {"projectileBullet", true, 6, 7.5, 360},
                          {"projectileRocket", false, 7.5, 9, 360},
                          {"projectileRocket", true, 10.5, 13.5, 720},
                          {"projectilePaintball", false, 3, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.big ? " big" : ""));
        Projectile* p = game::SpawnProjectile(c.kind, hero->id(), enemy->x - 50, enemy->y, 1000, 0.0);
        p->isBig = c.big;
        enemy->god = 0;
        // Lift and roll are cleared so that the values read below come from this hit alone; a
        // kbRatio of 1 leaves the table's figures unscaled.
        enemy->altSpeed = 0;
        enemy->put(&game::Defence::kbRoll, 0);
        enemy->traitsMut().kbRatio = 1;
        hero->dmgCooldown = 0;
        game::CharGetsHitByWeapon(hero->id(), enemy->id(), p->id());
        EXPECT_DOUBLE_EQ(enemy->kbPower, c.power);
        EXPECT_DOUBLE_EQ(enemy->altSpeed, c.lift);
        EXPECT_DOUBLE_EQ(enemy->defence().kbRoll, c.roll);
        EXPECT_TRUE(enemy->kb);
        w().destroy(p, false);
    }
}

TEST_F(Hits, AnEnemyAtZeroDiesWithTheHitsKillKind) {
    Projectile* p = w().create<Projectile>(enemy->x, enemy->y);
    p->fixedDamage = 50;
    // The flag on the shot selects which kill statistic grows.
    p->isNade = true;
    // Damage of 50 against 3 hp must stop at 0, not run on to -47.
    enemy->hp = 3;
    double before = game::StatRun("nadeKills");
    game::CharGetsHitByWeapon(hero->id(), enemy->id(), p->id());
    EXPECT_EQ(enemy->hp, 0);
    EXPECT_TRUE(enemy->dead);
    EXPECT_EQ(game::StatRun("nadeKills"), before + 1);
}

TEST_F(Hits, ABlastRingStrikesEachCharacterOnceOverItsTwentyTwoUpdates) {
    Dummy* other = MakeDummy(w(), enemy->x + 150, enemy->basey);
    h.step();
    enemy->traitsMut().kbRatio = other->traitsMut().kbRatio = 1;
    // The last argument names the character that set the blast off. With a damage of 1 it loses 2,
    // while the bystander 150 away loses 1.
    game::ExplosionBlastCreate(enemy->x, enemy->ground, 1, {}, enemy->id());
    h.step();
    EXPECT_EQ(enemy->hp, 998);  // the trigger pays double
    EXPECT_DOUBLE_EQ(enemy->defence().kbRoll, 360);
    EXPECT_GE(enemy->kbPower, 7);
    EXPECT_LE(enemy->kbPower, 11);
    EXPECT_EQ(other->hp, 1000);  // not reached yet at radius 50
    // This makes 21 updates in all: the ring has passed the second dummy but still exists, and the
    // single step further down is the 22nd, which removes it.
    h.step(20);
    EXPECT_EQ(w().count<game::Blast>(), 1);
    EXPECT_EQ(other->hp, 999);  // reached later, struck once
    EXPECT_EQ(enemy->hp, 998);
    h.step();
    EXPECT_EQ(w().count<game::Blast>(), 0);
}

TEST_F(Hits, TheDumpCountsWeaponsAndShots) {
    game::SpawnProjectile("projectileBullet", hero->id(), hero->x, hero->y, 1000, 90.0);
    eng::Value d = h.dump();
    EXPECT_EQ(d.get("weapons").num(), w().count<game::Weapon>());
    EXPECT_EQ(d.get("projectiles").num(), w().count<Projectile>());
    // Without these lower bounds, the comparisons above would also pass if both sides were zero.
    EXPECT_GE(d.get("weapons").num(), 1);
    EXPECT_GE(d.get("projectiles").num(), 1);
}

}  // namespace

namespace {

struct TrapContact : Hits {
    // The kind is set after creation; these tests use 0 for a mine, 1 for a puddle and 2 for an
    // axe.
    game::Trap* MakeTrap(int kind, double x, double y) {
        game::Trap* t = w().create<game::Trap>(x, y);
        t->ID = kind;
        return t;
    }
};

TEST_F(TrapContact, AMineCostsItsTriggerTenAndTheEnemiesAroundItFive) {
    Dummy* near = MakeDummy(w(), enemy->x + 40, enemy->basey);
    h.step();
    game::Trap* mine = MakeTrap(0, enemy->x, enemy->ground);
    game::CharTrapCollision(*enemy, *mine);
    // The damage is checked only after an update, since a blast ring strikes as it is stepped. The
    // neighbour, 40 away, is close enough to be hit in that first update.
    h.step();
    EXPECT_EQ(enemy->hp, 990);
    EXPECT_EQ(near->hp, 995);
}

TEST_F(TrapContact, AMineCostsThePlayerAHeartOnlyWhenNobodyOwnsIt) {
    SetHearts(*hero, 10);
    game::Trap* owned = MakeTrap(0, hero->x, hero->ground);
    // The owner here is the player kind, not the id of one character, and that is enough to spare
    // the hero.
    owned->owner = game::Player::StaticKind();
    game::CharTrapCollision(*hero, *owned);
    EXPECT_DOUBLE_EQ(Hearts(), 10);
    // Hearts are still 10 at this point, so the 9 below is the work of the unowned mine alone.
    game::Trap* wild = MakeTrap(0, hero->x, hero->ground);
    game::CharTrapCollision(*hero, *wild);
    EXPECT_DOUBLE_EQ(Hearts(), 9);
    EXPECT_DOUBLE_EQ(hero->god, 0);  // straight off the hearts: no protection time
}

TEST_F(TrapContact, APuddlePoisonsAndAnAxeHurtsThePlayerAndRests) {
    game::Trap* puddle = MakeTrap(1, enemy->x, enemy->ground);
    game::CharTrapCollision(*enemy, *puddle);
    EXPECT_TRUE(game::CharHasEffect(*enemy, game::EffectId::Poison));
    // One contact uses the puddle up: it can no longer be touched and moves to state 2.
    EXPECT_FALSE(puddle->touchable);
    EXPECT_EQ(puddle->state, 2);

    SetHearts(*hero, 10);
    // Protection is cleared so that the 45 read below can only come from the axe. That is longer
    // than the 10 a shot leaves, and a mine leaves none.
    hero->god = 0;
    game::Trap* axe = MakeTrap(2, hero->x, hero->ground);
    axe->dir = 1;
    game::CharTrapCollision(*hero, *axe);
    EXPECT_DOUBLE_EQ(Hearts(), 9);
    EXPECT_DOUBLE_EQ(hero->god, 45);
    EXPECT_FALSE(axe->active);
    EXPECT_EQ(axe->activeIn, 60);
    EXPECT_EQ(hero->roll, 360);
}

}  // namespace
