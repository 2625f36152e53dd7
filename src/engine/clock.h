#pragma once
// Wall-clock time comes only through here, so runs and tests can fix the date.
#include <functional>

namespace eng::clock {

// Seconds since the Unix epoch.
double UnixNow();
// Replace the clock (nullptr restores the system clock).
void Set(std::function<double()> fn);
// A clock that stands still at `unixSeconds` and advances one frame per call of Advance().
void Fix(double unixSeconds);
void AdvanceFrame();  // + 1/60 s on a fixed clock; nothing otherwise

}  // namespace eng::clock
