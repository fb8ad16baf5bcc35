#include "defaultpkg/AppMDZQuarn/engine/Sine.h"

#include <cstdint>

namespace defaultpkg::quarn {

namespace {

// One step turns (c, s) by a 512th of a turn: sin and 1 - cos of that step
// in 8.24 fixed point. Integers only, so every machine builds the same table.
constexpr int64_t STEP_SINE = 205882;
constexpr int64_t STEP_ONE_MINUS_COSINE = 1263;
constexpr int64_t ONE = int64_t{1} << 24;
constexpr int TABLE_SHIFT = 8; // 8.24 down to 16.16

} // namespace

void Sine::buildSineTable() {
    _sin = newArray<int>(QUARTER_TURN + 1);
    int64_t c = ONE;
    int64_t s = 0;
    for (int step = 1; step <= QUARTER_TURN; ++step) {
        int64_t nextC = c - ((STEP_SINE * s) >> 24) - ((STEP_ONE_MINUS_COSINE * c) >> 24);
        int64_t nextS = s + ((STEP_SINE * c) >> 24) - ((STEP_ONE_MINUS_COSINE * s) >> 24);
        c = nextC;
        s = nextS;
        _sin[step] = static_cast<int>(s >> TABLE_SHIFT);
    }
}

} // namespace defaultpkg::quarn
