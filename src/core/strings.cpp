/*
 * Turns numbers and values into display text, looks texts up by key, and swaps "%" marks for
 * values. The header's `_s` runs StringByKey first and StringFill second, so a missing key still
 * gives a readable text and its values are dropped unless the key itself holds a "%".
 */
#include "core/strings.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string StrArg::NumberText(double n) {
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "inf" : "-inf";
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", n);
        std::string s = buf;
        return s == "-0" ? "0" : s;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", n);
    // Two decimals are cut back from the right: 2.50 becomes "2.5". For -0.001 the text goes from
    // "-0.00" to "-0", which the last line turns into "0".
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

StrArg::StrArg(const eng::Value& v) {
    if (v.isString()) text_ = v.str();
    else if (v.isBool()) text_.assign(1, v.truthy() ? '1' : '0');
    else if (v.isNumber()) text_ = NumberText(v.num());
    else if (v.isUndefined()) text_ = "undefined";
    else text_ = v.dump();
}

const StringTable* StringTableLive() { return ConfigExists() ? &config().strings : nullptr; }

std::string StringByKey(std::string_view key) {
    if (const StringTable* t = StringTableLive()) {
        auto it = t->find(std::string(key));
        if (it != t->end()) return it->second;
    }
    return std::string(key) + " (!)";
}

std::string StringFill(std::string text, std::initializer_list<StrArg> values) {
    // Each value searches from the start again: a "%" that an earlier value
    // brought in is a placeholder for the later ones.
    for (const StrArg& v : values) {
        size_t at = text.find('%');
        if (at == std::string::npos) break;
        text.replace(at, 1, v.text());
    }
    return text;
}

}  // namespace game
