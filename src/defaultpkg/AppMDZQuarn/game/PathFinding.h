#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The open and closed lists of the path search and its last result.
struct PathFinding {
    static inline ArrayReference<int64_t> openNodeList; // packed search nodes
    static inline ArrayReference<int64_t> closedNodeList;
    static inline int openLast;
    static inline int closedLast;
    static inline int closestCellCol;
    static inline int closestCellRow;
    static inline int creatureCol;
    static inline int creatureRow;
    static inline int storedPathLastIndex;
    static inline int cellsInPath;

    static void startPathFinding();
    static void releaseHandles() { setNull(openNodeList, closedNodeList); }
};

} // namespace defaultpkg::quarn
