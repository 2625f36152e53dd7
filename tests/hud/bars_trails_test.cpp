// Health bars (fill, stack, pause, fade) and ribbon trails (the point list,
// the weapon trail's life and the ring at the tip).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/combat.h"
#include "hud_support.h"

namespace {

using namespace game;
using hudtest::Hero;

struct Bars : hudtest::RunStart {
    hudtest::Dummy* Foe(double hp, bool boss = false) {
        // The dummy stands 300 to the right of the hero. Hit points and the boss flag are set
        // before a bar is asked for, because the bar takes its type, size and fill speed from
        // them.
        hudtest::Dummy* d = hudtest::MakeDummy(Hero()->x + 300, Hero()->y);
        d->hp = hp;
        d->isBoss = boss;
        return d;
    }
};

TEST_F(Bars, FillSpeedAndSizeFollowTheHitPoints) {
    struct Row {
        double hp;
        bool boss;
        int type;
        double fill, width;
    };
    // Fill speed fits hit points / 60 for an ordinary foe, with a floor of 1: 600 gives 10, while
    // 10 would give a sixth and is raised to 1. The boss row fits 900 / 150 = 6.
    for (const Row& r : {Row{60, false, 1, 1, 175}, Row{600, false, 1, 10, 250}, Row{10, false, 1, 1, 125},
                         Row{900, true, 0, 6, 512}}) {
        hudtest::Dummy* d = Foe(r.hp, r.boss);
        HpBar* b = ShowHpBar(*d);
        EXPECT_EQ(d->appearance().hpBar, b->id());
        EXPECT_EQ(b->type, r.type);
        EXPECT_EQ(b->fillSpeed, r.fill) << r.hp;
        EXPECT_EQ(b->width, r.width) << r.hp;
        EXPECT_EQ(b->hpMax, r.hp);
        EXPECT_FALSE(b->visible);
        // Each bar is removed before the next row, so the bars do not pile up in the stack.
        h->world().destroy(b);
        h->step();
    }
}

TEST_F(Bars, ABarFillsTowardItsTargetAndFollowsTheDamage) {
    hudtest::Dummy* d = Foe(60);
    HpBar* b = ShowHpBar(*d);
    h->step();
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(b->hp, 1);
    h->step(59);
    // At a fill speed of 1 the bar gains one point a frame, so a foe with 60 hit points needs 60
    // frames to fill it.
    EXPECT_EQ(b->hp, 60);
    EXPECT_EQ(b->ratio, 1);
    CharDamage(*d, 15);
    EXPECT_EQ(b->targetHp, 45);
    // Damage moves targetHp at once, and the shown value follows by one a frame: 60 falls to 55 in
    // five frames. Twenty more would pass the target, so it stops at 45, and 45 / 60 is the ratio
    // of 0.75.
    h->step(5);
    EXPECT_EQ(b->hp, 55);
    h->step(20);
    EXPECT_EQ(b->hp, 45);
    EXPECT_DOUBLE_EQ(b->ratio, 0.75);
}

TEST_F(Bars, SideBarsStackAndCloseTheGap) {
    std::vector<HpBar*> bars;
    for (int i = 0; i < 3; ++i) bars.push_back(ShowHpBar(*Foe(100)));
    // The bars ease toward their places, so the positions are compared with a tolerance after 120
    // frames. Each lies 64 below the one before, at 100, 164 and 228.
    h->step(120);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bars[size_t(i)]->index, i);
        EXPECT_NEAR(bars[size_t(i)]->top, 100 + 64 * i, 0.01) << i;
        EXPECT_NEAR(bars[size_t(i)]->left, eng::OverlayWidth() - 224, 0.01) << "slid in from the right";
    }
    h->world().destroy(bars[0]);
    // Destroying a bar renumbers the others at once, before any step; only their tops need time to
    // close the gap. bars[0] dangles from here on and must not be read.
    EXPECT_EQ(bars[1]->index, 0);
    EXPECT_EQ(bars[2]->index, 1);
    h->step(120);
    EXPECT_NEAR(bars[1]->top, 100, 0.01);
    EXPECT_NEAR(bars[2]->top, 164, 0.01);
}

TEST_F(Bars, APauseHidesSideBarsAndLiftsTheBossBar) {
    HpBar* side = ShowHpBar(*Foe(100));
    HpBar* boss = ShowHpBar(*Foe(900, true));
    h->step(60);
    EXPECT_TRUE(side->visible);
    const double bossTop = boss->top;
    GamePause();
    // Bars keep moving while the game is paused, otherwise the boss bar would never reach its
    // raised place.
    h->step(120);
    EXPECT_FALSE(side->visible);
    EXPECT_TRUE(boss->visible);
    EXPECT_EQ(boss->voffsetTarget, -128);
    // The lift depends on the bar's place in the stack: 128, plus 64 for each index. A boss bar at
    // index 1 would end 192 higher.
    EXPECT_NEAR(boss->top, bossTop - 128 - boss->index * 64, 0.01);
}

TEST_F(Bars, AKilledEnemysBarSlidesOutAndGoes) {
    hudtest::Dummy* d = Foe(60);
    HpBar* b = ShowHpBar(*d);
    // The bar is given 60 frames to settle first, so the count below measures the way out alone.
    h->step(60);
    const eng::Handle id = b->id();
    EnemyDestroy(*d, Hero()->id(), false, 0);
    EXPECT_TRUE(b->hide);
    // The offset halves its way out each frame: gone on the fifth.
    h->step(4);
    EXPECT_TRUE(h->world().exists(id));
    h->step();
    EXPECT_FALSE(h->world().exists(id));
}

// ---- Ribbon trails ----

TEST(RibbonTrail, ThePointListGrowsShiftsAndMeasuresItsPath) {
    eng::World w;
    RibbonTrail t;
    // The 4 is the length in segments and the 20 the width. The first flag makes the ribbon narrow
    // toward its end, and the last one freezes it.
    draw_trail(t, 0, 0, 4, 20, eng::c_white, -1, true, 1, false);
    ASSERT_EQ(t.points.size(), 2u) << "the first call draws nothing and grows to two points";
    EXPECT_TRUE(t.verts.empty());
    const double xs[] = {10, 30, 60, 100, 150};
    for (double x : xs) draw_trail(t, x, 0, 4, 20, eng::c_white, -1, true, 1, false);
    ASSERT_EQ(t.points.size(), 5u) << "at most length + 1 points";
    // Newest first; after the shift point 0 and 1 are the same head.
    const double want[] = {150, 150, 100, 60, 30};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(t.points[i].x, want[i]) << i;
    // Length is summed over each move from the start at 0: 10 + 20 + 30 + 40 + 50 = 150. Points
    // that have dropped off the end still count, so the oldest one kept, at x 30, holds 30 and not
    // 0.
    EXPECT_EQ(t.points[1].len, 150) << "path length from the first point ever";
    EXPECT_EQ(t.points[4].len, 30);
    EXPECT_EQ(t.verts.size(), 8u) << "four pairs drawn";
}

TEST(RibbonTrail, WidthNarrowsAndAlphaFadesAlongTheRibbon) {
    eng::World w;
    RibbonTrail t;
    for (int i = 0; i <= 10; ++i) draw_trail(t, 10.0 * i, 0, 9, 58, eng::c_white, -1, true, 1, false);
    draw_trail(t, 110, 0, 9, 58, eng::c_white, -1, true, 1, false);
    // A length of 9 keeps ten points, and each drawn point gives two vertices: 9 * 2 = 18.
    ASSERT_EQ(t.verts.size(), 18u) << "nine pairs; the tenth point only gives the direction";
    for (int i = 0; i < 9; ++i) {
        const eng::Vertex& a = t.verts[size_t(2 * i)];
        const eng::Vertex& b = t.verts[size_t(2 * i + 1)];
        // The half width falls in ninths from 29: the first pair has about 25.8 and the last, at i
        // = 8, has 0. Alpha stays at 1 for the first five pairs and then drops, to 4 / 4.5 = 0.89
        // at i = 5 and 1 / 4.5 = 0.22 at the end.
        const double half = 29 - (i + 1) / 9.0 * 29;
        EXPECT_NEAR(std::fabs(a.y - b.y) / 2, half, 1e-9) << i;
        EXPECT_NEAR(a.alpha, std::min(1.0, (9 - i) / 4.5), 1e-9) << i;
        EXPECT_EQ(a.v, 0);
        EXPECT_EQ(b.v, 1);
    }
    // Not slim: the same width all along.
    RibbonTrail wide;
    for (int i = 0; i <= 11; ++i) draw_trail(wide, 10.0 * i, 0, 9, 58, eng::c_white, -1, false, 1, false);
    // Vertices 16 and 17 are the last pair, the one that shrinks to nothing on a slim ribbon; here
    // it keeps the full 58.
    EXPECT_NEAR(std::fabs(wide.verts[16].y - wide.verts[17].y), 58, 1e-9);
}

TEST(RibbonTrail, FrozenTheHeadFollowsAndTheRestStays) {
    eng::World w;
    RibbonTrail t;
    for (int i = 0; i < 6; ++i) draw_trail(t, 10.0 * i, 0, 9, 20, eng::c_white, -1, true, 1, false);
    // A copy is needed, since the next call changes the ribbon's own list in place.
    const std::vector<TrailPoint> before = t.points;
    draw_trail(t, 500, 40, 9, 20, eng::c_white, -1, true, 1, true);
    EXPECT_TRUE(t.frozen);
    ASSERT_EQ(t.points.size(), before.size());
    EXPECT_EQ(t.points[0].x, 500);
    for (size_t i = 1; i < before.size(); ++i) EXPECT_EQ(t.points[i].x, before[i].x) << i;
}

TEST(RibbonTrail, AStoppedEntityShrinksTheRibbonIntoItsRest) {
    eng::World w;
    RibbonTrail t;
    for (int i = 0; i < 12; ++i) draw_trail(t, 10.0 * i, 0, 5, 20, eng::c_white, -1, true, 1, false);
    // A length of 5 keeps six points, so six calls at one position push out every older point and
    // the ribbon collapses onto x 200.
    for (int i = 0; i < 6; ++i) draw_trail(t, 200, 0, 5, 20, eng::c_white, -1, true, 1, false);
    for (const TrailPoint& p : t.points) EXPECT_EQ(p.x, 200);
}

TEST(GridTrail, TheGridFormKeepsTheSamePoints) {
    eng::World w;
    GridTrail g;
    trail_init(g);
    for (int i = 0; i < 8; ++i) trail_calculate(g, 10.0 * i, 0, 4);
    ASSERT_EQ(g.columns.size(), 5u);
    EXPECT_EQ(g.columns[0].x, 70);
    // Eight calls end at x 70, and the last of the five columns holds the position four calls
    // back: 70 - 4 * 10 = 30.
    EXPECT_EQ(g.columns[4].x, 30);
    draw_trail_ext(g, 20, eng::c_white, -1, true, 1);
    EXPECT_EQ(g.verts.size(), 8u);
    trail_destroy(g);
    EXPECT_FALSE(g.exists);
}

struct Trails : hudtest::RunStart {
    // Looks the weapon up by the hero's handle on each call. The tests dereference the result, so
    // the hero must be holding a live weapon.
    Weapon* HeroWeapon() { return h->world().get<Weapon>(Hero()->weapon); }
};

TEST_F(Trails, PointsFollowTheWorldSpeedAndThePerformanceMode) {
    struct Row {
        double spd;
        bool perf;
        int points;
    };
    // The count is 9 divided by the world speed, so a slowed world keeps more points: 9 / 0.5 =
    // 18. Performance mode keeps two thirds of that, 12 at half speed and 6 at full speed.
    for (const Row& r : {Row{1, false, 9}, Row{0.5, false, 18}, Row{0.5, true, 12}, Row{1, true, 6}}) {
        misc().spd = r.spd;
        config().performance = r.perf;
        WeaponTrail* t = WeaponTrailCreate(*HeroWeapon());
        EXPECT_EQ(t->maxPoints, r.points) << r.spd << " " << r.perf;
        h->world().destroy(t);
    }
    // World speed and performance mode are shared settings, so they are put back before anything
    // else runs with them.
    misc().spd = 1;
    config().performance = false;
}

TEST_F(Trails, ATrailFollowsTheTipThenLivesTenFramesAfterItsWeapon) {
    Weapon* w = HeroWeapon();
    WeaponTrail* t = WeaponTrailCreate(*w);
    EXPECT_EQ(t->track, w->id());
    EXPECT_EQ(t->depth, Hero()->depth + 1);
    h->step(3);
    // The trail sits 15 beyond the weapon's tip on the side the hero faces, so bdir decides the
    // sign.
    EXPECT_EQ(t->x, w->tx + 15 * Hero()->bdir);
    EXPECT_EQ(t->y, w->ty);
    EXPECT_GE(t->ribbon.points.size(), 2u);
    const eng::Handle id = t->id();
    // Told to stop: five more frames on the tip, then free.
    WeaponTrailsStop(w->id());
    h->step(5);
    EXPECT_EQ(t->track, w->id());
    // The sixth frame clears the track and counts as the first free one. The eight that follow
    // make nine, and one more reaches the tenth.
    h->step();
    EXPECT_TRUE(t->track.none());
    // Free from that frame: it goes on the tenth free frame.
    h->step(8);
    EXPECT_TRUE(h->world().exists(id));
    h->step();
    EXPECT_FALSE(h->world().exists(id));
}

TEST_F(Trails, APausedGameHoldsATrailStill) {
    WeaponTrail* t = WeaponTrailCreate(*HeroWeapon());
    h->step(4);
    // With its weapon taken away the trail would normally run down its expire count, which makes
    // the unchanged count below a real test of the pause.
    t->track = {};
    GamePause();
    // One paused frame goes by before the points are copied, so the snapshot shows the ribbon as
    // the pause holds it.
    h->step();
    const auto points = t->ribbon.points;
    const int expire = t->expire;
    h->step(30);
    EXPECT_TRUE(t->frozen);
    EXPECT_EQ(t->expire, expire);
    ASSERT_EQ(t->ribbon.points.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(t->ribbon.points[i].x, points[i].x);
    GamePause();
}

TEST_F(Trails, TheEndOfARunLetsEveryTrailGoSoon) {
    WeaponTrail* t = WeaponTrailCreate(*HeroWeapon());
    WeaponTrailsEndRun();
    // Nothing is stepped here: the call itself has to mark the trail and set both of its counts.
    EXPECT_TRUE(t->endTracking);
    EXPECT_EQ(t->trackEnd, 30);
    EXPECT_EQ(t->expire, 1);
}

TEST_F(Trails, ARingGrowsAtTheTipAndGoesElevenFramesAfterItIsLetGo) {
    Weapon* w = HeroWeapon();
    auto* ring = h->world().create<WeaponRing>(w->tx, w->ty);
    // The ring finds its tip through this handle, so it is set before the first step.
    ring->weapon = w->id();
    h->step(20);
    EXPECT_NEAR(ring->scale, 0.9, 1e-9);
    EXPECT_EQ(ring->x, w->tx);
    // The ring turns 3 degrees a frame, and 20 frames make 60.
    EXPECT_NEAR(ring->angle, 60, 1e-9);
    const eng::Handle id = ring->id();
    // The flag only asks the ring to go. It lasts ten more frames and is removed on the eleventh.
    ring->destroy = true;
    h->step(10);
    EXPECT_TRUE(h->world().exists(id));
    h->step();
    EXPECT_FALSE(h->world().exists(id));
}

}  // namespace

namespace {

using namespace game;

struct Swings : hudtest::RunStart {};

// A melee swing released from a charge leaves a trail; the hero's strike end
// and an aimed shot at a target stop the trails on that weapon.
TEST_F(Swings, AChargedMeleeSwingLeavesATrailThatTheStrikeEndStops) {
    Weapon* w = h->world().get<Weapon>(hudtest::Hero()->weapon);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->setup);
    // One attack row with type 0 is a melee strike, and comboIndex 0 picks that row. The index has
    // to stay inside the list, so both are set together.
    w->attackType.assign(1, 0);  // one melee row
    w->comboIndex = 0;
    w->state = "charge";
    w->hasTrail = true;
    WeaponButtonReleaseInMotion(*w);
    WeaponTrail* t = h->world().first<WeaponTrail>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->track, w->id());
    EXPECT_FALSE(t->endTracking);
    // The end of the strike only marks the trail; it stays in the world, and the test destroys it
    // before counting again.
    WeaponStrikeEnd(*w);
    EXPECT_TRUE(t->endTracking);

    // A ranged strike, or a swing without its trail flag, makes none.
    h->world().destroy(t);
    // The charge state is set anew before each release, so that the trail flag in the first case
    // and the ranged type 1 in the second are what prevents a trail.
    w->state = "charge";
    w->hasTrail = false;
    WeaponButtonReleaseInMotion(*w);
    w->attackType.assign(1, 1);
    w->state = "charge";
    w->hasTrail = true;
    WeaponButtonReleaseInMotion(*w);
    h->step();
    EXPECT_EQ(h->world().count<WeaponTrail>(), 0);
}

}  // namespace
