/*
 * Checks a seeded generator against exact sequences, the scrambled seed it stores, the ranges of
 * its draws and its default seeding. The helpers build a fresh generator per call, so sequences
 * never depend on an earlier test's draws.
 */
#include "java/util/Random.h"

#include "java/lang/System.h"

#include <gtest/gtest.h>

#include <vector>

using com::tallowmere::memory::Reference;
using java::util::Random;

namespace {

Reference<Random> seeded(long long seed) {
    Reference<Random> random = new Random();
    random->setSeed(seed);
    return random;
}

std::vector<int> draws(long long seed, int bound, int count) {
    Reference<Random> random = seeded(seed);
    std::vector<int> values;
    for (int index = 0; index < count; ++index)
        values.push_back(bound ? random->nextInt(bound) : random->nextInt());
    return values;
}

} // namespace

// The sequences every replay of the game relies on.
TEST(RandomTest, SeededSequencesAreExact) {
    struct Case {
        long long seed;
        int bound; // 0 draws nextInt()
        std::vector<int> expected;
    };
    // For seed 42 the first draw, -1170105035, is 1562431130 as 31 bits: remainder 0 for bound 10,
    // top four bits 11 for bound 16. Bound 0x40000001 rejects it, so the second draw, halved to
    // 117392763, comes first there.
    const Case cases[] = {
        {42, 0, {-1170105035, 234785527}},
        {0, 0, {-1155484576}},
        {42, 10, {0, 3, 8, 4, 0}},
        {42, 16, {11, 0, 10, 0, 4}},
        // Just above 2^30, so that about half of all draws are rejected.
        {42, 0x40000001, {117392763, 102948884, 662969970, 595021505, 196118093}},
        {-1, 0, {1155099827, 1887904451, 52699159}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(draws(test.seed, test.bound, static_cast<int>(test.expected.size())), test.expected)
            << "seed " << test.seed << " bound " << test.bound;
    }
}

TEST(RandomTest, SeedKeepsOnlyTheLow48BitsAfterScrambling) {
    EXPECT_EQ(seeded(0)->seed, 0x5DEECE66DLL);
    // All 48 low bits set, XORed with 0x5DEECE66D.
    EXPECT_EQ(seeded(-1)->seed, 0xFFFA21131992LL);
    EXPECT_EQ(draws(-1, 0, 4), draws(0xFFFFFFFFFFFFLL, 0, 4));
    EXPECT_EQ(draws(7, 100, 4), draws(7 + (1LL << 50), 100, 4));
}

TEST(RandomTest, BoundedDrawsStayInRange) {
    EXPECT_EQ(draws(5, 1, 3), (std::vector<int>{0, 0, 0}));
    // Called directly, because draws() takes a bound of 0 to mean the unbounded nextInt().
    EXPECT_EQ(seeded(5)->nextInt(0), 0);
    Reference<Random> random = seeded(99);
    for (int bound : {2, 3, 7, 1000, 0x40000000, 0x7FFFFFFF}) {
        for (int draw = 0; draw < 200; ++draw) {
            int value = random->nextInt(bound);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, bound);
        }
    }
    // Stops at 31 bits, since a 32-bit draw can be negative.
    for (int bits = 1; bits < 32; ++bits) {
        int value = random->next(bits);
        EXPECT_GE(value, 0);
        EXPECT_LT(static_cast<long long>(value), 1LL << bits);
    }
}

TEST(RandomTest, NewGeneratorIsSeededFromTheWallClock) {
    long long before = java::lang::System::currentTimeMillis();
    Reference<Random> random = new Random();
    long long after = java::lang::System::currentTimeMillis();
    bool matched = false;
    // The clock may tick while the generator is made, so every millisecond in between is tried.
    for (long long millis = before; millis <= after; ++millis)
        matched |= seeded(millis)->seed == random->seed;
    EXPECT_TRUE(matched);
}
