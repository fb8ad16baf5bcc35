#pragma once

#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/AppMDZQuarn/game/Camera.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/Room.h"
#include "defaultpkg/AppMDZQuarn/game/RoomBuilding.h"
#include "defaultpkg/AppMDZQuarn/game/Scratch.h"
#include "defaultpkg/AppMDZQuarn/screens/EffectAgeing.h"
#include "defaultpkg/AppMDZQuarn/screens/Shade.h"
#include "defaultpkg/AppMDZQuarn/screens/Viewport.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The game screen: the room's ground, mazes and surroundings, their exits,
// the paths, the sprites, the pipe, the effects and the time meter, and the
// camera that frames the maze in play with those that follow it.
struct GameViewport : Shade, MazeGeometry, Scratch {
    static constexpr int GAME_PAUSED = 2;
    static constexpr int CAMERA_REACH_CELLS = 80; // from this far the camera does not move
    static constexpr int CAMERA_WEIGHT_SCALE = 1000;
    static constexpr int FRAMED_MARGIN = 108; // the maze in play keeps its group while this far inside
    static constexpr int GROUP_MAX_WIDTH = 808;
    static constexpr int GROUP_MAX_HEIGHT = 552;
    static constexpr int HALF_CELL_PIXELS = CELL_PIXELS / 2;
    static constexpr int TILE_BAND = 53; // a cell this far off the screen still shows its overhang
    static constexpr int FLOOR = RoomBuilding::FILLER;
    static constexpr int LAST_INNER_RING = RoomBuilding::INNER_LAST;
    static constexpr int GAME_MUSIC_DELAY_MS = 800;
    static constexpr int GAME_MUSIC_VOLUME = 90;
    enum ExitFacing : int { EXIT_UP = 0, EXIT_RIGHT = 1, EXIT_DOWN = 2, EXIT_LEFT = 3 };

    // A maze's top-left corner on the screen.
    static int mazeScreenX(int level) { return onScreenX(level, 0); }
    static int mazeScreenY(int level) { return onScreenY(level, 0); }
    static int cellScreenX(int level, int col) { return mazeScreenX(level) + col * CELL_PIXELS; }
    static int cellScreenY(int level, int row) { return mazeScreenY(level) + row * CELL_PIXELS; }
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
    static void drawRoomMapNearAndFarWalls(Graphics g, int bx, int by, int col, int row);
    static void drawRoomMapSideWalls(Graphics g, int bx, int by, int col, int row);
    static void drawRoomMapWallInCorners(Graphics g, int bx, int by, int col, int row);
    static void drawRoomMapShadow(Graphics g, int bx, int by, int col, int row);
    static void paintExit(int level, Graphics g);
    static void paintEntrySplash(int level, Graphics g);
    static void paintMazeElementForLevel(int level, Graphics g, bool drawWalls, bool drawMarks);

    // An outfit the bundle holds, or null: a picture still to come draws nothing.
    static Reference<Outfit> presentOutfit(int id);

    // Where the level's exit leads: the facing of the next maze's start.
    static int exitFacing(int level);

    // Paths: the plan being walked and drawn, and the trail walked.
    enum PathVariant : int { TRAIL_GREEN = 0, PLAN_COMMITTED = 3, PLAN_DRAWN = 4, NO_VARIANT = -1 };
    enum PathShape : int {
        START_UP = OutfitNames::PATH_START_UP_GREEN,
        START_RIGHT = OutfitNames::PATH_START_RIGHT_GREEN,
        START_DOWN = OutfitNames::PATH_START_DOWN_GREEN,
        START_LEFT = OutfitNames::PATH_START_LEFT_GREEN,
        END_MOVING_UP = OutfitNames::PATH_END_FROM_BELOW_WALKING - PLAN_COMMITTED,
        END_MOVING_RIGHT = OutfitNames::PATH_END_FROM_LEFT_WALKING - PLAN_COMMITTED,
        END_MOVING_DOWN = OutfitNames::PATH_END_FROM_ABOVE_WALKING - PLAN_COMMITTED,
        END_MOVING_LEFT = OutfitNames::PATH_END_FROM_RIGHT_WALKING - PLAN_COMMITTED,
        CORNER_BOTTOM_LEFT = OutfitNames::PATH_CORNER_BOTTOM_LEFT_GREEN,
        CORNER_TOP_LEFT = OutfitNames::PATH_CORNER_TOP_LEFT_GREEN,
        CORNER_TOP_RIGHT = OutfitNames::PATH_CORNER_TOP_RIGHT_GREEN,
        CORNER_BOTTOM_RIGHT = OutfitNames::PATH_CORNER_BOTTOM_RIGHT_GREEN,
        STRAIGHT_ACROSS = OutfitNames::PATH_ACROSS_GREEN,
        STRAIGHT_DOWN = OutfitNames::PATH_DOWN_GREEN,
    };
    static constexpr int COLLECTED_MARK_DX = 40;
    static constexpr int COLLECTED_MARK_DY = 27;
    static int pathCellColumn(byte cell) { return static_cast<signed char>(cell) >> 4; }
    static int pathCellRow(byte cell) { return cell & 0xF; }
    // The path piece that joins the side a step came in by to the side it goes out by.
    static int pathShape(int dxIn, int dyIn, int dxOut, int dyOut);
    // A collected civilian's cell; a cell beyond the maze, as an exit's
    // neighbour, holds nothing.
    static bool isCollectedCell(int level, int col, int row);

    static void Viewport_paintPaths(Graphics g);
    static void paintPathsForLevel(Graphics g, int level);
    static void paintPathTravelled(Graphics g, int level, int slot, int nextCol, int nextRow);
    static void paintPath(int level, Graphics g, ArrayReference<byte> cells, ArrayReference<int> cellLevels,
                          int nextCol, int nextRow, int first, int last, int offX, int offY, bool skipFirst,
                          int variantA, int variantB, int split, bool joinMazes);
    static void paintPathFrame(int level, Graphics g, int lastIndex, int prevCol, int prevRow, int col,
                               int row, int nextCol, int nextRow, int index, int x, int y, int offX, int offY,
                               int variant);

    // Sprites, back to front.
    static constexpr int ORDER_LENGTH = 588;
    static constexpr int SPRITE_BAND = 53;
    static constexpr int INACTIVE = 2;
    static constexpr int SIDEKICK_SLOT = 1;
    static constexpr int FIRST_CIVILIAN = 18;
    static constexpr int FIRST_STATIC = 34;
    // The sleeping seedlings keep their jar's colour.
    static constexpr int FIRST_UNCOLOURED_CIVILIAN = OutfitNames::SEEDLING_ASLEEP;
    static constexpr int LAST_UNCOLOURED_CIVILIAN = OutfitNames::SEEDLING_ASLEEP_LEFT;
    static constexpr int STANDING_DY = 40;
    static constexpr int STATIC_DY = 54;
    static constexpr int CIVILIAN_SHADOW_DY = 6;
    static constexpr int TARGET_HIDDEN_MS = 1600;
    static constexpr int RING_MS = 1200;
    static constexpr int BEAM_END_MS = 1799;
    static constexpr int BEAM_FRAMES = 5;
    static constexpr int BEAM_MS = 600;
    static constexpr int BEAM_SEGMENT = 40;
    static constexpr int BURST_START_MS = 1520;
    static constexpr int BURST_END_MS = 1999;
    static constexpr int BURST_FRAMES = 4;
    static constexpr int BURST_MS = 480;
    static constexpr int BURST_DX = -5;
    static constexpr int BURST_DY = -13;
    static constexpr int RING_FRONT_DY = -16;
    static int absoluteY(int entry);
    static void sortSpriteOrder();
    static void sprite_paintAll(Graphics g);
    static void sprite_paint(Graphics g, int level, int slot);
    static void sprite_paintZorbitTargetBackground(Graphics g, int level, int slot, int x, int y);
    static void sprite_paintZorbitTargetForeground(Graphics g, int level, int slot, int x, int y);

    // The effect pool, painted then aged.
    static constexpr int FULL_PROGRESS = EffectAgeing::FULL_PROGRESS;
    static constexpr int SHARE_BITS = 10; // shares and progress count in 1/1024
    static_assert(FULL_PROGRESS == 1 << SHARE_BITS);
    static constexpr int BANNER_FONT = 1;
    static constexpr int BANNER_ALPHA = 0xBB;
    static constexpr int BLACK_BANNER_ALPHA = 0x88;
    static void paintFx(Graphics g);
    static void paintFx(Graphics g, int progress, int slot);
    static void paintCoolMessage(int slot, Graphics g, int progress);
    // Where a banner's slide in ends and its hold ends, in 1/1024 of its time.
    static int bannerSlideEnd(int stringId);

    // The time meter and the entry pipe.
    static constexpr int METER_WIDTH = 614;
    static constexpr int METER_Y = 37;
    static constexpr int THREAT_METER_X = 217;
    static constexpr int TIME_METER_X = 236;
    static constexpr int METER_SCALE_MS = 180000; // three minutes across the bar
    static constexpr int THREAT_FILL = OutfitNames::THREAT_METER_FILL;
    static constexpr int THREAT_BACK = OutfitNames::THREAT_METER_TRACK;
    static constexpr int THREAT_ICON = OutfitNames::THREAT_METER_BADGE;
    static constexpr int TIME_FILL = OutfitNames::TIME_METER_FILL;
    static constexpr int TIME_BACK = OutfitNames::TIME_METER_TRACK;
    static constexpr int TIME_ICON = OutfitNames::TIME_METER_BADGE;
    static constexpr int PAR_MARKER = OutfitNames::PAR_PIN;
    static constexpr int ICON_X = 145;
    static constexpr int ICON_Y = -23;
    static constexpr int MARKER_Y = 19;
    static constexpr int PIPE_LIFE_TICKS = 80;
    static constexpr int PIPE_HIDDEN = 270;
    static void paintTimer(Graphics g);
    static void paintHud_portrait(Graphics g, int ratio, int marker, bool timeMeter);
    static void paintMeter_horizontal(Graphics g, int ratio, int width, int x, int y, int background,
                                      int fill, bool drawBackground);
    static void paintEntryPipe(int level, Graphics g);
    // Elapsed share of a span, in 1/1024, clamped to the bar.
    static int remainingShare(int64_t remaining, int64_t span);
    static int roomParTime();
    // How far the pipe lies from its place: h at rest hidden, 0 in place.
    static int pipeOffset(int hidden);

private:
    using TilePainter = void (*)(Graphics, int, int, int, int);
    static void paintRoomMapPass(Graphics g, TilePainter paint);
    static bool isOnScreenBand(int x, int y) {
        return x >= -TILE_BAND && x <= SCREEN_W + TILE_BAND && y >= -TILE_BAND && y <= SCREEN_H + TILE_BAND;
    }
    static void paintViewportElement(int shade);
    static void paintPlay(Graphics g);
    static void paintSideWallPiece(Graphics g, int outfit, int x, int y, int row, bool endAbove,
                                   bool endBelow, bool cornerTwoAbove);
};

} // namespace defaultpkg::quarn
