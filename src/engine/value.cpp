/*
 * Implements the dynamic value on top of a variant whose arrays and records sit behind shared
 * pointers, so a write through one copy shows in the others until clone() separates them. Const
 * reads do not fail on a wrong type: they give a fallback or a shared empty constant. Writes go
 * through the non-const rec() and arr(), which turn an undefined value into a container and throw
 * on other mismatches. JSON conversion walks the same tree in both directions, and dump() and
 * parse() add the text form.
 */
#include "engine/value.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace eng {

namespace {
// Const reads return references, so a miss needs an object that outlives the call. These are
// shared by all misses.
const Value kUndefined{};
const std::string kEmptyString;
const Record kEmptyRecord;
const Array kEmptyArray;
}  // namespace

Value Value::record(std::initializer_list<std::pair<const std::string, Value>> items) {
    Record r;
    // Assignment lets the last duplicate win: {"a", 1}, {"a", 2} gives a = 2, where emplace would
    // keep 1.
    for (auto& [k, v] : items) r[k] = v;
    return Value(std::move(r));
}

const char* Value::typeName() const {
    // type() is the variant's index cast to Type, so the enum and the variant's alternatives must
    // stay in the same order.
    switch (type()) {
        case Type::Undefined: return "undefined";
        case Type::Null: return "null";
        case Type::Bool: return "bool";
        case Type::Number: return "number";
        case Type::String: return "string";
        case Type::Array: return "array";
        case Type::Record: return "struct";
        case Type::Handle: return "ref";
        case Type::Function: return "method";
    }
    return "?";
}

// Strings are not parsed: "12" gives the fallback. A handle gives its number here, whereas
// integer() tests isNumeric() first and returns its fallback for one.
double Value::num(double fallback) const {
    switch (type()) {
        case Type::Number: return std::get<double>(v_);
        case Type::Bool: return std::get<bool>(v_) ? 1.0 : 0.0;
        case Type::Handle: return std::get<Handle>(v_).number();
        default: return fallback;
    }
}

const std::string& Value::str() const { return isString() ? std::get<std::string>(v_) : kEmptyString; }

bool Value::truthy() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(v_);
        // The threshold is strict: 0.5 and every negative number are off, 0.6 is on, and NaN
        // compares false.
        case Type::Number: return std::get<double>(v_) > 0.5;
        case Type::Handle: return !std::get<Handle>(v_).none();
        // Content does not matter here: an empty string or an empty array is on.
        case Type::String: case Type::Array: case Type::Record: case Type::Function: return true;
        default: return false;
    }
}

const Value& Value::get(std::string_view key) const {
    if (!isRecord()) return kUndefined;
    auto& r = *std::get<std::shared_ptr<Record>>(v_);
    // The map's std::less<> compares a string_view with the keys directly, so a lookup builds no
    // temporary string.
    auto it = r.find(key);
    return it == r.end() ? kUndefined : it->second;
}

bool Value::has(std::string_view key) const {
    if (!isRecord()) return false;
    auto& r = *std::get<std::shared_ptr<Record>>(v_);
    return r.find(key) != r.end();
}

Record& Value::rec() {
    // Copies taken while this was still undefined do not share the new container; only later
    // copies do.
    if (isUndefined()) v_ = std::make_shared<Record>();
    // Null is a type of its own, so it throws here rather than becoming a record.
    if (!isRecord()) throw std::logic_error(std::string("not a struct: ") + typeName());
    return *std::get<std::shared_ptr<Record>>(v_);
}

const Record& Value::rec() const { return isRecord() ? *std::get<std::shared_ptr<Record>>(v_) : kEmptyRecord; }

Value& Value::operator[](std::string_view key) {
    auto& r = rec();
    auto it = r.find(key);
    if (it != r.end()) return it->second;
    // A missing key is inserted as undefined, so even reading through this operator makes has()
    // true afterwards; get() leaves the record as it is.
    return r.emplace(std::string(key), Value{}).first->second;
}

bool Value::erase(std::string_view key) {
    if (!isRecord()) return false;
    auto& r = *std::get<std::shared_ptr<Record>>(v_);
    auto it = r.find(key);
    if (it == r.end()) return false;
    r.erase(it);
    return true;
}

Array& Value::arr() {
    if (isUndefined()) v_ = std::make_shared<Array>();
    if (!isArray()) throw std::logic_error(std::string("not an array: ") + typeName());
    return *std::get<std::shared_ptr<Array>>(v_);
}

const Array& Value::arr() const { return isArray() ? *std::get<std::shared_ptr<Array>>(v_) : kEmptyArray; }

const Value& Value::at(size_t i) const {
    auto& a = arr();
    return i < a.size() ? a[i] : kUndefined;
}

Value& Value::operator[](size_t i) {
    auto& a = arr();
    // With 2 elements, index 5 grows the array to 6 and leaves 2 to 4 undefined. Growth may move
    // the elements, which invalidates references taken earlier.
    if (i >= a.size()) a.resize(i + 1);
    return a[i];
}

void Value::push(Value v) { arr().push_back(std::move(v)); }

size_t Value::size() const {
    if (isArray()) return arr().size();
    if (isRecord()) return rec().size();
    return 0;
}

// Recurses so that nested containers are copied too. One container reachable by two paths comes
// out as two separate copies.
Value Value::clone() const {
    if (isArray()) {
        Array out;
        out.reserve(arr().size());
        for (auto& e : arr()) out.push_back(e.clone());
        return Value(std::move(out));
    }
    if (isRecord()) {
        Record out;
        for (auto& [k, e] : rec()) out.emplace(k, e.clone());
        return Value(std::move(out));
    }
    return *this;
}

// Tests identity, not content: two equal arrays built separately give false, and so do any two
// scalars.
bool Value::sameContainer(const Value& o) const {
    if (isArray() && o.isArray()) return &arr() == &o.arr();
    if (isRecord() && o.isRecord()) return &rec() == &o.rec();
    return false;
}

bool operator==(const Value& a, const Value& b) {
    // No conversion between types: the number 1 and true are unequal.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Value::Type::Array: return a.arr() == b.arr();
        case Value::Type::Record: return a.rec() == b.rec();
        // Containers must not get here, since comparing their shared pointers would compare
        // addresses instead of content.
        default: return a.v_ == b.v_;
    }
}

nlohmann::json Value::toJson() const {
    switch (type()) {
        case Type::Undefined:
        case Type::Null: return nullptr;
        case Type::Bool: return std::get<bool>(v_);
        case Type::Number: {
            double d = std::get<double>(v_);
            // 3.0 is written as 3, while 2.5 stays a fraction. The bound lies just under 2^53,
            // below which a double holds every whole number exactly.
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return int64_t(d);
            // JSON has no form for infinity or NaN.
            if (!std::isfinite(d)) return nullptr;
            return d;
        }
        case Type::String: return str();
        // The type is lost in JSON: fromJson() reads this back as a plain number.
        case Type::Handle: return std::get<Handle>(v_).number();
        case Type::Function: return std::get<FunctionId>(v_).id;
        case Type::Array: {
            auto j = nlohmann::json::array();
            for (auto& e : arr()) j.push_back(e.toJson());
            return j;
        }
        case Type::Record: {
            auto j = nlohmann::json::object();
            for (auto& [k, e] : rec()) j[k] = e.toJson();
            return j;
        }
    }
    return nullptr;
}

Value Value::fromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return Value::null();
        case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer: return Value(double(j.get<int64_t>()));
        // Integers beyond 2^53 are rounded to the nearest double.
        case nlohmann::json::value_t::number_unsigned: return Value(double(j.get<uint64_t>()));
        case nlohmann::json::value_t::number_float: return Value(j.get<double>());
        case nlohmann::json::value_t::string: return Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            Array a;
            a.reserve(j.size());
            for (auto& e : j) a.push_back(fromJson(e));
            return Value(std::move(a));
        }
        case nlohmann::json::value_t::object: {
            Record r;
            for (auto it = j.begin(); it != j.end(); ++it) r.emplace(it.key(), fromJson(it.value()));
            return Value(std::move(r));
        }
        default: return Value{};
    }
}

std::string Value::dump(int indent) const { return toJson().dump(indent); }

Value Value::parse(std::string_view text) {
    auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error yields a discarded value. The valid text null still
    // gives Null, so callers can tell the two apart.
    if (j.is_discarded()) return Value{};
    return fromJson(j);
}

}  // namespace eng
