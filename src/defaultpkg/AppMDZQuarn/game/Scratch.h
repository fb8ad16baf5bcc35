#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// Values that routines leave for their callers (a point, a cell, a bound),
// and the game event queue.
struct Scratch {
    static constexpr int GAME_EVENT_COUNT = 16;

    static inline ArrayReference<byte> gameEvents;
    static inline ArrayReference<int> gameEventParams;
    static inline int tempX;
    static inline int tempY;
    static inline int tempX2;
    static inline int tempY2;
    static inline int tempA;
    static inline int tempB;
    static inline int tempC;
    static inline int tempD;

    static void startScratch();
    static void releaseHandles() { setNull(gameEvents, gameEventParams); }
};

} // namespace defaultpkg::quarn
