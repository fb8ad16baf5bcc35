#pragma once

#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/AppMDZQuarn/game/Camera.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/Room.h"
#include "defaultpkg/AppMDZQuarn/game/Scratch.h"
#include "defaultpkg/AppMDZQuarn/screens/Shade.h"
#include "defaultpkg/AppMDZQuarn/screens/Viewport.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The game screen: the room's ground, mazes and surroundings, their exits,
// and the camera that frames the maze in play with those that follow it.
struct GameViewport : Shade, MazeGeometry, Scratch {
    static constexpr int CELL_PX = 54;
    static constexpr int GAME_PAUSED = 2;
    static constexpr int CAMERA_REACH_CELLS = 80; // from this far the camera does not move
    static constexpr int CAMERA_WEIGHT_SCALE = 1000;
    static constexpr int FRAMED_MARGIN = 108; // the maze in play keeps its group while this far inside
    static constexpr int GROUP_MAX_WIDTH = 808;
    static constexpr int GROUP_MAX_HEIGHT = 552;
    static constexpr int TILE_BAND = 53; // a cell this far off the screen still shows its overhang
    static constexpr int FLOOR = -33;
    static constexpr int LAST_INNER_RING = -21;
    static constexpr int GAME_MUSIC_DELAY_MS = 800;
    enum ExitFacing : int { EXIT_UP = 0, EXIT_RIGHT = 1, EXIT_DOWN = 2, EXIT_LEFT = 3 };

    // Screen positions: a maze's top-left corner, and a point of a room
    // level in maze-relative fixed point, shifted as a whole.
    static int mazeScreenX(int level) {
        return MAZE_BG_X_OFFSET + (anchorX >> 12) + roomLevelColOffset[level] * CELL_PX;
    }
    static int mazeScreenY(int level) {
        return MAZE_BG_Y_OFFSET + (anchorY >> 12) + roomLevelRowOffset[level] * CELL_PX;
    }
    static int screenX(int level, int x) {
        return MAZE_BG_X_OFFSET + ((x + anchorX) >> 12) + roomLevelColOffset[level] * CELL_PX;
    }
    static int screenY(int level, int y) {
        return MAZE_BG_Y_OFFSET + ((y + anchorY) >> 12) + roomLevelRowOffset[level] * CELL_PX;
    }
    // A cell beyond the room map reads as empty.
    static int roomCode(int col, int row) {
        if (col < 0 || col >= ROOM_MAP_COLUMNS || row < 0 || row >= ROOM_MAP_ROWS) return 0;
        return roomMap[col][row];
    }

    static void paintViewport(int shade);
    static void easeCamera();
    static void anchor_calculateTarget();
    static void drawGameBackground(Graphics g);
    static void drawRoomMapGrid(Graphics g, int bx, int by, int col, int row);
    static void drawRoomMapWallVertical(Graphics g, int bx, int by, int col, int row);
    static void drawRoomMapWallHorizontal(Graphics g, int bx, int by, int col, int row);
    static void drawRoomMapWallInCorners(Graphics g, int bx, int by, int col, int row);
    static void drawRoomMapShadow(Graphics g, int bx, int by, int col, int row);
    static void paintExit(int level, Graphics g);
    static void paintEntrySplash(int level, Graphics g);
    static void paintMazeElementForLevel(int level, Graphics g, bool drawWalls, bool drawMarks);

    // Where the level's exit leads: the facing of the next maze's start.
    static int exitFacing(int level);

private:
    using TilePainter = void (*)(Graphics, int, int, int, int);
    static void paintRoomMapPass(Graphics g, TilePainter paint);
    static bool isOnScreenBand(int x, int y) {
        return x >= -TILE_BAND && x <= SCREEN_W + TILE_BAND && y >= -TILE_BAND && y <= SCREEN_H + TILE_BAND;
    }
    static void paintPlay(Graphics g);
    static void paintHorizontalWallEnd(Graphics g, int outfit, int x, int y, int row, bool wallAbove,
                                       bool wallBelow, bool cornerTwoAbove);
};

} // namespace defaultpkg::quarn
