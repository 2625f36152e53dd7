#pragma once
// Containers handed back emptied but with their room, for the next user of
// the same type: a stream of short-lived lists (shot names, hit lists,
// effect lists) stops allocating once it has peaked.
#include <utility>
#include <vector>

namespace game {

template <class C>
class SpareRoom {
public:
    // Moves a kept container into `into`; false when none is kept.
    static bool take(C& into) {
        std::vector<C>& s = spares();
        if (s.empty()) return false;
        into = std::move(s.back());
        s.pop_back();
        return true;
    }
    static void give(C&& c) {
        c.clear();
        spares().push_back(std::move(c));
    }

private:
    // Lives as long as the process: entities may go away during static teardown.
    static std::vector<C>& spares() {
        static auto* s = new std::vector<C>;
        return *s;
    }
};

}  // namespace game
