#pragma once
// The one log routine: a line to the debug output (standard error), also kept
// in memory for the state dump and the crash report. Nothing is written to a
// file but the crash log.
#include <cstdint>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/value.h"

namespace eng { class Entity; }

namespace game {

// `withFrames` puts the calling function in front ("Caller -> text");
// `self` (when given) puts its kind name in front ("Kind: text").
void Log(std::string_view text, bool withFrames = false, const eng::Entity* self = nullptr,
         std::source_location where = std::source_location::current());
const std::vector<std::string>& LogLines();
void LogClear();
// Echo log lines to standard error (on by default; tests turn it off).
void LogSetEcho(bool on);

// The value's text; each further value fills the first "%" left, or, when
// none is left, is appended after a blank (str_format appends without one).
std::string TraceText(const eng::Value& value, std::span<const eng::Value> more, bool blank = true);
template <class... A>
void trace(const eng::Value& value, A&&... more) {
    eng::Value v[]{eng::Value(), eng::Value(std::forward<A>(more))...};
    Log(TraceText(value, std::span<const eng::Value>(v + 1, sizeof...(A)), true));
}
template <class... A>
std::string str_format(const eng::Value& value, A&&... more) {
    eng::Value v[]{eng::Value(), eng::Value(std::forward<A>(more))...};
    return TraceText(value, std::span<const eng::Value>(v + 1, sizeof...(A)), false);
}
// Appends a dated line to a file in the storage folder (a developer aid).
void debug_log(std::string_view text, std::string_view file = "log.txt");

// Notes for the crash report.
void DebugLog(std::string_view text);
std::string DebugPrint();
// Counts live entities by kind and logs one line per kind, fewest first.
void InstancesPrint();
int LiveDebug();

// Dumps for debugging.
std::string buffer_visualize(std::span<const uint8_t> buffer);
void MapPrint(const eng::Value& map);
std::string MapString(const eng::Value& map);
// MapPrint's lines with " : " and MapString's result.
std::string MapDump(const eng::Value& map);
void ListPrint(const eng::Value& list);

}  // namespace game
