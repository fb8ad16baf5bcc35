#include "defaultpkg/AppMDZQuarn/game/Levels.h"

namespace defaultpkg::quarn {

namespace {

constexpr int ROOM_LEVELS = Room::MAX_NUM_LEVELS_IN_ROOM;

} // namespace

void Levels::startLevels() {
    EMPTY_STRING = text(u"");
    mazeData = newArray<char16_t>(ROOM_LEVELS, MazeGeometry::MAZE_TEXT_LENGTH);
    mazeDataOld = nullptr;
    levelProperties = nullptr;
    tokenCount = newArray<int>(ROOM_LEVELS);
    levels = nullptr;
    mazeString = newArray<Reference<String>>(ROOM_LEVELS);
    mazeStringNew = nullptr;
    for (ArrayReference<int>* cells : {&mazeStartCol, &mazeStartRow, &mazeStartX, &mazeStartY, &mazeEndCol,
                                       &mazeEndRow, &mazeEndX, &mazeEndY})
        *cells = newArray<int>(ROOM_LEVELS);
    mazeTime = newArray<int>(ROOM_LEVELS);
    mazeDifficulty = newArray<int>(ROOM_LEVELS);
    mazeHighestDifficulty = NOT_SET;
    mazeLowestDifficulty = NOT_SET;
    levelPlayed = nullptr;
    spritesToResetCount = NOT_SET;
    spritesToReset_temp = nullptr;
    pathCoordinates = newArray<byte>(PATH_COORDINATE_COUNT);
}

} // namespace defaultpkg::quarn
