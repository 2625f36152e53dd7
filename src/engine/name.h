#pragma once
// A short text that many objects hold the same few values of (a kind's id,
// a fight state): one pointer to a kept copy instead of a string each.
// Equal names share the copy, so comparing two names compares pointers.
// Assigning the value a name already holds looks nothing up, so a state
// written every frame costs a comparison. Kept copies are never dropped:
// names come from the code and the data files, a bounded set.
#include <compare>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace eng {

class Name {
public:
    Name() : s_(Empty()) {}
    Name(const char* s) : s_(Keep(s)) {}
    Name(std::string_view s) : s_(Keep(s)) {}
    Name(const std::string& s) : s_(Keep(s)) {}

    Name& operator=(const char* s) { return assign(s); }
    Name& operator=(std::string_view s) { return assign(s); }
    Name& operator=(const std::string& s) { return assign(s); }
    Name& operator+=(std::string_view s) { return assign(*s_ + std::string(s)); }

    const std::string& str() const { return *s_; }
    operator const std::string&() const { return *s_; }
    operator std::string_view() const { return *s_; }

    const char* c_str() const { return s_->c_str(); }
    const char* data() const { return s_->data(); }
    bool empty() const { return s_->empty(); }
    size_t size() const { return s_->size(); }
    size_t length() const { return s_->size(); }
    char operator[](size_t i) const { return (*s_)[i]; }
    char front() const { return s_->front(); }
    char back() const { return s_->back(); }
    std::string::const_iterator begin() const { return s_->begin(); }
    std::string::const_iterator end() const { return s_->end(); }
    size_t find(std::string_view t, size_t pos = 0) const { return s_->find(t, pos); }
    size_t find(char c, size_t pos = 0) const { return s_->find(c, pos); }
    size_t rfind(std::string_view t, size_t pos = std::string::npos) const { return s_->rfind(t, pos); }
    size_t rfind(char c, size_t pos = std::string::npos) const { return s_->rfind(c, pos); }
    std::string substr(size_t pos = 0, size_t n = std::string::npos) const { return s_->substr(pos, n); }
    int compare(std::string_view t) const { return s_->compare(t); }
    bool starts_with(std::string_view t) const { return s_->starts_with(t); }
    bool ends_with(std::string_view t) const { return s_->ends_with(t); }

    friend bool operator==(const Name& a, const Name& b) { return a.s_ == b.s_; }
    friend bool operator==(const Name& a, std::string_view b) { return *a.s_ == b; }
    friend bool operator==(const Name& a, const char* b) { return *a.s_ == b; }
    friend bool operator==(const Name& a, const std::string& b) { return *a.s_ == b; }
    friend std::strong_ordering operator<=>(const Name& a, const Name& b) { return *a.s_ <=> *b.s_; }
    friend std::strong_ordering operator<=>(const Name& a, const std::string& b) { return *a.s_ <=> b; }

    friend std::string operator+(const Name& a, const Name& b) { return *a.s_ + *b.s_; }
    friend std::string operator+(const Name& a, std::string_view b) { return *a.s_ + std::string(b); }
    friend std::string operator+(const Name& a, const char* b) { return *a.s_ + b; }
    friend std::string operator+(const Name& a, const std::string& b) { return *a.s_ + b; }
    friend std::string operator+(const Name& a, char b) { return *a.s_ + b; }
    friend std::string operator+(const char* a, const Name& b) { return a + *b.s_; }
    friend std::string operator+(const std::string& a, const Name& b) { return a + *b.s_; }
    friend std::string operator+(std::string&& a, const Name& b) { return std::move(a) + *b.s_; }
    friend std::string operator+(char a, const Name& b) { return a + *b.s_; }

    friend std::ostream& operator<<(std::ostream& o, const Name& n);

    // The number of distinct names kept so far.
    static size_t KeptCount();

private:
    Name& assign(std::string_view s) {
        if (std::string_view(*s_) != s) s_ = Keep(s);
        return *this;
    }
    static const std::string* Keep(std::string_view s);
    static const std::string* Empty();

    const std::string* s_;
};

}  // namespace eng

template <>
struct std::hash<eng::Name> {
    size_t operator()(const eng::Name& n) const noexcept { return std::hash<std::string>()(n.str()); }
};
