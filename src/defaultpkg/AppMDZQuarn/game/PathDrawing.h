#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/AppMDZQuarn/game/Camera.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteMovement.h"

namespace defaultpkg::quarn {

// The hero's paths as the player draws them: touched cells extend the
// drawn path along free straight lanes, cut it back, or clear it; a drag
// may run on into the next maze. In orange buildings a tap on a chaser
// sends the sidekick at it.
struct PathDrawing : SpriteMovement, Camera, PointerInput {
    static constexpr int FIRST_CONTROL_TICK = 40;
    static constexpr int TAP_REACH = 42; // pixels around a chaser's screen point
    static constexpr int TAP_LIFT = 20;  // the chaser's body stands above its point

    static bool existsIn_currentPath(int level, int slot, int col, int row);
    static bool mc_existsIn_uncommittedPath(int level, int col, int row);
    static bool mc_existsIn_travelledPath(int level, int col, int row);
    static bool endPoint_exitsIn_currentPath(int level, int slot);
    static bool mc_hasPathToEnd(int level);

    // Where drawing goes on from: the last drawn cell, else in the hero's
    // maze the end of the path he walks, else his own cell. False in a maze
    // ahead with nothing drawn yet.
    static bool drawingGoesOnFrom(int level, int slot, int& col, int& row);
    // The same, taking a maze ahead's start cell.
    struct MazeCell {
        int col, row;
    };
    static MazeCell mc_getLastPosition(int level, int slot);
    static void mc_addUncommittedPathCell(int level, int col, int row);
    static bool mc_canAddToUncommittedPath(int level, int col, int row);
    static void mc_addToUncommittedPath(int level, int col, int row);
    static void mc_removeFromUncommittedPathUntil(int level, int col, int row);
    static void mc_removeFromCurrentPathUntil(int level, int slot, int col, int row);
    static void mc_moveUncommitedPathToCommitedPath(int level);
    static bool isFreeLane(int level, int fromCol, int fromRow, int toCol, int toRow, bool ignoreOwnPaths,
                           bool checkTravelled);

    static void tickControls();
    static void tickControlsForLevel(int level, bool nextMaze);
    static void tapChaser();
    static bool touchedCell(int level, int& col, int& row);
};

} // namespace defaultpkg::quarn
