#pragma once

#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"
#include "defaultpkg/AppMDZQuarn/screens/Transitions.h"

namespace defaultpkg::quarn {

// The screen's layout of the maze area and the iris outline, set once, and
// the rank counter's digits.
struct Layout : MazeGeometry, MenuLook, Ranking, Transitions {
    static constexpr int MAZE_AREA_HEIGHT_PERCENT = 70; // where the maze sits between top and bottom
    static constexpr int IRIS_SIDE = 2048;
    static constexpr int IRIS_POINTS_PER_SIDE = 8;

    static void updateLayoutDependentValues();
    static void buildIrisOutline();
    static void updateRankCounter(int value);
};

} // namespace defaultpkg::quarn
