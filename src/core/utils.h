#pragma once
// Small routines every subsystem leans on: random choice from the shared pool
// and from the engine generator, approach and angles, frame countdowns, list,
// map and record helpers, function values and time text.
//
// Angles are degrees, counter-clockwise, 0 to the right; facings are +1 right,
// -1 left.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/randomizer.h"
#include "engine/entity.h"
#include "engine/random.h"
#include "engine/value.h"

namespace game {

using eng::Value;

// ---- Random pool (repeatable between co-op peers) ----

// Config.rando; before Config exists (tools, bare tests) a process-wide pool.
Randomizer& Rando();
// The next pool value times n, rounded: 0 to n. The two ends come half as
// often as the inner values.
int RandInt(int n);

// One of the values, picked with RandInt; a single value still uses up a pool value.
template <class T, class... R>
T ChooseRand(T first, R... rest) {
    std::array<T, 1 + sizeof...(R)> v{std::move(first), T(std::move(rest))...};
    return v[size_t(RandInt(int(v.size()) - 1))];
}

int GetSeed();
// Seeds the engine generator from the clock.
void Randomize();

// Shuffles in place. The engine generator is re-seeded from the pool for the
// shuffle and from the pool's seed after it, so peers stay in step.
void ShuffleBegin();
void ShuffleEnd();
template <class T>
void Shuffle(std::vector<T>& list) {
    ShuffleBegin();
    eng::GlobalRng().shuffle(list);
    ShuffleEnd();
}
void Shuffle(Value& list);

// ---- Engine-generator draws (they leave the pool alone) ----

// True when a whole draw from 0 to 100 is below p: probability p/101.
bool chance(double p);
// A random element; undefined for an empty list. With `excluded` given (not
// undefined) and more than one element, one of those that differ from it, or
// `excluded` itself when none differs.
Value RandFromList(const Value& list, const Value& excluded = Value());
// A random element of index 1 and up that differs from `excluded`; undefined
// when there is none.
Value ChooseOther(const Value& array, const Value& excluded);

// ---- Approach and angles ----

// value moved toward target by step, never past it.
double reach(double value, double target, double step);
// value moved by a 1/d share of the remaining distance.
double reach_tween(double value, double target, double d);
double NormalizedAngle(double a);  // into [0, 360)
// Degrees to radians: multiply by it (divide by it for degrees).
inline constexpr double kDeg = 3.14159265358979323846 / 180.0;
// The heading from (x1, y1) to (x2, y2), screen y down, in [0, 360); 0 for one point.
double PointDirection(double x1, double y1, double x2, double y2);
// The same heading with a negative angle only lifted by 360: it keeps -0 and
// can round up to 360 where PointDirection gives 0. The places that always
// used it keep it, so seeded runs repeat exactly.
double PointDirectionLifted(double x1, double y1, double x2, double y2);
// Plain numbers: no wrap at 360.
double AngleCloser(double current, double target, double step);
// +1 or -1: the shorter way round from `from` to `to` (+1 when equal or 180 apart).
int AngleDirection(double from, double to);
double BounceOffAngle(double dir, double surface);
int DirFromAngle(double a);
int DirFromDistance(double x1, double x2);
double ImageAngleFromDirection(const eng::Entity& self, double dir);
double AngleFromDir(int dir);

// ---- Frame countdowns ----
// They act on fields the calling entity (or any struct) declares itself:
// mDelay, delayTime, delayEnd for DelayThis; lock for Lock; actionTimer,
// actionDelay, actionTimes, actionMax for ActionTimer; wait, waiting for Wait.

template <class E>
void DelayThis(E& self, double n) {
    self.delayTime = 0;
    self.mDelay = n;
}
// True once the armed delay has run out.
template <class E>
bool DelayThis(E& self) {
    self.delayTime += 1;
    if (self.mDelay > 0) {
        self.delayEnd = 0;
        self.mDelay -= 1;
        return false;
    }
    self.delayEnd += 1;
    return true;
}

template <class E>
void Wait(E& other, double n) {
    other.wait = n;
    other.waiting = true;
}

// Characters keep their lock in hits() and their action timer in books(),
// blocks made on the first write (hitsMut(), booksMut()); other users
// hold the fields themselves.
template <class E>
const auto& LockRead(const E& e) {
    if constexpr (requires { e.hits(); }) return e.hits();
    else return e;
}
template <class E>
auto& LockWrite(E& e) {
    if constexpr (requires { e.hitsMut(); }) return e.hitsMut();
    else return e;
}
template <class E>
const auto& TimerRead(const E& e) {
    if constexpr (requires { e.books(); }) return e.books();
    else return e;
}
template <class E>
auto& TimerWrite(E& e) {
    if constexpr (requires { e.booksMut(); }) return e.booksMut();
    else return e;
}

template <class E>
void Lock(E& self, double n) {
    if (LockRead(self).lock != n) LockWrite(self).lock = n;
}
// True once the lock has run out.
template <class E>
bool Lock(E& self) {
    if (LockRead(self).lock > 0) {
        LockWrite(self).lock -= 1;
        return false;
    }
    return true;
}

template <class E>
void ActionTimerSet(E& self, double delay, double max) {
    self.actionDelay = delay;
    TimerWrite(self).actionMax = max;
    TimerWrite(self).actionTimes = 0;
    TimerWrite(self).actionTimer = delay;
}
template <class E>
void ActionTimerReset(E& self) {
    TimerWrite(self).actionTimes = 0;
    TimerWrite(self).actionTimer = self.actionDelay;
}
// Counts down; at 0 it re-arms and is true once actionMax rounds have passed
// (every round when actionMax is 0). A delay of 0 never fires.
template <class E>
bool ActionTimer(E& self) {
    if (TimerRead(self).actionTimer > 0) {
        TimerWrite(self).actionTimer -= 1;
        if (TimerRead(self).actionTimer <= 0) {
            TimerWrite(self).actionTimes += 1;
            TimerWrite(self).actionTimer = self.actionDelay;
            return TimerRead(self).actionTimes >= TimerRead(self).actionMax || TimerRead(self).actionMax == 0;
        }
    }
    return false;
}

// ---- Lists, keyed maps, arrays and records ----

template <class... A>
Value ListFromArgs(A&&... values) {
    eng::Array a;
    a.reserve(sizeof...(A));
    (a.emplace_back(std::forward<A>(values)), ...);
    return Value(std::move(a));
}
template <class... A>
Value array_from_args(A&&... values) {
    return ListFromArgs(std::forward<A>(values)...);
}
// Moves the first element to the end and returns it; undefined for an empty list.
Value ListLoop(Value& list);

Value MapFromPairsList(std::span<const Value> items);
// key, value, key, value, ...; an odd last value is ignored.
template <class... A>
Value MapFromPairs(A&&... items) {
    std::array<Value, sizeof...(A)> v{Value(std::forward<A>(items))...};
    return MapFromPairsList(std::span<const Value>(v.data(), v.size()));
}

int array_find(const Value& array, const Value& value);
int len(const Value& array);
int len_safe(const Value& array);
Value StringToArray(std::string_view text);  // one element per (UTF-8) character

const Value& struct_get(const Value& record, std::string_view key);
Value struct_get_safe(const Value& record, std::string_view key, const Value& fallback);
// Sets the member when absent; returns the member's value.
Value struct_set_if_need(Value& record, std::string_view key, Value value);
// member = delta when absent, else member + delta.
void struct_change_safe(Value& record, std::string_view key, double delta);

// ---- Function values ----
// A function value is a FunctionId in a Value, naming a registered callable.

using Function = std::function<Value(std::span<const Value>)>;
Value FunctionMake(Function fn);
// Frees the id of a callable made for one owner (a button, a popup).
void FunctionRelease(const Value& f);
// False for undefined, false, -1 and the no-entity value; true otherwise.
bool function_exists(const Value& v);
// Calls f with the values; more than five is refused with a message and false.
Value function_execute_list(const Value& f, std::span<const Value> args);
template <class... A>
Value function_execute(const Value& f, A&&... args) {
    std::array<Value, sizeof...(A)> v{Value(std::forward<A>(args))...};
    return function_execute_list(f, std::span<const Value>(v.data(), v.size()));
}

// ---- Text ----

// "mm:ss", or "hh:mm:ss" from one hour on.
std::string TimeFormat(double seconds);
// A value as the game writes it in logs: whole numbers without a fraction.
std::string ValueText(const Value& v);
// n led by zeros up to k + 1 digits: (5, 2) gives "005".
std::string StringLeadingZeroes(double n, int k);
// Upper case for the languages the game ships: ASCII, Latin-1 and Latin
// Extended-A letters (ä -> Ä, ė -> Ė, ß stays); other characters unchanged.
std::string string_upper(std::string_view text);
inline double RealFromBool(bool b) { return b ? 1 : 0; }
inline bool BoolFromReal(double v) { return v == 1; }

}  // namespace game
