#pragma once

#include "defaultpkg/AppMDZQuarn/game/Room.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The chasers on the hero's trail and the sidekick's charges at them.
struct Chasers {
    static constexpr int CHASER_COUNT = 16; // sprite slots 2 to 17

    static inline Array2<int> chaser_pathCurrentIndex; // position in the hero's trail
    static inline Array2<int> chaser_creationTick;
    static inline int lastChaserCreationTime;
    static inline int chaser_nextCreationTick;
    static inline int zorbit_lastChargeTick;
    static inline int zorbit_chargeTarget;
    static inline int zorbit_chargeTargetLevel;
    static inline int zorbit_chargeTargetTick;
    static inline int zorbit_chargeTargetTime;

    static void startChasers();
    static void releaseHandles() { setNull(chaser_pathCurrentIndex, chaser_creationTick); }
};

} // namespace defaultpkg::quarn
