// The pool behind the shots, damage numbers and blast rings: a block is
// never handed out twice while in use, freed ones come back first, and
// requests of another size go to the heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/block_pool.h"

namespace {

struct Big {
    double v[37];
};
struct Derived : Big {
    double more[3];
};

using Pool = game::BlockPool<Big, 16>;

TEST(BlockPool, LiveBlocksAreDistinctAlignedAndApartAcrossChunks) {
    std::vector<void*> live;
    for (int i = 0; i < 50; ++i) live.push_back(Pool::take(sizeof(Big)));  // past three chunks
    std::vector<uintptr_t> at;
    for (void* p : live) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
        at.push_back(reinterpret_cast<uintptr_t>(p));
    }
    std::sort(at.begin(), at.end());
    for (size_t i = 1; i < at.size(); ++i) ASSERT_GE(at[i] - at[i - 1], sizeof(Big)) << "blocks overlap";
    // Writing one block leaves every other untouched.
    for (size_t i = 0; i < live.size(); ++i) static_cast<Big*>(live[i])->v[36] = double(i);
    for (size_t i = 0; i < live.size(); ++i) EXPECT_EQ(static_cast<Big*>(live[i])->v[36], double(i));
    for (void* p : live) Pool::give(p, sizeof(Big));
}

TEST(BlockPool, AFreedBlockIsReusedAndAUsedOneIsNot) {
    void* a = Pool::take(sizeof(Big));
    void* b = Pool::take(sizeof(Big));
    Pool::give(a, sizeof(Big));
    void* c = Pool::take(sizeof(Big));
    EXPECT_EQ(c, a);  // the last freed comes back first
    void* d = Pool::take(sizeof(Big));
    EXPECT_NE(d, b);
    EXPECT_NE(d, c);
    for (void* p : {b, c, d}) Pool::give(p, sizeof(Big));
}

TEST(BlockPool, AnotherSizeIsLeftToTheHeap) {
    std::set<void*> pooled;
    for (int i = 0; i < 4; ++i) pooled.insert(Pool::take(sizeof(Big)));
    for (void* p : pooled) Pool::give(p, sizeof(Big));
    void* other = Pool::take(sizeof(Derived));
    EXPECT_EQ(pooled.count(other), 0u);
    Pool::give(other, sizeof(Derived));  // back to the heap, not the free list
    for (int i = 0; i < 4; ++i) {
        void* p = Pool::take(sizeof(Big));
        EXPECT_EQ(pooled.count(p), 1u);
        EXPECT_NE(p, other);
    }
    Pool::give(nullptr, sizeof(Big));  // harmless
}

}  // namespace
