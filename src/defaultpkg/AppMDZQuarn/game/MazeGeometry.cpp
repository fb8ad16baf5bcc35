/*
 * Sets the grid sizes for both orientations in fixed point: 5 cells of 54 pixels make 270 << 12,
 * or 1105920.
 */
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"

namespace defaultpkg::quarn {

void MazeGeometry::startMazeGeometry() {
    MAZE_LANDSCAPE = false;
    M_CELL_SIZE = CELL_SIZE;
    M_GRID_WIDTH_PORTRAIT = SHORT_SIDE_CELLS * CELL_SIZE;
    M_GRID_HEIGHT_PORTRAIT = LONG_SIDE_CELLS * CELL_SIZE;
    M_GRID_WIDTH_LANDSCAPE = LONG_SIDE_CELLS * CELL_SIZE;
    M_GRID_HEIGHT_LANDSCAPE = SHORT_SIDE_CELLS * CELL_SIZE;
}

} // namespace defaultpkg::quarn
