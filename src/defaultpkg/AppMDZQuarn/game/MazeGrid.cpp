/*
 * Turns a maze's portrait text to landscape, mirrors or reverses it, and parses it into the play
 * grid, its two ends, civilian count, difficulty and par time. rotateMazeData has to run once on a
 * level's text before setMazeData, which parses the grid and then has LevelObjects build the
 * sprites from it.
 */
#include "defaultpkg/AppMDZQuarn/game/MazeGrid.h"

#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/AppMDZQuarn/game/LevelObjects.h"
#include "java/lang/StringBuffer.h"

namespace defaultpkg::quarn {

namespace {

constexpr int PAR_TIME_NONE = -1;

// The start or the exit of a maze: its cell and the cell's centre.
void placeEnd(ArrayReference<int> cols, ArrayReference<int> rows, ArrayReference<int> xs,
              ArrayReference<int> ys, int level, int col, int row) {
    cols[level] = col;
    rows[level] = row;
    xs[level] = GameBasics::cellCentre(col);
    ys[level] = GameBasics::cellCentre(row);
}

} // namespace

// Replaces mazeString[level] with its turned text, so a second call would treat landscape text as
// portrait and scramble it.
void MazeGrid::rotateMazeData(int level) {
    if (!mazeStringNew) mazeStringNew = new java::lang::StringBuffer(16);
    mazeStringNew->setLength(0);
    Reference<String> portrait = mazeString[level];
    // The copy gives the buffer its full length, which setCharAt needs; the loop then overwrites
    // every place while reading from the untouched portrait.
    mazeStringNew->append(portrait);
    for (int i = MazeGeometry::MAZE_TEXT_LENGTH - 1; i >= 0; --i) {
        int x = i % MazeGeometry::MAZE_TEXT_COLUMNS;
        int y = i / MazeGeometry::MAZE_TEXT_COLUMNS;
        char16_t ch = portrait->charAt(i);
        // Walls turn with the maze.
        if (ch == WALL_UPRIGHT)
            ch = WALL_ACROSS;
        else if (ch == WALL_ACROSS)
            ch = WALL_UPRIGHT;
        // A quarter turn anticlockwise: index 12 is x 1, y 1 and lands at 1 + 13 * 9 = 118.
        mazeStringNew->setCharAt(y + GRID_COLUMNS * (MazeGeometry::MAZE_TEXT_COLUMNS - 1 - x), ch);
    }
    mazeString[level] = mazeStringNew->toString();
}

// The index is a place in the play grid, and the flips find the source character for it. With
// flipCols, index 14 (x 1, y 1) reads x 11, index 24.
char16_t MazeGrid::getTransformedCharacter(int level, int index, bool flipCols, bool flipRows,
                                           bool reversePath) {
    int x = index % GRID_COLUMNS;
    int y = index / GRID_COLUMNS;
    if (flipCols) x = GRID_COLUMNS - 1 - x;
    if (flipRows) y = GRID_ROWS - 1 - y;
    char16_t ch = mazeString[level]->charAt(x + GRID_COLUMNS * y);
    if (reversePath) {
        if (ch == START) return EXIT;
        if (ch == EXIT) return START;
    }
    return ch;
}

// Restarts the level's civilian count, while tokenCount_max only grows here.
void MazeGrid::parseMazeData(int level, int catalogueLevel, bool flipCols, bool flipRows, bool reversePath) {
    tokenCount[level] = 0;
    ArrayReference<char16_t> grid = mazeData[level];
    for (int index = MazeGeometry::MAZE_TEXT_LENGTH - 1; index >= 0; --index) {
        char16_t ch = getTransformedCharacter(level, index, flipCols, flipRows, reversePath);
        int col = placeCol(index);
        int row = placeRow(index);
        switch (ch) {
        case OPEN:
        case POST:
        case WALL_ACROSS:
        case WALL_UPRIGHT:
        case EMPTY_CELL:
        case BLOCK_V:
        case BLOCK_W:
            grid[index] = ch;
            break;
        case START:
            placeEnd(mazeStartCol, mazeStartRow, mazeStartX, mazeStartY, level, col, row);
            grid[index] = ch;
            break;
        case EXIT:
            placeEnd(mazeEndCol, mazeEndRow, mazeEndX, mazeEndY, level, col, row);
            grid[index] = ch;
            break;
        default:
            // Numbered civilians carry no order in play.
            if ((ch >= u'0' && ch <= u'9') || ch == CIVILIAN) {
                tokenCount[level] += 1;
                grid[index] = CIVILIAN;
            }
            break;
        }
    }
    if (tokenCount[level] > tokenCount_max) tokenCount_max = tokenCount[level];
    // A word made as (30000 << 16) | 5 gives difficulty 5 and a par time of 30000 ms.
    int properties = levelProperties[catalogueLevel];
    mazeDifficulty[level] = difficultyOfWord(properties);
    mazeTime[level] = building_type == GREEN_BUILDING ? PAR_TIME_NONE : parTimeOfWord(properties);
}

// The order matters: the sprites are made from the parsed grid and start cell, and the tidying
// looks only at sprites already made.
void MazeGrid::setMazeData(int level, int catalogueLevel, bool flipCols, bool flipRows, bool reversePath) {
    parseMazeData(level, catalogueLevel, flipCols, flipRows, reversePath);
    LevelObjects::createLevelObjects(level);
    LevelObjects::sprite_finalizeLevelSprites(level);
}

} // namespace defaultpkg::quarn
