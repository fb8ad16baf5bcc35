/*
 * Computes the sizes and positions that depend on the maze layout, the outline of the iris and the
 * digits of the rank counter. updateLayoutDependentValues sets the column and row counts first,
 * because the pixel, grid and offset values are derived from them, and ends by building the iris
 * outline.
 */
#include "defaultpkg/AppMDZQuarn/screens/Layout.h"

#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg::quarn {

void Layout::updateLayoutDependentValues() {
    MAZE_LANDSCAPE = true;
    MAZE_COLS = LONG_SIDE_CELLS;
    MAZE_ROWS = SHORT_SIDE_CELLS;
    MAZE_PIXEL_WIDTH = MAZE_COLS * CELL_PIXELS;
    MAZE_PIXEL_HEIGHT = MAZE_ROWS * CELL_PIXELS;
    // Leaves a place between neighbouring columns and one at either edge: 10 columns give 21.
    MAZE_GRID_COLS = 2 * MAZE_COLS + 1;
    MAZE_GRID_ROWS = 2 * MAZE_ROWS + 1;
    M_GRID_WIDTH = M_GRID_WIDTH_LANDSCAPE;
    M_GRID_HEIGHT = MAZE_LANDSCAPE ? M_GRID_HEIGHT_LANDSCAPE : M_GRID_HEIGHT_PORTRAIT;
    MAZE_BG_X_OFFSET = (CirrowGraphics::CANVAS_WIDTH - MAZE_PIXEL_WIDTH) / 2;
    // Multiplying before dividing keeps the percentage from being lost to integer rounding.
    MAZE_BG_Y_OFFSET = (CirrowGraphics::CANVAS_HEIGHT - MAZE_PIXEL_HEIGHT) * MAZE_AREA_HEIGHT_PERCENT / 100;
    SECTION_ARROW_Y_OFFSET = 190;
    buildIrisOutline();
}

void Layout::buildIrisOutline() {
    IRIS_WHOLE_MOVE_AMOUNT = IRIS_SIDE;
    constexpr int step = IRIS_SIDE / IRIS_POINTS_PER_SIDE;
    for (int k = 0; k < IRIS_POINT_COUNT; ++k) {
        // Each side starts at its corner and stops one step short of the next, so no corner comes
        // twice. With 8 points per side, k = 10 is point 2 of the right side.
        int along = (k % IRIS_POINTS_PER_SIDE) * step;
        int x;
        int y;
        // Clockwise round the square from its top-left corner.
        switch (k / IRIS_POINTS_PER_SIDE) {
        case 0:
            x = along, y = 0;
            break;
        case 1:
            x = IRIS_SIDE, y = along;
            break;
        case 2:
            x = IRIS_SIDE - along, y = IRIS_SIDE;
            break;
        default:
            x = 0, y = IRIS_SIDE - along;
            break;
        }
        iris_endX[k] = x;
        iris_endY[k] = y;
        // The angle is taken from the centre of the square.
        iris_angle[k] = GameBasics::angleTowards(x - IRIS_SIDE / 2, y - IRIS_SIDE / 2);
    }
}

void Layout::updateRankCounter(int value) {
    rankCounterValue = value;
    // Fills the digits from the right, with leading zeros: 42 ends in 0, 4, 2 if there are three
    // or more. Higher digits that don't fit are dropped, and value must not be negative, as its
    // remainders would fall below '0'.
    for (int i = RANK_COUNTER_DIGITS - 1; i >= 0; --i) {
        rankCounter[i] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
}

} // namespace defaultpkg::quarn
