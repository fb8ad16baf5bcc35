#pragma once

#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteSlots.h"

namespace defaultpkg::quarn {

// Walking from cell centre to cell centre: eased speed, lane centring, the
// events of entering a cell, pushes, and leaving a maze by its exit.
struct SpriteMovement : SpriteSlots {
    static constexpr int ARRIVAL_PERCENT = 40; // of a cell: close enough to take the next target
    static constexpr int SETTLE_PERCENT = 60;  // of the way to the target, per resting tick
    static constexpr int ARRIVAL_DISTANCE = CELL_SIZE * ARRIVAL_PERCENT / 100;
    static constexpr int REST_DISTANCE =
        CELL_SIZE / 10; // a resting sprite closer than this takes its next cell
    static constexpr int PUSH_TICKS = 10;
    static constexpr int ANGLE_RIGHT = 0;
    static constexpr int ANGLE_DOWN = 128;
    static constexpr int ANGLE_LEFT = 256;
    static constexpr int ANGLE_UP = 384;
    static constexpr int NO_AXIS = -1;

    static int speedOf(int percent) { return CELL_SIZE * percent / 100; }
    static int pathCol(byte cell) { return static_cast<byte>(cell) >> 4; }
    static int pathRow(byte cell) { return cell & 15; }
    static byte pathCell(int col, int row) { return static_cast<byte>(col << 4 | row); }

    static void sprite_setPosition(int level, int slot, int x, int y);
    static void sprite_positionChanged(int level, int slot);
    static bool movingSprite_checkExit(int level, int slot, int col, int row);
    static bool movingSprite_tickExit(int level, int slot, bool sideApproach);
    static bool movingSprite_tickTransitionToNextLevel(int level, int slot, int duration);
    static void movingSprite_changeDirectionTo(int level, int slot, int col, int row, int percent);
    static void movingSprite_startMovingToNextCellInPath(int level, int slot, ArrayReference<byte> path,
                                                         int index, bool stop, int percent);
    static void movingSprite_startMovingToNextCellInPath(int level, int slot, int percent);
    static bool movingSprite_shouldKeepOnMoving(int level, int slot, ArrayReference<byte> path, int index);
    static void movingSprite_move(int level, int slot);
    static bool movingSprite_moving(int level, int slot, int percent);
    // One tick of walking a path: short of its target the sprite walks on;
    // there, it moves index on and heads for that cell when the path runs
    // straight on, or else stops. The pace is asked only when the walk goes
    // on, since asking may announce it. True once the target is reached.
    template <typename Index, typename Pace>
    static bool walkAlongPath(int level, int slot, ArrayReference<byte> path, Index& index, int last,
                              Pace pace) {
        if (isFartherFromTarget(level, slot, ARRIVAL_DISTANCE)) {
            movingSprite_move(level, slot);
            return false;
        }
        int next = ++index;
        if (next <= last && movingSprite_shouldKeepOnMoving(level, slot, path, next))
            movingSprite_startMovingToNextCellInPath(level, slot, path, next, false, pace());
        else
            stopMoving(level, slot);
        return true;
    }
    static void stopMoving(int level, int slot) {
        movingSprite_speed[level][slot] = 0;
        movingSprite_speedTarget[level][slot] = 0;
    }
    static bool movingSprite_not_moving(int level, int slot, int percent);
    static void movingSprite_checkPush(int level, int slot, int col, int row);
    static int movingSprite_getHeightAdditionForPushed(int level, int slot, int amplitude);

    // Shared steps of the actors.
    static void settleTowardTarget(int level, int slot);
    static void easeSpeed(int level, int slot);
    static bool isFartherFromTarget(int level, int slot, int distance);
    static int axisDirection(int level, int slot, int col, int row);
    // The facing of the step from a maze's exit to the next maze's start, in room cells.
    static int facingAcross(int fromLevel, int fromCol, int fromRow, int toLevel, int toCol, int toRow);
};

} // namespace defaultpkg::quarn
