// The world's passes at their edges: the draw order, events a kind inherits,
// overlap testers woken mid-phase, and which slots the dead leave for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/world.h"

namespace {

std::vector<std::string> g_trace;

class Drawn : public eng::Entity {
    SURVIVOR_KIND(Drawn, eng::Entity)
public:
    std::string tag;
    void onDraw() override { g_trace.push_back(tag); }
};

TEST(WorldPasses, DrawGoesDeepestFirstAndKeepsCreationOrderAmongEquals) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<double> depths;
    };
    const Case cases[] = {
        {"mixed signs and ties", {0, -5, 5, 5, -5, 0, 1e9, -1e9, 0.5, -0.5}},
        {"both zeros are one depth", {0.0, -0.0, 0.0, -0.0}},
        {"infinities and the character band", {-inf, -10000 - 812.25, inf, -10000 - 812.25, -10000 - 3.5, 2.0}},
        {"one entity", {7}},
        {"all equal", std::vector<double>(300, -999)},
        // Depths this close share the high half of their bits: the order
        // below it must still hold, ties included.
        {"close depths with ties", [] {
             std::vector<double> v;
             for (int i = 0; i < 500; ++i) v.push_back(1.0 + double(i * 7919 % 61) * 0x1p-40);
             return v;
         }()},
        {"a long close run made shallowest first", [] {
             std::vector<double> v;
             for (int i = 0; i < 3000; ++i) v.push_back(-5.0 + i * 1e-12);
             v.push_back(-5.0);
             return v;
         }()},
        {"a ramp of many", [] {
             std::vector<double> v;
             for (int i = 0; i < 2000; ++i) v.push_back(-10000.0 - (i * 7919 % 1000) * 0.25);
             return v;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::World world;
        std::vector<std::pair<double, std::string>> expected;
        for (size_t i = 0; i < c.depths.size(); ++i) {
            auto* d = world.create<Drawn>(0, 0);
            d->depth = c.depths[i];
            d->tag = std::to_string(i);
            expected.push_back({c.depths[i], d->tag});
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> want;
        for (auto& e : expected) want.push_back(e.second);
        g_trace.clear();
        world.drawWorld();
        EXPECT_EQ(g_trace, want);
    }
}

TEST(WorldPasses, ADepthThatIsNotANumberStillDrawsEveryoneOnce) {
    eng::World world;
    for (double d : {3.0, std::nan(""), -1.0, 3.0}) {
        auto* e = world.create<Drawn>(0, 0);
        e->depth = d;
        e->tag = "x";
    }
    g_trace.clear();
    world.drawWorld();
    EXPECT_EQ(g_trace.size(), 4u);
}

// A frame event declared by a parent kind runs for its children; a kind
// without one is skipped without changing anyone's order.
class Stepper : public eng::Entity {
    SURVIVOR_KIND(Stepper, eng::Entity)
public:
    std::string tag;
    void onBeginStep() override { g_trace.push_back(tag + ":begin"); }
    void onStep() override { g_trace.push_back(tag + ":step"); }
    void onEndStep() override { g_trace.push_back(tag + ":end"); }
    void onDrawLate() override { g_trace.push_back(tag + ":late"); }
};
class Inherits : public Stepper {
    SURVIVOR_KIND(Inherits, Stepper)
};
class Quiet : public eng::Entity {
    SURVIVOR_KIND(Quiet, eng::Entity)
public:
    void onTimer(int) override { g_trace.push_back("quiet:timer"); }
};

TEST(WorldPasses, InheritedEventsRunInCreationOrderAmongKindsWithout) {
    eng::World world;
    world.create<Stepper>(0, 0)->tag = "a";
    world.create<Quiet>(0, 0)->timer[0] = 1;
    world.create<Inherits>(0, 0)->tag = "b";
    auto* late = world.create<Stepper>(0, 0);
    late->tag = "c";
    g_trace.clear();
    world.step();
    world.drawWorld();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a:begin", "b:begin", "c:begin", "quiet:timer", "a:step", "b:step",
                                                 "c:step", "a:end", "b:end", "c:end", "a:late", "b:late", "c:late"}));
    // Gone ones drop out of the event lists; the rest keep their order.
    world.destroy(late);
    world.endFrame();
    g_trace.clear();
    world.step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a:begin", "b:begin", "a:step", "b:step", "a:end", "b:end"}));
}

// A kind that promises to stay inert is left out of the world's own motion,
// animation and draw gathering; its events and timers still run, and its
// dead still leave every list.
class Proxy : public eng::Entity {
    SURVIVOR_KIND(Proxy, eng::Entity)
public:
    static constexpr bool kInert = true;
    std::string tag;
    void onEndStep() override { g_trace.push_back(tag + ":end"); }
    void onTimer(int) override { g_trace.push_back(tag + ":timer"); }
};

TEST(WorldPasses, InertKindsKeepTheirEventsAndTheRestTheirMotionAndDrawOrder) {
    eng::World world;
    std::vector<Drawn*> drawn;
    std::vector<Proxy*> proxies;
    for (int i = 0; i < 4; ++i) {
        auto* d = world.create<Drawn>(0, 0);
        d->tag = "d" + std::to_string(i);
        d->speed = 2;
        d->direction = 0;
        drawn.push_back(d);
        auto* p = world.create<Proxy>(0, 0);
        p->tag = "p" + std::to_string(i);
        proxies.push_back(p);
    }
    proxies[1]->timer[0] = 1;
    g_trace.clear();
    world.step();
    world.drawWorld();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"p1:timer", "p0:end", "p1:end", "p2:end", "p3:end", "d0", "d1", "d2",
                                                 "d3"}));
    for (Drawn* d : drawn) EXPECT_DOUBLE_EQ(d->x, 2);

    world.destroy(drawn[1]);
    world.destroy(proxies[2]);
    world.endFrame();
    auto* late = world.create<Drawn>(0, 0);
    late->tag = "late";
    g_trace.clear();
    world.step();
    world.drawWorld();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"p0:end", "p1:end", "p3:end", "d0", "d2", "d3", "late"}));
    EXPECT_DOUBLE_EQ(drawn[0]->x, 4);
    EXPECT_EQ(world.all().size(), 7u);
}

// The late and overlay draws follow the world draw's order, and reach only
// the kinds that have them, still alive by then.
class Layered : public eng::Entity {
    SURVIVOR_KIND(Layered, eng::Entity)
public:
    std::string tag;
    Layered* kills = nullptr;
    void onDraw() override {
        g_trace.push_back(tag);
        if (kills) eng::W().destroy(kills);
    }
    void onDrawLate() override { g_trace.push_back(tag + ":late"); }
    void onDrawOverlay() override { g_trace.push_back(tag + ":overlay"); }
};

Layered* MakeLayered(eng::World& world, const char* tag, double depth) {
    auto* e = world.create<Layered>(0, 0);
    e->tag = tag;
    e->depth = depth;
    return e;
}

TEST(WorldPasses, LateAndOverlayDrawsGoInDrawOrderToTheLivingOnly) {
    for (bool withNan : {false, true}) {
        SCOPED_TRACE(withNan ? "a depth that is not a number" : "plain depths");
        eng::World world;
        auto layered = [&](const char* tag, double depth) { return MakeLayered(world, tag, depth); };
        Layered* a = layered("a", 1);
        auto* plain = world.create<Drawn>(0, 0);
        plain->tag = "plain";
        plain->depth = 1;
        Layered* b = layered("b", 5);
        layered("c", 1);
        layered("d", 9);  // made last, drawn first
        a->kills = b;  // drawn after b: b still drew, but has no late or overlay draw
        if (withNan) world.create<Drawn>(0, 0)->depth = std::nan("");
        g_trace.clear();
        world.drawWorld();
        world.drawOverlay();
        std::vector<std::string> got;
        for (auto& t : g_trace)
            if (!t.empty()) got.push_back(t);
        if (withNan) {
            // Where the odd one lands is the merge's business; the late and
            // overlay draws still follow the order the others drew in.
            ASSERT_EQ(got.size(), 11u);
            std::vector<std::string> want(got.begin(), got.begin() + 5);
            std::erase(want, "plain");
            std::erase(want, "b");
            for (size_t i = 0; i < 3; ++i) want.push_back(want[i] + ":late");
            for (size_t i = 0; i < 3; ++i) want.push_back(want[i] + ":overlay");
            EXPECT_EQ(std::vector<std::string>(got.begin() + 5, got.end()),
                      std::vector<std::string>(want.begin() + 3, want.end()));
        } else {
            EXPECT_EQ(got, (std::vector<std::string>{"d", "b", "a", "plain", "c", "d:late", "a:late", "c:late",
                                                     "d:overlay", "a:overlay", "c:overlay"}));
        }
    }
}

// A resting draw is skipped and a resting late draw too; the entity keeps
// its place for whichever of its draws still runs, and waking restores both.
TEST(WorldPasses, RestingDrawsAreSkippedAndTheOthersKeepTheirOrder) {
    for (bool withNan : {false, true}) {
        SCOPED_TRACE(withNan ? "a depth that is not a number" : "plain depths");
        eng::World world;
        auto layered = [&](const char* tag, double depth) { return MakeLayered(world, tag, depth); };
        Layered* a = layered("a", 3);
        Layered* b = layered("b", 2);
        Layered* c = layered("c", 1);
        if (withNan) world.create<Drawn>(0, 0)->depth = std::nan("");
        auto late = [&] {
            g_trace.clear();
            world.drawWorld();
            std::vector<std::string> got;
            for (auto& t : g_trace)
                if (!t.empty()) got.push_back(t);
            return got;
        };
        a->restDraw(true);  // still draws late
        b->restDraw(true);
        b->restDrawLate(true);  // nothing left to draw
        c->restDrawLate(true);
        EXPECT_EQ(late(), (std::vector<std::string>{"c", "a:late"}));
        a->restDraw(false);
        b->restDraw(false);
        b->restDrawLate(false);
        c->restDrawLate(false);
        EXPECT_EQ(late(), (std::vector<std::string>{"a", "b", "c", "a:late", "b:late", "c:late"}));
    }
}

// A tester that wakes the next one when it touches a target.
class Tester : public eng::Entity {
    SURVIVOR_KIND(Tester, eng::Entity)
public:
    std::string tag;
    Tester* wakes = nullptr;
    void onCreate() override { overlapKinds = {Drawn::StaticKind()}; }
    void onOverlap(eng::Entity&) override {
        g_trace.push_back(tag + ":touch");
        if (wakes) eng::W().activate(wakes);
    }
};

TEST(WorldPasses, AnOverlapTesterWokenDuringThePhaseStillTestsThatFrame) {
    eng::World world;
    const eng::SpriteId box = eng::SpriteAdd({"test_overlap_box", 16, 16, 8, 8, 1, nullptr});
    auto* target = world.create<Drawn>(100, 100);
    target->sprite = box;
    auto* first = world.create<Tester>(100, 100);
    auto* second = world.create<Tester>(104, 100);
    first->tag = "first";
    second->tag = "second";
    first->sprite = second->sprite = box;
    first->wakes = second;
    world.deactivate(second);
    g_trace.clear();
    world.step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"first:touch", "second:touch"}));
    // Moved off the target by motion in the same frame: no touch.
    g_trace.clear();
    first->speed = 40;
    second->speed = 40;
    world.step();
    EXPECT_TRUE(g_trace.empty());
}

TEST(WorldPasses, TheDeadFreeTheirSlotsInCreationOrderWhateverOrderTheyDied) {
    eng::World world;
    std::vector<eng::Handle> made;
    for (int i = 0; i < 6; ++i) made.push_back(world.create<Drawn>(0, 0)->id());
    // Die in reverse: the slots still come back as if they died in creation order.
    world.destroy(made[4]);
    world.destroy(made[1]);
    world.step();
    const eng::Handle n1 = world.create<Drawn>(0, 0)->id();
    const eng::Handle n2 = world.create<Drawn>(0, 0)->id();
    EXPECT_EQ(n1.index, made[4].index);  // the last freed is reused first
    EXPECT_EQ(n2.index, made[1].index);
    EXPECT_FALSE(world.exists(made[1]));
    EXPECT_EQ(world.count<Drawn>(), 6);
    std::vector<uint32_t> order;
    for (eng::Entity* e : world.kindList(Drawn::StaticKind())) order.push_back(e->id().index);
    EXPECT_EQ(order, (std::vector<uint32_t>{made[0].index, made[2].index, made[3].index, made[5].index, n1.index,
                                            n2.index}));
}

// The lists are swept from their oldest dead on: the dead of one frame leave
// every list wherever they lie, the old with the new, and the rest keep
// their order.
TEST(WorldPasses, TheDeadLeaveEveryListWhereverTheyLie) {
    eng::World world;
    std::vector<Stepper*> made;
    for (int i = 0; i < 40; ++i) {
        made.push_back(i % 2 ? world.create<Inherits>(0, 0) : world.create<Stepper>(0, 0));
        made.back()->tag = std::to_string(i);
    }
    auto expectLiving = [&](const std::vector<int>& gone) {
        std::vector<std::string> step, all, kind;
        for (int i = 0; i < 40; ++i)
            if (std::find(gone.begin(), gone.end(), i) == gone.end()) {
                step.push_back(std::to_string(i) + ":step");
                all.push_back(std::to_string(i));
            }
        g_trace.clear();
        world.step();
        std::vector<std::string> steps;
        for (const std::string& t : g_trace)
            if (t.ends_with(":step")) steps.push_back(t);
        EXPECT_EQ(steps, step);
        for (eng::Entity* e : world.all()) kind.push_back(static_cast<Stepper*>(e)->tag);
        EXPECT_EQ(kind, all);
        kind.clear();
        for (eng::Entity* e : world.kindList(Stepper::StaticKind())) kind.push_back(static_cast<Stepper*>(e)->tag);
        EXPECT_EQ(kind, all);
        world.endFrame();
    };
    world.destroy(made[37]);  // a new one and an old one in one frame
    world.destroy(made[2]);
    expectLiving({2, 37});
    world.destroy(made[39]);  // only the newest
    world.destroy(made[38]);
    expectLiving({2, 37, 38, 39});
    world.destroy(made[0]);  // the very first
    expectLiving({0, 2, 37, 38, 39});
}

}  // namespace
