// The scene transition: its frame counts, its dots and the splash's lead into the game.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boot.h"
#include "core/config.h"
#include "core/transition.h"
#include "engine/draw.h"

using namespace game;
using screen_test::Booted;

namespace {

// Counts scene starts (it outlives the changes it counts).
class SceneProbe : public eng::Entity {
    SURVIVOR_KIND(SceneProbe, eng::Entity)
public:
    int starts = 0;
    void onCreate() override { persistent = true; }
    void onSceneStart() override { ++starts; }
};

struct Timeline {
    std::vector<int> sceneChanges;  // end-frame updates after which a scene had started
    std::vector<int> pops;
    int backToNormal = -1;
    int destroyed = -1;
};

// Runs one transition from RoomA in a bare world, numbering end-frame updates from 1.
Timeline RunTransition(const std::string& to, int delay, bool logo, bool enter) {
    game::LogSetEcho(false);
    eng::World w;
    w.addScene({"RoomA", 1280, 720, nullptr});
    w.addScene({"RoomB", 1280, 720, nullptr});
    w.gotoSceneNow("RoomA");
    SceneProbe* probe = w.create<SceneProbe>(0, 0);
    RoomTransition(to, delay, logo, enter);
    Transition* t = w.first<Transition>();
    EXPECT_NE(t, nullptr);
    if (!t) return {};
    eng::Handle h = t->id();
    Timeline out;
    bool wasEnter = enter;
    for (int f = 1; f <= 400 && out.destroyed < 0; ++f) {
        int starts = probe->starts;
        screen_test::Frame(w);
        if (probe->starts != starts) out.sceneChanges.push_back(f);
        Transition* tt = w.get<Transition>(h);
        if (!tt) {
            out.destroyed = f;
            break;
        }
        if (tt->freezeFor == 5) out.pops.push_back(f);  // the pop sets a 5-frame freeze
        if (wasEnter && !tt->enter) out.backToNormal = f;
        wasEnter = tt->enter;
    }
    return out;
}

}  // namespace

TEST(Transition, FrameCountsOfTheThreeUses) {
    {
        SCOPED_TRACE("splash: delay 60, logo, normal mode");
        Timeline t = RunTransition("RoomB", 60, true, false);
        EXPECT_EQ(t.sceneChanges, std::vector<int>{2});
        EXPECT_EQ(t.pops, std::vector<int>{61});
        EXPECT_EQ(t.destroyed, 145);
    }
    {
        SCOPED_TRACE("back to the menu: no delay, logo, normal mode");
        Timeline t = RunTransition("RoomB", 0, true, false);
        EXPECT_EQ(t.sceneChanges, std::vector<int>{7});
        EXPECT_EQ(t.pops, std::vector<int>{1});
        EXPECT_EQ(t.destroyed, 85);
    }
    {
        SCOPED_TRACE("start of a run: no delay, no logo, entering mode");
        Timeline t = RunTransition("RoomB", 0, false, true);
        EXPECT_EQ(t.sceneChanges, std::vector<int>{94});
        EXPECT_EQ(t.pops, (std::vector<int>{1, 95}));
        EXPECT_EQ(t.backToNormal, 95);
        EXPECT_EQ(t.destroyed, 178);
    }
    {
        SCOPED_TRACE("a delay of 1 changes the scene in the second update");
        Timeline t = RunTransition("RoomB", 1, true, false);
        EXPECT_EQ(t.sceneChanges, std::vector<int>{2});
        EXPECT_EQ(t.pops, std::vector<int>{2});
    }
    {
        SCOPED_TRACE("restarting the current scene changes it once");
        Timeline t = RunTransition("RoomA", 0, false, true);
        EXPECT_EQ(t.sceneChanges, std::vector<int>{94});
        EXPECT_EQ(t.destroyed, 178);
    }
}

TEST(Transition, DotsRingsAndCover) {
    game::LogSetEcho(false);
    eng::World w;
    w.addScene({"RoomA", 1280, 720, nullptr});
    w.addScene({"RoomB", 1280, 720, nullptr});
    w.gotoSceneNow("RoomA");
    RoomTransition("RoomB", 0, true, false);
    Transition* t = w.first<Transition>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->roomFrom, "RoomA");
    EXPECT_EQ(t->roomTo, "RoomB");
    EXPECT_TRUE(t->persistent);
    screen_test::Frame(w);
    ASSERT_EQ(t->dotCount, 970);
    ASSERT_EQ(t->dots.size(), 970u);
    double cx = eng::OverlayWidth() / 2, cy = eng::OverlayHeight() / 2;
    // Ring 1 is the centre dot; ring 2 has six dots 60 apart from it, the first to the right.
    EXPECT_EQ(t->dots[0].circle, 1);
    EXPECT_NEAR(t->dots[0].x, cx, 1e-9);
    EXPECT_EQ(t->dots[1].circle, 2);
    EXPECT_NEAR(t->dots[1].x, cx + 60, 1e-9);
    EXPECT_NEAR(t->dots[1].y, cy, 1e-9);
    // 90 degrees is up the screen.
    const TransDotCircle& up = t->dots[1 + 6 + 11 + 4];  // ring 4 (16 dots), the fifth
    EXPECT_EQ(up.circle, 4);
    EXPECT_NEAR(up.x, cx, 1e-9);
    EXPECT_NEAR(up.y, cy - 180, 1e-9);
    EXPECT_EQ(t->dots.back().circle, 20);
    EXPECT_NEAR(t->dots.back().dist, 60 * 19, 1e-9);
    for (const auto& d : t->dots) EXPECT_EQ(d.color, 0x404040);
    EXPECT_NEAR(t->dots[0].scale, 0.92, 1e-12);
    // Normal mode covers at once: many dots drawn.
    EXPECT_GT(t->drawn, 100);
    EXPECT_TRUE(TransitionIsActive());

    // A second request while the first has not changed the scene is refused.
    RoomTransition("RoomA", 0, true, false);
    EXPECT_EQ(w.count<Transition>(), 1);

    for (int i = 0; i < 90 && w.count<Transition>() > 0; ++i) screen_test::Frame(w);
    EXPECT_EQ(w.count<Transition>(), 0);
    EXPECT_EQ(w.sceneName(), "RoomB");
    EXPECT_FALSE(TransitionIsActive());
}

TEST(Transition, EnteringModeDotsGrowIn) {
    game::LogSetEcho(false);
    eng::World w;
    w.addScene({"RoomA", 1280, 720, nullptr});
    w.gotoSceneNow("RoomA");
    RoomTransition("RoomA", 0, false, true);
    Transition* t = w.first<Transition>();
    ASSERT_NE(t, nullptr);
    screen_test::Frame(w);
    // Invisible at first, the outer ring counting down first.
    EXPECT_EQ(t->drawn, 0);
    EXPECT_EQ(t->dots[0].value, 20);
    EXPECT_EQ(t->dots.back().value, 1);
    for (int f = 2; f <= 93; ++f) screen_test::Frame(w);
    for (const auto& d : t->dots) ASSERT_GE(d.scale, 0.92);
}

TEST(Transition, SplashLeadsIntoTheGameThroughSixtyFrames) {
    Booted b("splash");
    ASSERT_EQ(b.w().sceneName(), "RoomSplash");
    ASSERT_EQ(b.w().count<Transition>(), 1);
    Transition* t = b.w().first<Transition>();
    EXPECT_EQ(t->roomTo, "RoomGame");
    EXPECT_EQ(t->delayFfs, 60);
    EXPECT_TRUE(t->showLogo);
    EXPECT_FALSE(t->enter);
    eng::Handle h = t->id();

    b.frame();
    EXPECT_EQ(b.w().sceneName(), "RoomSplash");
    b.frame();
    EXPECT_EQ(b.w().sceneName(), "RoomGame");
    // The logo stays over the new scene until the delay is spent, then the cover lifts.
    for (int f = 3; f <= 144; ++f) b.frame();
    EXPECT_NE(b.w().get<Transition>(h), nullptr);
    b.frame();
    EXPECT_EQ(b.w().get<Transition>(h), nullptr);
    EXPECT_EQ(b.w().sceneName(), "RoomGame");
}
