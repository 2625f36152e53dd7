#pragma once
// Memory for entities that come and go by the hundreds a frame (shots,
// damage numbers, blast rings). A freed block is kept for the next one, and
// fresh blocks come a chunk at a time, so a steady stream of them allocates
// nothing once the pool has grown to the largest crowd seen.
#include <cstddef>
#include <new>
#include <vector>

namespace game {

template <class T, std::size_t PerChunk = 128>
class BlockPool {
public:
    // A block for one T (another size, as a subclass would ask, goes to the heap).
    static void* take(std::size_t size) {
        if (size != sizeof(T)) return ::operator new(size);
        if (!free_) grow();
        Free* b = free_;
        free_ = b->next;
        return b;
    }
    static void give(void* p, std::size_t size) {
        if (!p) return;
        if (size != sizeof(T)) {
            ::operator delete(p);
            return;
        }
        Free* b = static_cast<Free*>(p);
        b->next = free_;
        free_ = b;
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t kStride =
        (sizeof(T) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    static_assert(alignof(T) <= alignof(std::max_align_t));

    static void grow() {
        // The chunks live as long as the process; the list keeps them reachable.
        static std::vector<void*>* chunks = new std::vector<void*>;
        char* c = static_cast<char*>(::operator new(kStride * PerChunk));
        chunks->push_back(c);
        for (std::size_t i = PerChunk; i-- > 0;) {
            Free* b = reinterpret_cast<Free*>(c + i * kStride);
            b->next = free_;
            free_ = b;
        }
    }
    static inline Free* free_ = nullptr;
};

}  // namespace game
