// The triggered upgrades on their clocks, frame by frame through the
// harness: first firing 10 frames after the tier-up, then every so many
// frames of running play, and what each firing lays on the field.
#include <cmath>
#include <string>
#include <vector>

#include "support/standing_enemy.h"
#include "upgrades/upgrades_support.h"
#include "view/view.h"

using upgrades_test::Booted;
using upgrades_test::NewEntities;
using upgrades_test::ShotsOf;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class Triggers : public ::testing::Test {
protected:
    Booted run;
    void SetUp() override {
        ASSERT_NE(run.hero, nullptr);
        run.quiet();
    }
    eng::World& w() { return run.world(); }
    // Steps until `fresh` counts something; returns the frames stepped and the count.
    std::pair<int, int> UntilFired(NewEntities& made, int limit) {
        for (int i = 1; i <= limit; ++i) {
            run.step();
            if (int n = made.fresh()) return {i, n};
        }
        return {-1, 0};
    }
};

struct ClockCase {
    const char* id;
    int every;
    int madeAtTier1;  // what one firing lays down at tier 1
    NewEntities::Match match;
};

TEST_F(Triggers, EachTriggeredUpgradeFiresTenFramesAfterItsTierUpThenOnItsPeriod) {
    const ClockCase cases[] = {
        {"saws", 720, 1, [](eng::Entity& e) { return e.is<game::Saws>(); }},
        {"shuriken", 180, 3, ShotsOf("projectileShuriken")},
        {"nades", 240, 1, ShotsOf("projectileGrenade")},
        // Parents only: a banana splits in three when it bursts.
        {"banana", 420, 1,
         [](eng::Entity& e) {
             return e.is<game::Projectile>() && static_cast<game::Projectile&>(e).ID == "banana" &&
                    static_cast<game::Projectile&>(e).splitsOnDestroy == 3;
         }},
        {"mines", 300, 1, [](eng::Entity& e) { return e.is<game::Mine>(); }},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.id);
        NewEntities made(w(), c.match);
        ASSERT_TRUE(game::UpgradeTierUp(c.id));
        EXPECT_EQ(UntilFired(made, 50), (std::pair<int, int>{10, c.madeAtTier1}));
        EXPECT_EQ(UntilFired(made, c.every + 50), (std::pair<int, int>{c.every, c.madeAtTier1}));
        // A further tier re-arms the clock 10 frames ahead.
        run.step(3);
        ASSERT_TRUE(game::UpgradeTierUp(c.id));
        EXPECT_EQ(UntilFired(made, 50).first, 10);
        // Quiet again for the next row.
        game::UpgradesInit();
        for (game::Upgrade& u : game::game().upgrades) u.demo = 0;
        w().each<game::Saws>([&](game::Saws& s) { w().destroy(&s); });
    }
}

TEST_F(Triggers, ThePauseHoldsTheClock) {
    NewEntities made(w(), ShotsOf("projectileShuriken"));
    ASSERT_TRUE(game::UpgradeTierUp("shuriken"));
    run.step(5);
    game::GameSetState("gamePaused", true);
    run.step(200);
    EXPECT_EQ(made.fresh(), 0);
    game::GameSetState("gameRunning");
    run.step(4);
    EXPECT_EQ(made.fresh(), 0);
    run.step();
    EXPECT_EQ(made.fresh(), 3);
}

std::vector<double> Headings(eng::World& w) {
    std::vector<double> out;
    w.each<game::Projectile>([&](game::Projectile& p) {
        if (p.ID == "projectileShuriken") out.push_back(game::NormalizedAngle(p.direction));
    });
    return out;
}

TEST_F(Triggers, AShurikenRingAlwaysSendsOneStraightAhead) {
    game::PlayerFighter& p = *run.hero;
    ASSERT_TRUE(game::UpgradeTierUp("shuriken"));
    run.step(10);
    EXPECT_EQ(Headings(w()), (std::vector<double>{240, 0, 120}));
    w().each<game::Projectile>([&](game::Projectile& s) {
        EXPECT_EQ(s.fixedDamage, 5);
        EXPECT_EQ(s.prtOnCreate, -1);
        EXPECT_DOUBLE_EQ(s.x, p.x + 32);
    });
    w().each<game::Projectile>([&](game::Projectile& s) { w().destroy(&s, false); });
    // Facing left (set by the heading of its walk): 60, 180, 300.
    p.movementDir = 180;
    run.step(180);
    EXPECT_EQ(p.bdir, -1);
    EXPECT_EQ(Headings(w()), (std::vector<double>{60, 180, 300}));
    // Tier 2: five, 72 degrees apart, one of them straight ahead.
    w().each<game::Projectile>([&](game::Projectile& s) { w().destroy(&s, false); });
    ASSERT_TRUE(game::UpgradeTierUp("shuriken"));
    run.step(10);
    EXPECT_EQ(Headings(w()), (std::vector<double>{36, 108, 180, 252, 324}));
}

TEST_F(Triggers, MinesAreLaidBehindThePlayerThirtyFiveDegreesApart) {
    game::PlayerFighter& p = *run.hero;
    p.movementDir = 0;
    ASSERT_TRUE(game::UpgradeTierUp("mines"));
    ASSERT_TRUE(game::UpgradeTierUp("mines"));
    run.step(10);
    std::vector<double> at;
    w().each<game::Mine>([&](game::Mine& m) {
        const double dx = m.x - p.basex, dy = m.y - p.basey;
        EXPECT_NEAR(std::hypot(dx, dy), 220, 1e-6);
        at.push_back(std::round(game::NormalizedAngle(std::atan2(-dy, dx) / kDeg)));
    });
    EXPECT_EQ(at, (std::vector<double>{145, 180}));
}

TEST_F(Triggers, GrenadesAndBananasFanAroundTheGunsLastAim) {
    game::Weapon* gun = w().get<game::Weapon>(run.hero->weapon);
    ASSERT_NE(gun, nullptr);
    for (int tier = 1; tier <= 3; ++tier) ASSERT_TRUE(game::UpgradeTierUp("nades"));
    gun->aimat = 90;
    run.step(10);
    std::vector<double> dirs;
    w().each<game::Projectile>([&](game::Projectile& s) {
        if (s.ID == "projectileGrenade") dirs.push_back(s.direction - run.hero->bdir);  // the set-up adds the facing
    });
    // Three grenades: from the aim less 25 x 3 / 2, every 25 degrees.
    EXPECT_EQ(dirs, (std::vector<double>{52.5, 77.5, 102.5}));
}


TEST_F(Triggers, RocketsWaitAFullPeriodWithoutATargetWellInsideTheView) {
    NewEntities made(w(), ShotsOf("projectileRocketStrike"));
    const game::Camera& cam = game::camera();
    run.step(300);  // the run opens zoomed in: the view grows to its size first
    // Near the view's top edge: in view, but not well inside it.
    test::PlaceStandingEnemy(w(), (cam.vLeft + cam.vRight) / 2, cam.vTop + 100);
    ASSERT_TRUE(game::UpgradeTierUp("rockets"));
    run.step(10);
    EXPECT_EQ(made.fresh(), 0);
    EXPECT_EQ(game::UpgradeById("rockets")->triggerTime, 300);
    run.step(298);
    // The view's centre as the camera stands now; seen in view by the next end-frame pass.
    test::StandingEnemy* t = test::PlaceStandingEnemy(w(), (cam.vLeft + cam.vRight) / 2, (cam.vTop + cam.vBottom) / 2);
    run.step();
    EXPECT_EQ(made.fresh(), 0);
    run.step();
    ASSERT_EQ(made.fresh(), 1);
    w().each<game::Projectile>([&](game::Projectile& r) {
        if (r.ID != "projectileRocketStrike") return;
        EXPECT_TRUE(r.delayed);
        EXPECT_EQ(r.wait, 15);
        EXPECT_EQ(r.altitude, 256);
        EXPECT_EQ(r.fixedDamage, 10);
        EXPECT_TRUE(r.direction == 260 || r.direction == 280) << r.direction;
        // One rocket: half a spacing back from the target along the line.
        EXPECT_NEAR(std::hypot(r.basex - t->x, r.basey - t->basey), 75, 1e-6);
    });
}

TEST_F(Triggers, ARocketLineFallsLastFirstAndWalksBackToItsStart) {
    const game::Camera& cam = game::camera();
    run.step(300);  // the run opens zoomed in: the view grows to its size first
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(game::UpgradeTierUp("rockets"));
    run.step(8);
    test::PlaceStandingEnemy(w(), (cam.vLeft + cam.vRight) / 2, (cam.vTop + cam.vBottom) / 2);
    run.step(2);
    std::vector<game::Projectile*> line;
    w().each<game::Projectile>([&](game::Projectile& r) {
        if (r.ID == "projectileRocketStrike") line.push_back(&r);
    });
    ASSERT_EQ(line.size(), 4u);
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_EQ(line[i]->wait, int(4 - i) * 15);
        if (i > 0) {
            EXPECT_NEAR(std::hypot(line[i]->basex - line[i - 1]->basex, line[i]->basey - line[i - 1]->basey), 150,
                        1e-6);
        }
    }
}

TEST_F(Triggers, TheSawsTriggerReplacesTheRingStandingWithAFreshOne) {
    ASSERT_TRUE(game::UpgradeTierUp("saws"));
    run.step(10);
    game::Saws* first = w().first<game::Saws>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->saws.size(), 2u);
    EXPECT_EQ(first->owner, run.hero->id());
    const eng::Handle old = first->id();
    ASSERT_TRUE(game::UpgradeTierUp("saws"));
    run.step(10);
    EXPECT_FALSE(w().exists(old));
    ASSERT_EQ(w().count<game::Saws>(), 1);
    EXPECT_EQ(w().first<game::Saws>()->saws.size(), 3u);
}

}  // namespace
