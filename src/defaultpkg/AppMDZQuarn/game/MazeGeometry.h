#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// Maze sizes in cells, characters and fixed-point pixels (12 fraction bits).
struct MazeGeometry {
    static constexpr int FRACTION_BITS = 12;
    static constexpr int CELL_PIXELS = 54;
    static constexpr int CELL_SIZE = CELL_PIXELS << FRACTION_BITS;
    static constexpr int HALF_CELL_SIZE = CELL_SIZE / 2;
    static constexpr int LONG_SIDE_CELLS = 6;
    static constexpr int SHORT_SIDE_CELLS = 5;
    // The last column and row of a maze as the game lays it out, long side across.
    static constexpr int LAST_COLUMN = LONG_SIDE_CELLS - 1;
    static constexpr int LAST_ROW = SHORT_SIDE_CELLS - 1;
    // A maze's text, its posts, walls and cells, as the catalogue holds it:
    // upright, 13 rows of 11 characters; the game turns it to 11 rows of 13.
    static constexpr int MAZE_TEXT_COLUMNS = 2 * SHORT_SIDE_CELLS + 1;
    static constexpr int MAZE_TEXT_ROWS = 2 * LONG_SIDE_CELLS + 1;
    static constexpr int MAZE_TEXT_LENGTH = MAZE_TEXT_COLUMNS * MAZE_TEXT_ROWS;

    static inline int MAZE_COLS;
    static inline int MAZE_ROWS;
    static inline int MAZE_PIXEL_WIDTH;
    static inline int MAZE_PIXEL_HEIGHT;
    static inline int MAZE_GRID_COLS;
    static inline int MAZE_GRID_ROWS;

    static inline int MAZE_BG_X_OFFSET; // screen pixels
    static inline int MAZE_BG_Y_OFFSET;
    static inline bool MAZE_LANDSCAPE;
    static inline int M_CELL_SIZE;
    static inline int M_GRID_WIDTH_PORTRAIT;
    static inline int M_GRID_HEIGHT_PORTRAIT;
    static inline int M_GRID_WIDTH_LANDSCAPE;
    static inline int M_GRID_HEIGHT_LANDSCAPE;
    static inline int M_GRID_WIDTH; // 0 until the layout is computed
    static inline int M_GRID_HEIGHT;

    static void startMazeGeometry();
};

} // namespace defaultpkg::quarn
