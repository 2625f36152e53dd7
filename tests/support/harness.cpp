/*
 * Starts the engine without a window and drives it one frame at a time. The constructor settles
 * the data folder and script, clears the log, then initialises, resizes and boots the app in that
 * order. Temporary folders are recorded in one shared list, emptied after each test and at process
 * exit. The log is shared too, so logHas finds only lines written since the latest Harness was
 * built.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/log.h"
#include "engine/backend.h"
#include "flow/flow.h"
#include "engine/input.h"

namespace test {

namespace {

// Folders TempDir made: removed when the test that made them ends, the rest
// (made outside any test) when the process exits.
struct TempFolders {
    std::vector<std::string> dirs;
    // The body runs before dirs is destroyed, so RemoveTempDirs can still reach the list through
    // Made().
    ~TempFolders() { RemoveTempDirs(); }
};
TempFolders& Made() {
    // Built on first use, so TempDir also works during static initialisation.
    static TempFolders f;
    return f;
}

class TempCleaner : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { RemoveTempDirs(); }
};

// Registers the cleaner during static initialisation, so no test main has to do it. The listener
// list takes ownership of the object.
[[maybe_unused]] const bool kCleanerListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TempCleaner);
    return true;
}();

}  // namespace

std::string TempDir(const std::string& tag) {
    static std::mt19937_64 salt{std::random_device{}()};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / (tag + "-" + std::to_string(salt() % 100000000));
        // True only when the folder was newly made; a name already taken leads to another number.
        if (std::filesystem::create_directories(p)) {
            Made().dirs.push_back(p.string());
            return p.string();
        }
    }
}

void RemoveTempDirs() {
    for (const auto& d : Made().dirs) {
        // Errors are dropped, and a folder its Harness has already removed is not an error.
        std::error_code ec;
        std::filesystem::remove_all(d, ec);
    }
    Made().dirs.clear();
}

Harness::Harness(HarnessOptions opt) {
    ownDir_ = opt.dataDir.empty();
    dataDir_ = ownDir_ ? TempDir() : opt.dataDir;
    eng::RunOptions ro;
    ro.headless = true;
    ro.seed = opt.seed;
    ro.seedSet = true;
    ro.dataDir = dataDir_;
    if (!opt.script.empty()) {
        scriptPath_ = dataDir_ + "/.input-script";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before init.
        std::ofstream(scriptPath_) << opt.script;
        ro.inputFile = scriptPath_;
    }
    game::LogClear();
    game::LogSetEcho(false);
    ro.screenshots = opt.screenshots;
    app_ = std::make_unique<eng::App>(ro);
    std::string error;
    // A throw here skips the destructor, which leaves an own folder to the TempDir cleanup.
    if (!app_->init(error)) throw std::runtime_error("harness: " + error);
    // Both sizes must be positive, or the default stays. This comes before boot, so the game
    // starts at the asked size.
    if (opt.width > 0 && opt.height > 0) {
        // The same headless backend again, at the asked size.
        eng::backend::Options bo;
        bo.headless = true;
        bo.renderHeadless = !opt.screenshots.empty();
        bo.width = opt.width;
        bo.height = opt.height;
        if (!eng::backend::Init(bo)) throw std::runtime_error("harness: no backend at the asked size");
    }
    if (opt.boot) app_->boot(game::BootGame);
}

Harness::~Harness() {
    // The app goes before its folder, so it is no longer running when the files are removed. A
    // folder the caller gave is kept.
    app_.reset();
    if (ownDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::step(int n) {
    for (int i = 0; i < n; ++i) app_->frame();
}

eng::Value Harness::dump() { return game::DumpState(world()); }

bool Harness::logHas(const std::string& text) const {
    for (const auto& l : game::LogLines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string GameBin() {
    const char* b = std::getenv("SURVIVOR_BIN");
    // A std::string cannot be built from a null pointer, so an unset variable becomes "".
    return b ? b : "";
}

}  // namespace test
