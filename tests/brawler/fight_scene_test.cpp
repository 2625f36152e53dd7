// The side-view scene played through by key script: the hero's moves, its
// spells and active skill paid from its starting ammunition, the cactus that
// takes the hits, the pet that follows and fights, a swing that strikes a shot
// back and a block that turns a blow's shot away. Each is read from the dump.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arena/arena.h"
#include "brawler/brawler_support.h"
#include "combat/projectile.h"
#include "economy/economy.h"
#include "missions/missions.h"
#include "view/view.h"

namespace {

using eng::input_feed::KeyDown;
using eng::input_feed::KeyUp;
using eng::Value;
namespace A = game::ActionCode;

struct FightScene : brawler_test::Fixture {
    game::Enemy* cactus = nullptr;
    game::Follower* pet = nullptr;
    void SetUp() override {
        Fixture::SetUp();
        Desktop();
        cactus = h.world().first<game::Enemy>();
        pet = h.world().first<game::Follower>();
        ASSERT_NE(cactus, nullptr);
        ASSERT_NE(pet, nullptr);
    }
    game::Weapon* W() { return brawler_test::WeaponOf(h); }
    void Settle() {
        h.stepUntil([&] { return W()->state != "strike" && W()->state != "charge" && p->roll <= 0 && p->onGround; },
                    300);
        h.step(2);
    }
    // The hero's own entries of the dump.
    Value Move() { return h.dump().get("players").arr()[0].get("move"); }
    Value Hero() { return h.dump().get("players").arr()[0]; }
    const Value* Aura(const Value& d, const std::string& id) {
        for (const Value& a : d.get("skills").get("auras").arr())
            if (a.get("ID").str() == id) return &a;
        return nullptr;
    }
    int Shots(const Value& d, const std::string& spell) {
        int n = 0;
        for (const Value& s : d.get("skills").get("shots").arr())
            if (s.get("spell").str() == spell) n += int(s.get("count").num());
        return n;
    }
    // The held-side stance: Left held 11 frames, Right pressed, hovering 5
    // frames; then the key that picks the spell.
    void CastFromStance(int key) {
        p->spellMut().spellControl = "holdSides";
        KeyDown(eng::KeyLeft);
        h.step(11);
        KeyDown(eng::KeyRight);
        h.step(6);
        ASSERT_EQ(p->spell().spellHoldKey, game::HoldIndex::Right);
        ASSERT_TRUE(p->spell().spellConsumeInput);
        KeyUp(eng::KeyLeft);  // only the stance's side needs holding
        h.step();
        Press(key);
    }
    void ReleaseAll() {
        for (int k : {eng::KeyLeft, eng::KeyRight, eng::KeyUp, eng::KeyDown}) KeyUp(k);
        h.step();
    }
};

TEST_F(FightScene, TheHeroStartsWithItsFullLoadAsTheRunsAmmunition) {
    EXPECT_EQ(game::StatRun("propAmmo"), 100);
    EXPECT_TRUE(game::CharHasAmmo(*p, 100));
    EXPECT_FALSE(game::CharHasAmmo(*p, 101));
    EXPECT_EQ(Hero().get("ammo").num(), 100);
    const Value chars = h.dump().get("sideView").get("characters");
    EXPECT_EQ(chars.arr()[0].get("ammo").num(), 100);
    EXPECT_EQ(chars.arr()[1].get("ammo").num(), 999) << "other characters keep their own";
}

TEST_F(FightScene, StrikesAndCombosHitTheCactus) {
    const double hp0 = cactus->hp;
    p->basex = cactus->x - 120;
    h.step();
    Press(eng::KeyRight);
    Value m = Move();
    EXPECT_EQ(m.get("inputAct").num(), A::StrikeRight);
    EXPECT_EQ(m.get("weaponState").str(), "strike");
    EXPECT_EQ(m.get("comboMove").num(), 0);
    KeyUp(eng::KeyRight);
    const int n = h.stepUntil([&] { return cactus->hp < hp0; }, 30);
    ASSERT_GT(n, 0) << "the swing never reached the cactus";
    EXPECT_EQ(cactus->hits().lastHit, W()->strikeID);
    Settle();
    // The next side press on the ground is the other move of the combo.
    p->basex = cactus->x - 120;
    const double hp1 = cactus->hp;
    Tap(eng::KeyRight);
    EXPECT_EQ(Move().get("comboMove").num(), 1);
    EXPECT_GT(h.stepUntil([&] { return cactus->hp < hp1; }, 30), 0);
    const Value d = h.dump();
    bool found = false;
    for (const Value& c : d.get("sideView").get("characters").arr())
        if (c.get("ID").str() == "enemyCactus") {
            found = true;
            EXPECT_LT(c.get("hp").num(), hp0);
        }
    EXPECT_TRUE(found);
}

TEST_F(FightScene, JumpFlipDashSlamAndTheLongHoldShot) {
    // Jump: the uppercut.
    Press(eng::KeyUp);
    EXPECT_EQ(Move().get("inputAct").num(), A::Jump);
    EXPECT_EQ(Move().get("strikeType").str(), "strikeUppercut");
    EXPECT_GT(Hero().get("altitude").num(), 0);
    // Slam: Down in the air after the jump.
    h.step(8);
    Press(eng::KeyDown);
    EXPECT_EQ(Move().get("strikeType").str(), "strikeDownSlam");
    ReleaseAll();
    Settle();
    // Front flip: Up held 30 frames, then the facing side.
    KeyUp(eng::KeyUp);
    KeyDown(eng::KeyUp);
    h.step(30);
    Press(eng::KeyRight);
    EXPECT_EQ(Move().get("inputAct").num(), A::FrontFlipRight);
    EXPECT_EQ(Move().get("strikeType").str(), "strikeFrontflip");
    ReleaseAll();
    Settle();
    h.step(60);
    // Dash: Right twice within 12 frames.
    const double lastDash = Move().get("lastDashTime").num();
    Tap(eng::KeyRight);
    h.step(3);
    Press(eng::KeyRight);
    EXPECT_EQ(Move().get("inputAct").num(), A::DashRight);
    EXPECT_GT(Move().get("lastDashTime").num(), lastDash);
    ReleaseAll();
    Settle();
    // The long hold: the aimed shot on the 26th frame of holding Right.
    Tap(eng::KeyLeft);
    Settle();
    p->rangedSlowmo = false;
    KeyDown(eng::KeyLeft);
    int shotAt = -1;
    for (int f = 1; f <= 30 && shotAt < 0; ++f) {
        h.step();
        if (Move().get("inputAct").num() == A::ShootLeft) shotAt = f;
    }
    EXPECT_EQ(shotAt, 26);
    EXPECT_EQ(Move().get("strikeType").str(), "strikeRanged");
    ReleaseAll();
}

TEST_F(FightScene, EachSpellIsPaidFromTheAmmunitionAndShowsItsAura) {
    struct Case {
        int key;
        const char* spell;
        const char* shot;
    };
    const Case cases[] = {
        {eng::KeyUp, "spellRocketRain", "projectileRocket"},
        {eng::KeyLeft, "spellSwordThrow", "projectileSword"},
        {eng::KeyDown, "spellSpikeWall", "projectileGroundSpike"},
    };
    double ammo = game::StatRun("propAmmo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        CastFromStance(c.key);
        EXPECT_EQ(game::StatRun("propAmmo"), ammo - 10) << "ten a spell";
        ammo -= 10;
        const Value d = h.dump();
        const Value* aura = Aura(d, c.spell);
        ASSERT_NE(aura, nullptr);
        EXPECT_EQ(Hero().get("move").get("spell").get("cooldown").num(), 90);
        ReleaseAll();
        if (std::string(c.spell) == "spellSpikeWall") {
            // The wall rises when the caster lands.
            h.stepUntil([&] { return p->onGround; }, 200);
            h.step(2);
        }
        EXPECT_GT(Shots(h.dump(), c.spell), 0) << c.shot;
        bool kind = false;
        h.world().each<game::Projectile>([&](game::Projectile& pr) { kind |= pr.ID == c.shot; });
        EXPECT_TRUE(kind) << c.shot;
        Settle();
        h.step(100);  // past the cooldown
    }
}

TEST_F(FightScene, TheActiveSkillFiresFromARollAndCostsFifteen) {
    game::SkillEquip(*p, "invSkill1", game::SkillById("rocketRain"));
    ASSERT_EQ(p->skillDownFwd, 3);
    EXPECT_EQ(h.dump().get("skills").get("characters").arr()[0].get("equipped").get("invSkill1").str(), "rocketRain");
    const double ammo = game::StatRun("propAmmo");
    Press(eng::KeyDown);  // the roll
    h.step(3);
    ASSERT_GT(p->hold[game::HoldIndex::Down], 3);
    Press(eng::KeyRight);
    EXPECT_EQ(game::StatRun("propAmmo"), ammo - 15);
    EXPECT_EQ(p->skillCoolDown, 60);
    EXPECT_TRUE(p->longTouchUsed);
    EXPECT_EQ(p->kit().activeSkill, 3);
    const Value d = h.dump();
    EXPECT_EQ(d.get("skills").get("characters").arr()[0].get("activeSkill").num(), 3);
    ReleaseAll();
}

TEST_F(FightScene, ThePetFollowsTheHeroThenFightsTheCactus) {
    // The pet waits while the hero stands idle (the tracker keeps sending it
    // back to decide); the first press starts the hero and the pet with it.
    ASSERT_EQ(p->state, game::CharState::Idle);
    const double x0 = pet->x;
    h.step(20);
    EXPECT_DOUBLE_EQ(pet->x, x0);
    EXPECT_EQ(pet->pursuit().target, p->id());
    Tap(eng::KeyRight);
    EXPECT_NE(p->state, game::CharState::Idle);
    ASSERT_GT(h.stepUntil([&] { return pet->x > x0 + 50; }, 200), 0) << "the pet never followed";
    Value f = h.dump().get("followers").arr()[0];
    EXPECT_EQ(f.get("kind").str(), "petChicken");
    // The hero runs on past the cactus; the pet takes the cactus on.
    const int n = h.stepUntil([&] { return pet->pursuit().target == cactus->id(); }, 900);
    ASSERT_GT(n, 0) << "the pet never turned on the cactus";
    f = h.dump().get("followers").arr()[0];
    EXPECT_EQ(f.get("target").str(), "enemyCactus");
    // Its blows land with its own damage, 3 for a chicken. The hero has run
    // on out of reach, so every loss of the cactus is the pet's.
    ASSERT_GT(std::abs(p->x - cactus->x), 600);
    int hits = 0;
    double hp = cactus->hp;
    for (int i = 0; i < 900 && hits < 3; ++i) {
        h.step();
        if (cactus->hp < hp) {
            EXPECT_DOUBLE_EQ(hp - cactus->hp, 3);
            ++hits;
        }
        hp = cactus->hp;
    }
    EXPECT_EQ(hits, 3) << "the pet's blows never wore the cactus down";
    EXPECT_EQ(h.dump().get("followers").arr()[0].get("state").num(), double(game::CharState::Fight));
}

TEST_F(FightScene, ASwingStrikesAShotBackAndABlockTurnsABlowsShot) {
    // A shot of the cactus flies at the hero; the hero's swing meets it.
    game::Projectile* shot =
        game::SpawnProjectile("projectileBullet", cactus->id(), p->x + 140, p->y - 20, 800, 180.0);
    ASSERT_NE(shot, nullptr);
    shot->canBounceOffWpn = true;
    shot->ignoreAll = 0;
    const double deflects = game::StatRun("projectileDeflects");
    Press(eng::KeyRight);
    KeyUp(eng::KeyRight);
    const eng::Handle sh = shot->id();
    ASSERT_GT(h.stepUntil([&] { return !h.world().exists(sh) || shot->bouncesOffWpn > 0; }, 20), 0);
    ASSERT_TRUE(h.world().exists(sh));
    EXPECT_EQ(shot->bouncesOffWpn, 1);
    EXPECT_EQ(shot->owner, p->id()) << "struck back, it is the hero's";
    EXPECT_EQ(game::StatRun("projectileDeflects"), deflects + 1);
    h.world().destroy(shot, false);
    Settle();

    // The block: a short press and release of the weapon's button.
    game::Weapon* w = W();
    game::WeaponButtonDown(*w, true);
    game::WeaponButtonRelease(*w, true);
    EXPECT_EQ(w->state, "block");
    h.stepUntil([&] { return p->armoury().blocking; }, 10);
    ASSERT_TRUE(p->armoury().blocking);
    EXPECT_TRUE(h.dump().get("players").arr()[0].get("blocking").truthy());
    // The cactus's blow: its strike's shot reaches the guard and turns away.
    game::Projectile* blow = game::SpawnProjectile("projectileStrike", cactus->id(), p->x, p->y, 500, 180.0);
    ASSERT_NE(blow, nullptr);
    blow->destroyOnBlock = false;
    blow->ignoreAll = 0;
    blow->hitsPlayers = true;
    blow->x = p->x;
    blow->y = p->y;
    p->god = 0;
    const double hp = p->hp;
    ASSERT_TRUE(game::ProjectileHitsCharacter(*blow, *p));
    EXPECT_EQ(blow->owner, p->id()) << "the guard sends it back";
    EXPECT_EQ(p->hp, hp);
}

TEST_F(FightScene, AnObstacleKnocksTheHeroBackOnceAKnockback) {
    auto* o = h.world().create<game::Obstacle>(p->x + 60, p->basey + 40);
    o->hp = 100;
    h.step();
    ASSERT_TRUE(p->kb) << "the hero ran into it";
    EXPECT_EQ(o->shake, 10 - 1) << "shaken, and one frame of it worn off";
    EXPECT_LT(p->hSpeed, 0) << "thrown back, away from it";
    // Nothing more while the knockback lasts.
    const double kbSpeed = p->steer().thSpeed;
    h.step();
    EXPECT_GT(p->steer().thSpeed, kbSpeed - 1e-9);
    h.world().destroy(o);
    // A broken one lets the hero through.
    h.stepUntil([&] { return !p->kb; }, 200);
    auto* broken = h.world().create<game::Obstacle>(p->x + 30, p->basey + 40);
    broken->hp = 0;
    h.step();
    EXPECT_FALSE(p->kb);
}

TEST_F(FightScene, ARollPicksUpALyingBody) {
    auto* t = h.world().create<game::Throwable>(p->x + 40, p->basey + 40);
    t->sprite = cactus->sprite;  // a body the size of a cactus
    ASSERT_GE(t->sprite, 0);
    ASSERT_EQ(t->state, 4);
    // Standing over it picks up nothing.
    h.step(3);
    EXPECT_EQ(t->state, 4);
    Press(eng::KeyDown);  // the roll
    ASSERT_GT(h.stepUntil([&] { return t->state != 4; }, 40), -1);
    EXPECT_EQ(t->state, 3);
    EXPECT_EQ(t->hookedTo, p->id());
    EXPECT_EQ(p->armoury().throwable, t->id());
    ReleaseAll();
}

TEST_F(FightScene, ATouchSpeakerTurnsTheCameraToItsTalk) {
    p->roll = 40;
    auto* n = h.world().create<game::Npc>(p->x, p->basey);
    n->trigger = 5;
    n->bbLeft = p->x - 30, n->bbRight = p->x + 30, n->bbTop = p->y - 80, n->bbBottom = p->y + 80;
    h.step();
    game::TrackBall* tb = h.world().get<game::TrackBall>(p->tracker);
    ASSERT_NE(tb, nullptr);
    EXPECT_NE(tb->type, game::TrackMode::Shop) << "one that talks through its icon waits for a press";
    n->trigger = 4;
    p->roll = 40;
    h.step();
    EXPECT_EQ(tb->type, game::TrackMode::Shop);
    EXPECT_EQ(p->roll, 0);
}

}  // namespace
