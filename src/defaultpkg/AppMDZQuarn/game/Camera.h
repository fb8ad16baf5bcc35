#pragma once

#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/Room.h"

namespace defaultpkg::quarn {

// The camera: the room's offset on the screen, fixed point.
struct Camera {
    static inline int ANCHOR_MIN_X;
    static inline int ANCHOR_MAX_X;
    static inline int ANCHOR_MIN_Y;
    static inline int ANCHOR_MAX_Y;
    static inline int anchorX;
    static inline int anchorY;
    static inline int anchor_startLevel;

    // The screen pixel of a point of a room level, given in fixed point
    // from the top-left corner of that level's maze.
    static int onScreenX(int level, int x) {
        return MazeGeometry::MAZE_BG_X_OFFSET + ((x + anchorX) >> MazeGeometry::FRACTION_BITS) +
               Room::roomLevelColOffset[level] * MazeGeometry::CELL_PIXELS;
    }
    static int onScreenY(int level, int y) {
        return MazeGeometry::MAZE_BG_Y_OFFSET + ((y + anchorY) >> MazeGeometry::FRACTION_BITS) +
               Room::roomLevelRowOffset[level] * MazeGeometry::CELL_PIXELS;
    }
};

} // namespace defaultpkg::quarn
