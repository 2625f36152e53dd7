/*
 * Settles the build profile in Config, answers questions about it, and turns fatal failures into a
 * crash report. ReleaseSetup runs Bookmarks, which runs Setup and through it SetupRelease; by the
 * end the release number and the flags have been reconciled and, except in release 4, the crash
 * handlers are installed. A failure then enters through OnTerminate or OnSignal, passes the
 * once-only gate in CrashOnce and reaches CrashHandle, which prints the text and writes the crash
 * file. CrashReportSend later hands that file to analytics and deletes it.
 */
#include "core/release.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <typeinfo>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define SURVIVOR_HAS_BACKTRACE 1
#endif
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define SURVIVOR_HAS_DEMANGLE 1
#endif

#include "core/config.h"
#include "core/log.h"
#include "core/upcalls.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/world.h"
#include "platform/analytics.h"

#ifndef SURVIVOR_SUPPORT_ADDRESS
#define SURVIVOR_SUPPORT_ADDRESS ""
#endif
#ifndef SURVIVOR_ANALYTICS_KEY
#define SURVIVOR_ANALYTICS_KEY ""
#endif
#ifndef SURVIVOR_ANALYTICS_SECRET
#define SURVIVOR_ANALYTICS_SECRET ""
#endif

namespace game {

namespace {

// Null before Config exists, which lets the predicates below be called at any time.
const Config* C() { return ConfigExists() ? &config() : nullptr; }
// Without a Config the release counts as 0, so ReleaseLowerThan is true for any n from 0 up.
int Release() { return C() ? C()->release : 0; }

const std::string kTildes(20, '~');
bool g_handlerInstalled = false;
constexpr uintmax_t kCrashReadMax = 1024 * 1024;
// Atomic because two threads can fail at the same moment; the exchange lets exactly one of them
// report.
std::atomic<bool> g_crashing{false};
std::function<void(const std::string&, const std::string&)> g_messageBox;

// Every non-overlapping occurrence, left to right, in one pass.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty() || s.find(from) == std::string::npos) return;
    // Built in a second string, so replaced text is not searched again: four blanks with "  " to "
    // " become two, not one.
    std::string out;
    out.reserve(s.size());
    size_t start = 0;
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, start)) {
        out.append(s, start, pos - start);
        out.append(to);
        start = pos + from.size();
    }
    out.append(s, start, std::string::npos);
    s = std::move(out);
}

std::string Demangle(const char* name) {
    if (!name) return "?";
#ifdef SURVIVOR_HAS_DEMANGLE
    int status = 0;
    // The result is allocated with malloc and has to be freed. A name that cannot be demangled
    // falls through and is returned as it is.
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status == 0 && out) {
        std::string s(out);
        std::free(out);
        return s;
    }
#endif
    return name;
}

std::string SceneAndFrame() {
    // The scene is an extra: an exception escaping from here would cut off the report that is
    // being put together.
    try {
        eng::World& w = eng::W();
        return " in scene " + (w.sceneName().empty() ? std::string("(none)") : w.sceneName()) + ", frame " +
               std::to_string(w.frame());
    } catch (...) {
        return "";
    }
}

// Once per process: a second fault while reporting the first just ends it.
void CrashOnce(const std::string& script, const std::string& message, const std::string& longMessage, int skip) {
    if (g_crashing.exchange(true)) return;
    // CallStack leaves out its own frame plus `skip` more. OnTerminate passes 1, which becomes 2,
    // so CallStack, CrashOnce and OnTerminate are dropped and the list starts at their caller,
    // provided none of them was inlined.
    CrashHandle(script, message, longMessage, CallStack(skip + 1));
}

[[noreturn]] void OnTerminate() {
    std::string type = "terminate";
    std::string what = "terminate called without an active exception";
    if (std::exception_ptr ep = std::current_exception()) {
#ifdef SURVIVOR_HAS_DEMANGLE
        // Names even a thrown type that is not a std::exception, for which the handlers below have
        // no text.
        if (const std::type_info* t = abi::__cxa_current_exception_type()) type = Demangle(t->name());
#endif
        try {
            // Rethrowing inside the try is how the stored exception is reached by type to read its
            // message.
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "an exception not derived from std::exception";
        }
    }
    CrashOnce(type, what, "Unhandled exception " + type + SceneAndFrame() + ": " + what, 1);
    // CrashHandlerInstall also routes SIGABRT to OnSignal; with the default action back, abort
    // ends the process directly.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGFPE: return "SIGFPE (arithmetic fault)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (aborted)";
#ifdef SIGBUS
        case SIGBUS: return "SIGBUS (bus error)";
#endif
        default: return "fatal signal";
    }
}

void OnSignal(int sig) {
    // Best effort: the report is worth more than strict signal safety here.
    std::string name = SignalName(sig);
    CrashOnce("signal", name, "Fatal signal " + name + SceneAndFrame(), 1);
    // The default action is restored and the same signal raised again, so the process ends with
    // its real cause visible to the system.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void Setup() {
    if (!ConfigExists()) return;
    Config& c = config();
    // Resets the flags before SetupRelease derives its own from the release number. The mobile
    // flag is not among them: SetupRelease sees whatever value it had.
    c.debug = false;
    c.fakeMobile = false;
    c.rec = false;
    c.unlockAll = false;
    c.mouseSwipe = false;
    c.testOnboarding = false;
    c.event = "none";
    c.live = 0;
    c.release = SURVIVOR_RELEASE;
    c.spawn = false;
    c.forceSpawn = -4;
    c.testBoss = -4;
    Up().translationSetup();
    c.spawn = true;
    c.showMission = true;
    c.steam = false;
    c.zubrix = false;
    c.browser = false;
    // Evaluated after the release number is set but before SetupRelease, which changes a 10 to 5
    // when neither browser nor mobile is set; afterwards IsSteam would be false.
    c.coop = IsWeb() || IsSteam();
    c.zoom = 1;
    SetupRelease();
}

void SetupRelease() {
    if (!ConfigExists()) return;
    Config& c = config();
    // First the release number sets flags, then the flags settle the number, so the two agree at
    // the end. Release 4 sets browser and stays 4; release 10 with neither flag becomes 5; release
    // 5 with mobile already set becomes 6.
    if (c.release == 3 || c.release == 4) {
        c.browser = true;
        c.zubrix = true;
        c.fakeMobile = false;
        c.coop = !IsMobileWeb();
    } else if (c.release == 6) {
        c.mobile = true;
        c.fakeMobile = true;
    }

    // Browser is tested before mobile and wins when both are set.
    if (c.browser) {
        if (c.release != 4) c.release = 3;
        c.fakeMobile = false;
    } else if (c.mobile) {
        c.adsEnabled = true;
        c.fakeMobile = true;
        c.coop = false;
        c.steam = false;
        c.release = 6;
    } else {
        c.adsEnabled = false;
        c.release = 5;
    }

    // Checked on the settled number, so a build that became 6 through its mobile flag starts
    // analytics too.
    if (c.release == 6) {
        platform::AnalyticsConfigureBuild(PlatformString() + ":" + kGameVersion);
        if (!platform::AnalyticsInitialize(SURVIVOR_ANALYTICS_KEY, SURVIVOR_ANALYTICS_SECRET))
            Log("Analytics keys are not set in this build; events stay on this device");
    }

    // This tests for release 4, not the zubrix flag: release 3 has that flag set as well and still
    // gets the handlers.
    if (!IsZubrix()) CrashHandlerInstall();
}

void Bookmarks() {
    Setup();
    if (!ConfigExists()) return;
    Config& c = config();
    // Together the two branches keep zubrix for browser builds alone.
    if (c.mobile && !c.browser) c.zubrix = false;
    else if (!c.browser) c.zubrix = false;
    if (c.mobile || c.browser) c.steam = false;
    // SetupRelease turns fakeMobile on for release 6, so phone builds get touch input here.
    if (c.fakeMobile) c.touch = true;
    c.spawn = true;
    c.forceSpawn = -4;
    c.testBoss = -4;
    c.zoom = 1;
    if (c.zubrix) c.steam = false;
    if (c.steam) {
        c.touch = false;
        c.fakeMobile = false;
    }
}

void ReleaseSetup() { Bookmarks(); }

// ---------------------------------------------------------------- predicates

bool ReleaseIs(int n) { return Release() == n; }
// Inclusive despite the name: ReleaseHigherThan(5) holds for release 5, and ReleaseLowerThan below
// includes its bound likewise.
bool ReleaseHigherThan(int n) { return Release() >= n; }
bool ReleaseLowerThan(int n) { return Release() <= n; }
// Goes by the release number where Mobile goes by the mobile flag; fakeMobile makes both true.
bool IsMobile() { return Release() == 6 || (C() && C()->fakeMobile); }
bool Mobile() { return C() && (C()->mobile || C()->fakeMobile); }
// Pretending to be a phone switches this off even when the desktop flag is set.
bool Desktop() { return C() && C()->desktop && !C()->fakeMobile && Release() != 4 && Release() != 6; }
bool IsSteam() { return Release() == 10; }
bool IsZubrix() { return Release() == 4; }
// Build switches for other platforms; none of them is on in this code base.
bool IsWeb() { return false; }
bool IsDesktop() { return false; }
bool IsConsole() { return false; }
bool IsLocalTest() { return false; }
bool IsMobileWeb() { return IsWeb() && false; }
bool IsDesktopWeb() { return IsWeb() && !IsMobileWeb(); }
bool IsOnboardingTest() { return C() && C()->testOnboarding; }
bool is_ref(const eng::Value& value) { return value.isHandle(); }
bool EventIs(std::string_view name) { return C() && C()->event == name; }
bool IsHalloween() { return EventIs("halloween"); }
bool IsChristmas() { return EventIs("winter"); }

bool IsWinter() {
    std::time_t t = static_cast<std::time_t>(eng::clock::UnixNow());
    std::tm tm{};
    localtime_r(&t, &tm);
    int month = tm.tm_mon + 1;
    // Runs from 20 November to 31 January by the local calendar, and on any date while the winter
    // event is set.
    return month == 12 || month == 1 || (month == 11 && tm.tm_mday > 19) || EventIs("winter");
}

bool IsBrowser() { return C() && C()->browser; }
bool DeveloperBuild() { return SURVIVOR_DEVELOPER; }

std::string PlatformString() {
#if defined(__ANDROID__)
    // Fixed at compile time; an Apple system other than iOS counts as "desktop".
    return "android";
#elif defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return "ios";
#else
    return "desktop";
#endif
}

// ---------------------------------------------------------------- crash report

std::string string_debug_strip(std::string_view text) {
    // "game::(anonymous namespace)::OnSignal(int)" comes out as "OnSignal(int)".
    std::string s(text);
    // Our own namespaces are noise in a report.
    for (std::string_view prefix : {"(anonymous namespace)::", "game::", "eng::"}) ReplaceAll(s, prefix, "");
    // Done before blanks are squeezed, so "\r\n" ends as one blank. Without it a frame could
    // spread over several lines of the stack trace.
    for (char& ch : s)
        if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
    // Each pass roughly halves a run of blanks: 8 become 4, 2 and then 1, while 9 become 5, 3 and
    // then 2.
    for (int pass = 0; pass < 3; ++pass) ReplaceAll(s, "  ", " ");
    return s;
}

std::string string_stacktrace(const std::vector<std::string>& frames) {
    std::string out;
    for (const std::string& f : frames) out += string_debug_strip(f) + "\n";
    return out;
}

std::vector<std::string> CallStack(int skip) {
    std::vector<std::string> frames;
#ifdef SURVIVOR_HAS_BACKTRACE
    // Keeps the 64 innermost calls at most; a deeper stack loses its outer end.
    void* addrs[64];
    int n = backtrace(addrs, 64);
    char** symbols = backtrace_symbols(addrs, n);
    for (int i = 1 + skip; i < n; ++i) {
        std::string line = symbols ? symbols[i] : "?";
        // "binary(mangled+0x1f) [0x...]": show the function by its readable name.
        size_t open = line.find('('), plus = line.find('+', open == std::string::npos ? 0 : open);
        // A frame without a name, such as "(+0x1f)", has the plus right after the bracket and
        // stays as it is, as does a line without brackets.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            line = Demangle(mangled.c_str()) + " " + line.substr(plus);
        }
        frames.push_back(line);
    }
    // One block holds all the strings, so a single free releases them; it may be null, in which
    // case the frames read "?".
    std::free(symbols);
#else
    (void)skip;
#endif
    return frames;
}

std::string CrashText(std::string_view script, std::string_view message, std::string_view longMessage,
                      const std::vector<std::string>& frames, std::string_view debugLines) {
    std::string t;
    t += kTildes + "\n";
    t += "OH, WHAT A CRASH!\n";
    t += std::string("Build: ") + kCrashBuild + "\n";
    t += kTildes + "\n\n";
    t += string_debug_strip(script) + ": " + string_debug_strip(message) + "\n\n";
    // Not stripped like the short message, so its line breaks survive.
    t += std::string(longMessage) + "\n\n";
    t += string_stacktrace(frames) + "\n\n";
    t += debugLines;
    t += "\n" + kTildes + "\n";
    t += std::string("Send it in: ") + SURVIVOR_SUPPORT_ADDRESS;
    return t;
}

std::string CrashReport(std::string_view script, std::string_view message, const std::vector<std::string>& frames,
                        std::string_view debugLines) {
    // Shorter than CrashText: the long message is left out, so the scene and frame that the
    // handlers put there do not reach the crash file.
    std::string r = std::string("(") + kGameVersion + ") " + string_debug_strip(script) + ": " +
                    string_debug_strip(message) + "\n";
    r += string_stacktrace(frames);
    r += "\n\n";
    r += debugLines;
    return r;
}

void CrashHandle(std::string_view script, std::string_view message, std::string_view longMessage,
                 const std::vector<std::string>& frames) {
    // Fetched once for both texts, because the call also prints the notes.
    std::string debug = DebugPrint();
    std::string text = CrashText(script, message, longMessage, frames, debug);
    std::fprintf(stderr, "%s\n", text.c_str());
    // Pushed out before the file work, so the text is visible even if writing fails.
    std::fflush(stderr);
    std::string report = CrashReport(script, message, frames, debug);
    // Removed first so that a failed write cannot leave the report of an earlier crash to be sent
    // as this one.
    eng::files::Remove(kCrashFile);
    if (!eng::files::WriteText(kCrashFile, report)) std::fprintf(stderr, "could not write %s\n", kCrashFile);
    if (Release() != 6 && g_messageBox) g_messageBox("OH, WHAT A CRASH!", text);
}

void CrashHandlerInstall() {
    // SetupRelease may run more than once; the handlers go in the first time only.
    if (g_handlerInstalled) return;
    g_handlerInstalled = true;
    std::set_terminate(OnTerminate);
#ifdef SA_ONSTACK
    // A stack overflow needs a stack of its own to report from.
    static char altStack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    // Applies to the calling thread alone; other threads keep handling signals on their own
    // stacks.
    sigaltstack(&ss, nullptr);
    struct sigaction sa{};
    sa.sa_handler = OnSignal;
    // SA_RESETHAND restores the default action on entry, so the same fault inside the handler ends
    // the process instead of looping.
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGSEGV, SIGFPE, SIGILL, SIGBUS, SIGABRT}) sigaction(sig, &sa, nullptr);
#else
    for (int sig : {SIGSEGV, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, OnSignal);
#endif
}

bool CrashHandlerInstalled() { return g_handlerInstalled; }

// Called from the crash path, after the report has been written; an empty function means no box is
// shown.
void CrashSetMessageBox(std::function<void(const std::string&, const std::string&)> show) {
    g_messageBox = std::move(show);
}

void CrashReportSend() {
    if (!eng::files::Exists(kCrashFile)) return;
    // Outside input: a file far larger than any report is dropped unread.
    std::error_code ec;
    auto size = std::filesystem::file_size(eng::files::FullPath(kCrashFile), ec);
    std::string text;
    // The size counts only when the lookup succeeded; otherwise the text stays empty and nothing
    // is sent.
    if (!ec && size <= kCrashReadMax) text = eng::files::ReadText(kCrashFile).value_or("");
    if (!text.empty()) platform::AnalyticsAddErrorEvent(5, text);
    // Removed whether it was sent, too large or unreadable, so the same file is not picked up
    // again.
    eng::files::Remove(kCrashFile);
}

}  // namespace game
