#pragma once

#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"

namespace defaultpkg::quarn {

// The screen's layout of the maze area, set once, and the rank counter's digits.
struct Layout : MazeGeometry, MenuLook, Ranking {
    static constexpr int SCREEN_WIDTH = 1024;
    static constexpr int SCREEN_HEIGHT = 768;
    static constexpr int MAZE_AREA_HEIGHT_PERCENT = 70; // where the maze sits between top and bottom

    static void updateLayoutDependentValues();
    static void updateRankCounter(int value);
};

} // namespace defaultpkg::quarn
