#pragma once
// A booted headless game for the mission tests: files placed in the data
// folder before the boot, the clock set by hand, and the way into the game
// scene where the stack of mission cards stands.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/clock.h"
#include "engine/value.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "support/harness.h"

namespace missions_test {

// 2026-03-01 12:00:00 UTC: a whole second, far from any daylight-saving change.
inline constexpr double kNoon = 1772366400;

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Game {
    std::unique_ptr<test::Harness> h;
    std::string dir;

    // Boots on a data folder; `missionsJson`, when given, is there beforehand.
    explicit Game(const std::string& missionsJson = {}, std::string folder = {}, uint64_t seed = 1,
                  std::string script = {}) {
        dir = folder.empty() ? test::TempDir("survivor-missions") : folder;
        if (!missionsJson.empty()) WriteAll(file(game::kMissionsFile), missionsJson);
        test::HarnessOptions o;
        o.dataDir = dir;
        o.seed = seed;
        o.script = std::move(script);
        h = std::make_unique<test::Harness>(o);
    }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    // The damaged copies of a file, kept as name.YYYYMMDD-HHMMSS.NN.bad.
    std::vector<std::string> badCopies(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            const std::string f = e.path().filename().string();
            if (f.size() > name.size() + 5 && f.compare(0, name.size() + 1, name + ".") == 0 &&
                f.compare(f.size() - 4, 4, ".bad") == 0)
                out.push_back(f);
        }
        return out;
    }
    eng::Value saved() const { return eng::Value::parse(ReadAll(file(game::kMissionsFile))); }
    eng::World& world() { return h->world(); }
    void step(int n = 1) { h->step(n); }
    // Into the game scene: its stack has just built its cards.
    game::MissionControl* toGameScene() {
        int n = h->stepUntil([&] { return world().first<game::MissionControl>() != nullptr; }, 400);
        EXPECT_GE(n, 0) << "the game scene never placed its stack";
        return world().first<game::MissionControl>();
    }
    game::MissionControl* stack() { return world().first<game::MissionControl>(); }
    // The cards in creation order.
    std::vector<game::MissionItem*> cards() {
        std::vector<game::MissionItem*> out;
        world().each<game::MissionItem>([&](game::MissionItem& c) { out.push_back(&c); });
        return out;
    }
};

// Whole seconds of the fixed clock, as the waits read it.
inline double Now() { return std::floor(eng::clock::UnixNow()); }

}  // namespace missions_test
