/*
 * Answers the time from a fixed value first, then from an installed function, then from the system
 * clock; fixing leaves an installed function in place but unused, and installing one ends the
 * fixing.
 */
#include "engine/clock.h"

#include <chrono>

namespace eng::clock {

namespace {
std::function<double()> g_fn;
bool g_fixed = false;
double g_fixedTime = 0;
}  // namespace

double UnixNow() {
    if (g_fixed) return g_fixedTime;
    if (g_fn) return g_fn();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Set(std::function<double()> fn) {
    g_fixed = false;
    g_fn = std::move(fn);
}

void Fix(double unixSeconds) {
    g_fixed = true;
    g_fixedTime = unixSeconds;
}

void AdvanceFrame() {
    if (g_fixed) g_fixedTime += 1.0 / 60.0;
}

}  // namespace eng::clock
