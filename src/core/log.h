#pragma once
// The one log routine: a line to the debug output (standard error), also kept
// in memory for the state dump and the crash report. Nothing is written to a
// file but the crash log.
#include <string>
#include <string_view>
#include <vector>

namespace eng { class Entity; }

namespace game {

// `withFrames` puts the caller chain in front; `self` (when given) puts its kind name in front.
void Log(std::string_view text, bool withFrames = false, const eng::Entity* self = nullptr);
const std::vector<std::string>& LogLines();
void LogClear();
// Echo log lines to standard error (on by default; tests turn it off).
void LogSetEcho(bool on);

// Notes for the crash report.
void DebugLog(std::string_view text);
std::string DebugPrint();
// Counts live entities by kind and logs one line per kind, fewest first.
void InstancesPrint();

}  // namespace game
