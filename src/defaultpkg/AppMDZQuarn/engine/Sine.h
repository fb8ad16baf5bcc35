#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The quarter-wave sine table, 16.16 fixed point, for angles in 512ths of a
// turn.
struct Sine {
    static constexpr int QUARTER_TURN = 128;
    static constexpr int HALF_TURN = 2 * QUARTER_TURN;

    static inline ArrayReference<int> _sin;

    static void buildSineTable();
    static void releaseHandles() { setNull(_sin); }
};

} // namespace defaultpkg::quarn
