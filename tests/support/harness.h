#pragma once
// Boots the whole game headless for behaviour tests: a seed, a fresh data
// folder, an optional input script, then frame-exact stepping.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/value.h"
#include "engine/world.h"

namespace test {

struct HarnessOptions {
    uint64_t seed = 1;
    std::string script;   // input script text (see eng::InputScript)
    std::string dataDir;  // empty: a new temporary folder, removed with the harness
    bool boot = true;     // enter RoomSplash at construction
    // The window size the game sees (0: the default 1280 x 720).
    int width = 0, height = 0;
    // Frames to render and save as PNG files (frame, path).
    std::vector<std::pair<int64_t, std::string>> screenshots;
};

class Harness {
public:
    explicit Harness(HarnessOptions opt = {});
    ~Harness();

    // Runs n whole frames.
    void step(int n = 1);
    // Steps until `pred` holds or `limit` frames pass; returns the frames run, -1 on timeout.
    template <class P>
    int stepUntil(P pred, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return i;
            step();
        }
        return pred() ? limit : -1;
    }
    eng::World& world() { return app_->world(); }
    eng::App& app() { return *app_; }
    int64_t frames() const { return app_->frameCount(); }
    const std::string& dataDir() const { return dataDir_; }
    eng::Value dump();
    // Whether the log holds a line containing `text`.
    bool logHas(const std::string& text) const;

private:
    std::unique_ptr<eng::App> app_;
    std::string dataDir_;
    bool ownDir_ = false;
    std::string scriptPath_;
};

// A new empty folder under the system's temporary directory; removed with
// everything in it when the current test ends.
std::string TempDir(const std::string& tag = "survivor");
// Removes every folder TempDir made so far (the end of each test does this).
void RemoveTempDirs();

// A whole file's bytes ("" when it cannot be read), and a whole file written.
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& text);
// The game's executable for tests that run it as a player would ("" when
// SURVIVOR_BIN is not set).
std::string GameBin();

}  // namespace test
