// The timer phase visits only the entities that hold a timer; these cases
// check it still fires what a walk over every entity would, in that order.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/world.h"

namespace {

std::vector<std::string> g_fired;

class Timed : public eng::Entity {
    SURVIVOR_KIND(Timed, eng::Entity)
public:
    std::string tag;
    eng::World* home = nullptr;  // the current world need not be its own
    std::map<int, std::function<void()>> then;  // run when that timer fires
    std::function<void()> begin, step;           // run in those phases
    void onBeginStep() override {
        if (begin) begin();
    }
    void onStep() override {
        if (step) step();
    }
    void onTimer(int n) override {
        g_fired.push_back(tag + ":" + std::to_string(n) + "@" + std::to_string(home->frame()));
        if (auto it = then.find(n); it != then.end()) it->second();
    }
};

// Arms itself in its constructor, before it has a world.
class ArmedAtBirth : public Timed {
    SURVIVOR_KIND(ArmedAtBirth, Timed)
public:
    ArmedAtBirth() { timer[4] = 2; }
};

Timed* Make(eng::World& w, const std::string& tag) {
    auto* e = w.create<Timed>(0, 0);
    e->tag = tag;
    e->home = &w;
    return e;
}

std::vector<std::string> Frames(eng::World& w, int frames) {
    g_fired.clear();
    for (int i = 0; i < frames; ++i) {
        w.step();
        w.endFrame();
    }
    return g_fired;
}

TEST(TimerHolders, WritesDuringThePhaseCountAsInAWalkOverEveryone) {
    eng::World w;
    Timed* z = Make(w, "z");
    Timed* a = Make(w, "a");
    Make(w, "b");
    Timed* c = Make(w, "c");
    a->timer[0] = 1;
    a->then[0] = [&] {
        c->timer[1] = 1;  // later in creation order and on no list: fires in this phase
        a->timer[2] = 1;  // its own later timer: also this phase
        z->timer[0] = 1;  // already passed: next frame
    };
    c->then[1] = [&] {
        Timed* d = Make(w, "d");
        d->timer[0] = 1;  // made during the phase: next frame
    };
    EXPECT_EQ(Frames(w, 3), (std::vector<std::string>{"a:0@1", "a:2@1", "c:1@1", "z:0@2", "d:0@2"}));
}

TEST(TimerHolders, TheAsleepTheDeadAndTheReArmed) {
    eng::World w;
    Timed* killer = Make(w, "killer");
    Timed* victim = Make(w, "victim");
    Timed* sleeper = Make(w, "sleeper");
    Timed* again = Make(w, "again");
    auto* born = w.create<ArmedAtBirth>(0, 0);
    born->tag = "born";
    born->home = &w;
    killer->timer[0] = 1;
    killer->then[0] = [&] { w.destroy(victim); };
    victim->timer[0] = 1;
    sleeper->timer[5] = 2;
    again->timer[1] = 1;
    EXPECT_EQ(Frames(w, 1), (std::vector<std::string>{"killer:0@1", "again:1@1"}));
    w.deactivate(sleeper);
    EXPECT_EQ(Frames(w, 3), (std::vector<std::string>{"born:4@2"}));  // the sleeper's count waits
    w.activate(sleeper);
    again->timer[1] = 2;  // off the list since it fired: written again, it is back
    EXPECT_EQ(Frames(w, 3), (std::vector<std::string>{"sleeper:5@5", "again:1@6"}));
    // Dead after the timer phase with a timer armed: its memory goes to the
    // next entity of its size, made in the next begin-frame phase, which
    // counts down once a frame like anyone.
    Timed* late = Make(w, "late");
    late->timer[0] = 50;
    const eng::Handle lateId = late->id();
    killer->step = [&] {
        w.destroy(late);
        killer->step = nullptr;
    };
    killer->begin = [&] {
        if (w.findInactive(lateId)) return;  // its memory is not to be read once it is gone
        Timed* heir = Make(w, "heir");
        heir->timer[3] = 2;
        killer->begin = nullptr;
    };
    EXPECT_EQ(Frames(w, 4), (std::vector<std::string>{"heir:3@10"}));
}

TEST(TimerHolders, AnEntityOfAnotherWorldCountsInItsOwn) {
    eng::World first;
    Timed* mine = Make(first, "mine");
    {
        eng::World second;  // now the current world
        Timed* theirs = Make(second, "theirs");
        mine->timer[2] = 1;
        theirs->timer[2] = 2;
        EXPECT_EQ(Frames(second, 2), (std::vector<std::string>{"theirs:2@2"}));
        EXPECT_EQ(Frames(first, 1), (std::vector<std::string>{"mine:2@1"}));
    }
    mine->timer[2] = 1;
    EXPECT_EQ(Frames(first, 1), (std::vector<std::string>{"mine:2@2"}));
}

}  // namespace
