#pragma once
// The frame loop, its command-line options and scripted input.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/value.h"
#include "engine/world.h"

namespace eng {

struct RunOptions {
    bool headless = false;
    int64_t frames = -1;  // stop after this many frames; -1 runs until the window closes
    uint64_t seed = 0;
    bool seedSet = false;
    std::string dataDir;
    std::string inputFile;
    std::string dumpFile;  // "-" for standard output
    std::vector<std::pair<int64_t, std::string>> screenshots;  // frame, png path
    // How the local ad network fills (--ads): one of AdsOptionValues(); empty for the default.
    std::string ads;
    // A screen the game opens once the run has begun (--open-screen); empty for none.
    std::string openScreen;
    // The window's size in pixels (--window WxH, headless too); 0 for the default 1280 x 720.
    int windowWidth = 0, windowHeight = 0;
    // A co-op relay to join once the run has begun (--connect HOST:PORT); empty for none.
    std::string connectHost;
    int connectPort = 0;
};

// Returns false with `error` set on a bad command line; `help` when --help was asked.
bool ParseOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error, bool& help);
std::string OptionsHelp();
// The values --ads takes: "fills", "nofill", "offline", "loadfail", "showfail".
const std::vector<std::string>& AdsOptionValues();

// One line a event: "FRAME key down|up NAME", "FRAME mouse down|up|move X Y [left|right]",
// "FRAME touch down|up|move FINGER X Y", "FRAME pad down|up BUTTON", "FRAME pad axis AXIS VALUE".
// Frames count from 0 (the first frame); events of frame f are fed before that frame runs.
struct InputScript {
    struct Event {
        int64_t frame = 0;
        enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, TouchDown, TouchUp, TouchMove,
                          PadDown, PadUp, PadAxis } kind{};
        int key = 0;
        MouseButton button = MouseButton::Left;
        int finger = 0;
        double x = 0, y = 0;
        PadButton padButton{};
        eng::PadAxis padAxis{};
        double value = 0;
    };
    std::vector<Event> events;  // sorted by frame, stable
    bool usesPad = false;

    // False with "line N: ..." in `error` on the first bad line.
    static bool Parse(const std::string& text, InputScript& out, std::string& error);
    void feed(int64_t frame, size_t& cursor) const;
};

// Runs a world frame by frame on a backend. Tests use it headless.
class App {
public:
    explicit App(RunOptions opt);
    ~App();

    // Sets up storage, the backend and scripted input; false with `error` on failure.
    bool init(std::string& error);
    // boot registers scenes and enters the first one.
    void boot(const std::function<void(World&)>& fn);
    // One whole frame (see world.h for the order inside).
    void frame();
    // Runs until the frame limit or the window closes. Returns the exit code.
    int run();
    void requestQuit() { quit_ = true; }

    World& world() { return *world_; }
    int64_t frameCount() const { return frames_; }
    const RunOptions& options() const { return opt_; }

    // Writes the state dump (the game provides it) when --dump-state was given.
    std::function<Value()> dumpState;
    bool writeDump();

private:
    RunOptions opt_;
    std::unique_ptr<World> world_;
    InputScript script_;
    size_t scriptCursor_ = 0;
    int64_t frames_ = 0;
    bool quit_ = false;
    bool initDone_ = false;
    bool outputFailed_ = false;  // a screenshot could not be written: the run exits non-zero
};

// The app of the running process (nullptr in unit tests that run a bare world).
App* CurrentApp();

}  // namespace eng
