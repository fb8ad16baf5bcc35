#pragma once

#include "defaultpkg/AppMDZQuarn/game/Sprites.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The hero's drawn path and his trail, one of each per room level.
struct Hero {
    static inline Array2<byte> mc_uncommittedPath;
    static inline ArrayReference<int> mc_uncommittedPathEndIndex; // negative while nothing is drawn
    static inline ArrayReference<int> mc_uncommittedPath_fillStartTime;
    static inline Array2<byte> mc_pathTravelled; // the chasers follow it
    static inline ArrayReference<int> mc_pathTravelledLastCell;
    static inline int mc_delayBeforeAutomaticMove;

    static void startHero();
    static void releaseHandles() {
        setNull(mc_uncommittedPath, mc_uncommittedPathEndIndex, mc_uncommittedPath_fillStartTime,
                mc_pathTravelled, mc_pathTravelledLastCell);
    }
};

} // namespace defaultpkg::quarn
