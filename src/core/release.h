#pragma once
// Release flavours, platform predicates and the crash report.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace game {

// The version strings the build reports.
inline constexpr const char* kGameVersion = "1.0.11";
inline constexpr const char* kCrashBuild = "0.1.1";
inline constexpr const char* kCrashFile = "crash.log";

// Release set-up, run once inside Config's creation: Setup, then the flags
// are reconciled.
void Bookmarks();
// Developer flags, the flavour number, the translation set-up, then SetupRelease.
void Setup();
// Flavour rules, analytics and the crash handler.
void SetupRelease();
// Same as Bookmarks (the name Config's creation calls).
void ReleaseSetup();

// Predicates over Config's flavour flags.
bool ReleaseIs(int n);
bool ReleaseHigherThan(int n);
bool ReleaseLowerThan(int n);
bool IsMobile();
bool Mobile();
bool Desktop();
bool IsSteam();
bool IsZubrix();
bool IsWeb();
bool IsDesktop();
bool IsConsole();
bool IsLocalTest();
bool IsMobileWeb();
bool IsDesktopWeb();
bool IsOnboardingTest();
bool is_ref(const eng::Value& value);
bool EventIs(std::string_view name);
bool IsHalloween();
bool IsChristmas();
bool IsWinter();
// Browser flavours (3 and 4).
bool IsBrowser();
// True in a developer build (developer keys and tools).
bool DeveloperBuild();
// "ios", "android" or "desktop": the OS part of the analytics build string.
std::string PlatformString();

// Text helpers of the crash report.
std::string string_debug_strip(std::string_view text);
std::string string_stacktrace(const std::vector<std::string>& frames);
// The current call stack, innermost first, skipping `skip` frames of the caller.
std::vector<std::string> CallStack(int skip = 0);

// The crash text shown and logged, and the shorter report written to crash.log.
// `debugLines` are the lines of the debug log (DebugPrint).
std::string CrashText(std::string_view script, std::string_view message, std::string_view longMessage,
                      const std::vector<std::string>& frames, std::string_view debugLines);
std::string CrashReport(std::string_view script, std::string_view message,
                        const std::vector<std::string>& frames, std::string_view debugLines);
// What the handler does with an unhandled error before the process ends:
// log the long text, replace crash.log with the report, show the message box
// (not on the mobile flavour).
void CrashHandle(std::string_view script, std::string_view message, std::string_view longMessage,
                 const std::vector<std::string>& frames);
// Installs the handler of unhandled exceptions and fatal signals.
void CrashHandlerInstall();
bool CrashHandlerInstalled();
// The platform's message box; the frame loop sets it when it has a window.
void CrashSetMessageBox(std::function<void(const std::string& title, const std::string& text)> show);
// At RoomMain's start: sends crash.log as an error event of severity 5 and
// deletes it; nothing when there is none.
void CrashReportSend();

}  // namespace game
