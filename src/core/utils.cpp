/*
 * Gathers the helpers that game code leans on: random draws, angle arithmetic, work on dynamic
 * values, callable values and text formatting. Randomness has two sources, the pool behind Rando()
 * and the engine's global generator, and the shuffle functions tie them together by seeding the
 * second from the first. Callables live in one process-wide table, and a Value carries just an
 * index into it. Most of the rest keeps no state and works on its arguments alone.
 */
#include "core/utils.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/config.h"
#include "core/log.h"
#include "engine/clock.h"

namespace game {

// ---- Random pool ----

Randomizer& Rando() {
    // Draws made before Config exists come from a separate pool, built on first use; once Config
    // exists its own pool takes over.
    if (ConfigExists()) return config().rando;
    static Randomizer fallback = [] {
        Randomizer r;
        r.make();
        return r;
    }();
    return fallback;
}

// Rounds instead of cutting off, so n itself can come up: a draw of 0.9 with n = 4 gives 3.6 and
// returns 4.
int RandInt(int n) { return int(std::round(Rando().get() * n)); }

int GetSeed() { return Rando().seed; }

void Randomize() {
    eng::GlobalRng().setSeed(uint64_t(eng::clock::UnixNow() * 1000.0));
}

// Seeds the engine generator with a number drawn from the pool, so the pool decides the order of
// the shuffle. ShuffleEnd must follow: it restarts the generator from the pool's seed, so engine
// draws after a shuffle begin that seed's sequence again.
void ShuffleBegin() { eng::GlobalRng().setSeed(uint64_t(RandInt(1000))); }
void ShuffleEnd() { eng::GlobalRng().setSeed(uint64_t(GetSeed())); }

void Shuffle(Value& list) {
    if (!list.isArray()) return;
    ShuffleBegin();
    eng::GlobalRng().shuffle(list.arr());
    ShuffleEnd();
}

// ---- Engine-generator draws ----

bool chance(double p) { return double(eng::GlobalRng().integer(100)) < p; }

// Returns undefined for an empty list. A single element is returned even when it equals
// `excluded`, and a list holding nothing else gives `excluded` back.
Value RandFromList(const Value& list, const Value& excluded) {
    const auto& a = list.arr();
    int64_t count = int64_t(a.size());
    if (count == 0) return Value();
    if (excluded.isUndefined() || count == 1) return a[size_t(eng::GlobalRng().integer(count - 1))];
    // One draw among the elements that differ: drawing again until one
    // differs would never end on a list holding only the excluded value.
    int64_t others = 0;
    for (auto& e : a)
        if (e != excluded) ++others;
    if (others == 0) return excluded;
    // The pick counts only differing elements. For [A, B, A, C] without A there are two, and a
    // pick of 1 passes B and returns C.
    int64_t pick = eng::GlobalRng().integer(others - 1);
    for (auto& e : a)
        if (e != excluded && pick-- == 0) return e;
    return excluded;
}

// Element 0 is neither tested nor drawn; the choice is among index 1 and up. The first loop proves
// that a differing element exists, which is what lets the drawing loop end, and it also sends
// arrays of fewer than two elements away early.
Value ChooseOther(const Value& array, const Value& excluded) {
    const auto& a = array.arr();
    bool other = false;
    for (size_t i = 1; i < a.size(); ++i)
        if (a[i] != excluded) {
            other = true;
            break;
        }
    if (!other) return Value();  // drawing on would never end
    for (;;) {
        const Value& e = a[size_t(eng::GlobalRng().integerRange(1, int64_t(a.size()) - 1))];
        if (e != excluded) return e;
    }
}

// ---- Approach and angles ----

double reach(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    if (value > target) return std::max(value - step, target);
    return target;
}

// Covers 1/d of the remaining distance per call: from 0 to 100 with d = 4 gives 25, then 43.75.
// The min stops a d between 0 and 1 from overshooting.
double reach_tween(double value, double target, double d) {
    double diff = target - value;
    if (diff == 0) return value;
    double dist = std::fabs(diff);
    return value + (diff > 0 ? 1 : -1) * std::min(dist / d, dist);
}

// Brings any finite angle into 0 up to, but not including, 360: -90 becomes 270.
double NormalizedAngle(double a) {
    double r = std::fmod(a, 360.0);
    if (r < 0) r += 360.0;
    if (r >= 360.0) r -= 360.0;  // a tiny negative remainder rounds up to 360
    return r == 0 ? 0.0 : r;     // no -0
}

// Degrees counterclockwise from the right. Screen y grows downwards, so dy is negated and a point
// straight above gives 90. Equal points give 0.
double PointDirection(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    return NormalizedAngle(std::atan2(-(y2 - y1), x2 - x1) / kDeg);
}

// Differs from PointDirection only at the edges: with no final wrap, a tiny negative angle can
// round up to exactly 360, and a point straight to the right can give -0.
double PointDirectionLifted(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    double a = std::atan2(-(y2 - y1), x2 - x1) / kDeg;
    return a < 0 ? a + 360 : a;
}

// Compares plain numbers without wrapping at 360, so from 350 to 10 it counts downwards. Within
// one step it lands on the target.
double AngleCloser(double current, double target, double step) {
    if (current <= target - step) return current + step;
    if (current >= target + step) return current - step;
    return target;
}

// Gives the sign of the shorter turn for two angles of the same 0 to 360 range: from 350 to 10 is
// 1, from 10 to 350 is -1. Equal angles and exact half turns give 1.
int AngleDirection(double from, double to) {
    if (from < to && to - from < 180) return 1;
    if (from > to && from - to > 180) return 1;
    if (from > to && from - to < 180) return -1;
    if (from < to && to - from > 180) return -1;
    return 1;
}

// `surface` is the direction the surface faces. Heading 30 into one facing 180 gives 360 - 30 -
// 180 = 150. The result is not normalized and may be negative.
double BounceOffAngle(double dir, double surface) { return 2 * surface - dir - 180; }

// Straight up and straight down, 90 and 270, count as right.
int DirFromAngle(double a) {
    double n = NormalizedAngle(a);
    return n > 90 && n < 270 ? -1 : 1;
}

int DirFromDistance(double x1, double x2) { return x1 < x2 ? 1 : -1; }

double ImageAngleFromDirection(const eng::Entity& self, double dir) {
    // A mirrored sprite already points left at angle 0, so its angle is half a turn less:
    // direction 180 needs 0.
    return self.imageXscale < 0 ? dir - 180 : dir;
}

double AngleFromDir(int dir) { return dir == 1 ? 0 : 180; }

// ---- Lists, keyed maps, arrays and records ----

Value ListLoop(Value& list) {
    if (!list.isArray() || list.arr().empty()) return Value();
    auto& a = list.arr();
    Value first = a.front();
    a.erase(a.begin());
    a.push_back(first);
    return first;
}

Value MapFromPairsList(std::span<const Value> items) {
    Value m = Value::record();
    // Takes items two at a time; a last key without a value is dropped.
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
        const Value& k = items[i];
        m.set(k.isString() ? k.str() : ValueText(k), items[i + 1]);
    }
    return m;
}

int array_find(const Value& array, const Value& value) {
    const auto& a = array.arr();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] == value) return int(i);
    return -1;
}

int len(const Value& array) { return int(array.arr().size()); }
int len_safe(const Value& array) { return len(array); }

Value StringToArray(std::string_view text) {
    eng::Array out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = (unsigned char)text[i];
        // The lead byte tells the length of a UTF-8 character, so "aé" gives two elements of one
        // and two bytes. A stray byte becomes an element of its own, and a sequence cut off by the
        // end of the text is shortened to what is left.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > text.size()) n = text.size() - i;
        out.emplace_back(std::string(text.substr(i, n)));
        i += n;
    }
    return Value(std::move(out));
}

const Value& struct_get(const Value& record, std::string_view key) { return record.get(key); }

Value struct_get_safe(const Value& record, std::string_view key, const Value& fallback) {
    return record.has(key) ? record.get(key) : fallback;
}

// Leaves an existing value alone and returns whatever the record holds afterwards.
Value struct_set_if_need(Value& record, std::string_view key, Value value) {
    if (!record.has(key)) record.set(key, std::move(value));
    return record.get(key);
}

void struct_change_safe(Value& record, std::string_view key, double delta) {
    if (!record.has(key))
        record.set(key, delta);
    else
        record.set(key, record.get(key).num(0) + delta);
}

// ---- Function values ----

namespace {
// A slot is either filled or empty with its id in freeIds. Released ids are handed out again, so a
// kept copy of a released value may later call a different function.
struct FunctionTable {
    std::vector<Function> fns;
    std::vector<int> freeIds;
};
FunctionTable& Functions() {
    static FunctionTable t;
    return t;
}
}  // namespace

Value FunctionMake(Function fn) {
    auto& t = Functions();
    int id;
    if (!t.freeIds.empty()) {
        id = t.freeIds.back();
        t.freeIds.pop_back();
        t.fns[size_t(id)] = std::move(fn);
    } else {
        id = int(t.fns.size());
        t.fns.push_back(std::move(fn));
    }
    return Value(eng::FunctionId{id});
}

void FunctionRelease(const Value& f) {
    if (!f.isFunction()) return;
    auto& t = Functions();
    int id = f.function().id;
    // The check for an empty slot makes a second release harmless; without it the id would enter
    // freeIds twice and two functions would share one slot.
    if (id < 0 || size_t(id) >= t.fns.size() || !t.fns[size_t(id)]) return;
    t.fns[size_t(id)] = nullptr;
    t.freeIds.push_back(id);
}

// Judges the value alone and does not look into the function table. Undefined, false, an empty
// handle and the numbers -1 and -4 count as absent.
bool function_exists(const Value& v) {
    switch (v.type()) {
        case Value::Type::Undefined: return false;
        case Value::Type::Bool: return v.truthy();
        case Value::Type::Number: return v.num() != -1 && v.num() != -4;
        case Value::Type::Handle: return !v.handle().none();
        default: return true;
    }
}

// More than five arguments are logged and give false; a value that is no function, or whose slot
// is empty, gives undefined.
Value function_execute_list(const Value& f, std::span<const Value> args) {
    if (args.size() > 5) {
        Log("function_execute() needs more steps!");
        return Value(false);
    }
    if (!f.isFunction()) return Value();
    auto& t = Functions();
    int id = f.function().id;
    if (id < 0 || size_t(id) >= t.fns.size() || !t.fns[size_t(id)]) return Value();
    // Copy: the callable may make or release function values while it runs.
    Function fn = t.fns[size_t(id)];
    return fn(args);
}

// ---- Text ----

std::string TimeFormat(double seconds) {
    // Written as a negated test so that NaN becomes 0 along with negative times.
    if (!(seconds > 0)) seconds = 0;
    double hours = std::floor(seconds / 3600);
    double minutes = std::floor((seconds - hours * 3600) / 60);
    double secs = std::floor(std::fmod(seconds, 60.0));
    auto two = [](double v) {
        std::string s = std::to_string(int64_t(v));
        return v < 10 ? "0" + s : s;
    };
    // Hours appear only from 3600 seconds on: 3725 gives "01:02:05", while 59.9 gives "00:59".
    if (hours > 0) return two(hours) + ":" + two(minutes) + ":" + two(secs);
    return two(minutes) + ":" + two(secs);
}

std::string ValueText(const Value& v) {
    switch (v.type()) {
        case Value::Type::Undefined: return "undefined";
        case Value::Type::Null: return "null";
        case Value::Type::Bool: return v.truthy() ? "true" : "false";
        case Value::Type::String: return v.str();
        case Value::Type::Handle: return ValueText(Value(v.handle().number()));
        case Value::Type::Function: return "function " + std::to_string(v.function().id);
        case Value::Type::Number: {
            double d = v.num();
            if (std::isnan(d)) return "NaN";
            if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
            // The limit keeps the cast to int64_t in range. Other numbers get the shortest text
            // that reads back as the same double, unlike StrArg::NumberText with its two decimals.
            if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(int64_t(d));
            char buf[64];
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, r.ptr);
        }
        case Value::Type::Array:
        case Value::Type::Record: return v.dump();
    }
    return "";
}

// Adds a zero for each power of ten from 10^k down to 10 that exceeds n, so the width is k + 1
// digits: with k = 2, 5 gives "005" and 42 gives "042". From 10^k up nothing is added.
std::string StringLeadingZeroes(double n, int k) {
    std::string lead;
    for (int p = k; p >= 1; --p) {
        if (std::pow(10.0, p) > n)
            lead += "0";
        else
            break;
    }
    return lead + ValueText(Value(n));
}

std::string string_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += c >= 'a' && c <= 'z' ? char(c - 32) : char(c);
            ++i;
            continue;
        }
        // Two-byte sequences cover every letter that needs changing.
        if ((c & 0xE0) == 0xC0 && i + 1 < text.size() && (text[i + 1] & 0xC0) == 0x80) {
            // Joins the low five and six bits of the pair: C3 A9 (é) is 0xE9, which becomes 0xC9
            // and is written as C3 89. In the later ranges capital and small letter are
            // neighbours, and whether the small one is odd or even differs by range.
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) cp -= 0x20;       // à..þ
            else if (cp == 0xFF) cp = 0x178;                                  // ÿ
            else if (cp >= 0x100 && cp <= 0x137 && (cp & 1)) cp -= 1;        // ā..ķ
            else if (cp >= 0x139 && cp <= 0x148 && !(cp & 1)) cp -= 1;       // ĺ..ň
            else if (cp >= 0x14A && cp <= 0x177 && (cp & 1)) cp -= 1;        // ŋ..ŷ
            else if (cp >= 0x179 && cp <= 0x17E && !(cp & 1)) cp -= 1;       // ź..ž
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
            i += 2;
            continue;
        }
        // Longer sequences and broken bytes are copied unchanged. Changed pairs stay two bytes
        // long, so the result has the length of the input.
        out += char(c);
        ++i;
    }
    return out;
}

}  // namespace game
