#pragma once
// Record and array routines for data of open shape: a bounded array read, a
// random pick, the local clock in seconds, and the repair of a record read
// from JSON against a freshly built one.
#include "engine/value.h"

namespace game {

using eng::Value;

// The element at `index` when `array` is an array and the index is in range, else `fallback`.
Value array_get_safe(const Value& array, double index, const Value& fallback);
// A uniformly drawn element (engine generator, not the pool); -1 for an empty array.
Value array_get_random(const Value& array);

// Date-time values count days since 30 December 1899 on the device's local
// clock (day 25569 is 1 January 1970, 00:00).
inline constexpr double kDateUnixEpoch = 25569;
double DateTimeNow();
// Seconds the local clock is ahead of UTC at a Unix time.
double LocalUtcOffset(double unixSeconds);
// Whole seconds from day 25569 to a date-time value (now when omitted or
// undefined): Unix time shifted by the local offset; no time-zone conversion.
double unix_timestamp();
double unix_timestamp(double date);
double unix_timestamp(const Value& date);

// True when the two values agree in kind (any two numbers agree; a boolean
// and a number do not).
bool dumb_compare(const Value& a, const Value& b);
// Every top-level member of `tmpl` whose kind the record's member does not
// share (or that the record lacks) is set to the template's value; members
// the template lacks stay. Nested values are not looked at. Returns the same
// record. Throws std::invalid_argument when `record` is not a record.
Value StructValidate(Value record, const Value& tmpl);

}  // namespace game
