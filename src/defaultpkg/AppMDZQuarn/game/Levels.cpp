/*
 * Allocates the per-maze arrays of a room and puts the level state at its starting values, leaving
 * the catalogue tables null.
 */
#include "defaultpkg/AppMDZQuarn/game/Levels.h"

namespace defaultpkg::quarn {

void Levels::startLevels() {
    EMPTY_STRING = text(u"");
    mazeData = newArray<char16_t>(Room::MAX_NUM_LEVELS_IN_ROOM, MazeGeometry::MAZE_TEXT_LENGTH);
    mazeDataOld = nullptr;
    levelProperties = nullptr;
    tokenCount = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    levels = nullptr;
    mazeString = newArray<Reference<String>>(Room::MAX_NUM_LEVELS_IN_ROOM);
    mazeStringNew = nullptr;
    // The loop goes through pointers so that the static handles themselves are assigned, each with
    // an array of its own.
    for (ArrayReference<int>* cells : {&mazeStartCol, &mazeStartRow, &mazeStartX, &mazeStartY, &mazeEndCol,
                                       &mazeEndRow, &mazeEndX, &mazeEndY})
        *cells = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    mazeTime = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    mazeDifficulty = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    mazeHighestDifficulty = NOT_SET;
    mazeLowestDifficulty = NOT_SET;
    levelPlayed = nullptr;
    // The value is the last used index, so -1 means an empty list.
    spritesToResetCount = NOT_SET;
    spritesToReset_temp = nullptr;
    pathCoordinates = newArray<byte>(PATH_COORDINATE_COUNT);
}

} // namespace defaultpkg::quarn
