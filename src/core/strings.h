#pragma once
// Text lookup. Every text the game shows is fetched by key from the live
// string table (Config.strings) and has its "%" placeholders filled here.
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/config.h"
#include "engine/value.h"

namespace game {

// One value for a placeholder, already turned into its text.
class StrArg {
public:
    StrArg(std::string_view s) : text_(s) {}
    StrArg(const char* s) : text_(s ? s : "") {}
    StrArg(const std::string& s) : text_(s) {}
    StrArg(int n) : text_(NumberText(n)) {}
    StrArg(long n) : text_(NumberText(double(n))) {}
    StrArg(long long n) : text_(NumberText(double(n))) {}
    StrArg(unsigned n) : text_(NumberText(n)) {}
    StrArg(unsigned long n) : text_(NumberText(double(n))) {}
    StrArg(double n) : text_(NumberText(n)) {}
    StrArg(float n) : text_(NumberText(n)) {}
    StrArg(bool b) : text_(b ? "1" : "0") {}
    StrArg(const eng::Value& v);

    const std::string& text() const { return text_; }

    // Whole numbers without decimals; others with at most two, trailing zeros cut.
    static std::string NumberText(double n);

private:
    std::string text_;
};

// The table's text for the key, or the key followed by " (!)".
std::string StringByKey(std::string_view key);
// The live table, or null before Config exists.
const StringTable* StringTableLive();

// Fills the first remaining "%" with each value in turn. "%"s left over stay;
// values beyond the last "%" change nothing.
std::string StringFill(std::string text, std::initializer_list<StrArg> values);

template <typename... A>
std::string _f(std::string_view text, const A&... values) {
    return StringFill(std::string(text), {StrArg(values)...});
}

template <typename... A>
std::string _s(std::string_view key, const A&... values) {
    return StringFill(StringByKey(key), {StrArg(values)...});
}

// A key shown by name (statistic keys, buff ids): the lookup without values.
inline std::string Str(std::string_view key) { return StringByKey(key); }

}  // namespace game
