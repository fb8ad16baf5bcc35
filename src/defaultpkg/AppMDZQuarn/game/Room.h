#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The room: up to six chained mazes laid out on one room map.
struct Room {
    static constexpr int MAX_NUM_LEVELS_IN_ROOM = 6;
    static constexpr int ROOM_MAP_COLUMNS = 30;
    static constexpr int ROOM_MAP_ROWS = 25;

    static inline Array2<byte> roomMap; // [column][row]
    static inline Array2<bool> visitedCellsTmp;
    static inline ArrayReference<int> roomLevelNumber; // catalogue index of each room level's maze
    static inline ArrayReference<byte> roomLevelColOffset;
    static inline ArrayReference<byte> roomLevelRowOffset;
    static inline ArrayReference<bool> roomLevelFlipCols;
    static inline ArrayReference<bool> roomLevelFlipRows;
    static inline ArrayReference<bool> roomLevelReversePath;
    static inline int roomNumLevels;
    static inline int currentRoomLevel;
    static inline int lastColDelta;
    static inline int lastRowDelta;

    static void startRoom();
    static void releaseHandles() {
        setNull(roomMap, visitedCellsTmp, roomLevelNumber, roomLevelColOffset, roomLevelRowOffset,
                roomLevelFlipCols, roomLevelFlipRows, roomLevelReversePath);
    }
};

} // namespace defaultpkg::quarn
