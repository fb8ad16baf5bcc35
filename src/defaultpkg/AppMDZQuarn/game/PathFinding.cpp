/*
 * Starts the path search with both node list handles null, unallocated.
 */
#include "defaultpkg/AppMDZQuarn/game/PathFinding.h"

namespace defaultpkg::quarn {

void PathFinding::startPathFinding() {
    setNull(openNodeList, closedNodeList);
}

} // namespace defaultpkg::quarn
