// The shared random pool and the routines drawn from it.
#include <gtest/gtest.h>

#include <vector>

#include "core/randomizer.h"
#include "core/utils.h"
#include "engine/random.h"

using eng::Value;
using game::Rando;

namespace {

// Puts a known pool in place (no Config in these tests: Rando() is the process pool).
void SetPool(std::vector<double> values, int seed = 4242) {
    // The size is a field of its own and has to match the vector, and the index goes back to 0 so
    // that the first draw reads the first value. The seed is only stored here; the engine
    // generator is not touched.
    auto& r = Rando();
    r.pool = std::move(values);
    r.size = int(r.pool.size());
    r.index = 0;
    r.seed = seed;
}

TEST(RandomPool, MakeDrawsSeedThenTenValuesAndSeedsTheGenerator) {
    eng::GlobalRng().setSeed(99);
    // A second generator with the same seed repeats the draws in the same order: first the seed,
    // then the ten values. An extra or swapped draw in make() would put the two out of step.
    eng::Rng twin(99);
    game::Randomizer r;
    r.make();
    EXPECT_EQ(r.seed, twin.integer(99999));
    ASSERT_EQ(r.size, 10);
    ASSERT_EQ(r.pool.size(), 10u);
    for (double v : r.pool) {
        EXPECT_EQ(v, twin.real(1.0));
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
    EXPECT_EQ(r.index, 0);
    // After the draws, make() restarts the engine generator from the seed it drew, so its next
    // number is the first one of a fresh generator with that seed.
    eng::Rng after(uint64_t(r.seed));
    EXPECT_EQ(eng::GlobalRng().next(), after.next());
}

TEST(RandomPool, ElevenPicksWrapToTheFirstValue) {
    SetPool({0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95});
    std::vector<int> picks;
    for (int i = 0; i < 11; ++i) picks.push_back(game::RandInt(100));
    // 0.05 * 100 gives 5. The eleventh pick starts the pool again, which leaves the index at 1.
    EXPECT_EQ(picks[0], 5);
    EXPECT_EQ(picks[9], 95);
    EXPECT_EQ(picks[10], picks[0]);
    EXPECT_EQ(Rando().index, 1);
}

TEST(RandomPool, RandIntRoundsHalfAwayFromZero) {
    struct Case { double pool; int n; int want; };
    // The pool value is scaled by n and rounded, so n itself can come out: 0.75 * 2 = 1.5 gives 2.
    // Rounding halves to even would turn 0.25 * 2 = 0.5 into 0, where 1 is wanted.
    const Case cases[] = {
        {0.0, 2, 0}, {0.24, 2, 0}, {0.25, 2, 1}, {0.74, 2, 1}, {0.75, 2, 2}, {0.99, 2, 2},
        {0.5, 1, 1}, {0.49, 1, 0}, {0.999, 0, 0}, {0.05, 10, 1}, {0.04, 10, 0},
    };
    for (const auto& c : cases) {
        SetPool({c.pool});
        EXPECT_EQ(game::RandInt(c.n), c.want) << "pool " << c.pool << " n " << c.n;
    }
}

TEST(RandomPool, ChooseRandSplitsAtOneHalfAndSingleValueStillDraws) {
    SetPool({0.49, 0.5, 0.3});
    EXPECT_EQ(std::string(game::ChooseRand("a", "b")), "a");
    EXPECT_EQ(std::string(game::ChooseRand("a", "b")), "b");
    EXPECT_EQ(Rando().index, 2);
    EXPECT_EQ(game::ChooseRand(7), 7);
    EXPECT_EQ(Rando().index, 0);  // the single value used up the last pool value
    // With four choices each takes a quarter of the range: 0.3 * 4 = 1.2 picks the second, and
    // 0.99 * 4 = 3.96 picks the last.
    SetPool({0.0, 0.3, 0.5, 0.99});
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) got.push_back(game::ChooseRand(-2, -1, 1, 2));
    EXPECT_EQ(got, (std::vector<int>{-2, -1, 1, 2}));
}

TEST(RandomPool, ShuffleReseedsFromThePoolAndThenFromItsSeed) {
    SetPool({0.123, 0.9}, 777);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> expect = list;
    eng::Rng shuffler(123);  // RandInt(1000) of 0.123
    shuffler.shuffle(expect);
    game::Shuffle(list);
    EXPECT_EQ(list, expect);
    // Once the list is shuffled, the engine generator runs from the stored seed 777 and not from
    // the 123 used for the shuffle.
    eng::Rng fromSeed(777);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(eng::GlobalRng().next(), fromSeed.next());

    Value arr = Value::array({1, 2, 3, 4, 5, 6, 7, 8});
    // This shares the container with arr, so reading through it shows whether the shuffle changed
    // the array itself or a copy.
    Value same = arr;
    game::Shuffle(arr);  // pool value 0.9 -> seed 900
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    eng::Rng s900(900);
    s900.shuffle(v);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(same.at(i).num(), v[i]);  // shuffled in place
}

TEST(RandomPool, SyncTakesPeerDataAndGetDataRoundTrips) {
    game::Randomizer r;
    r.make();
    r.sync(Value::record({{"pool", Value::array({0.1, 0.2, 0.3})}, {"index", 2}, {"seed", 77}}));
    EXPECT_EQ(r.size, 3);
    EXPECT_EQ(r.index, 2);
    EXPECT_EQ(r.seed, 77);
    eng::Rng twin(77);
    EXPECT_EQ(eng::GlobalRng().next(), twin.next());
    // Index 2 is the last of three values, so this read gives 0.3 and the next one wraps to 0.1.
    // The index is then 1, and the peer below has to take over from there.
    EXPECT_EQ(r.get(), 0.3);
    EXPECT_EQ(r.get(), 0.1);

    Value data = r.getData();
    game::Randomizer peer;
    peer.sync(data);
    EXPECT_EQ(peer.pool, r.pool);
    EXPECT_EQ(peer.index, r.index);
    EXPECT_EQ(peer.seed, r.seed);
}

TEST(RandomPool, SyncKeepsOwnStateWhereThePeerDataIsMalformed) {
    game::Randomizer r;
    r.sync(Value::record({{"pool", Value::array({0.4, 0.6})}, {"index", 1}, {"seed", 5}}));
    // Each field is judged separately: the text is no pool, so the old one stays; 99 lies outside
    // two values, so the index becomes 0; the negative seed is ignored.
    r.sync(Value::record({{"pool", "junk"}, {"index", 99}, {"seed", -3}}));
    EXPECT_EQ(r.pool, (std::vector<double>{0.4, 0.6}));
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.seed, 5);
    // Entries that are out of range or no number become 0 but keep their place, so the pool still
    // has three values. A seed of 1e300 fits no integer type, and 5 stays.
    r.sync(Value::record({{"pool", Value::array({2.0, "x", 0.5})}, {"seed", 1e300}}));
    EXPECT_EQ(r.pool, (std::vector<double>{0, 0, 0.5}));
    EXPECT_EQ(r.seed, 5);
    // This is far past the three values. The first two are both 0, so the read gives 0.0 whether
    // it wraps (40 % 3 = 1) or starts over.
    r.index = 40;  // a peer set the index alone
    EXPECT_EQ(r.get(), 0.0);
}

}  // namespace
