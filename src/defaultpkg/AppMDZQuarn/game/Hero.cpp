/*
 * Allocates the hero's path and trail arrays with one entry or row for each maze a room can hold,
 * so a level number indexes them directly.
 */
#include "defaultpkg/AppMDZQuarn/game/Hero.h"

namespace defaultpkg::quarn {

void Hero::startHero() {
    mc_uncommittedPath = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, Sprites::PATH_LENGTH);
    mc_uncommittedPathEndIndex = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    mc_uncommittedPath_fillStartTime = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    mc_pathTravelled = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, Sprites::PATH_LENGTH);
    mc_pathTravelledLastCell = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
}

} // namespace defaultpkg::quarn
