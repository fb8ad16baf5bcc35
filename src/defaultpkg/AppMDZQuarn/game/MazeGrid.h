#pragma once

#include "defaultpkg/AppMDZQuarn/game/Buildings.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"

namespace defaultpkg::quarn {

// One maze as played: the catalogue's portrait text turned a quarter turn,
// mirrored and reversed as drawn, and parsed into the play grid of its room
// level.
struct MazeGrid : Levels, Buildings {
    // The play grid is the catalogue's text turned a quarter turn.
    static constexpr int GRID_COLUMNS = MazeGeometry::MAZE_TEXT_ROWS;
    static constexpr int GRID_ROWS = MazeGeometry::MAZE_TEXT_COLUMNS;

    static constexpr char16_t OPEN = u' ';
    static constexpr char16_t POST = u'+';
    static constexpr char16_t WALL_ACROSS = u'-';  // between cells one above the other
    static constexpr char16_t WALL_UPRIGHT = u'|'; // between cells side by side
    static constexpr char16_t EMPTY_CELL = u'.';
    static constexpr char16_t START = u'S';
    static constexpr char16_t EXIT = u'E';
    static constexpr char16_t CIVILIAN = u'@';
    static constexpr char16_t COLLECTED = u'c';
    static constexpr char16_t BLOCK_V = u'V';
    static constexpr char16_t BLOCK_W = u'W';

    static int cellIndex(int col, int row) { return (2 * row + 1) * GRID_COLUMNS + 2 * col + 1; }
    // The wall place between two neighbouring cells lies midway between their indexes.
    static int placeBetween(int cell, int neighbour) { return (cell + neighbour) / 2; }
    static int placeCol(int index) { return (index % GRID_COLUMNS) >> 1; }
    static int placeRow(int index) { return (index / GRID_COLUMNS) >> 1; }

    static void rotateMazeData(int level);
    static char16_t getTransformedCharacter(int level, int index, bool flipCols, bool flipRows,
                                            bool reversePath);
    static void parseMazeData(int level, int catalogueLevel, bool flipCols, bool flipRows, bool reversePath);
    static void setMazeData(int level, int catalogueLevel, bool flipCols, bool flipRows, bool reversePath);
};

} // namespace defaultpkg::quarn
