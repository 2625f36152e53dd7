// Followers in a running game: their levelled values, target tracking,
// following the hero, fighting an enemy, the dodge and leaving; the fighters'
// enemy spells.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat_support.h"
#include "combat/projectile.h"
#include "engine/input.h"
#include "support/harness.h"

namespace {

using namespace game;
using combat_test::BootToHero;
using combat_test::Dummy;
using combat_test::MakeDummy;

// Base of the fixtures here: booting leaves a field cleared of enemies and movers with spawning
// off, so a test meets just what it creates itself. The hero is a plain pointer into the harness's
// world and is valid only while that world keeps it.
struct Followers : ::testing::Test {
    test::Harness h;
    PlayerFighter* hero = nullptr;
    void SetUp() override { hero = BootToHero(h); }
    eng::World& w() { return h.world(); }
    // A pet standing on the hero's line, dx from it.
    Follower& Pet(const std::string& id, double dx, double lvl = 0) {
        // The lift equals the kind's heightFix. Since basey is ground minus heightFix, a chicken
        // placed 58 below the hero's basey ends with its own basey level with the hero's. A kind
        // with a height other than 116 needs its own case here.
        const double lift = id == "petPenguin" ? 40 : id == "petChicken" ? 58 : 116;
        return *FollowerSpawn(id, hero->x + dx, hero->basey + lift, lvl);
    }
    // Takes a handle because a pointer or reference to a removed entity can no longer be read.
    bool Gone(eng::Handle hd) { return !w().exists(hd); }
};

TEST_F(Followers, KindsAndLevelledValuesTakeHoldOnTheFirstFrame) {
    struct Row {
        const char* id;
        double lvl, hp, dmg, heightFix, size;
        const char* type;
    };
    // The expected hp fits 60 + 33 per level: level 1 gives 93 and level 2 gives 126. Rows that
    // differ from the 116 and size 1 pattern show which values come from the kind.
    const Row rows[] = {
        {"petChicken", 0, 60, 3, 58, 1, "enemyTypeZombie"},
        {"petPenguin", 0, 60, 2, 40, 1, "enemyTypeZombie"},
        {"petHive", 0, 60, 0, 116, 0.5, "enemyTypeZombie"},
        {"petChicken", 2, 126, 3, 58, 1, "enemyTypeZombie"},  // damage does not grow for pets
        {"enemyRig", 1, 93, 0, 116, 2, "enemyFighter"},       // no pet: the follower base stays
    };
    for (const Row& r : rows) {
        Follower& f = Pet(r.id, 300, r.lvl);
        EXPECT_EQ(f.hp, 1) << r.id;  // until its first frame
        h.step();
        EXPECT_NEAR(f.hp, r.hp, 1e-9) << r.id;
        EXPECT_EQ(f.dmg, r.dmg) << r.id;
        // Rewards derive from the levelled values, so they must be computed after those. A level 0
        // chicken has 60 * 0.05 + 3 * 0.1 = 3.3 xp and 60 * 0.06 + 3 * 0.15 = 4.05 coins.
        EXPECT_NEAR(f.xp, f.hp * 0.05 + f.dmg * 0.1, 1e-9) << r.id;
        EXPECT_NEAR(f.coinDrop, f.hp * 0.06 + f.dmg * 0.15, 1e-9) << r.id;
        EXPECT_EQ(f.traits().heightFix, r.heightFix) << r.id;
        EXPECT_EQ(f.traits().size, r.size) << r.id;
        EXPECT_EQ(f.type, r.type) << r.id;
        EXPECT_TRUE(f.pursuit().isFriend);
        EXPECT_TRUE(f.isFollower);
        EXPECT_FALSE(f.isEnemy);
        EXPECT_FALSE(f.canBeAimedAt);
        EXPECT_EQ(f.basey, f.ground - f.traits().heightFix) << r.id;
        EXPECT_TRUE(w().exists(f.weapon)) << r.id;
        // The next row spawns at the same spot, so this one is removed first. The reference f must
        // not be used after this call.
        w().destroy(&f);
    }
}

TEST_F(Followers, PetWeaponsAndLooks) {
    Follower& hive = Pet("petHive", 300);
    Follower& penguin = Pet("petPenguin", -300);
    Follower& chicken = Pet("petChicken", 400);
    h.step(2);
    // Looks the weapon up by handle at each use; the result is dereferenced without a check, so a
    // pet lacking its weapon would crash the test rather than fail it.
    auto weapon = [&](Follower& f) { return w().get<Weapon>(f.weapon); };
    EXPECT_EQ(weapon(hive)->ID[0], "weaponBeeBee");
    EXPECT_FALSE(weapon(hive)->visible);
    EXPECT_FALSE(hive.rig);
    EXPECT_EQ(hive.sprite, eng::SpriteFind("sprite_flying_bee"));
    EXPECT_EQ(weapon(penguin)->ID[0], "weaponChickenHead");
    EXPECT_EQ(weapon(penguin)->sprite, eng::SpriteFind("sprite_penguin_wing"));
    EXPECT_TRUE(weapon(penguin)->setup);
    EXPECT_EQ(penguin.bodySprite, eng::SpriteFind("sprite_penguin"));
    EXPECT_EQ(chicken.bodySprite, eng::SpriteFind("sprite_chicken"));
    EXPECT_EQ(chicken.appearance().legSprite, eng::SpriteFind("sprite_chicken_leg"));
    EXPECT_EQ(chicken.armoury().wpnOffLen, 16);
    // Guards the comparisons above: if a name were not found, both sides could hold the same
    // negative index and still be equal.
    for (const char* s : {"sprite_flying_bee", "sprite_penguin", "sprite_penguin_leg", "sprite_penguin_wing",
                          "sprite_chicken", "sprite_chicken_leg"})
        EXPECT_GE(eng::SpriteFind(s), 0) << s;
}

// With nothing to fight the pet takes the hero as its target and follows:
// on its first frame it decides, from the second it walks at 0.8 of its top
// speed, easing in by its acceleration.
TEST_F(Followers, APetWithoutEnemiesFollowsTheHero) {
    Follower& f = Pet("petChicken", 500);
    h.step();
    EXPECT_EQ(f.pursuit().target, hero->id());
    EXPECT_EQ(f.fight().intent, 3);
    EXPECT_EQ(f.state, CharState::Approach);
    EXPECT_EQ(f.bdir, -1);
    // Fixes the top speed so the walk can be worked out: 0.8 * 5 = 4, negative because the hero is
    // to the left. It is set after the first frame, which fills in the pet's own values.
    f.hSpeedMax = 5;  // the pet's top speed has a random part
    const double x0 = f.basex;
    h.step();
    EXPECT_NEAR(f.steer().thSpeed, -4, 1e-9);
    // Speed moves toward the target of -4 by 0.1 a frame, so full pace takes 40 frames, and the
    // position already moves by the new speed within the same frame.
    EXPECT_NEAR(f.hSpeed, -0.1, 1e-9);
    EXPECT_NEAR(f.basex, x0 - 0.1, 1e-9);
    // From 500 to under 200 is 300 units. Easing in covers about 80 of them in 40 frames and the
    // rest goes at 4 a frame, some 95 frames in all, so the limit of 400 is generous.
    const int n = h.stepUntil([&] { return f.fight().distToTarget < 200; }, 400);
    ASSERT_GT(n, 0);
    EXPECT_EQ(f.state, CharState::Approach);
    // It stays with the hero from then on.
    for (int i = 0; i < 600; ++i) {
        h.step();
        ASSERT_LT(std::abs(f.x - hero->x), 700) << i;
    }
}

TEST_F(Followers, APetFightsAnEnemyAndHitsIt) {
    Follower& f = Pet("petChicken", 300);
    // The pet stands midway, 300 from the hero and 300 from the dummy, so distance cannot decide
    // the choice. An enemy is taken ahead of the hero, and intent becomes 2 instead of the 3 used
    // for following.
    Dummy* d = MakeDummy(w(), hero->x + 600, hero->basey);
    h.step();
    EXPECT_EQ(f.pursuit().target, d->id());
    EXPECT_EQ(f.fight().intent, 2);
    EXPECT_EQ(f.state, CharState::Fight);
    EXPECT_EQ(f.mDelay, 30);
    // A computer fighter's strike carries no damage of its own; the hit lands.
    int n = h.stepUntil([&] { return d->hits().hitCounter > 0; }, 900);
    EXPECT_GT(n, 0) << "the pet never hit the enemy";
    EXPECT_TRUE(f.isAngry);
}

TEST_F(Followers, CtrlSendsEveryPetIntoAThirtySixFrameRoll) {
    Follower& f = Pet("petChicken", 500);
    // Lets the pet get past its first-frame setup and decision before the key arrives.
    h.step(3);
    eng::input_feed::KeyDown(eng::KeyCtrl);
    h.step();
    // Released after a single frame, so the roll has to run on by itself and is not held or
    // restarted by the key.
    eng::input_feed::KeyUp(eng::KeyCtrl);
    EXPECT_EQ(f.state, CharState::Dodge);
    // Read after the roll has begun: the state changes on the key's frame, while the new strike
    // number and the roll speed come one frame later.
    const double id = f.strikeID;
    h.step();
    EXPECT_EQ(f.strikeID, id + 1);
    EXPECT_EQ(f.hSpeed, 10 * f.bdir);
    // The leading 1 counts the step already taken above, in which the roll first moved.
    int frames = 1 + h.stepUntil([&] { return f.state != CharState::Dodge; }, 100);
    EXPECT_EQ(frames, 37);  // 36 frames of spin, then the state changes
    EXPECT_EQ(f.state, CharState::Decide);
    EXPECT_EQ(f.mDelay, 10);
}

TEST_F(Followers, AnExpiredPetWalksAwayAndIsRemovedOutOfView) {
    // The handle is kept because f dies with the pet during the wait below, after which only
    // handles may be asked about.
    Follower& f = Pet("petChicken", 200);
    const eng::Handle id = f.id();
    h.step(2);
    f.expired = true;
    h.step();
    EXPECT_EQ(f.state, CharState::FollowerLeaving);
    EXPECT_EQ(f.bdir, 1);  // away from the hero on its left
    EXPECT_GT(f.steer().thSpeed, 0);
    // Must be read while the pet still exists; afterwards there is no object to read it from.
    const eng::Handle weapon = f.weapon;
    int n = h.stepUntil([&] { return Gone(id); }, 1200);
    EXPECT_GT(n, 0);
    EXPECT_TRUE(Gone(weapon)) << "its weapon leaves with it";
}

// ---- Tracking ----

struct Tracking : Followers {
    Character* seeker = nullptr;
    void SetUp() override {
        // The base set-up must run first, since the seeker is placed from the hero it finds.
        Followers::SetUp();
        seeker = w().create<Character>(hero->x, hero->y);
    }
    Dummy& Candidate(double dx, double dy = 0) {
        Dummy* d = MakeDummy(w(), hero->x + dx, hero->basey + dy);
        d->x = d->basex;
        d->y = d->basey;
        return *d;
    }
    // One world step, then one tracking call, per counted frame. The step comes first so that view
    // flags and positions are current, and trackTimer therefore counts these calls.
    void Track(int n = 1) {
        for (int i = 0; i < n; ++i) {
            h.step();
            // The kind passed is Enemy; a Dummy derives from it and so counts as a candidate.
            RigTrackObject(*seeker, Enemy::StaticKind());
        }
    }
};

TEST_F(Tracking, TheNearestLiveOneInViewIsChosen) {
    Dummy& far = Candidate(300);
    // Nearer than the expected choice, so it would win if dead ones were not passed over.
    Dummy& dead = Candidate(50);
    dead.dead = true;
    Dummy& near = Candidate(-200);
    Candidate(3000);  // out of view
    Track();
    EXPECT_EQ(seeker->pursuit().target, near.id());
    EXPECT_EQ(seeker->fight().intent, 2);
    EXPECT_EQ(seeker->fight().dirToTarget, -1);
    EXPECT_NEAR(seeker->fight().distToTarget, 200, 1e-9);
    EXPECT_EQ(seeker->fight().trackTimer, 1);
    (void)far;
}

TEST_F(Tracking, EqualDistancesGoToTheFirstFound) {
    // Both stand 150 away on opposite sides. The earlier one keeps its place because a later
    // candidate must be strictly nearer to replace it.
    Dummy& a = Candidate(150);
    Candidate(-150);
    Track();
    EXPECT_EQ(seeker->pursuit().target, a.id());
}

TEST_F(Tracking, DistanceIsHorizontalOnly) {
    // Straight below by 300: a true distance would read 300, but only the x difference of 0
    // counts.
    Dummy& below = Candidate(0, 300);
    Track();
    EXPECT_EQ(seeker->pursuit().target, below.id());
    EXPECT_EQ(seeker->fight().distToTarget, 0);
}

TEST_F(Tracking, OffScreenTrackingTakesWhatIsOutOfView) {
    Dummy& d = Candidate(3000);
    Track();
    EXPECT_FALSE(seeker->pursuit().target);
    // With no target the distance reads 9999, not 0, which would look like a target at point-blank
    // range.
    EXPECT_EQ(seeker->fight().distToTarget, 9999);
    // Nothing else changes between the two calls, so this flag alone lets the same far candidate
    // in.
    seeker->pursuitMut().targetOffScreen = true;
    Track();
    EXPECT_EQ(seeker->pursuit().target, d.id());
}

TEST_F(Tracking, SeveralCandidatesAreChosenAgainEveryThirtyFrames) {
    Dummy& a = Candidate(100);
    Dummy& b = Candidate(300);
    Track();
    ASSERT_EQ(seeker->pursuit().target, a.id());
    // Both position fields are moved together, so whichever one tracking reads, a is now 500 away
    // against 300 for b.
    a.basex = a.x = hero->x + 500;  // now b is nearer
    // The first call set the timer to 1, so 28 more bring it to 29 and the next to 30, still with
    // the old target. The choice is made anew on the 31st call, which sets the timer back to 1.
    Track(28);
    EXPECT_EQ(seeker->pursuit().target, a.id());
    EXPECT_EQ(seeker->fight().trackTimer, 29);
    Track();
    EXPECT_EQ(seeker->pursuit().target, a.id());
    Track();  // 30 tracked frames: chosen again
    EXPECT_EQ(seeker->pursuit().target, b.id());
    EXPECT_EQ(seeker->fight().trackTimer, 1);
}

TEST_F(Tracking, ASingleCandidateIsNeverDropped) {
    Dummy& a = Candidate(100);
    Track();
    seeker->fightMut().intent = 7;  // a new choice would set it back to 2
    // Far beyond the 30 frames after which several candidates would be compared again; the timer
    // simply runs on to 101.
    Track(100);
    EXPECT_EQ(seeker->pursuit().target, a.id());
    EXPECT_EQ(seeker->fight().intent, 7);
    EXPECT_EQ(seeker->fight().trackTimer, 101);
}

TEST_F(Tracking, AWaitingOrIdleTargetSendsTheSeekerToItsStartState) {
    Dummy& a = Candidate(100);
    Track();
    seeker->traitsMut().startState = CharState::Idle;
    for (int s : {CharState::Wait, CharState::Idle}) {
        a.state = s;
        // Set anew on each pass, because the pass before left the seeker in Idle and the check
        // would then prove nothing.
        seeker->state = CharState::Fight;
        Track();
        EXPECT_EQ(seeker->state, CharState::Idle) << s;
        EXPECT_EQ(seeker->pursuit().target, a.id()) << "the target stays";
    }
    // The counter-case: with a fighting target the same call leaves the seeker's state alone, so
    // it is the target's state that sends it back.
    a.state = CharState::Fight;
    seeker->state = CharState::Fight;
    Track();
    EXPECT_EQ(seeker->state, CharState::Fight);
}

TEST_F(Tracking, TheTargetsSpeedAndFacingAreKept) {
    Dummy& a = Candidate(100);
    a.hSpeed = 3;
    a.bdir = -1;
    Track();
    EXPECT_EQ(seeker->fight().targetSpeed, 3);
    EXPECT_EQ(seeker->steer().targetDir, -1);
}

// ---- Enemy spells ----

struct Spells : Followers {
    // A caster 300 to the left of the hero and facing right. Its own step is switched off, so it
    // stays put and acts only when a test calls a function on it. Its ground is set by hand
    // because spells measure from it.
    FollowerBase* caster = nullptr;
    void SetUp() override {
        Followers::SetUp();
        caster = w().create<FollowerBase>(hero->x - 300, hero->y);
        caster->ground = hero->basey;
        caster->bdir = 1;
        caster->ignoreStep = true;
    }
    // The pointers are good only until a step removes a shot, so tests that go on stepping keep
    // handles instead. Callers index the list, relying on the world visiting shots in the order
    // they were made.
    std::vector<Projectile*> Shots(const std::string& kind) {
        std::vector<Projectile*> out;
        w().each<Projectile>([&](Projectile& p) {
            if (p.ID == kind) out.push_back(&p);
        });
        return out;
    }
};

TEST_F(Spells, TheIceWallRaisesThreeSpikesTenFramesApart) {
    EnemySpellCast(*caster, "spellIceWall");
    auto spikes = Shots("projectileGroundSpike");
    ASSERT_EQ(spikes.size(), 3u);
    std::vector<eng::Handle> ids;
    for (int i = 0; i < 3; ++i) {
        // Spaced along the caster's facing at 128, 256 and 384, so the row reaches past the hero,
        // who stands 300 away.
        EXPECT_NEAR(spikes[i]->x, caster->x + 128 * (i + 1), 1e-9) << i;
        EXPECT_EQ(spikes[i]->fixedDamage, 5);
        EXPECT_FALSE(spikes[i]->hitsEnemies);  // cast by an enemy
        EXPECT_EQ(spikes[i]->scaleTarget, 1.2);
        ids.push_back(spikes[i]->id());
    }
    // -1 means not seen yet, so only the first frame of each change is recorded.
    std::vector<int> shown(3, -1), gone(3, -1);
    // The last spike shows on frame 21 and goes 70 frames later, on frame 91, so 120 frames cover
    // all three.
    for (int frame = 1; frame <= 120; ++frame) {
        h.step();
        for (int i = 0; i < 3; ++i) {
            Projectile* p = w().get<Projectile>(ids[i]);
            if (p && p->visible && shown[i] < 0) shown[i] = frame;
            if (!p && gone[i] < 0) gone[i] = frame;
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 11, 21}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gone[i] - shown[i], 70) << i;
}

TEST_F(Spells, RocketRainFallsAfterItsStartDelays) {
    EnemySpellCast(*caster, "spellRocketRain");
    auto rockets = Shots("projectileRocket");
    ASSERT_EQ(rockets.size(), 3u);
    const int delays[3] = {10, 15, 20};
    std::vector<eng::Handle> ids;
    for (int i = 0; i < 3; ++i) {
        // The rockets wait at 256, 448 and 640 ahead of the caster, 512 above its ground, and hang
        // still until their delays run out.
        EXPECT_NEAR(rockets[i]->x, caster->x + 256 + 192 * i, 1e-9) << i;
        EXPECT_NEAR(rockets[i]->y, caster->ground - 512, 1e-9) << i;
        EXPECT_EQ(rockets[i]->direction, 280);
        EXPECT_EQ(rockets[i]->speed, 0);
        EXPECT_FALSE(rockets[i]->homing);
        EXPECT_FALSE(rockets[i]->canBounceOffWpn);
        ids.push_back(rockets[i]->id());
    }
    for (int frame = 1; frame <= 20; ++frame) {
        h.step();
        for (int i = 0; i < 3; ++i) {
            Projectile* p = w().get<Projectile>(ids[i]);
            ASSERT_TRUE(p);
            // The delay's own frame already counts as moving: the first rocket has speed 0 on
            // frame 9 and 12 on frame 10. By frame 20 it can have fallen only some 132 of the 512,
            // so all three must still exist.
            EXPECT_EQ(p->speed, frame >= delays[i] ? 12 : 0) << i << " at " << frame;
        }
    }
}

TEST_F(Spells, OtherSpellsDoNothing) {
    // Compared with an earlier count, so the check does not depend on the field holding no
    // projectiles.
    const int before = w().count<Projectile>();
    EnemySpellCast(*caster, "spellSwordThrow");
    EXPECT_EQ(w().count<Projectile>(), before);
}

}  // namespace

namespace {

using namespace game;

TEST_F(Followers, TheEggCarriesOneLeapAttack) {
    eng::Handle id = SpawnEnemyAtPos(hero->x + 300, hero->basey, "enemyEgg", true);
    Enemy* egg = w().get<Enemy>(id);
    ASSERT_TRUE(egg);
    // No frame has been stepped, so the attack list must be filled during spawning. This stops the
    // test before the indexing below could read an empty list.
    ASSERT_EQ(egg->fight().attacks.size(), 1u);
    EXPECT_TRUE(egg->fight().testAi);
    EXPECT_EQ(egg->fight().attacks[0].type, 1);
    EXPECT_EQ(egg->fight().attacks[0].script, &EnemyAttackLeap);
    EXPECT_EQ(egg->fight().attacks[0].windupDist, 600);
    EXPECT_EQ(egg->fight().attacks[0].attackDist, 400);
}

}  // namespace

namespace {

TEST_F(Followers, TheDumpListsFollowersWithStateAndTarget) {
    game::Follower& f = Pet("petPenguin", 300);
    combat_test::Dummy* d = MakeDummy(w(), hero->x + 500, hero->basey);
    // The list is read after a frame because before it the pet has hp 1 and has not picked its
    // target.
    h.step();
    eng::Value list = h.dump()["followers"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["kind"].str(), "petPenguin");
    EXPECT_EQ(list[0]["state"].integer(), f.state);
    EXPECT_EQ(list[0]["target"].str(), d->ID);
    EXPECT_EQ(list[0]["hp"].num(), 60);
}

}  // namespace

namespace {

// The ice wizard casts by the kind of the strike that just ended.
TEST_F(Spells, TheIceWizardCastsAtTheEndOfItsStrikes) {
    struct Row {
        int attack;
        const char* shot;
        int state, delay;
    };
    // Strike kind 2 raises the ice wall and then backs off for 180 frames; kind 1 drops the
    // rockets and decides again after 30.
    const Row rows[] = {{2, "projectileGroundSpike", game::CharState::BackOff, 180},
                        {1, "projectileRocket", game::CharState::Decide, 30}};
    for (const Row& r : rows) {
        caster->ID = "enemyIceWizard";
        caster->state = game::CharState::Fight;
        w().get<game::Weapon>(caster->weapon)->attack = r.attack;
        const size_t before = Shots(r.shot).size();
        // Calls the strike-end event directly without stepping the world, so the new shots can be
        // counted before any of them expires.
        game::CharEvent(*caster, 0);
        EXPECT_EQ(Shots(r.shot).size(), before + 3) << r.shot;
        EXPECT_EQ(caster->state, r.state) << r.shot;
        EXPECT_EQ(caster->mDelay, r.delay) << r.shot;
    }
    // A melee strike casts nothing.
    w().get<game::Weapon>(caster->weapon)->attack = 0;
    // The caster is still the ice wizard here, so it is the strike kind of 0 that keeps the total
    // unchanged.
    const int n = w().count<game::Projectile>();
    game::CharEvent(*caster, 0);
    EXPECT_EQ(w().count<game::Projectile>(), n);
}

// A hit that interrupts goes through the full state change.
TEST_F(Followers, AHitInterruptsAWaitingEnemyWithTheDecisionDelay) {
    combat_test::Dummy* d = MakeDummy(w(), hero->x + 100, hero->basey);
    h.step();
    d->state = game::CharState::Wait;
    // Starts away from idle, so that the reset made by the state change can be seen.
    d->fightState = "windup";
    // The state that an interrupting hit puts the victim into; the delay of 10 checked below comes
    // with entering Decide this way.
    d->defenceMut().kbState = game::CharState::Decide;
    game::CharGetsHitByWeapon(hero->id(), d->id(), {}, 1);
    EXPECT_EQ(d->state, game::CharState::Decide);
    EXPECT_EQ(d->mDelay, 10);
    EXPECT_EQ(d->fightState, "idle");
    EXPECT_EQ(d->fightStatePrev, "idle");  // the second change saw it idle already
}

}  // namespace

namespace {

// At full speed inside its attack distance the roller becomes its projectile
// and leaves the field as a ghost.
TEST_F(Spells, ARollerBecomesItsProjectile) {
    caster->type = "enemyFighter";
    caster->traitsMut().attackType = 2;
    caster->traitsMut().attackDist = 200;
    caster->pursuitMut().attackRange = 700;
    caster->windupMoveSpd = 0.5;
    caster->hSpeedMax = 4;
    caster->pursuitMut().target = hero->id();
    // The caster does not run its own step, so the tracking results are filled in by hand: 150 is
    // inside the attack distance of 200 and well inside the range of 700.
    caster->fightMut().distToTarget = 150;
    caster->bdir = caster->fightMut().dirToTarget = 1;
    caster->hSpeed = 3;
    // The roll starts even with no stamina left.
    caster->fightMut().stamina = 0;
    game::EnemyFightingStep(*caster);
    auto rolls = Shots("projectileHedgehog");
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_TRUE(rolls[0]->visible);
    EXPECT_EQ(rolls[0]->ground, caster->ground);
    EXPECT_TRUE(caster->defence().ghost);
    EXPECT_TRUE(caster->defence().frozen);
    EXPECT_FALSE(caster->visible);
    // The ghost's own body is parked at x 0, while the projectile carries on along the caster's
    // ground line.
    EXPECT_EQ(caster->basex, 0);
    // A ghost fights no more.
    EXPECT_FALSE(game::EnemyFightingStep(*caster));
}

}  // namespace

namespace {

using namespace game;

// A fighter of the base kind after the hero: too close it waits, and once
// the hero stands between its two ranges it decides again after 5 frames.
TEST_F(Followers, TheBaseFighterWaitsInsideItsMinimumRange) {
    FollowerBase& f = *w().create<FollowerBase>(hero->x + 150, hero->basey);
    // The inverse of basey = ground - heightFix, so the fighter's basey matches the hero's.
    f.ground = hero->basey + f.traits().heightFix;
    f.hpBase = 50;
    // The two ranges bracket the test: the start at 150 is below the minimum of 180, so it waits,
    // and 300 later lies between 180 and 400, so it decides.
    f.fightMut().rangeMin = 180;
    f.traitsMut().range = 400;
    f.traitsMut().startTheFight = true;
    h.step();
    EXPECT_EQ(f.hp, 50);
    EXPECT_EQ(f.pursuit().target, hero->id());
    // The hero is fought here with intent 2, whereas a pet that targets the hero follows with 3.
    EXPECT_EQ(f.fight().intent, 2);
    EXPECT_EQ(f.state, CharState::Wait);
    EXPECT_EQ(f.bdir, -1);
    h.step(3);
    EXPECT_EQ(f.state, CharState::Wait);
    f.basex += 150;  // now 300 from the hero
    f.x += 150;
    h.step();
    EXPECT_EQ(f.state, CharState::Decide);
    EXPECT_EQ(f.mDelay, 5);
    int held = h.stepUntil([&] { return f.state != CharState::Decide; }, 100);
    EXPECT_EQ(held, 6);  // five held decisions, the sixth chooses
    EXPECT_EQ(f.state, CharState::Fight);
    EXPECT_EQ(f.mDelay, 30);
}

TEST_F(Followers, IdleSlowsToAStopAndTheStrikeEndFacesTheTarget) {
    Follower& f = Pet("petChicken", 300);
    h.step();
    f.state = CharState::Idle;
    // The target speed is raised as well, so the check below shows that Idle itself sets it back
    // to 0.
    f.hSpeed = f.steerMut().thSpeed = 1;
    h.step();
    EXPECT_EQ(f.steer().thSpeed, 0);
    EXPECT_NEAR(f.hSpeed, 0.9, 1e-9);
    // Nine frames bring 0.9 down to 0 and the tenth shows that it stays there. The exact
    // comparison holds only if the last step lands on the target, since repeated subtraction of
    // 0.1 leaves a rounding remainder.
    h.step(10);  // 0.1 a frame, the last step landing exactly on 0
    EXPECT_EQ(f.hSpeed, 0);
    // Turned away from the hero on purpose, so the event has to turn it back.
    f.bdir = 1;
    eng::W().userEvent(&f, 0);
    EXPECT_EQ(f.bdir, f.fight().dirToTarget);
    EXPECT_EQ(f.bdir, -1);
}

TEST_F(Followers, NothingDecidesWhileTheGameIsNotRunning) {
    Follower& f = Pet("petChicken", 300);
    h.step();
    ASSERT_EQ(f.state, CharState::Approach);
    f.state = CharState::Decide;
    // Holds the pet in Decide for five frames; once cleared, a single frame is enough for it to
    // choose, so the hold leaves no delay behind.
    f.ignoreStep = true;
    h.step(5);
    EXPECT_EQ(f.state, CharState::Decide);
    f.ignoreStep = false;
    h.step();
    EXPECT_EQ(f.state, CharState::Approach);
}

}  // namespace

namespace {

TEST_F(Followers, OutOfViewAPetGainsItsCatchUpBonusForGood) {
    game::Follower& f = Pet("petChicken", 3000);
    h.step();
    EXPECT_FALSE(f.inView);
    EXPECT_EQ(f.steer().hSpeedBonus, 1.3);
    EXPECT_EQ(f.pursuit().target, hero->id());
    // Brings the pet back into view by hand. The bonus gained outside must survive this, as it is
    // not taken away on return.
    f.basex = f.x = hero->x + 300;
    h.step(2);
    EXPECT_TRUE(f.inView);
    EXPECT_EQ(f.steer().hSpeedBonus, 1.3);
}

}  // namespace
