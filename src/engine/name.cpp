#include "engine/name.h"

#include <ostream>
#include <unordered_set>

namespace eng {

namespace {
struct ViewHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};
// Never freed: names outlive every static that holds one. Node-based, so a
// kept copy never moves.
std::unordered_set<std::string, ViewHash, std::equal_to<>>& Kept() {
    static auto* kept = new std::unordered_set<std::string, ViewHash, std::equal_to<>>();
    return *kept;
}
}  // namespace

const std::string* Name::Keep(std::string_view s) {
    auto& kept = Kept();
    auto it = kept.find(s);
    if (it == kept.end()) it = kept.emplace(s).first;
    return &*it;
}

const std::string* Name::Empty() {
    static const std::string* empty = Keep("");
    return empty;
}

size_t Name::KeptCount() { return Kept().size(); }

std::ostream& operator<<(std::ostream& o, const Name& n) { return o << n.str(); }

}  // namespace eng
