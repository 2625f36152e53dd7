#pragma once
// A booted game in a fresh world and storage folder, stepped frame by frame.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/log.h"
#include "flow/flow.h"
#include "engine/files.h"
#include "engine/world.h"
#include "platform/analytics.h"

namespace screen_test {

inline std::string FreshDir(const std::string& tag) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("core_screen_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// One whole frame as the loop runs it: logic, draws (the overlay hook too), scene change.
inline void Frame(eng::World& w) {
    w.step();
    w.drawWorld();
    w.drawOverlay();
    w.endFrame();
}

struct Booted {
    std::string dir;
    std::unique_ptr<eng::World> world;

    explicit Booted(const std::string& tag = "boot", bool boot = true) {
        game::LogSetEcho(false);
        dir = FreshDir(tag);
        eng::files::SetStorageDir(dir);
        platform::AnalyticsReset();
        world = std::make_unique<eng::World>();
        if (boot) game::BootGame(*world);
    }
    ~Booted() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    eng::World& w() { return *world; }
    void frame() { Frame(*world); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Steps until the scene is `name` (at most `limit` frames); the frames it took, or -1.
    int until(const std::string& name, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (world->sceneName() == name) return i;
        }
        return -1;
    }
};

}  // namespace screen_test
