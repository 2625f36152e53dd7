#pragma once
// A small dynamic value for records the game treats as keyed maps of open
// shape: catalogue rows, save sections, mod maps, network messages.
// Arrays and records have reference semantics (copies share the container),
// like the scripting model the game was designed around; use clone() for a
// deep copy. Undefined is distinct from 0, false and null.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/handle.h"
#include "engine/name.h"

namespace eng {

class Value;
using Array = std::vector<Value>;
using Record = std::map<std::string, Value, std::less<>>;

struct FunctionId {
    int id = -1;
    friend bool operator==(FunctionId a, FunctionId b) { return a.id == b.id; }
};

class Value {
public:
    enum class Type { Undefined, Null, Bool, Number, String, Array, Record, Handle, Function };

    Value() = default;
    Value(std::nullptr_t) : v_(NullT{}) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(double(n)) {}
    Value(long n) : v_(double(n)) {}
    Value(long long n) : v_(double(n)) {}
    Value(unsigned n) : v_(double(n)) {}
    Value(unsigned long n) : v_(double(n)) {}
    Value(double n) : v_(n) {}
    Value(float n) : v_(double(n)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const Name& s) : v_(s.str()) {}
    Value(Handle h) : v_(h) {}
    Value(FunctionId f) : v_(f) {}
    Value(Array a) : v_(std::make_shared<Array>(std::move(a))) {}
    Value(Record r) : v_(std::make_shared<Record>(std::move(r))) {}

    static Value null() { return Value(nullptr); }
    static Value array(std::initializer_list<Value> items = {}) { return Value(Array(items)); }
    static Value record() { return Value(Record{}); }
    static Value record(std::initializer_list<std::pair<const std::string, Value>> items);

    Type type() const { return Type(v_.index()); }
    const char* typeName() const;
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isRecord() const { return type() == Type::Record; }
    bool isHandle() const { return type() == Type::Handle; }
    bool isFunction() const { return type() == Type::Function; }
    // A number or a boolean (booleans are numbers in the game's arithmetic).
    bool isNumeric() const { return isNumber() || isBool(); }

    // Typed reads with a fallback for the wrong type.
    double num(double fallback = 0) const;
    int integer(int fallback = 0) const { return isNumeric() ? int(num()) : fallback; }
    const std::string& str() const;  // empty string when not a string
    std::string strOr(std::string fallback) const { return isString() ? str() : fallback; }
    Handle handle() const { return isHandle() ? std::get<Handle>(v_) : Handle{}; }
    FunctionId function() const { return isFunction() ? std::get<FunctionId>(v_) : FunctionId{}; }
    // Truthiness as the game reads flags: undefined, null, false, 0, -4-handles are off.
    bool truthy() const;

    // Records. A read of a missing key or of a non-record yields undefined.
    const Value& get(std::string_view key) const;
    bool has(std::string_view key) const;
    Value& operator[](std::string_view key);  // makes this a record if undefined
    void set(std::string_view key, Value v) { (*this)[key] = std::move(v); }
    bool erase(std::string_view key);
    Record& rec();              // makes this a record if undefined; throws if other type
    const Record& rec() const;  // empty record when not a record

    // Arrays. Out-of-range reads yield undefined.
    const Value& at(size_t i) const;
    Value& operator[](size_t i);  // grows the array as needed
    Value& operator[](int i) { return (*this)[size_t(i)]; }
    void push(Value v);
    size_t size() const;  // elements of an array, keys of a record, 0 otherwise
    Array& arr();
    const Array& arr() const;

    Value clone() const;  // deep copy
    bool sameContainer(const Value& o) const;

    // Structural equality (containers compared by content).
    friend bool operator==(const Value& a, const Value& b);
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

    // JSON: whole numbers are written without a fraction; handles and functions
    // are written as numbers (handle -4 when empty); undefined becomes null.
    nlohmann::json toJson() const;
    static Value fromJson(const nlohmann::json& j);
    std::string dump(int indent = -1) const;
    // Parses JSON text; returns undefined on any error.
    static Value parse(std::string_view text);

private:
    struct NullT {
        friend bool operator==(NullT, NullT) { return true; }
    };
    std::variant<std::monostate, NullT, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Record>, Handle, FunctionId>
        v_;
};

}  // namespace eng
