/*
 * Turns a command line and an optional input script into a running game, then drives it one frame
 * at a time. ParseOptions fills the RunOptions an App is built from; init uses them to set the
 * storage folder, seed, script and backend, and must succeed before run is called. Each frame
 * gathers real and scripted input, steps the world, then draws it. Scripted events, screenshots
 * and the frame limit all count by the same frame number, starting at 0. When the loop ends, run
 * reports screenshots that were never reached, writes the state dump and returns the exit code.
 */
#include "engine/app.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/random.h"

namespace eng {

namespace {
// Set by the App constructor and cleared by its destructor; App does not own itself through it,
// and it is null while no App exists.
App* g_app = nullptr;
// About 16.67 ms, the step by which run moves its deadline.
constexpr double kFrameMs = 1000.0 / 60.0;

// Whole numbers in base 10; false for anything past 64 bits rather than a
// silent clamp to the largest value.
bool ParseInt(const std::string& s, int64_t& out) {
    // strtoll would read an empty string as 0 and leave end on the terminator, which looks like
    // success. Leading blanks and a sign are accepted, so callers check the range themselves.
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno only on failure, so an old ERANGE left standing would refuse a good
    // number.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end || errno == ERANGE) return false;
    out = v;
    return true;
}

bool ParseUint(const std::string& s, uint64_t& out) {
    // strtoull skips blanks before it looks for a sign, so the first character after them is the
    // one to test: " -1" would otherwise come back as 18446744073709551615. A string of blanks
    // alone is refused too.
    size_t lead = s.find_first_not_of(" \t\n\v\f\r");
    if (lead == std::string::npos || s[lead] == '-') return false;  // strtoull would wrap it
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (*end || errno == ERANGE) return false;
    out = v;
    return true;
}

// The window's sides in pixels, for --window.
constexpr int64_t kMinWindowSide = 100, kMaxWindowSide = 4096;

// "WxH" with digits only on each side (no blanks or signs).
bool ParseSize(const std::string& v, int64_t& w, int64_t& h) {
    // At most 9 digits a side keeps stoll below from throwing on overflow. For "1280x720" x is 4
    // and the sides are "1280" and "720"; a second x fails the digit test. The allowed range is
    // left to the caller.
    const size_t x = v.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= v.size() || x > 9 || v.size() - x - 1 > 9) return false;
    for (size_t i = 0; i < v.size(); ++i)
        if (i != x && !std::isdigit(static_cast<unsigned char>(v[i]))) return false;
    w = std::stoll(v.substr(0, x));
    h = std::stoll(v.substr(x + 1));
    return true;
}

bool ParseReal(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod also accepts words such as "inf" and "nan" and turns an overflow into infinity, hence
    // the isfinite test. out is written even when the result is false, so callers must not use it
    // then.
    out = std::strtod(s.c_str(), &end);
    return !*end && std::isfinite(out);
}

// A token for an error line: whole up to a sane length, with bytes that would
// cut or garble the line (a zero byte, control codes) written as \xNN.
std::string Quoted(std::string_view token) {
    constexpr size_t kShown = 160;
    std::string out = "'";
    for (size_t i = 0; i < token.size() && i < kShown; ++i) {
        // Where char is signed, a byte above 0x7f would be negative and pass for a control code;
        // as unsigned it is copied unchanged, which keeps UTF-8 names readable.
        unsigned char c = (unsigned char)token[i];
        // The quote and the backslash are escaped as well, so the end of the token and a real \x
        // in it can't be mistaken. A tab comes out as \x09.
        if (c < 0x20 || c == 0x7f || c == '\'' || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    out += "'";
    // The count is of the token's own bytes, not of the escaped text.
    if (token.size() > kShown) out += "... (" + std::to_string(token.size()) + " bytes)";
    return out;
}

// A script is a small text file; anything else (a device that never ends, a
// folder, a pipe that may never be written) is refused before it is read.
constexpr size_t kMaxScriptBytes = 4u << 20;

bool ReadScript(const std::string& path, std::string& text, std::string& error) {
    const std::string what = "input script " + Quoted(path);
    const std::string tooLarge = what + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
    // Non-blocking, so opening a pipe nobody writes to cannot hang.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // The comma expression stores the message and then yields false; the same form serves for most
    // failures in the option code.
    if (fd < 0) return error = "cannot read " + what + ": " + std::strerror(errno), false;
    struct stat st {};
    bool ok = false;
    // The check is made on the open descriptor, not on the path, so the file examined is the very
    // file that is read.
    if (::fstat(fd, &st) != 0) error = "cannot read " + what + ": " + std::strerror(errno);
    else if (S_ISDIR(st.st_mode)) error = what + " is a folder, not a file";
    else if (!S_ISREG(st.st_mode)) error = what + " is not a regular file (a device or a pipe)";
    else if (uint64_t(st.st_size) > kMaxScriptBytes) error = tooLarge;
    else ok = true;
    text.clear();
    char buf[65536];
    // A failed check skips the loop and still reaches the close, so the descriptor is released on
    // every path from here.
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt a read before any data arrives; that is no failure and the read
        // is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) break;
        if (n < 0) error = "cannot read " + what + ": " + std::strerror(errno), ok = false;
        else if (text.size() + size_t(n) > kMaxScriptBytes) error = tooLarge, ok = false;  // grew while read
        else text.append(buf, size_t(n));
    }
    ::close(fd);
    return ok;
}

std::string DefaultDataDir() {
    // The user's data folder, as SDL's preferred path would give it on Linux.
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/survivor";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/survivor";
    // With neither variable usable the folder is relative, so it lands in the working directory.
    return "survivor-data";
}
}  // namespace

App* CurrentApp() { return g_app; }

// ParseOptions checks --ads against this list, but its error message and the help text spell the
// names out themselves, so a new mode has to be added in all three places.
const std::vector<std::string>& AdsOptionValues() {
    static const std::vector<std::string> values = {"fills", "nofill", "offline", "loadfail", "showfail"};
    return values;
}

// The window limits are written out here as plain text and don't follow kMinWindowSide and
// kMaxWindowSide.
std::string OptionsHelp() {
    return "Usage: survivor [options]\n"
           "  --headless              no window, no audio, as fast as the CPU allows\n"
           "  --frames N              stop after N frames\n"
           "  --seed S                seed of the random generator (and the fixed clock)\n"
           "  --data-dir DIR          storage folder (default: the user's data folder)\n"
           "  --input FILE            scripted input, one event a line:\n"
           "                            FRAME key down|up NAME\n"
           "                            FRAME mouse down|up [left|right] | FRAME mouse move X Y\n"
           "                            FRAME mouse down|up X Y [left|right]\n"
           "                            FRAME touch down|up|move FINGER X Y\n"
           "                            FRAME pad down|up BUTTON | FRAME pad axis AXIS VALUE\n"
           "  --dump-state FILE       write the game state as JSON at exit ('-' = stdout)\n"
           "  --screenshot FRAME:PNG  render that frame to a PNG (repeatable)\n"
           "  --ads MODE              the local ad network: fills (default), nofill, offline,\n"
           "                          loadfail or showfail\n"
           "  --open-screen NAME      open a screen once the run has begun (settings, levels, main, modes,\n"
           "                          training, custom, settingsMenu, freeItem, skills, tutorial, arrowkeys,\n"
           "                          gesture, sideview, sideview-enemies, npc, sidestrip, leaderboard,\n"
           "                          workshop; story: the story's first block; storymap: the story map\n"
           "                          open there)\n"
           "  --window WxH            the window's size in pixels, each side from 100 to 4096\n"
           "                          (default 1280x720; headless runs take it too)\n"
           "  --connect HOST:PORT     join a co-op run through the relay server there (the first\n"
           "                          process to join hosts)\n"
           "  --help                  this text\n";
}

// Stops at the first error, with the options before it already stored in out. A repeated option
// replaces its earlier value, except --screenshot, which adds to a list. --help doesn't end the
// parsing, so a bad option after it still fails.
bool ParseOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error, bool& help) {
    help = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop won't
        // read it as an option. In "--frames --headless" the second word becomes the value and
        // fails as a number.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            int64_t n;
            if (!value(v)) return false;
            // A negative count is refused because run reads a negative limit as no limit. 0 is
            // accepted and runs no frame.
            if (!ParseInt(v, n) || n < 0)
                return error = "--frames needs a whole number from 0 to " + std::to_string(INT64_MAX) + ", got " +
                               Quoted(v),
                       false;
            out.frames = n;
        } else if (a == "--seed") {
            uint64_t n;
            if (!value(v)) return false;
            if (!ParseUint(v, n))
                return error = "--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) + ", got " +
                               Quoted(v),
                       false;
            out.seed = n;
            // 0 is a valid seed, so a separate flag has to tell that one was given.
            out.seedSet = true;
        } else if (a == "--data-dir") {
            // An empty folder name would quietly mean the player's own data folder.
            if (!value(out.dataDir)) return false;
            if (out.dataDir.empty()) return error = "--data-dir needs a folder name, got ''", false;
        } else if (a == "--input") {
            if (!value(out.inputFile)) return false;
            if (out.inputFile.empty()) return error = "--input needs a file name, got ''", false;
        } else if (a == "--dump-state") {
            if (!value(out.dumpFile)) return false;
            if (out.dumpFile.empty()) return error = "--dump-state needs a file name or '-', got ''", false;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            // The split is at the first colon, so the file name may hold more: "120:a:b.png" means
            // frame 120 and the file "a:b.png". A leading colon leaves an empty frame number,
            // which ParseInt refuses.
            auto colon = v.find(':');
            int64_t f;
            if (colon == std::string::npos || !ParseInt(v.substr(0, colon), f) || f < 0 || colon + 1 >= v.size())
                return error = "--screenshot needs FRAME:FILE.png with FRAME from 0 to " + std::to_string(INT64_MAX) +
                               ", got " + Quoted(v),
                       false;
            out.screenshots.emplace_back(f, v.substr(colon + 1));
        } else if (a == "--ads") {
            if (!value(v)) return false;
            const auto& ok = AdsOptionValues();
            if (std::find(ok.begin(), ok.end(), v) == ok.end())
                return error = "--ads needs fills, nofill, offline, loadfail or showfail, got '" + v + "'", false;
            out.ads = v;
        } else if (a == "--open-screen") {
            if (!value(out.openScreen)) return false;
            if (out.openScreen.empty()) return error = "--open-screen needs a screen name, got ''", false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            int64_t w = 0, h = 0;
            // The range is checked while the sides are still 64-bit, so the casts to int below
            // lose nothing.
            if (!ParseSize(v, w, h) || w < kMinWindowSide || w > kMaxWindowSide || h < kMinWindowSide || h > kMaxWindowSide)
                return error = "--window needs WxH with each side from " + std::to_string(kMinWindowSide) + " to " +
                               std::to_string(kMaxWindowSide) + ", got " + Quoted(v),
                       false;
            out.windowWidth = int(w);
            out.windowHeight = int(h);
        } else if (a == "--connect") {
            if (!value(v)) return false;
            // The last colon parts host from port. A host that itself holds a colon is then
            // refused by the character test below.
            const size_t colon = v.rfind(':');
            const std::string host = colon == std::string::npos ? "" : v.substr(0, colon);
            const std::string port = colon == std::string::npos ? "" : v.substr(colon + 1);
            bool ok = !host.empty() && host.size() <= 253 && !port.empty() && port.size() <= 5;
            for (char c : host)
                ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-');
            for (char c : port) ok = ok && std::isdigit(static_cast<unsigned char>(c));
            // stoi runs only on one to five digits, so it can't throw; a value such as 99999 still
            // converts and is refused by the range test.
            const int n = ok ? std::stoi(port) : 0;
            if (!ok || n < 1 || n > 65535)
                return error = "--connect needs HOST:PORT with a port from 1 to 65535, got " + Quoted(v), false;
            out.connectHost = host;
            out.connectPort = n;
        } else {
            error = "unknown option " + Quoted(a) + " (see --help)";
            return false;
        }
    }
    return true;
}

// Replaces out at the start and stops at the first bad line, leaving the events read before it in
// out. For "30 mouse down 400 300 right" the event gets frame 30, x 400, y 300, value 1 and the
// right button.
bool InputScript::Parse(const std::string& text, InputScript& out, std::string& error) {
    out = InputScript{};
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++lineNo;
        // The rest of the line goes from the first # on, wherever it stands, even inside a word.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        Event e;
        if (!ParseInt(w[0], e.frame) || e.frame < 0)
            return fail("a frame number from 0 to " + std::to_string(INT64_MAX) + " must lead the line, got " +
                        Quoted(w[0]));
        if (w.size() < 3) return fail("expected FRAME DEVICE ACTION ...");
        const std::string &dev = w[1], &act = w[2];
        if (dev == "key") {
            if (act != "down" && act != "up") return fail("key takes down or up");
            if (w.size() < 4) return fail("key needs a key name");
            std::string name = w[3];
            // A key name may have several words; they are joined by single spaces, however many
            // blanks parted them in the script.
            for (size_t k = 4; k < w.size(); ++k) name += " " + w[k];
            e.key = KeyFromName(name);
            if (e.key == KeyNone) return fail("unknown key " + Quoted(name));
            e.kind = act == "down" ? Event::Kind::KeyDown : Event::Kind::KeyUp;
        } else if (dev == "mouse") {
            if (act == "move") {
                if (w.size() != 5 || !ParseReal(w[3], e.x) || !ParseReal(w[4], e.y)) return fail("mouse move needs X Y");
                e.kind = Event::Kind::MouseMove;
            } else if (act == "down" || act == "up") {
                e.kind = act == "down" ? Event::Kind::MouseDown : Event::Kind::MouseUp;
                size_t k = 3;
                // A position is tried only with five words or more, and both must be numbers;
                // otherwise the words from the fourth on are read as a button. A failed try may
                // have written x, but value isn't set to 1 then.
                if (w.size() >= 5 && ParseReal(w[3], e.x) && ParseReal(w[4], e.y)) {
                    e.value = 1;  // carries a position
                    k = 5;
                }
                if (k < w.size()) {
                    if (w[k] == "left") e.button = MouseButton::Left;
                    else if (w[k] == "right") e.button = MouseButton::Right;
                    else return fail("mouse button is left or right, got " + Quoted(w[k]));
                    ++k;
                }
                // Whatever follows the position and the button is an error, as in "mouse down left
                // right".
                if (k != w.size()) return fail("too many words");
            } else {
                return fail("mouse takes down, up or move");
            }
        } else if (dev == "touch") {
            int64_t f;
            // The finger's range is checked on the 64-bit value, before it is narrowed to int.
            if (w.size() != 6 || !ParseInt(w[3], f) || f < 0 || f >= kMaxTouches || !ParseReal(w[4], e.x) ||
                !ParseReal(w[5], e.y))
                return fail("touch needs FINGER (0 or 1) X Y");
            e.finger = int(f);
            if (act == "down") e.kind = Event::Kind::TouchDown;
            else if (act == "up") e.kind = Event::Kind::TouchUp;
            else if (act == "move") e.kind = Event::Kind::TouchMove;
            else return fail("touch takes down, up or move");
        } else if (dev == "pad") {
            // One pad line is enough for init to connect the virtual pad before the first frame.
            out.usesPad = true;
            if (act == "down" || act == "up") {
                if (w.size() != 4 || !PadButtonFromName(w[3], e.padButton)) return fail("unknown pad button");
                e.kind = act == "down" ? Event::Kind::PadDown : Event::Kind::PadUp;
            } else if (act == "axis") {
                if (w.size() != 5 || !PadAxisFromName(w[3], e.padAxis)) return fail("unknown pad axis");
                if (!ParseReal(w[4], e.value) || e.value < -1 || e.value > 1) return fail("axis value must be -1 to 1");
                e.kind = Event::Kind::PadAxis;
            } else {
                return fail("pad takes down, up or axis");
            }
        } else {
            return fail("unknown device " + Quoted(dev) + " (key, mouse, touch, pad)");
        }
        out.events.push_back(e);
    }
    // Lines may be out of frame order in the script, but feed needs them sorted. The sort must be
    // stable: a key down and up on the same frame have to keep the order they were written in.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return true;
}

// The caller keeps the cursor between calls, so an event is delivered once. With events on frames
// 5, 5 and 9, the call for frame 5 delivers two and leaves the cursor at 2, where it stays until
// frame 9.
void InputScript::feed(int64_t frame, size_t& cursor) const {
    using K = Event::Kind;
    for (; cursor < events.size() && events[cursor].frame <= frame; ++cursor) {
        const Event& e = events[cursor];
        switch (e.kind) {
            case K::KeyDown: input_feed::KeyDown(e.key); break;
            case K::KeyUp: input_feed::KeyUp(e.key); break;
            case K::MouseMove: input_feed::MouseMove(e.x, e.y); break;
            case K::MouseDown:
                // The pointer moves first so that the press happens at the given position; a
                // nonzero value marks an event that carries one.
                if (e.value) input_feed::MouseMove(e.x, e.y);
                input_feed::MouseDown(e.button);
                break;
            case K::MouseUp:
                if (e.value) input_feed::MouseMove(e.x, e.y);
                input_feed::MouseUp(e.button);
                break;
            case K::TouchDown: input_feed::TouchDown(e.finger, e.x, e.y); break;
            case K::TouchMove: input_feed::TouchMove(e.finger, e.x, e.y); break;
            case K::TouchUp: input_feed::TouchUp(e.finger); break;
            // Scripted pad events go to pad 0, the index init connects.
            case K::PadDown: input_feed::PadButtonDown(0, e.padButton); break;
            case K::PadUp: input_feed::PadButtonUp(0, e.padButton); break;
            case K::PadAxis: input_feed::PadAxisSet(0, e.padAxis, e.value); break;
        }
    }
}

App::App(RunOptions opt) : opt_(std::move(opt)) {
    // Set before the World is built, so CurrentApp already answers during its construction.
    g_app = this;
    world_ = std::make_unique<World>();
}

App::~App() {
    // The world goes first, while the backend is still up and CurrentApp still returns this
    // object.
    world_.reset();
    // Without a successful init there is no backend to shut down.
    if (initDone_) backend::Shutdown();
    // If a later App has taken the pointer, it is left alone.
    if (g_app == this) g_app = nullptr;
}

bool App::init(std::string& error) {
    // An empty dataDir can only mean that the option wasn't given, because ParseOptions refuses an
    // empty name.
    files::SetStorageDir(opt_.dataDir.empty() ? DefaultDataDir() : opt_.dataDir);
    GlobalRng().setSeed(opt_.seed);
    // The remainder keeps the shift below 100000 seconds: seed 123456 moves the clock by 23456.
    if (opt_.headless) {
        // Headless runs are deterministic: the clock stands still at a date fixed by the seed.
        clock::Fix(1767225600.0 + double(opt_.seed % 100000));
    }
    // The script is read before the backend starts, so a bad one fails without a window being
    // opened.
    if (!opt_.inputFile.empty()) {
        std::string text, why;
        if (!ReadScript(opt_.inputFile, text, error)) return false;
        // Parse knows only line numbers, so the file name is put in front here; the messages of
        // ReadScript name the file already.
        if (!InputScript::Parse(text, script_, why)) return error = opt_.inputFile + ": " + why, false;
    }
    backend::Options bo;
    bo.headless = opt_.headless;
    // A headless run asks for a renderer only when there is a screenshot to take.
    bo.renderHeadless = opt_.headless && !opt_.screenshots.empty();
    // Sides that aren't both above 0 leave the backend's default size in place.
    if (opt_.windowWidth > 0 && opt_.windowHeight > 0) {
        bo.width = opt_.windowWidth;
        bo.height = opt_.windowHeight;
    }
    if (!backend::Init(bo))
        return error = opt_.headless ? "could not start the off-screen renderer"
                                     : "could not open a window (no display? --headless runs without one)",
               false;
    initDone_ = true;
    input_feed::Reset();
    // A script that uses a pad has one virtual pad connected from the start.
    if (script_.usesPad) input_feed::PadConnect(0, "Scripted gamepad");
    return true;
}

void App::boot(const std::function<void(World&)>& fn) { fn(*world_); }

// The order matters: input is complete before the world steps, the step comes before the drawing,
// and the clock and the frame number advance last.
void App::frame() {
    // A request to quit only sets the flag; this frame is still finished and run stops before the
    // next.
    if (!backend::PumpEvents()) quit_ = true;
    script_.feed(frames_, scriptCursor_);
    // Pads that came or went reach the world as queued system events, queued before its step of
    // this frame.
    for (auto& pe : input_feed::TakePadEvents()) {
        AsyncEvent ev;
        ev.type = AsyncEvent::Type::System;
        ev.data["event_type"] = pe.discovered ? "gamepad discovered" : "gamepad lost";
        ev.data["pad_index"] = pe.pad;
        world_->queueAsync(std::move(ev));
    }
    input_feed::BeginFrame();
    world_->step();
    // A fixed sixtieth of a second, whatever the frame really took, so sound time follows the
    // frame count in headless runs too.
    audio::Tick(1.0 / 60.0);
    bool shoot = false;
    for (auto& s : opt_.screenshots) shoot |= s.first == frames_;
    // The drawing calls below are made on every frame; the flag only tells the backend whether to
    // render them.
    bool render = !opt_.headless || shoot;
    backend::BeginFrame(render);
    backend::BeginWorldSpace();
    world_->drawWorld();
    backend::BeginOverlaySpace();
    world_->drawOverlay();
    backend::EndFrame();
    // Saved after EndFrame, when both the world and the overlay have been drawn. Several
    // screenshots may name the same frame. A failed one doesn't stop the run but makes its exit
    // code 1.
    for (auto& s : opt_.screenshots)
        if (s.first == frames_ && !backend::SaveScreenshot(s.second)) {
            std::fprintf(stderr, "survivor: could not write the screenshot of frame %lld to %s: %s\n",
                         (long long)s.first, Quoted(s.second).c_str(), backend::LastError().c_str());
            outputFailed_ = true;
        }
    world_->endFrame();
    clock::AdvanceFrame();
    // Raised last, so the first frame is number 0 and --frames 3 runs frames 0, 1 and 2.
    ++frames_;
}

int App::run() {
    double next = backend::TicksMs();
    // A negative limit means the loop ends only when quit_ is set.
    while (!quit_ && (opt_.frames < 0 || frames_ < opt_.frames)) {
        double start = backend::TicksMs();
        frame();
        // Measured before the sleep below, so the figure is the work of the frame and not its
        // pacing.
        NoteFrameTime(backend::TicksMs() - start);
        // A co-op probe runs in real time even headless: the session counts
        // its timeouts in frames, and its peers count in theirs.
        if (!opt_.headless || !opt_.connectHost.empty()) {
            // The deadline moves by a fixed step rather than from the current time, so small
            // delays don't add up: a frame that ends 4 ms late gets no sleep, and the next has 4
            // ms less to wait.
            next += kFrameMs;
            double now = backend::TicksMs();
            if (next > now) backend::SleepMs(next - now);
            else if (now - next > 250) next = now;  // fell far behind: don't race to catch up
        }
    }
    // The last frame run is frames_ - 1, so --frames 100 with a screenshot of frame 100 ends up
    // here.
    for (auto& s : opt_.screenshots)
        if (s.first >= frames_) {
            std::fprintf(stderr,
                         "survivor: no screenshot written to %s: the run ended at frame %lld, before frame %lld\n",
                         Quoted(s.second).c_str(), (long long)frames_, (long long)s.first);
            outputFailed_ = true;
        }
    // The dump is written even when a screenshot has failed; either failure gives exit code 1.
    bool dumped = writeDump();
    return dumped && !outputFailed_ ? 0 : 1;
}

bool App::writeDump() {
    // Having nothing to write, because no file was named or no dumpState function is set, counts
    // as success.
    if (opt_.dumpFile.empty() || !dumpState) return true;
    std::string text = dumpState().dump(1) + "\n";
    const bool toStdout = opt_.dumpFile == "-";
    std::FILE* out = toStdout ? stdout : std::fopen(opt_.dumpFile.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "survivor: could not write the state dump to %s: %s\n", Quoted(opt_.dumpFile).c_str(),
                     std::strerror(errno));
        return false;
    }
    // Cleared so that a leftover code can't be reported as the cause of a failed write.
    errno = 0;
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // The flush stands left of && so that it runs even after a short write. Buffered data may meet
    // a full disk only here or at the close, so both results count.
    ok = std::fflush(out) == 0 && ok;
    // Kept now because fclose may change errno; the first cause is the one reported.
    int err = errno;
    // Standard output belongs to the process and stays open.
    if (!toStdout) {
        ok = std::fclose(out) == 0 && ok;
        if (!err) err = errno;
    }
    if (!ok)
        std::fprintf(stderr, "survivor: could not write the state dump to %s: %s\n",
                     toStdout ? "standard output" : Quoted(opt_.dumpFile).c_str(),
                     err ? std::strerror(err) : "write failed");
    return ok;
}

}  // namespace eng
