#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacility.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteMovement.h"

namespace defaultpkg::quarn {

// Chasers: they arrive at the first maze's start once the threat time has
// passed and follow the hero's trail from maze to maze.
struct Chase : SpriteMovement, Sound, TestFacility, Application {
    static constexpr int CREATION_SPACING_MS = 1601;
    static constexpr int CREATION_TICK_STEP = 48;
    static constexpr int EMERGING_TICKS = 8;
    static constexpr int WAIT_TICKS = 15;
    static constexpr int WALK_OVER_TICKS = 20;
    static constexpr int HOP_PIXELS = 40;
    static constexpr int FIRST_CAPTURE_TICK = 41;
    static constexpr int VOICE_SPACING_TICKS = 44;
    static constexpr int ALARM_SPACING_TICKS = 102;
    // Slowest first. A draw of 0 to 99 takes the first kind it is below;
    // the speed is in per cent of a cell per tick.
    struct ChaserKind {
        int drawnBelow;
        int percent;
    };
    static constexpr ChaserKind CHASER_KINDS[] = {{60, 5}, {90, 7}, {100, 10}};

    static void tickChaserCreation(int level);
    static int chaser_initialize(int level, int col, int row, int id, int outfit, int creationTick);
    static void chaser_tick(int level, int slot);
    static void chaser_moving(int level, int slot);
    static void chaser_startMovingToNextCellInPath(int level, int slot);
    static void chaser_confused(int level, int slot);

    static int chaserPercent(int level, int slot);
    static int& trailIndex(int level, int slot) {
        return chaser_pathCurrentIndex[level][slot - FIRST_CHASER_SLOT];
    }
};

} // namespace defaultpkg::quarn
