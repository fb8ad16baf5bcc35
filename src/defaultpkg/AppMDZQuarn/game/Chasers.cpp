/*
 * Allocates the two per-chaser arrays, with one row per room level and sixteen columns.
 */
#include "defaultpkg/AppMDZQuarn/game/Chasers.h"

namespace defaultpkg::quarn {

void Chasers::startChasers() {
    chaser_pathCurrentIndex = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, CHASER_COUNT);
    chaser_creationTick = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, CHASER_COUNT);
}

} // namespace defaultpkg::quarn
