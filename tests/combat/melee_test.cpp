// Melee swings: what they hit and when, shots struck back, the button block,
// the hit box on a player's weapon, the swing's trail, and ammunition.
#include <cmath>
#include <string>

#include "combat/combat_support.h"
#include "combat/melee.h"
#include "combat/weapon_trail.h"
#include "core/log.h"
#include "core/misc.h"
#include "core/mods.h"
#include "engine/draw.h"

using namespace combat_test;
using game::Projectile;
using game::Weapon;

namespace {

eng::Value TestClub(const char* id, double weight = 1) {
    eng::Value r = game::ItemCreate(id, "sprite_weapon_bat", 0, "slotWeapon", "none", 0, 0);
    r["itemFrame"] = 0;
    r["wpnWeight"] = weight;
    r["wpnComboSet"] = "comboDefault";
    r["wpnRanged"] = false;
    r["wpnSpriteMelee"] = "sprite_weapon_bat";
    r["wpnSpriteMeleeEnemy"] = "sprite_weapon_bat";
    r["wpnSpriteRanged"] = "sprite_weapon_bat";
    r["wpnSpriteRangedEnemy"] = "sprite_weapon_bat";
    game::ItemAddProperty(r, 0, 4);
    game::ItemAddProperty(r, 5, 110);
    game::ItemAddProperty(r, 14, 0);
    return r;
}

int LogCount(const std::string& text) {
    int n = 0;
    for (const std::string& line : game::LogLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

// A run with the hero standing and the automatic shot off; the tests swing
// the hero's weapon (a player's: it has a hit box and keeps hitting 8 frames)
// or give a still enemy a weapon of its own.
struct Melee : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
    void SetUp() override {
        hero = BootToHero(h);
        ASSERT_NE(hero, nullptr);
        game::game().shootingEnabled = false;
        hero->bdir = 1;
        hero->defenceMut().canGetHurt = false;
    }
    eng::World& w() { return h.world(); }
    Weapon& heroWeapon() { return WeaponOf(w(), *hero); }
    // Steps n frames; the shot every strike fires from its tip is taken away
    // before it can fly, unless the test keeps it.
    void step(int n = 1, bool keepShots = false) {
        for (int i = 0; i < n; ++i) {
            h.step();
            if (!keepShots)
                w().each<Projectile>([&](Projectile& p) {
                    if (p.owner == hero->id() || p.owner == enemyOwner) w().destroy(&p, false);
                });
        }
    }
    // A still enemy whose hit box covers the whole swing around the hero.
    Dummy* bigTarget(double dx) {
        Dummy* d = MakeDummy(w(), hero->x + dx, hero->basey);
        d->traitsMut().hbWidth = d->traitsMut().hbHeight = 800;
        return d;
    }
    // A still enemy holding a club, stepped by its own end-frame update.
    Weapon* armedEnemy(Dummy*& owner, double dx) {
        owner = MakeDummy(w(), hero->x + dx, hero->basey);
        owner->alignWeapon = true;
        owner->onGround = true;
        Weapon* wp = w().create<Weapon>(owner->x, owner->y);
        wp->owner = owner->id();
        owner->weapon = wp->id();
        wp->data = TestClub("testEnemyClub");
        game::WeaponSetup(*wp);
        enemyOwner = owner->id();
        return wp;
    }
    eng::Handle enemyOwner{};
};

}  // namespace

// ---- Shapes ----

TEST(MeleeShape, ARotatedOrMirroredSpriteMeetsWhatItCoversAsDrawn) {
    test::Harness h;
    h.stepUntil([&] { return game::ConfigExists() && game::config().initialized; }, 400);
    eng::Entity* e = h.world().create<eng::Entity>(500, 500);
    e->sprite = eng::SpriteFind("sprite_weapon_bat");  // 124 x 24, grip at (8, 12)
    e->visible = false;
    ASSERT_GE(e->sprite, 0);
    struct Case {
        double angle, xscale;
        double l, t, r, b;  // a small box
        bool meets;
    };
    const Case cases[] = {
        {0, 1, 600, 495, 610, 505, true},     // along the blade, pointing right
        {0, 1, 625, 495, 635, 505, false},    // past its end
        {0, 1, 380, 495, 390, 505, false},    // behind the grip
        {0, -1, 380, 495, 390, 505, true},    // mirrored: it points left
        {90, 1, 495, 390, 505, 400, true},    // turned up the screen
        {90, 1, 600, 495, 610, 505, false},   // no longer to the right
        {180, 1, 390, 495, 400, 505, true},   // turned round
        {45, 1, 560, 430, 570, 440, true},    // on the diagonal, 70 px out
        {45, 1, 560, 480, 570, 490, false},   // below the diagonal, inside its bounding square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.xscale << " " << c.l << "," << c.t);
        e->imageAngle = c.angle;
        e->imageXscale = c.xscale;
        game::MeleeShape s;
        ASSERT_TRUE(game::MeleeShapeOf(*e, s));
        EXPECT_EQ(game::MeleeShapeMeetsBox(s, c.l, c.t, c.r, c.b), c.meets);
    }
    e->sprite = -1;
    game::MeleeShape none;
    EXPECT_FALSE(game::MeleeShapeOf(*e, none));
}

// ---- Who may be hit ----

TEST_F(Melee, ShouldHitNeedsADamagingFrameTheFacingAndForOthersTheTarget) {
    Dummy* owner = nullptr;
    Weapon* enemyWp = armedEnemy(owner, -300);
    Weapon& heroWp = heroWeapon();
    Dummy* v = MakeDummy(w(), hero->x + 100, hero->basey);
    struct Case {
        const char* what;
        bool heroSwings;  // else the enemy's weapon swings
        void (*arrange)(Weapon&, game::Character& owner, game::Character& victim);
        bool hits;
    };
    const Case cases[] = {
        {"a player's strike frame 2", true, [](Weapon&, game::Character&, game::Character&) {}, true},
        {"strike frame 1", true, [](Weapon& wp, game::Character&, game::Character&) { wp.strikeTime = 1; }, false},
        {"after the strike while it still hurts", true,
         [](Weapon& wp, game::Character&, game::Character&) {
             wp.state = "weaponStrikeEnd";
             wp.doesDamage = 1;
         },
         true},
        {"after the strike, spent", true, [](Weapon& wp, game::Character&, game::Character&) { wp.state = "lock"; },
         false},
        {"an aimed shot", true, [](Weapon& wp, game::Character&, game::Character&) { wp.strikeType = "strikeRanged"; },
         false},
        {"already hit by this strike", true,
         [](Weapon& wp, game::Character&, game::Character& v) { v.hitsMut().lastHit = wp.strikeID; }, false},
        {"facing away", true, [](Weapon&, game::Character& o, game::Character&) { o.bdir = -1; }, false},
        {"a friend", true,
         [](Weapon&, game::Character&, game::Character& v) { v.pursuitMut().isFriend = true; }, false},
        {"a ghost", true, [](Weapon&, game::Character&, game::Character& v) { v.defenceMut().ghost = true; }, false},
        {"without a hit box", true,
         [](Weapon&, game::Character&, game::Character& v) { v.appearanceMut().hasHitbox = false; }, false},
        {"a weapon whose hits don't count", true,
         [](Weapon& wp, game::Character&, game::Character&) { wp.hasHitbox = false; }, false},
        {"another's weapon, not its target", false, [](Weapon&, game::Character&, game::Character&) {}, false},
        {"another's weapon, its target", false,
         [](Weapon&, game::Character& o, game::Character& v) { o.pursuitMut().target = v.id(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weapon& wp = c.heroSwings ? heroWp : *enemyWp;
        game::Character& o = c.heroSwings ? static_cast<game::Character&>(*hero) : *owner;
        wp.state = "strike";
        wp.strikeType = "strikeDefault";
        wp.strikeTime = 2;
        wp.doesDamage = 0;
        wp.hasHitbox = true;
        o.bdir = 1;
        o.pursuitMut().target = {};
        v->put(&game::Hits::lastHit, -1);
        v->pursuitMut().isFriend = v->defenceMut().ghost = false;
        v->appearanceMut().hasHitbox = true;
        c.arrange(wp, o, *v);
        EXPECT_EQ(game::WeaponShouldHit(wp, *v), c.hits);
    }
    // A carried character is safe unless its carrier lets blows through.
    heroWp.state = "strike";
    heroWp.strikeType = "strikeDefault";
    heroWp.strikeTime = 2;
    heroWp.hasHitbox = true;
    hero->bdir = 1;
    v->put(&game::Hits::lastHit, -1);
    v->hookedTo = owner->id();
    EXPECT_FALSE(game::WeaponShouldHit(heroWp, *v));
    v->defenceMut().hookedDamage = true;
    EXPECT_TRUE(game::WeaponShouldHit(heroWp, *v));
    // Hive decorations ask only whether a player's blow is in its damaging frames.
    EXPECT_TRUE(game::WeaponIsInStrike(heroWp));
    enemyWp->state = "strike";
    enemyWp->strikeTime = 2;
    EXPECT_FALSE(game::WeaponIsInStrike(*enemyWp));
}

// ---- Swings hitting enemies ----

TEST_F(Melee, ASwingHitsFromItsThirdFrameOncePerStrikeAndTheNextStrikeAgain) {
    Dummy* d = bigTarget(120);
    step();
    Weapon& wp = heroWeapon();
    const double hp = d->hp;
    game::WeaponDoStrike(*hero, 0, "strikeDefault");
    ASSERT_EQ(wp.state, "strike");
    const double first = wp.strikeID;
    step(2);
    EXPECT_EQ(d->hp, hp) << "no hit on the first two strike frames";
    step();
    EXPECT_LT(d->hp, hp) << "hit on the third";
    EXPECT_EQ(d->hits().lastHit, first);
    const double afterOne = d->hp;
    while (wp.state == "strike") step();
    step(12);  // the strike's end, its lock and the frames it still hurts
    EXPECT_EQ(d->hp, afterOne) << "one hit a strike";

    game::WeaponDoStrike(*hero, 1, "strikeDefault");
    EXPECT_EQ(wp.strikeID, first + 1);
    step(3);
    EXPECT_LT(d->hp, afterOne) << "a new strike id hits again";
    EXPECT_EQ(d->hits().lastHit, first + 1);
}

TEST_F(Melee, AStrikeKeepsHurtingEightFramesForAPlayerAndTwoForOthers) {
    // A victim that comes out of hiding k frames after the strike's last
    // frame is hit only while the finished strike still hurts.
    struct Case {
        bool playerSwings;
        int unhiddenAfter;
        bool hit;
    };
    // Counted from the strike's last frame, which hurts too: a player's
    // weapon hurts 7 frames more, another's 1.
    const Case cases[] = {{true, 0, true}, {true, 6, true}, {true, 7, false}, {false, 0, true}, {false, 1, false}};
    Dummy* owner = nullptr;
    Weapon* enemyWp = armedEnemy(owner, -60);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.playerSwings ? "player " : "enemy ") << c.unhiddenAfter);
        Dummy* v = bigTarget(200);
        v->defenceMut().ghost = true;
        if (!c.playerSwings) owner->pursuitMut().target = v->id();
        Weapon& wp = c.playerSwings ? heroWeapon() : *enemyWp;
        step();
        game::WeaponDoStrike(c.playerSwings ? static_cast<game::Character&>(*hero) : *owner, 0, "strikeDefault");
        int guard = 0;
        while (wp.state == "strike" && guard++ < 100) step();
        ASSERT_EQ(wp.state, "weaponStrikeEnd");
        step(c.unhiddenAfter);
        v->defenceMut().ghost = false;
        step();
        // (Another character's blow deals no damage of its own: the hit shows in the strike id.)
        EXPECT_EQ(v->hits().lastHit == wp.strikeID, c.hit);
        while (wp.state != "idle" && guard++ < 200) step();
        w().destroy(v, false);
    }
}

TEST_F(Melee, ThePlayersHitBoxRidesOnTheTipAndLendsReachOnlyToMeleeMoves) {
    Weapon& wp = heroWeapon();
    auto* hb = w().get<game::WeaponHitbox>(wp.hitbox);
    ASSERT_NE(hb, nullptr) << "a player's weapon has a hit box from its set-up";
    EXPECT_EQ(hb->weapon, wp.id());
    EXPECT_FALSE(hb->visible);
    step();
    EXPECT_DOUBLE_EQ(hb->x, wp.tx);
    EXPECT_DOUBLE_EQ(hb->y, wp.ty);
    EXPECT_DOUBLE_EQ(hb->imageAngle, wp.imageAngle);
    EXPECT_DOUBLE_EQ(hb->imageXscale, wp.imageXscale);

    // A small target just past the blade: only the hit box reaches it.
    game::WeaponDoStrike(*hero, 0, "strikeDefault");
    step(3);
    EXPECT_TRUE(hb->active);
    game::MeleeShape blade, box;
    ASSERT_TRUE(game::MeleeShapeOf(wp, blade));
    ASSERT_TRUE(game::MeleeShapeOf(*hb, box));
    // The end of the hit box away from the grip.
    double px = box.cx + box.ux * (box.hw - 4), py = box.cy + box.uy * (box.hw - 4);
    double qx = box.cx - box.ux * (box.hw - 4), qy = box.cy - box.uy * (box.hw - 4);
    if (std::hypot(qx - wp.x, qy - wp.y) > std::hypot(px - wp.x, py - wp.y)) px = qx, py = qy;
    ASSERT_FALSE(game::MeleeShapeMeetsBox(blade, px - 2, py - 2, px + 2, py + 2));
    EXPECT_TRUE(game::WeaponReachesBox(wp, px - 2, py - 2, px + 2, py + 2));
    hb->active = false;
    EXPECT_FALSE(game::WeaponReachesBox(wp, px - 2, py - 2, px + 2, py + 2));
    // An aimed shot's move leaves it idle.
    while (wp.state != "idle") step();
    MakeDummy(w(), hero->x + 300, hero->basey);
    step();
    game::WeaponDoStrike(*hero, 4, "strikeRanged");
    step();
    ASSERT_EQ(wp.state, "weaponStrikeEnd");
    EXPECT_FALSE(hb->active);
    // The weapon takes its hit box with it.
    eng::Handle hbId = hb->id();
    w().destroy(&wp);
    EXPECT_FALSE(w().exists(hbId));
}

TEST_F(Melee, AMeleeSwingLeavesATrailWhoseHeadFollowsTheTip) {
    Weapon& wp = heroWeapon();
    // A weapon that has never fired makes its first ribbon from its second blow on.
    game::WeaponDoStrike(*hero, 0, "strikeDefault");
    EXPECT_EQ(w().count<game::WeaponTrail>(), 0);
    while (wp.state != "idle") step();
    h.step(20);  // the end of the blow stopped every ribbon; they are gone by now
    ASSERT_EQ(w().count<game::WeaponTrail>(), 0);
    game::WeaponDoStrike(*hero, 1, "strikeDefault");
    game::WeaponTrail* trail = nullptr;
    w().each<game::WeaponTrail>([&](game::WeaponTrail& t) {
        if (t.track == wp.id()) trail = &t;
    });
    ASSERT_NE(trail, nullptr);
    double lastX = 1e9, lastY = 1e9;
    int moved = 0;
    for (int i = 0; i < 4; ++i) {
        step();
        EXPECT_DOUBLE_EQ(trail->x, wp.tx + 15 * hero->bdir);
        EXPECT_DOUBLE_EQ(trail->y, wp.ty);
        if (std::hypot(trail->x - lastX, trail->y - lastY) > 5) ++moved;
        lastX = trail->x;
        lastY = trail->y;
    }
    EXPECT_EQ(moved, 4) << "the ribbon's head sweeps with the swing";
}

// ---- Shots struck back ----

namespace {
// A shot flying at the hero that no character's hit box can catch, made wide
// so that any swing near the hero meets it.
Projectile* WideShot(eng::World& w, eng::Handle owner, double x, double y, const char* kind = "projectileBullet") {
    Projectile* p = game::SpawnProjectile(kind, owner, x, y, 2000, 180.0);
    p->sprite = eng::SpriteFind("sprite_projectile_shuriken");  // 30 x 30: 600 px square
    p->scale = p->scaleTarget = 20;
    p->scaling = false;
    p->spd = 2;
    p->ignoreAll = 0;
    p->hitsPlayers = p->hitsEnemies = false;
    p->homing = false;
    p->destroyOnHit = false;
    p->canBounceOffWpn = true;
    return p;
}
}  // namespace

TEST_F(Melee, ASwingStrikesAFlyingShotBackOnceAndOnlyOnce) {
    Dummy* shooter = MakeDummy(w(), hero->x + 500, hero->basey);
    step();
    Projectile* p = WideShot(w(), shooter->id(), hero->x + 150, hero->y);
    const double deflectsBefore = game::StatRun("projectileDeflects");
    game::WeaponDoStrike(*hero, 0, "strikeDefault");
    Weapon& wp = heroWeapon();
    ASSERT_EQ(wp.strikeDir[0], -1);
    step(2, true);
    EXPECT_EQ(p->bouncesOffWpn, 0) << "not struck before the third strike frame";
    EXPECT_EQ(p->owner, shooter->id());
    const double x0 = p->x, y0 = p->y, speed0 = p->speed;
    step(1, true);
    ASSERT_TRUE(p->alive());
    EXPECT_EQ(p->bouncesOffWpn, 1);
    // A clockwise blow (strike direction -1) by a hero facing right sends it off at 15 degrees.
    EXPECT_DOUBLE_EQ(p->direction, 15);
    EXPECT_EQ(p->owner, hero->id()) << "it changes sides";
    EXPECT_TRUE(p->hitsEnemies);
    EXPECT_EQ(p->ignoreWeapons, 10);
    EXPECT_EQ(p->ignoreAll, 2);
    EXPECT_EQ(game::StatRun("projectileDeflects"), deflectsBefore + 1);
    EXPECT_DOUBLE_EQ(p->speed, speed0 + 3);
    // It was put 32 px further along its new heading (besides its own flight this frame).
    EXPECT_GT(std::hypot(p->x - x0, p->y - y0), 28);
    // The rest of the swing, and the next one, leave it alone.
    while (wp.state != "idle") step(1, true);
    game::WeaponDoStrike(*hero, 1, "strikeDefault");
    step(6, true);
    EXPECT_EQ(p->bouncesOffWpn, 1);
}

TEST_F(Melee, WhatASwingDoesToAShot) {
    Dummy* shooter = MakeDummy(w(), hero->x + 500, hero->basey);
    Dummy* owner = nullptr;
    Weapon* enemyWp = armedEnemy(owner, -400);
    step();
    Weapon& wp = heroWeapon();
    wp.state = "strike";
    wp.adir = 1;
    enemyWp->adir = -1;
    owner->bdir = -1;
    struct Case {
        const char* what;
        bool heroSwings;
        void (*arrange)(Projectile&);
        bool touched;    // struck back or destroyed
        bool destroyed;  // used up instead of struck back
    };
    const Case cases[] = {
        {"a player strikes back what may bounce", true, [](Projectile&) {}, true, false},
        {"a shot that breaks on weapons", true, [](Projectile& p) { p.destroyOnHit = true; }, true, true},
        {"a shot that does not bounce", true, [](Projectile& p) { p.canBounceOffWpn = false; }, false, false},
        {"a shot still protected", true, [](Projectile& p) { p.ignoreAll = 1; }, false, false},
        {"another's weapon, a shot not of its target", false, [](Projectile&) {}, false, false},
        {"another's weapon, a stray shot", false, [](Projectile& p) { p.stray = true; }, true, false},
        {"another's weapon, a rolling hedgehog", false, [](Projectile& p) { p.ID = "projectileHedgehog"; }, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Projectile* p = WideShot(w(), shooter->id(), hero->x + 150, hero->y);
        c.arrange(*p);
        game::WeaponHitsProjectile(c.heroSwings ? &wp : enemyWp, p);
        EXPECT_EQ(p->bouncesOffWpn > 0 || p->destroyed, c.touched);
        EXPECT_EQ(p->destroyed, c.destroyed);
        EXPECT_EQ(p->alive(), !c.destroyed);
        if (c.touched && !c.destroyed) {
            // Counterclockwise (45) for the hero facing right; clockwise (15) mirrored for an owner facing left.
            EXPECT_DOUBLE_EQ(p->direction, c.heroSwings ? 45 : 165);
            EXPECT_EQ(p->hitsEnemies, c.heroSwings);
        }
        if (p->alive()) w().destroy(p, false);
    }
    // A missing shot or weapon is ignored.
    game::WeaponHitsProjectile(nullptr, nullptr);
    game::WeaponHitsProjectile(&wp, nullptr);
}

TEST_F(Melee, TheThirdStrikeBackOfOneShotIsAJuggleAndARocketComesBackHarder) {
    Dummy* shooter = MakeDummy(w(), hero->x + 500, hero->basey);
    step();
    Weapon& wp = heroWeapon();
    wp.adir = -1;
    Projectile* rocket = WideShot(w(), shooter->id(), hero->x + 150, hero->y, "projectileRocket");
    rocket->ID = "projectileRocket";
    rocket->speed = 1;
    rocket->fixedDamage = 0;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        rocket->ignoreAll = 0;
        const double speed = rocket->speed;
        game::WeaponHitsProjectile(&wp, rocket);
        EXPECT_EQ(rocket->bouncesOffWpn, k);
        EXPECT_DOUBLE_EQ(rocket->speed, speed + 7);
        EXPECT_EQ(rocket->fixedDamage, 10);
        EXPECT_EQ(LogCount("ACHIEVE: ach_juggler"), k >= 3 ? 1 : 0);
    }
    // A thrown grenade struck back is lifted at most 30 degrees toward its thrower's facing.
    Projectile* nade = WideShot(w(), shooter->id(), hero->x + 150, hero->y, "projectileGrenade");
    nade->isNade = true;
    shooter->bdir = -1;
    game::WeaponHitsProjectile(&wp, nade);
    EXPECT_DOUBLE_EQ(nade->direction, 45);  // 15 pulled 30 toward 180
}

// ---- Buttons and the block ----

TEST_F(Melee, AReleaseBlocksAfterAShortWindupElseStrikesWeakOrCharged) {
    struct Case {
        int presses;  // frames the button is held before the release
        const char* state;
        bool hop;
    };
    // From the rest pose (270) the first move winds up 230 degrees, 10 a frame:
    // 22 windup frames, then the charge.
    const Case cases[] = {{14, "block", false}, {15, "strike", false}, {22, "strike", false}, {30, "strike", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        Dummy* owner = nullptr;
        Weapon* wp = armedEnemy(owner, -300);
        wp->handAngle = 270;
        step();
        for (int i = 0; i < c.presses; ++i) {
            EXPECT_TRUE(game::WeaponButtonDown(*wp));
            step();
        }
        EXPECT_EQ(wp->windTime, std::min(c.presses, 22));
        const double id = wp->strikeID;
        owner->onGround = true;
        owner->kb = false;
        owner->vSpeed = 0;
        EXPECT_TRUE(game::WeaponButtonRelease(*wp));
        EXPECT_EQ(wp->state, c.state);
        EXPECT_EQ(wp->windTime, 0);
        if (std::string(c.state) == "block") {
            EXPECT_EQ(wp->strikeID, id);
            EXPECT_EQ(wp->blockCount, 1);
            EXPECT_EQ(wp->blockIndex, 2) << "after a counterclockwise windup";
        } else {
            EXPECT_EQ(wp->strikeID, id + 1);
            EXPECT_EQ(wp->blockCount, 0);
        }
        // A charged release hops the owner: the first move's hop is 3 up, 3 forward.
        EXPECT_EQ(owner->vSpeed == -3 && owner->hSpeed == 3, c.hop);
        w().destroy(wp);
        w().destroy(owner, false);
        step();
    }
}

TEST_F(Melee, ABlockTurnsIntoItsPoseHoldsThirtyFramesAndGuardsThirtyTwo) {
    Dummy* owner = nullptr;
    Weapon* wp = armedEnemy(owner, -300);
    wp->handAngle = 270;
    step();
    for (int i = 0; i < 14; ++i) {
        game::WeaponButtonDown(*wp);
        step();
    }
    ASSERT_DOUBLE_EQ(std::fmod(wp->handAngle, 360), 50);
    game::WeaponButtonRelease(*wp);
    ASSERT_EQ(wp->state, "block");
    EXPECT_FALSE(owner->armoury().blocking);
    // Pose 2 (hand 320, weapon 100): 90 degrees the short way, 30 a frame.
    int frames = 0;
    while (wp->state == "block" && frames < 50) {
        step();
        ++frames;
        EXPECT_TRUE(owner->armoury().blocking) << "from the first block frame";
    }
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(wp->state, "lock");
    EXPECT_EQ(wp->handAngle, 320);
    EXPECT_EQ(wp->wpnAngle, 100);
    EXPECT_EQ(wp->blockDelay, 4);
    int locked = 0;
    while (wp->state == "lock" && locked < 50) {
        step();
        ++locked;
    }
    EXPECT_EQ(locked, 30);
    EXPECT_EQ(wp->state, "idle");
    EXPECT_TRUE(owner->armoury().blocking);
    step();
    EXPECT_TRUE(owner->armoury().blocking);
    EXPECT_EQ(wp->blockCount, 1);
    step();
    EXPECT_FALSE(owner->armoury().blocking) << "32 frames after the pose";
    EXPECT_EQ(wp->blockCount, 0);
    // The next short release picks pose 0 after pose 2.
    game::WeaponButtonDown(*wp);
    game::WeaponButtonRelease(*wp);
    EXPECT_EQ(wp->blockIndex, 0);
}

TEST_F(Melee, TheButtonsRefuseWhilePausedOrNotSetUpUnlessForced) {
    Dummy* owner = nullptr;
    Weapon* wp = armedEnemy(owner, -300);
    step();
    wp->setup = false;
    EXPECT_FALSE(game::WeaponButtonDown(*wp));
    EXPECT_FALSE(game::WeaponButtonRelease(*wp));
    EXPECT_EQ(wp->state, "idle");
    EXPECT_TRUE(game::WeaponButtonDown(*wp, true));
    EXPECT_TRUE(game::WeaponButtonRelease(*wp, true));
    EXPECT_EQ(wp->state, "block");
    wp->setup = true;
    game::GameSetState("gamePaused");
    wp->state = "idle";
    EXPECT_FALSE(game::WeaponButtonDown(*wp));
    EXPECT_FALSE(game::WeaponButtonRelease(*wp));
    EXPECT_EQ(wp->state, "idle");
}

TEST_F(Melee, ABlockTurnsAStrikesShotAwayFromTheBlocker) {
    // An enemy strikes at a blocking hero: its blow's shot hits the hero's
    // guard. A shot that breaks on a guard is gone; any other is sent back
    // with the hero as its owner.
    Dummy* owner = nullptr;
    armedEnemy(owner, 200);
    step();
    hero->armouryMut().blocking = true;
    hero->bdir = 1;
    struct Case {
        bool destroyOnBlock;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.destroyOnBlock);
        Projectile* p = game::SpawnProjectile("projectileStrike", owner->id(), hero->x, hero->y, 500, 180.0);
        p->destroyOnBlock = c.destroyOnBlock;
        p->ignoreAll = 0;
        p->hitsPlayers = true;
        p->x = hero->x;
        p->y = hero->y;
        hero->god = 0;
        hero->put(&game::Hits::lastHit, -1);
        const double heading = p->direction;
        ASSERT_TRUE(game::ProjectileHitsCharacter(*p, *hero));
        EXPECT_EQ(p->alive(), !c.destroyOnBlock);
        if (p->alive()) {
            EXPECT_EQ(p->owner, hero->id());
            EXPECT_DOUBLE_EQ(std::fmod(p->direction + 720, 360), std::fmod(2 * 25 - heading - 180 + 720, 360));
            w().destroy(p, false);
        }
    }
}

TEST_F(Melee, AFightingEnemysBlowReachesThePlayerItFacesByTouch) {
    Dummy* owner = nullptr;
    Weapon* wp = armedEnemy(owner, -70);
    owner->pursuitMut().target = hero->id();
    owner->fightMut().dirToTarget = 1;
    owner->bdir = 1;
    hero->traitsMut().hbWidth = hero->traitsMut().hbHeight = 600;  // the blow surely touches it
    step();
    struct Case {
        const char* what;
        double bdir;
        bool hasHitbox;
        bool hit;
    };
    const Case cases[] = {{"facing the hero", 1, true, true},
                          {"facing away", -1, true, false},
                          {"a weapon whose hits don't count", 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->god = 0;
        hero->put(&game::Hits::lastHit, -1);
        wp->hasHitbox = c.hasHitbox;
        game::WeaponDoStrike(*owner, 0, "strikeDefault");
        owner->bdir = c.bdir;
        step();
        EXPECT_EQ(hero->hits().lastHit == wp->strikeID, c.hit);
        while (wp->state != "idle") step();
        owner->bdir = 1;
    }
}

// ---- Ammunition ----

TEST_F(Melee, AmmoIsSpentOnlyWhenThereIsEnough) {
    struct Case {
        bool local;
        double have, use;
        bool spent;
    };
    const Case cases[] = {{true, 20, 15, true}, {true, 15, 15, true}, {true, 14, 15, false},
                          {false, 20, 15, true}, {false, 14, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.local ? "own counter " : "run statistic ") << c.have);
        hero->useLocalAmmo = c.local;
        hero->armouryMut().ammo = c.local ? c.have : 100;
        game::StatRunSet("propAmmo", c.local ? 0 : c.have);
        EXPECT_EQ(game::CharHasAmmo(*hero, c.use), c.spent);
        EXPECT_EQ(game::AmmoUse(*hero, c.use), c.spent);
        if (c.local) {
            EXPECT_EQ(hero->armoury().ammo, c.spent ? c.have - c.use : c.have);
            EXPECT_EQ(game::StatRun("propAmmo"), 0);
        } else {
            EXPECT_EQ(game::StatRun("propAmmo"), c.spent ? c.have - c.use : c.have);
            EXPECT_EQ(hero->armoury().ammo, c.spent ? 100 - c.use : 100);
        }
    }
    // Other characters keep their own counter.
    Dummy* d = MakeDummy(w(), hero->x + 300, hero->basey);
    EXPECT_EQ(d->armoury().ammo, 999);
    EXPECT_TRUE(game::AmmoUse(*d, 999));
    EXPECT_FALSE(game::AmmoUse(*d, 1));
    EXPECT_EQ(d->armoury().ammo, 0);
}

TEST_F(Melee, AmmoGainIsHeldToTheRunsMaximumAndBecomesTheRunCount) {
    const double max = game::Mod("mAmmoMax").num();
    ASSERT_EQ(max, 100);
    hero->useLocalAmmo = false;
    hero->armouryMut().ammo = 90;
    game::AmmoGain(*hero, 25);
    EXPECT_EQ(hero->armoury().ammo, 100);
    EXPECT_EQ(game::StatRun("propAmmo"), 100);
    game::AmmoGain(*hero, -130);
    EXPECT_EQ(hero->armoury().ammo, 0);
    EXPECT_EQ(game::StatRun("propAmmo"), 0);
    // The weapon asks only when the game counts ammunition.
    Weapon& wp = heroWeapon();
    wp.ammoDrain = 1;
    game::game().ammo = false;
    EXPECT_TRUE(game::WeaponHasAmmo(wp));
    game::game().ammo = true;
    EXPECT_FALSE(game::WeaponHasAmmo(wp));
    hero->armouryMut().ammo = 1;
    EXPECT_TRUE(game::WeaponHasAmmo(wp));
}

TEST_F(Melee, TheDumpShowsAmmoAndTheBlock) {
    hero->armouryMut().ammo = 42;
    hero->armouryMut().blocking = true;
    eng::Value d = h.dump();
    const eng::Value& p = d.get("players").at(0);
    EXPECT_EQ(p.get("ammo").num(), 42);
    EXPECT_TRUE(p.get("blocking").truthy());
    EXPECT_EQ(p.get("melee").get("state").str(), heroWeapon().state);
    EXPECT_EQ(p.get("melee").get("blockExpire").num(), heroWeapon().blockExpire);
}
