/*
 * Reads and repairs loosely shaped values, and converts between clock time, day counts and
 * seconds. The time functions add the local offset to Unix time first, so their seconds are local
 * wall-clock seconds and should not be mixed with plain UTC ones.
 */
#include "core/records.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/random.h"

namespace game {

Value array_get_safe(const Value& array, double index, const Value& fallback) {
    if (!array.isArray()) return fallback;
    // Written as a negation so that NaN also gets the fallback; a fraction is cut off, so 1.9
    // reads element 1.
    if (!(index >= 0) || index >= double(array.size())) return fallback;
    return array.at(size_t(index));
}

Value array_get_random(const Value& array) {
    size_t n = array.arr().size();
    if (n == 0) return Value(-1);
    return array.at(size_t(eng::GlobalRng().integer(int64_t(n) - 1)));
}

double LocalUtcOffset(double unixSeconds) {
    std::time_t t = std::time_t(std::floor(unixSeconds));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // The offset in force at that moment, daylight saving included.
    return double(local.tm_gmtoff);
}

double DateTimeNow() {
    double now = eng::clock::UnixNow();
    // With a zero offset, noon on 1 January 1970 gives 25569.5.
    return kDateUnixEpoch + (now + LocalUtcOffset(now)) / 86400.0;
}

double unix_timestamp() {
    // Straight from the clock: a round trip through days would lose the last second.
    double now = eng::clock::UnixNow();
    return std::floor(now + LocalUtcOffset(now));
}

double unix_timestamp(double date) {
    if (!std::isfinite(date)) return 0;
    // 25570.5 is one and a half days after the epoch, hence 129600.
    return std::floor((date - kDateUnixEpoch) * 86400.0);
}

double unix_timestamp(const Value& date) { return date.isNumber() ? unix_timestamp(date.num()) : unix_timestamp(); }

bool dumb_compare(const Value& a, const Value& b) {
    // Integers and reals share the one number kind, so "both numbers" is the same-kind case.
    return a.type() == b.type();
}

Value StructValidate(Value record, const Value& tmpl) {
    if (!record.isRecord()) throw std::invalid_argument(std::string("StructValidate: not a struct but ") +
                                                        record.typeName());
    for (auto& [key, d] : tmpl.rec()) {
        const Value& v = record.get(key);
        // A number stored as text, such as "10", is replaced by the template's number, not
        // converted.
        if (!dumb_compare(v, d)) record.set(key, d);
    }
    return record;
}

}  // namespace game
