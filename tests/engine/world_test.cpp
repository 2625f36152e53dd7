// The frame order, timers, handles, deactivation and scene changes of the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"

namespace {

// Log of "tag:event" strings in call order, shared by the probes of whichever world is running. It
// outlives the fixture, so it has to be cleared between tests and again after any setup that fires
// events of its own.
std::vector<std::string> g_trace;

class Probe : public eng::Entity {
    SURVIVOR_KIND(Probe, eng::Entity)
public:
    std::string tag = "p";
    void onCreate() override { g_trace.push_back(tag + ":create"); }
    void onBeginStep() override { g_trace.push_back(tag + ":begin"); }
    void onTimer(int n) override { g_trace.push_back(tag + ":timer" + std::to_string(n)); }
    void onStep() override { g_trace.push_back(tag + ":step"); }
    void onEndStep() override { g_trace.push_back(tag + ":end"); }
    void onDestroy() override { g_trace.push_back(tag + ":destroy"); }
    void onSceneStart() override { g_trace.push_back(tag + ":sceneStart"); }
    void onSceneEnd() override { g_trace.push_back(tag + ":sceneEnd"); }
};

class ChildProbe : public Probe {
    SURVIVOR_KIND(ChildProbe, Probe)
public:
    void onStep() override {
        // Logged before the parent call, so one step of a child tagged c leaves "c:childStep" and
        // then "c:step".
        g_trace.push_back(tag + ":childStep");
        Probe::onStep();  // a child can run its parent's event
    }
};

// Arms a timer in the begin-frame phase or in the frame phase.
class TimerProbe : public eng::Entity {
    SURVIVOR_KIND(TimerProbe, eng::Entity)
public:
    bool armInBegin = true;
    int armAt = 1;
    int value = 1;
    std::vector<int64_t> fired;
    void onBeginStep() override {
        // The frame check sets the timer on one frame only. Setting it again on each frame would
        // restart the count, and a value above 1 would never run out.
        if (armInBegin && eng::W().frame() == armAt) timer[3] = value;
    }
    void onStep() override {
        if (!armInBegin && eng::W().frame() == armAt) timer[3] = value;
    }
    void onTimer(int n) override { fired.push_back(eng::W().frame()); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    eng::World world;
};

TEST_F(WorldTest, PhasesRunInOrderAndEntitiesInCreationOrder) {
    auto* a = world.create<Probe>(0, 0);
    a->tag = "a";
    auto* b = world.create<Probe>(0, 0);
    b->tag = "b";
    a->timer[2] = 1;
    // Creating the probes can log events too; dropping them leaves just those of the single step.
    g_trace.clear();
    world.step();
    // Phases span the whole world: b's begin comes before a's timer, and that timer before a's
    // step. A timer set to 1 before the step runs out within it.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a:begin", "b:begin", "a:timer2", "a:step", "b:step", "a:end",
                                                 "b:end"}));
}

TEST_F(WorldTest, TimerCountsAreExact) {
    struct Case {
        bool armInBegin;
        int value;
        int64_t expectedFrame;
    };
    // Armed at frame 1: in begin-frame a timer of n fires n - 1 frames later;
    // armed later in the frame it fires n frames later.
    for (Case c : {Case{true, 1, 1}, Case{true, 3, 3}, Case{false, 1, 2}, Case{false, 3, 4}}) {
        // A new world restarts the frame count for each case. The fixture's world still exists, so
        // the expected frames hold only if eng::W() gives the probe the world being stepped.
        eng::World w;
        auto* t = w.create<TimerProbe>(0, 0);
        t->armInBegin = c.armInBegin;
        t->value = c.value;
        // Six steps run two past the latest expected frame, 4, so a repeat firing in that time
        // would show as a second entry. Armed in begin-frame, 3 counts down in frames 1, 2 and 3;
        // armed in the frame phase it misses the countdown of frame 1 and ends in frame 4.
        for (int i = 0; i < 6; ++i) w.step();
        ASSERT_EQ(t->fired.size(), 1u) << c.armInBegin << " " << c.value;
        EXPECT_EQ(t->fired[0], c.expectedFrame) << c.armInBegin << " " << c.value;
    }
}

TEST_F(WorldTest, ParentIterationIncludesChildrenInCreationOrder) {
    auto* a = world.create<Probe>(0, 0);
    a->tag = "a";
    auto* c = world.create<ChildProbe>(0, 0);
    c->tag = "c";
    auto* b = world.create<Probe>(0, 0);
    b->tag = "b";
    std::string seen;
    world.each<Probe>([&](Probe& p) { seen += p.tag; });
    // Going class by class would give "abc"; the child has to appear between the two plain probes,
    // where it was created.
    EXPECT_EQ(seen, "acb");
    EXPECT_EQ(world.count<Probe>(), 3);
    EXPECT_EQ(world.count<ChildProbe>(), 1);
    g_trace.clear();
    world.step();
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "c:childStep"), g_trace.end());
}

TEST_F(WorldTest, StaleHandlesReadAsGoneAndDestroyDuringIterationIsSafe) {
    auto* a = world.create<Probe>(0, 0);
    eng::Handle h = a->id();
    EXPECT_TRUE(world.exists(h));
    // The pass must not visit the probe it has just created, or that one would be destroyed and
    // replaced in turn without end. The old probe counts as gone at once, before any step, which
    // leaves a count of 1.
    world.each<Probe>([&](Probe& p) { world.destroy(&p); world.create<Probe>(0, 0)->tag = "new"; });
    EXPECT_FALSE(world.exists(h));
    EXPECT_EQ(world.count<Probe>(), 1);
    world.step();
    // The slot is reused by a later entity but the old handle stays gone.
    auto* n = world.create<Probe>(0, 0);
    EXPECT_FALSE(world.exists(h));
    EXPECT_TRUE(world.exists(n->id()));
    EXPECT_EQ(eng::Handle{}.number(), -4);
}

TEST_F(WorldTest, DeactivatedEntitiesRunNothingAndCountAsAbsent) {
    auto* a = world.create<Probe>(0, 0);
    a->tag = "a";
    a->x = 42;
    world.deactivate(a);
    // id() is read through the pointer after deactivation, so the object has to stay in memory
    // while lookups treat it as absent.
    EXPECT_FALSE(world.exists(a->id()));
    EXPECT_EQ(world.count<Probe>(), 0);
    g_trace.clear();
    world.step();
    EXPECT_TRUE(g_trace.empty());
    // The handle finds nothing just now, yet it still names the entity for activate, which brings
    // it back with x at 42.
    world.activate(a->id());
    EXPECT_TRUE(world.exists(a->id()));
    EXPECT_EQ(world.get<Probe>(a->id())->x, 42);
}

TEST_F(WorldTest, SceneChangeKeepsPersistentEntitiesOnly) {
    // The callback fills the scene as it is entered. Two has none, so a probe counted after the
    // change must have been carried over.
    world.addScene({"One", 100, 100, [](eng::World& w) { w.create<Probe>(0, 0)->tag = "local"; }});
    world.addScene({"Two", 200, 200, nullptr});
    world.gotoSceneNow("One");
    auto* keep = world.create<Probe>(0, 0);
    keep->tag = "keep";
    keep->persistent = true;
    // Drops the events of entering One, so a keep:sceneStart found below can only come from
    // entering Two.
    g_trace.clear();
    world.gotoScene("Two");
    world.step();
    EXPECT_EQ(world.sceneName(), "One");  // waits for the end of the frame
    // step() leaves the change pending and endFrame() carries it out, so a loop needs both calls
    // in this order.
    world.endFrame();
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_EQ(world.count<Probe>(), 1);
    EXPECT_TRUE(world.exists(keep->id()));
    // Scene end reaches everyone; the removed entity gets no destroy event.
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "local:sceneEnd"), g_trace.end());
    EXPECT_EQ(std::find(g_trace.begin(), g_trace.end(), "local:destroy"), g_trace.end());
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "keep:sceneStart"), g_trace.end());
}

}  // namespace
