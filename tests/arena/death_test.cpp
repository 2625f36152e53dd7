// An enemy's death: who is credited, what is counted, the kinds that burst
// or change kind, the popped head, the corpse and what a cactus leaves.
#include <gtest/gtest.h>

#include <string>

#include "arena/arena_support.h"
#include "combat/blast.h"
#include "combat/combat.h"
#include "combat/projectile.h"

namespace {

using arena_test::Field;

// A pistol shot of the hero that hits the enemy for `damage`.
bool Shoot(Field& r, game::Enemy& e, double damage) {
    // The bullet never has to fly here: the hit is handed straight to CharGetsHitByWeapon in the
    // same call, so `damage` alone sets the strength and the enemy may be dead or gone before
    // Shoot returns.
    game::Projectile* p = game::SpawnProjectile("projectileBullet", r.hero->id(), e.x - 40, e.y, 300, 0.0);
    return game::CharGetsHitByWeapon(r.hero->id(), e.id(), p->id(), damage);
}

// A snapshot of the run's counters, read once when it is built. The tests compare later readings
// with these values plus one, so it must be built before the kill, and under the kind the death
// will be counted as.
struct Counts {
    double killed, ranged, melee, headsPopped;
    // In the last initialiser the inner `kind` is the constructor's argument, the counter's name,
    // while the outer one is the member that takes the number.
    explicit Counts(const char* kind)
        : killed(game::StatRun("enemiesKilled")),
          ranged(game::StatRun("rangedKills")),
          melee(game::StatRun("meleeKills")),
          headsPopped(game::StatRun("headsPopped")),
          kindKey(kind),
          kind(game::StatRun(kind)) {}
    std::string kindKey;
    double kind;
};

TEST(EnemyDeath, AGunKillCreditsTheHeroAndCountsTheKind) {
    Field r;
    r.quiet();
    r.step(1);
    game::Enemy* shark = r.spawn("enemyShark", 200, 0);
    r.step(1);
    Counts before("enemyShark");
    const int kills = r.hero->holdings().kills;
    // Copied before the shot because death empties shark->mover. The copy shows below that the
    // proxy is really removed: one that was merely stopped would still be found by findInactive.
    eng::Handle mover = shark->mover;
    EXPECT_TRUE(Shoot(r, *shark, 1000));
    EXPECT_TRUE(shark->dead);
    EXPECT_TRUE(shark->mover.none());
    EXPECT_EQ(r.world().findInactive(mover), nullptr);
    EXPECT_EQ(r.hero->holdings().kills, kills + 1);
    EXPECT_EQ(game::StatRun("enemiesKilled"), before.killed + 1);
    EXPECT_EQ(game::StatRun("rangedKills"), before.ranged + 1);
    EXPECT_EQ(game::StatRun("enemyShark"), before.kind + 1);
    // The total is measured against the run's snapshot, so this relies on run and total having
    // stood at the same value for this kind before the shot.
    EXPECT_EQ(game::StatTotal("enemyShark"), before.kind + 1);
    EXPECT_FALSE(shark->hbActive);
    EXPECT_EQ(shark->sprite, eng::SpriteFind("sprite_shark_dead"));
    EXPECT_DOUBLE_EQ(shark->posture().yDrawPush, 15);  // rolled over onto its back
    // A second death changes nothing.
    EXPECT_FALSE(game::EnemyDestroy(*shark, r.hero->id(), true, 2));
    EXPECT_EQ(game::StatRun("enemiesKilled"), before.killed + 1);
    // The corpse lies 60 frames, blinks 30 and goes.
    r.step(89);
    // 89 frames is one short of the 60 + 30 the corpse lasts, so it must still be there; three
    // more steps, 92 in all, carry it past the end.
    EXPECT_TRUE(shark->alive());
    r.step(3);
    EXPECT_EQ(r.world().count<game::Enemy>(), 0);
}

TEST(EnemyDeath, KindsThatBurstLeaveNoBodyButCount) {
    for (const char* id : {"enemySlime", "enemySprout", "enemyShroomie"}) {
        SCOPED_TRACE(id);
        Field r;
        r.quiet();
        game::Enemy* e = r.spawn(id, 200, 0);
        r.step(1);
        Counts before(id);
        // Both handles are taken first because the enemy is destroyed inside Shoot, with no step
        // between. From then on `e` must not be read, and only the handles can tell what is left.
        eng::Handle h = e->id(), mover = e->mover;
        Shoot(r, *e, 1000);
        EXPECT_FALSE(r.world().exists(h));
        EXPECT_EQ(r.world().findInactive(mover), nullptr);
        EXPECT_EQ(game::StatRun(id), before.kind + 1);
        EXPECT_EQ(game::StatRun("rangedKills"), before.ranged + 1);
        EXPECT_EQ(game::StatRun("enemiesKilled"), before.killed + 1);
        // The enemy was the only one with a proxy, so a count above zero would mean its proxy had
        // outlived it.
        EXPECT_EQ(game::MoverCount(), 0);
    }
}

TEST(EnemyDeath, AShotBomberBlowsUpAsAZombieWithoutCreditOrRangedKill) {
    Field r;
    r.quiet();
    game::Enemy* b = r.spawn("enemyZombieBomber", 300, 0);
    r.step(1);
    // The snapshot is keyed on the zombie, not the bomber, because the bomber changes its ID while
    // dying and is counted under the new one. The bomber's own counter is kept apart to show that
    // it stays still.
    Counts before("enemyZombie");
    const double bombers = game::StatRun("enemyZombieBomber");
    const int kills = r.hero->holdings().kills;
    // One point of damage is enough to bring on the whole death, unlike the 1000 used for the
    // other kinds.
    Shoot(r, *b, 1);
    EXPECT_TRUE(b->dead);
    EXPECT_EQ(b->ID, "enemyZombie");
    EXPECT_EQ(b->type, "enemyTypeZombie");
    EXPECT_FALSE(b->hasHead);
    EXPECT_EQ(r.hero->holdings().kills, kills);
    EXPECT_EQ(game::StatRun("enemyZombie"), before.kind + 1);
    EXPECT_EQ(game::StatRun("enemyZombieBomber"), bombers);
    EXPECT_EQ(game::StatRun("enemiesKilled"), before.killed + 1);
    EXPECT_EQ(game::StatRun("rangedKills"), before.ranged);
    EXPECT_EQ(game::StatRun("headsPopped"), before.headsPopped + 1);
    // Its head flies off as a bomb on the hero's account, and a blast ring goes off.
    bool head = false;
    r.world().each<game::Projectile>([&](game::Projectile& p) {
        // `head` stays false if no head bomb exists; if there were several, the last one visited
        // would decide.
        if (p.ID == "projectileHeadBomb") head = p.owner == r.hero->id() && p.fixedDamage == 10 && p.bounces == 3;
    });
    EXPECT_TRUE(head);
    EXPECT_GT(r.world().count<game::Blast>(), 0);
}

TEST(EnemyDeath, BodyContactOfABomberAndOfAShroomieCostsAHeart) {
    Field r;
    r.quiet();
    // Without this the hero could still be protected and the contact would cost no heart. It is
    // cleared again before the second contact, so that nothing left over from the first shields
    // the hero.
    r.hero->god = 0;
    game::Enemy* b = r.spawn("enemyZombieBomber", 40, 0);
    Counts before("enemyZombie");
    const double hp = game::StatRun("hp");
    game::PlayerEnemyCollision(*r.hero, *b);
    EXPECT_TRUE(b->dead);
    EXPECT_EQ(game::StatRun("hp"), hp - 1);
    EXPECT_EQ(game::StatRun("enemyZombie"), before.kind + 1);

    r.hero->god = 0;
    game::Enemy* s = r.spawn("enemyShroomie", -40, 0);
    // A fresh snapshot, since the bomber's death has already raised enemiesKilled. Against it, a
    // shroomie that bursts on the hero's body counts nothing, although a shot one counts as a
    // kill.
    Counts shroom("enemyShroomie");
    eng::Handle h = s->id(), mover = s->mover;
    game::PlayerEnemyCollision(*r.hero, *s);
    EXPECT_FALSE(r.world().exists(h));
    EXPECT_EQ(r.world().findInactive(mover), nullptr);
    // `hp` was read before both contacts, so one heart for each gives hp - 2.
    EXPECT_EQ(game::StatRun("hp"), hp - 2);
    EXPECT_EQ(game::StatRun("enemyShroomie"), shroom.kind);
    EXPECT_EQ(game::StatRun("enemiesKilled"), shroom.killed);
}

TEST(EnemyDeath, AZombieLosesItsHeadOnce) {
    Field r;
    r.quiet();
    game::Enemy* z = r.spawn("enemyZombie", 300, 0);
    const double popped = game::StatRun("headsPopped");
    EXPECT_TRUE(game::EnemyPopHead(*z, 0, 0));
    // The second call must return false and leave the counter alone, which is why headsPopped
    // rises by one and a single head is found below.
    EXPECT_FALSE(game::EnemyPopHead(*z, 0, 0));
    EXPECT_EQ(game::StatRun("headsPopped"), popped + 1);
    EXPECT_EQ(z->bodySprite, eng::SpriteFind("sprite_zombie_headless"));
    int heads = 0;
    r.world().each<game::EnemyHead>([&](game::EnemyHead& hd) {
        ++heads;
        EXPECT_TRUE(hd.dead);
        EXPECT_TRUE(hd.holdings().bodyPart);
        EXPECT_EQ(hd.sprite, eng::SpriteFind("sprite_zombie_head"));
    });
    EXPECT_EQ(heads, 1);
    // The flying head is not an enemy: no proxy, not counted, and it goes like a corpse.
    EXPECT_EQ(game::MoverCount(), 1);
    // 100 frames is more than the 90 a corpse lasts.
    r.step(100);
    EXPECT_EQ(r.world().count<game::EnemyHead>(), 0);
}

TEST(EnemyDeath, ABatFallsAndLiesUpsideDown) {
    Field r;
    r.quiet();
    game::Enemy* bat = r.spawn("enemyBat", 250, 0);
    r.step(2);
    EXPECT_DOUBLE_EQ(bat->altitude, 50);  // a wave bat hovers from its first frame
    // Killing it directly leaves out the bullet, so the fall comes from the death alone.
    game::EnemyDestroy(*bat, r.hero->id(), true, 2);
    EXPECT_FALSE(bat->flying);
    r.step(30);
    EXPECT_DOUBLE_EQ(bat->altitude, 0);
    EXPECT_EQ(bat->state, 13);
    EXPECT_EQ(bat->imageSpeed, 0);
    // The half turn takes its sign from the facing: 180 for bdir 1, -180 for bdir -1.
    EXPECT_DOUBLE_EQ(bat->posture().targetAngle, 180 * bat->bdir);
}

TEST(EnemyDeath, AShotBatKeepsFlappingUntilItsFallEnds) {
    Field r;
    r.quiet();
    game::Enemy* bat = r.spawn("enemyBat", 250, 0);
    r.step(2);
    game::EnemyDestroy(*bat, r.hero->id(), true, 2);
    // The death itself knocks the bat back. The rest of the test depends on that push, so it stops
    // here if there is none.
    ASSERT_TRUE(bat->kb);
    // While the dead body is still knocked back it counts as knocked back, not lying.
    r.step(1);
    EXPECT_TRUE(bat->kb);
    EXPECT_EQ(bat->state, 0);
    EXPECT_DOUBLE_EQ(bat->imageSpeed, 0.1);
    // Starts at 1 for the step already taken. The cap of 200 only keeps a push that never ends
    // from hanging the test, and the ASSERT after the loop then reports it.
    int frames = 1;
    while (bat->kb && frames < 200) {
        r.step(1);
        ++frames;
    }
    ASSERT_FALSE(bat->kb);
    EXPECT_DOUBLE_EQ(bat->altitude, 0);
    // The frame its push ends it lies still.
    EXPECT_EQ(bat->state, 13);
    EXPECT_EQ(bat->imageSpeed, 0);
}

TEST(EnemyDeath, ARemovedCactusBodyReleasesTwoSprouts) {
    Field r;
    r.quiet();
    game::Enemy* c = r.spawn("enemyCactus", 400, 0);
    game::EnemyDestroy(*c, r.hero->id(), true, 2);
    EXPECT_EQ(c->sprite, eng::SpriteFind("sprite_cactus_dead"));
    // 95 frames outlast the 90 of the corpse, so the cactus itself must be gone: the loop below
    // expects every enemy left to be a sprout.
    r.step(95);
    int sprouts = 0;
    r.world().each<game::Enemy>([&](game::Enemy& e) {
        EXPECT_EQ(e.ID, "enemySprout");
        sprouts += !e.dead;
    });
    EXPECT_EQ(sprouts, 2);
}

TEST(EnemyDeath, ABlastRingKillCountsNoKind) {
    Field r;
    r.quiet();
    game::Enemy* s = r.spawn("enemyShark", 600, 0);
    r.step(2);
    Counts before("enemyShark");
    // The ring is set off at the shark's foot point and gets thirty frames to do its damage, so
    // the death is not looked for right after the call.
    game::ExplosionBlastCreate(s->x, s->ground, 1000);
    r.step(30);
    EXPECT_TRUE(s->dead);
    // The kill still counts under the kind and in the overall number. What a blast leaves
    // untouched is the split into ranged and melee kills.
    EXPECT_EQ(game::StatRun("enemyShark"), before.kind + 1);
    EXPECT_EQ(game::StatRun("enemiesKilled"), before.killed + 1);
    EXPECT_EQ(game::StatRun("rangedKills"), before.ranged);
    EXPECT_EQ(game::StatRun("meleeKills"), before.melee);
}

}  // namespace
