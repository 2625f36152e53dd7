#pragma once
// A bare world with one entity that makes a service call inside its frame
// step and keeps every async event it is handed, so a test can tell when a
// result arrived relative to the call.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/value.h"
#include "engine/world.h"

namespace platform_test {

class AsyncProbe : public eng::Entity {
    SURVIVOR_KIND(AsyncProbe, eng::Entity)
public:
    std::vector<eng::AsyncEvent> got;
    std::function<void()> action;  // run once, in the next frame step
    size_t seenBeforeCall = 0, seenAfterCall = 0;

    void onAsync(const eng::AsyncEvent& e) override { got.push_back(e); }
    void onStep() override {
        if (!action) return;
        seenBeforeCall = got.size();
        auto run = std::move(action);
        action = nullptr;
        run();
        seenAfterCall = got.size();
    }
};

struct ProbeWorld {
    eng::World world;
    AsyncProbe* probe = world.create<AsyncProbe>(0, 0);

    // Runs `call` inside a frame, checks nothing came back during that
    // frame, and returns what the next frame delivered.
    std::vector<eng::AsyncEvent> callAndCollect(std::function<void()> call) {
        probe->action = std::move(call);
        world.step();
        EXPECT_EQ(probe->seenAfterCall, probe->seenBeforeCall) << "a result arrived inside the call";
        EXPECT_TRUE(probe->got.empty()) << "a result arrived in the frame of the call";
        world.step();
        auto got = std::move(probe->got);
        probe->got.clear();
        return got;
    }
};

// Whether every key of `want` (a record) has the same value in `data`.
inline ::testing::AssertionResult HasFields(const eng::Value& data, const eng::Value& want) {
    for (const auto& [key, value] : want.rec())
        if (data.get(key) != value)
            return ::testing::AssertionFailure() << key << " is " << data.get(key).dump() << ", not " << value.dump()
                                                 << " in " << data.dump();
    return ::testing::AssertionSuccess();
}

}  // namespace platform_test
