#include "java/util/Random.h"

#include "java/lang/System.h"

#include <cstdint>

namespace java::util {

namespace {

constexpr uint64_t MULTIPLIER = 0x5DEECE66Dull;
constexpr uint64_t ADDEND = 0xB;
constexpr int STATE_BITS = 48;
constexpr uint64_t STATE_MASK = (uint64_t{1} << STATE_BITS) - 1;
constexpr int NON_NEGATIVE_BITS = 31;

bool isPowerOfTwo(int n) {
    return (n & -n) == n;
}

} // namespace

Random::Random() {
    setSeed(java::lang::System::currentTimeMillis());
}

void Random::setSeed(long long value) {
    seed = static_cast<long long>((static_cast<uint64_t>(value) ^ MULTIPLIER) & STATE_MASK);
}

int Random::next(int bits) {
    uint64_t state = (static_cast<uint64_t>(seed) * MULTIPLIER + ADDEND) & STATE_MASK;
    seed = static_cast<long long>(state);
    return static_cast<int>(static_cast<uint32_t>(state >> (STATE_BITS - bits)));
}

int Random::nextInt() {
    return next(32);
}

int Random::nextInt(int n) {
    // The top bits of a draw are the well-mixed ones, so a power of two
    // scales rather than masks.
    if (isPowerOfTwo(n))
        return static_cast<int>((static_cast<int64_t>(n) * next(NON_NEGATIVE_BITS)) >> NON_NEGATIVE_BITS);
    // Draws from the last, incomplete run of n values below 2^31 are
    // rejected; the test wraps past the top exactly for those.
    int bits;
    int value;
    do {
        bits = next(NON_NEGATIVE_BITS);
        value = bits % n;
    } while (static_cast<int>(static_cast<uint32_t>(bits) - value + (n - 1)) < 0);
    return value;
}

} // namespace java::util
