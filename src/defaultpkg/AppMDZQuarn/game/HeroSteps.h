#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Sound.h"
#include "defaultpkg/AppMDZQuarn/game/Camera.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteMovement.h"

namespace defaultpkg::quarn {

// The hero: created on a maze's start cell, walking the committed path,
// committing a drawn one when he rests, and crossing into the next maze.
struct HeroSteps : SpriteMovement, Sound, Camera {
    static constexpr int WALK_PERCENT = 40;
    static constexpr int WALK_TO_EXIT_PERCENT = 60;
    static constexpr int WALK_OVER_TICKS = 10;
    static constexpr int HOP_PIXELS = 20;

    static void mc_initialize(int level, int col, int row, bool clearDrawnPath, bool clearTrail);
    static void mc_tick(int level);
    static void mc_moving(int level);
    static void mc_not_moving(int level);

    // The hero's walking speed in percent, quicker once a drawn or committed
    // path reaches the exit; the first time one does, a sound says so.
    static int announcePathToExitAndPace(int level);
    static void moveIntoNextMaze(int level);
    static void carrySidekickOver(int level);
};

} // namespace defaultpkg::quarn
