/*
 * Allocates the 30 by 25 room map, a scratch map of the same size for visited cells, and the
 * arrays indexed by room level, each with six entries. The current level and last shift start at
 * 0.
 */
#include "defaultpkg/AppMDZQuarn/game/Room.h"

namespace defaultpkg::quarn {

void Room::startRoom() {
    roomMap = newArray<byte>(ROOM_MAP_COLUMNS, ROOM_MAP_ROWS);
    visitedCellsTmp = newArray<bool>(ROOM_MAP_COLUMNS, ROOM_MAP_ROWS);
    roomLevelNumber = newArray<int>(MAX_NUM_LEVELS_IN_ROOM);
    roomLevelColOffset = newArray<byte>(MAX_NUM_LEVELS_IN_ROOM);
    roomLevelRowOffset = newArray<byte>(MAX_NUM_LEVELS_IN_ROOM);
    roomLevelFlipCols = newArray<bool>(MAX_NUM_LEVELS_IN_ROOM);
    roomLevelFlipRows = newArray<bool>(MAX_NUM_LEVELS_IN_ROOM);
    roomLevelReversePath = newArray<bool>(MAX_NUM_LEVELS_IN_ROOM);
    currentRoomLevel = 0;
    lastColDelta = 0;
    lastRowDelta = 0;
}

} // namespace defaultpkg::quarn
