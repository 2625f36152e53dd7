// Pooled entity memory: a block is never handed out while its entity lives,
// and a world that keeps making and dropping entities stops taking memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/world.h"

namespace {

// Kinds of several sizes, each carrying a pattern that tells whether anyone
// else has written over it.
template <size_t Bytes>
class Payload : public eng::Entity {
    SURVIVOR_KIND(Payload, eng::Entity)
public:
    unsigned char bytes[Bytes];
    void stamp(unsigned char v) { std::memset(bytes, v, Bytes); }
    bool intact(unsigned char v) const {
        return std::all_of(std::begin(bytes), std::end(bytes), [v](unsigned char b) { return b == v; });
    }
};
using Small = Payload<8>;
using Shot = Payload<700>;
using Crowd = Payload<3700>;
using Huge = Payload<20000>;  // past the largest size class: straight from the heap

struct Stamped {
    eng::Entity* e;
    size_t size;
    unsigned char mark;
    bool (*intact)(const eng::Entity*, unsigned char);
};
template <class T>
Stamped Make(eng::World& w, unsigned char mark) {
    T* e = w.create<T>(0, 0);
    e->stamp(mark);
    return {e, sizeof(T), mark, [](const eng::Entity* p, unsigned char v) { return static_cast<const T*>(p)->intact(v); }};
}

TEST(EntityPool, NoLiveEntityIsGivenAnotherOnesMemory) {
    eng::World world;
    std::vector<Stamped> live;
    unsigned char mark = 1;
    auto make = [&](int which) {
        mark = mark == 255 ? 1 : mark + 1;
        switch (which % 4) {
            case 0: live.push_back(Make<Small>(world, mark)); break;
            case 1: live.push_back(Make<Shot>(world, mark)); break;
            case 2: live.push_back(Make<Crowd>(world, mark)); break;
            default: live.push_back(Make<Huge>(world, mark)); break;
        }
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (int i = 0; i < 25; ++i) make(i * 7 + frame);
        // Drop every third, oldest first, then let the frame hand the memory back.
        for (size_t i = 0; i < live.size(); i += 3) world.destroy(live[i].e);
        world.step();
        world.endFrame();
        std::erase_if(live, [](const Stamped& s) { return !s.e->alive(); });
        world.step();  // the graveyard of the last frame is emptied here
        for (const Stamped& s : live) ASSERT_TRUE(s.intact(s.e, s.mark)) << "frame " << frame;
        std::vector<std::pair<uintptr_t, uintptr_t>> spans;
        for (const Stamped& s : live) spans.push_back({reinterpret_cast<uintptr_t>(s.e), reinterpret_cast<uintptr_t>(s.e) + s.size});
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i - 1].second, spans[i].first) << "frame " << frame;
    }
}

TEST(EntityPool, SteadyChurnTakesNoMoreChunksAndGivesEveryBlockBack) {
    const size_t liveBefore = eng::EntityPool().liveBlocks;
    {
        eng::World world;
        auto churn = [&] {
            std::vector<eng::Entity*> made;
            for (int i = 0; i < 300; ++i) {
                if (i % 3 == 0) made.push_back(world.create<Small>(0, 0));
                else if (i % 3 == 1) made.push_back(world.create<Shot>(0, 0));
                else made.push_back(world.create<Crowd>(0, 0));
            }
            world.step();
            for (eng::Entity* e : made) world.destroy(e);
            world.endFrame();
        };
        for (int i = 0; i < 3; ++i) churn();
        const size_t chunks = eng::EntityPool().chunks;
        for (int i = 0; i < 50; ++i) churn();
        EXPECT_EQ(eng::EntityPool().chunks, chunks);
        world.step();
        EXPECT_EQ(eng::EntityPool().liveBlocks, liveBefore);
        world.create<Crowd>(0, 0);
        world.create<Huge>(0, 0);
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_EQ(eng::EntityPool().liveBlocks, liveBefore + 1);  // the huge one is the heap's
#endif
    }
    EXPECT_EQ(eng::EntityPool().liveBlocks, liveBefore);  // the world's end frees the rest
}

// A crowd of one kind fills chunk after chunk, and each full chunk is handed
// to the system to move onto a huge page: what lives in it must come through.
TEST(EntityPool, ACrowdThatFillsChunksKeepsItsContents) {
    eng::World world;
    const size_t chunksBefore = eng::EntityPool().chunks;
    std::vector<Stamped> crowd;
    for (int i = 0; i < 1500; ++i) crowd.push_back(Make<Crowd>(world, static_cast<unsigned char>(1 + i % 251)));
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_GE(eng::EntityPool().chunks, chunksBefore + 2);  // 1,500 blocks of 3,712 bytes span three chunks
#else
    (void)chunksBefore;
#endif
    world.step();
    world.endFrame();
    for (const Stamped& s : crowd) ASSERT_TRUE(s.intact(s.e, s.mark));
}

// A kind that starts a group of its fields on a cache line.
template <size_t Bytes>
class Lined : public eng::Entity {
    SURVIVOR_KIND(Lined, eng::Entity)
public:
    alignas(64) double head = 0;
    unsigned char bytes[Bytes];
};

TEST(EntityPool, LineAlignedKindsComeFromThePoolAndTheHeapKeepsTheirAlignment) {
    const size_t liveBefore = eng::EntityPool().liveBlocks;
    {
        eng::World world;
        auto* pooled = world.create<Lined<500>>(0, 0);
        auto* huge = world.create<Lined<20000>>(0, 0);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(&pooled->head) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(&huge->head) % 64, 0u);
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_EQ(eng::EntityPool().liveBlocks, liveBefore + 1);  // the huge one is the heap's
#endif
        const uintptr_t pooledAt = reinterpret_cast<uintptr_t>(pooled);
        world.destroy(pooled);
        world.destroy(huge);
        world.step();
        world.endFrame();
        world.step();
        EXPECT_EQ(eng::EntityPool().liveBlocks, liveBefore);
#if !defined(__SANITIZE_ADDRESS__)
        // The block given back is the next one of its size.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(world.create<Lined<500>>(0, 0)), pooledAt);
#else
        (void)pooledAt;
#endif
    }
    EXPECT_EQ(eng::EntityPool().liveBlocks, liveBefore);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(EntityPool, EveryBlockStartsACacheLine) {
    eng::World world;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(world.create<Small>(0, 0)) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(world.create<Shot>(0, 0)) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(world.create<Crowd>(0, 0)) % 64, 0u);
    }
}

// Kinds made in turn do not lie in turn: each size class keeps to its own
// chunk, so a crowd repeats at its own size, not at the sum of the kinds made
// with it (1,600 + 448 bytes would put one field of every enemy in the same
// few cache sets).
TEST(EntityPool, KindsMadeInTurnEachLieAtTheirOwnStride) {
    eng::World world;
    using Enemyish = Payload<1500>;
    using Proxyish = Payload<360>;
    std::vector<uintptr_t> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(reinterpret_cast<uintptr_t>(world.create<Enemyish>(0, 0)));
        world.create<Proxyish>(0, 0);
    }
    const size_t block = (sizeof(Enemyish) + 63) / 64 * 64;
    int steady = 0;
    for (size_t i = 1; i < crowd.size(); ++i) steady += crowd[i] - crowd[i - 1] == block;
    EXPECT_GE(steady, int(crowd.size()) - 3);  // a new chunk may break the run once
}
#endif

}  // namespace
