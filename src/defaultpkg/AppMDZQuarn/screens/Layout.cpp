#include "defaultpkg/AppMDZQuarn/screens/Layout.h"

namespace defaultpkg::quarn {

void Layout::updateLayoutDependentValues() {
    MAZE_LANDSCAPE = true;
    MAZE_COLS = LONG_SIDE_CELLS;
    MAZE_ROWS = SHORT_SIDE_CELLS;
    MAZE_PIXEL_WIDTH = MAZE_COLS * CELL_PIXELS;
    MAZE_PIXEL_HEIGHT = MAZE_ROWS * CELL_PIXELS;
    MAZE_GRID_COLS = 2 * MAZE_COLS + 1;
    MAZE_GRID_ROWS = 2 * MAZE_ROWS + 1;
    M_GRID_WIDTH = M_GRID_WIDTH_LANDSCAPE;
    M_GRID_HEIGHT = MAZE_LANDSCAPE ? M_GRID_HEIGHT_LANDSCAPE : M_GRID_HEIGHT_PORTRAIT;
    MAZE_BG_X_OFFSET = (SCREEN_WIDTH - MAZE_PIXEL_WIDTH) / 2;
    MAZE_BG_Y_OFFSET = (SCREEN_HEIGHT - MAZE_PIXEL_HEIGHT) * MAZE_AREA_HEIGHT_PERCENT / 100;
    SECTION_ARROW_Y_OFFSET = 190;
}

void Layout::updateRankCounter(int value) {
    rankCounterValue = value;
    for (int i = RANK_COUNTER_DIGITS - 1; i >= 0; --i) {
        rankCounter[i] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
}

} // namespace defaultpkg::quarn
