#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"

#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"

namespace defaultpkg::quarn {

namespace {

constexpr int MAZE_WALL_BLUE = 0x99BBEE;
constexpr int WALL_SHADE = 204; // of 256
constexpr int MARK_GREEN = 0x00FF00;
constexpr int MARK_RED = 0xFF0000;

using RB = RoomBuilding;

// The outer ring's tiles, where the walls and the dark beyond them stand.
namespace outer {
constexpr int SIDE_BELOW = RB::outerRing(RB::SIDE_BELOW);
constexpr int SIDE_ABOVE = RB::outerRing(RB::SIDE_ABOVE);
constexpr int SIDE_LEFT = RB::outerRing(RB::SIDE_LEFT);
constexpr int SIDE_RIGHT = RB::outerRing(RB::SIDE_RIGHT);
constexpr int OUTER_CORNER_DOWN_LEFT = RB::outerRing(RB::OUTER_CORNER_DOWN_LEFT);
constexpr int OUTER_CORNER_DOWN_RIGHT = RB::outerRing(RB::OUTER_CORNER_DOWN_RIGHT);
constexpr int OUTER_CORNER_UP_LEFT = RB::outerRing(RB::OUTER_CORNER_UP_LEFT);
constexpr int OUTER_CORNER_UP_RIGHT = RB::outerRing(RB::OUTER_CORNER_UP_RIGHT);
constexpr int INNER_CORNER_DOWN_LEFT = RB::outerRing(RB::INNER_CORNER_DOWN_LEFT);
constexpr int INNER_CORNER_DOWN_RIGHT = RB::outerRing(RB::INNER_CORNER_DOWN_RIGHT);
constexpr int INNER_CORNER_UP_LEFT = RB::outerRing(RB::INNER_CORNER_UP_LEFT);
constexpr int INNER_CORNER_UP_RIGHT = RB::outerRing(RB::INNER_CORNER_UP_RIGHT);
} // namespace outer

// The outfits' frames. The border's and the dark's are named by the tile's
// place beside what it borders, where the room map names the tile by where
// that lies from it: the tile with the bed to its right is the edge left of
// the bed.
namespace border {
enum : int {
    EDGE_LEFT_OF_BED,
    EDGE_BELOW_BED,
    EDGE_RIGHT_OF_BED,
    EDGE_ABOVE_BED,
    OUTER_TOP_LEFT,
    OUTER_BOTTOM_LEFT,
    OUTER_BOTTOM_RIGHT,
    OUTER_TOP_RIGHT,
    INNER_RIGHT_BELOW,
    INNER_RIGHT_ABOVE,
    INNER_LEFT_ABOVE,
    INNER_LEFT_BELOW,
};
} // namespace border
namespace dark {
enum : int {
    LEFT,
    BOTTOM,
    RIGHT,
    TOP,
    TOP_LEFT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    TOP_RIGHT,
    NOTCH_LEFT_TOP,
    NOTCH_LEFT_BOTTOM,
    NOTCH_RIGHT_BOTTOM,
    NOTCH_RIGHT_TOP,
};
} // namespace dark
namespace blocked {
enum : int { PLANTER, POTS, FERN };
}
namespace nearWall {
enum : int { LEDGE, LIP };
}
namespace farWall {
enum : int { ARCH_BAY, MULLION_BAY, PLAIN_BAY };
enum : int { LANTERN, CLIMBER }; // the ornaments
} // namespace farWall
namespace sideWall {
enum : int { RUN, RUN_LOWERED, RUN_END }; // the lowered run is the run set half a cell lower in its tile
}
namespace wallCorner {
enum : int { COLUMN, FERN };
}

// The border's frame for each tile of the inner ring.
struct TileFrame {
    int tile, frame;
};
constexpr TileFrame BORDER_FRAMES[] = {
    {RB::SIDE_BELOW, border::EDGE_ABOVE_BED},
    {RB::SIDE_ABOVE, border::EDGE_BELOW_BED},
    {RB::SIDE_LEFT, border::EDGE_RIGHT_OF_BED},
    {RB::SIDE_RIGHT, border::EDGE_LEFT_OF_BED},
    {RB::OUTER_CORNER_DOWN_LEFT, border::OUTER_TOP_RIGHT},
    {RB::OUTER_CORNER_DOWN_RIGHT, border::OUTER_TOP_LEFT},
    {RB::OUTER_CORNER_UP_LEFT, border::OUTER_BOTTOM_RIGHT},
    {RB::OUTER_CORNER_UP_RIGHT, border::OUTER_BOTTOM_LEFT},
    {RB::INNER_CORNER_DOWN_LEFT, border::INNER_LEFT_BELOW},
    {RB::INNER_CORNER_DOWN_RIGHT, border::INNER_RIGHT_BELOW},
    {RB::INNER_CORNER_UP_LEFT, border::INNER_LEFT_ABOVE},
    {RB::INNER_CORNER_UP_RIGHT, border::INNER_RIGHT_ABOVE},
};

// The dark in a corner of the outer ring; in an upper corner it lies over
// the cell above.
struct CornerShadow {
    int tile, frame;
    bool up;
};
constexpr CornerShadow CORNER_SHADOWS[] = {
    {outer::INNER_CORNER_UP_RIGHT, dark::NOTCH_LEFT_BOTTOM, false},
    {outer::INNER_CORNER_UP_LEFT, dark::NOTCH_RIGHT_BOTTOM, false},
    {outer::INNER_CORNER_DOWN_RIGHT, dark::NOTCH_LEFT_TOP, true},
    {outer::INNER_CORNER_DOWN_LEFT, dark::NOTCH_RIGHT_TOP, true},
    {outer::OUTER_CORNER_UP_RIGHT, dark::BOTTOM_LEFT, false},
    {outer::OUTER_CORNER_UP_LEFT, dark::BOTTOM_RIGHT, false},
    {outer::OUTER_CORNER_DOWN_RIGHT, dark::TOP_LEFT, true},
    {outer::OUTER_CORNER_DOWN_LEFT, dark::TOP_RIGHT, true},
};

// Where the walls' pictures stand from their tile's top-left corner.
constexpr int FOOT_DY =
    GameViewport::CELL_PIXELS + GameViewport::HALF_CELL_PIXELS; // the foot of a far wall or a fern
constexpr int NEAR_WALL_DY = -40;
constexpr int NEAR_LIP_DX = 21;
constexpr int SIDE_WALL_DY = -162;
constexpr int SIDE_WALL_END_BELOW_CORNER_DY = -140;
constexpr int SIDE_WALL_END_ABOVE_CORNER_DY = -172;
constexpr int LEFT_FERN_DX = 103;
constexpr int RIGHT_FERN_DX = -49;
constexpr int CORNER_FERN_DY = 124;
constexpr int LEFT_COLUMN_DX = 91;
constexpr int RIGHT_COLUMN_DX = -36;
constexpr int CORNER_COLUMN_DY = 96;
// The far wall has a mullion or an arch every third column, an arch every sixth.
constexpr int BAY_COLUMNS = 3;
constexpr int ARCH_COLUMNS = 6;

// The room's left wall stands on the tiles with the room to their right, and
// its right wall on those with the room to their left; each reaches half a
// cell over the walk beside it.
struct SideWall {
    int tile, outfit, dx;
    int innerCornerAbove, outerCornerAbove, cornerBelow;
};
constexpr SideWall SIDE_WALLS[] = {
    {outer::SIDE_RIGHT, OutfitNames::WALL_LEFT, GameViewport::CELL_PIXELS + GameViewport::HALF_CELL_PIXELS,
     outer::INNER_CORNER_UP_RIGHT, outer::OUTER_CORNER_DOWN_RIGHT, outer::OUTER_CORNER_UP_RIGHT},
    {outer::SIDE_LEFT, OutfitNames::WALL_RIGHT, -GameViewport::HALF_CELL_PIXELS, outer::INNER_CORNER_UP_LEFT,
     outer::OUTER_CORNER_DOWN_LEFT, outer::OUTER_CORNER_UP_LEFT},
};

} // namespace

void GameViewport::paintViewport(int shade) {
    if (!isPointerDown()) easeCamera();
    paintViewportElement(shade);
    // The music waits for the fade into the game to be over.
    if (shouldStartGameMusic && FlowRules::timeInState() > GAME_MUSIC_DELAY_MS) {
        SoundMusic::playMusic(gameSound, GAME_MUSIC_VOLUME, 0);
        shouldStartGameMusic = false;
    }
}

void GameViewport::paintViewportElement(int shade) {
    Graphics g = ScreenBasics::g();
    ElementScope element(*g, 0, 0, SCREEN_W, SCREEN_H);
    if (shade != WHITE_COVER) {
        drawGameBackground(g);
        if (gameState != GAME_PAUSED || isFirstHelpMenu) paintPlay(g);
        paintFx(g);
        paintTimer(g);
        if (debug_showMaze)
            for (int level = roomNumLevels - 1; level >= 0; --level)
                paintMazeElementForLevel(level, g, debug_showMaze, true);
    }
    paintShade(g, GAME_SHADE_COLOUR, shade);
}

// The exits between the mazes still to be played, the paths, the final exit
// over them, the sprites, and the pipe over everything that walks.
void GameViewport::paintPlay(Graphics g) {
    for (int level = roomNumLevels - 2; level >= currentRoomLevel; --level) paintExit(level, g);
    paintEntrySplash(0, g);
    Viewport_paintPaths(g);
    paintExit(roomNumLevels - 1, g);
    sprite_paintAll(g);
    paintEntryPipe(0, g);
}

// A tenth of the remaining way at most, less the farther the target, and
// not at all from the camera's reach on.
void GameViewport::easeCamera() {
    anchor_calculateTarget();
    int64_t reach = int64_t(CAMERA_REACH_CELLS) * M_CELL_SIZE;
    int64_t distance =
        std::min<int64_t>(std::abs(int64_t(tempX) - anchorX) + std::abs(int64_t(tempY) - anchorY), reach);
    int64_t weight = (reach - distance) * 100 / reach;
    anchorX = int((int64_t(tempX) * weight + int64_t(anchorX) * (CAMERA_WEIGHT_SCALE - weight)) /
                  CAMERA_WEIGHT_SCALE);
    anchorY = int((int64_t(tempY) * weight + int64_t(anchorY) * (CAMERA_WEIGHT_SCALE - weight)) /
                  CAMERA_WEIGHT_SCALE);
}

void GameViewport::anchor_calculateTarget() {
    int sx = mazeScreenX(currentRoomLevel);
    int sy = mazeScreenY(currentRoomLevel);
    bool framed = sx > FRAMED_MARGIN && sx + MAZE_PIXEL_WIDTH < SCREEN_W - FRAMED_MARGIN &&
                  sy > FRAMED_MARGIN && sy + MAZE_PIXEL_HEIGHT < SCREEN_H - FRAMED_MARGIN;
    if (!framed) anchor_startLevel = currentRoomLevel;
    int start = anchor_startLevel;
    // tempA..tempD hold the group's box, tempX2 and tempY2 its leftmost and topmost levels.
    tempA = tempB = INT32_MAX;
    tempC = tempD = INT32_MIN;
    tempX2 = tempY2 = start;
    for (int level = start; level < roomNumLevels; ++level) {
        int fx = (roomLevelColOffset[level] - roomLevelColOffset[start]) * CELL_PIXELS;
        int fy = (roomLevelRowOffset[level] - roomLevelRowOffset[start]) * CELL_PIXELS;
        int left = std::min(tempA, fx);
        int top = std::min(tempB, fy);
        int right = std::max(tempC, fx + MAZE_PIXEL_WIDTH);
        int bottom = std::max(tempD, fy + MAZE_PIXEL_HEIGHT);
        if (right - left > GROUP_MAX_WIDTH || bottom - top > GROUP_MAX_HEIGHT) break;
        if (fx < tempA) tempX2 = level;
        if (fy < tempB) tempY2 = level;
        tempA = left, tempB = top, tempC = right, tempD = bottom;
    }
    tempX =
        (((SCREEN_W - (tempC - tempA)) >> 1) - MAZE_BG_X_OFFSET - roomLevelColOffset[tempX2] * CELL_PIXELS)
        << FRACTION_BITS;
    tempY =
        (((SCREEN_H - (tempD - tempB)) >> 1) - MAZE_BG_Y_OFFSET - roomLevelRowOffset[tempY2] * CELL_PIXELS)
        << FRACTION_BITS;
}

void GameViewport::drawGameBackground(Graphics g) {
    g->setColor(0);
    g->fillRect(0, 0, SCREEN_W, SCREEN_H);
    int floor = OutfitNames::MAZE_FLOOR_0 + building_difficulty[building_type];
    for (int level = roomNumLevels - 1; level >= 0; --level)
        g->drawOutfit(floor, mazeScreenX(level), mazeScreenY(level), MAZE_LANDSCAPE);
    if (debug_hideSurroundingTiles) return;
    // Shadows lie over walls and walls over the floor.
    paintRoomMapPass(g, drawRoomMapGrid);
    paintRoomMapPass(g, drawRoomMapNearAndFarWalls);
    paintRoomMapPass(g, [](Graphics g, int bx, int by, int col, int row) {
        drawRoomMapSideWalls(g, bx, by, col, row);
        drawRoomMapWallInCorners(g, bx, by, col, row);
    });
    paintRoomMapPass(g, drawRoomMapShadow);
}

void GameViewport::paintRoomMapPass(Graphics g, TilePainter paint) {
    int bx = MAZE_BG_X_OFFSET + (anchorX >> FRACTION_BITS);
    int by = MAZE_BG_Y_OFFSET + (anchorY >> FRACTION_BITS);
    for (int row = 0; row < ROOM_MAP_ROWS; ++row)
        for (int col = 0; col < ROOM_MAP_COLUMNS; ++col) paint(g, bx, by, col, row);
}

void GameViewport::drawRoomMapGrid(Graphics g, int bx, int by, int col, int row) {
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    int code = roomCode(col, row);
    if (code == FLOOR) {
        g->drawOutfit(OutfitNames::FILLER_FLOOR, x, y, 0);
        if (isWalk(roomCode(col - 1, row)) && isWalk(roomCode(col + 1, row)) &&
            isWalk(roomCode(col, row - 1)) && isWalk(roomCode(col, row + 1)))
            g->drawOutfit(OutfitNames::BLOCKED_CELL, x + HALF_CELL_PIXELS, y + FOOT_DY, blocked::FERN);
        return;
    }
    for (const TileFrame& piece : BORDER_FRAMES)
        if (code == piece.tile) g->drawOutfit(OutfitNames::MAZE_BORDER, x, y, piece.frame);
}

// The near wall below the room and the far wall above it.
void GameViewport::drawRoomMapNearAndFarWalls(Graphics g, int bx, int by, int col, int row) {
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    switch (roomCode(col, row)) {
    case outer::SIDE_ABOVE:
        g->drawOutfit(OutfitNames::WALL_BOTTOM, x + HALF_CELL_PIXELS, y + NEAR_WALL_DY, nearWall::LEDGE);
        g->drawOutfit(OutfitNames::WALL_BOTTOM, x + NEAR_LIP_DX, y + NEAR_WALL_DY, nearWall::LIP);
        break;
    case outer::SIDE_BELOW: {
        // The far wall's bays are centred on the lines between the map's columns.
        int bay = col % BAY_COLUMNS != 0    ? farWall::PLAIN_BAY
                  : col % ARCH_COLUMNS != 0 ? farWall::MULLION_BAY
                                            : farWall::ARCH_BAY;
        g->drawOutfit(OutfitNames::WALL_TOP, x + CELL_PIXELS, y + FOOT_DY, bay);
        if (roomCode(col - 1, row) != outer::SIDE_BELOW)
            g->drawOutfit(OutfitNames::WALL_TOP, x, y + FOOT_DY, farWall::PLAIN_BAY);
        if (col % BAY_COLUMNS == BAY_COLUMNS - 1)
            g->drawOutfit(OutfitNames::WALL_TOP_ORNAMENT, x + HALF_CELL_PIXELS, y + FOOT_DY,
                          (col - (BAY_COLUMNS - 1)) % ARCH_COLUMNS != 0 ? farWall::CLIMBER
                                                                        : farWall::LANTERN);
        break;
    }
    // The half of a pillar's cell away from the pillar is covered by the far
    // wall beside it or by the side wall that comes up to it. Where the dark
    // reaches down between two walks and ends in the pillar, floor lies on
    // that side too, and the pillar's cell carries the far wall on; where it
    // ends in two pillars, the wall between them is the left one's.
    case outer::INNER_CORNER_DOWN_LEFT: {
        int right = roomCode(col + 1, row);
        if (isFloor(right) || right == outer::INNER_CORNER_DOWN_RIGHT)
            g->drawOutfit(OutfitNames::WALL_TOP, x + CELL_PIXELS, y + FOOT_DY, farWall::PLAIN_BAY);
        break;
    }
    case outer::INNER_CORNER_DOWN_RIGHT:
        if (isFloor(roomCode(col - 1, row)))
            g->drawOutfit(OutfitNames::WALL_TOP, x, y + FOOT_DY, farWall::PLAIN_BAY);
        break;
    default:
        break;
    }
}

void GameViewport::paintSideWallPiece(Graphics g, int outfit, int x, int y, int row, bool endAbove,
                                      bool endBelow, bool cornerTwoAbove) {
    if (endAbove)
        g->drawOutfit(outfit, x, y + SIDE_WALL_END_BELOW_CORNER_DY, sideWall::RUN_END);
    else if (endBelow)
        g->drawOutfit(outfit, x, y + SIDE_WALL_END_ABOVE_CORNER_DY, sideWall::RUN_END);
    else if ((row > 1 && cornerTwoAbove) || (row & 2) != 0)
        g->drawOutfit(outfit, x, y + SIDE_WALL_DY - HALF_CELL_PIXELS, sideWall::RUN_LOWERED);
    else
        g->drawOutfit(outfit, x, y + SIDE_WALL_DY, sideWall::RUN);
}

// A side wall is drawn from every second row.
void GameViewport::drawRoomMapSideWalls(Graphics g, int bx, int by, int col, int row) {
    if (row % 2 != 0) return;
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    int code = roomCode(col, row);
    for (const SideWall& wall : SIDE_WALLS) {
        if (code != wall.tile) continue;
        int above = roomCode(col, row - 1);
        paintSideWallPiece(g, wall.outfit, x + wall.dx, y, row,
                           above == wall.innerCornerAbove || above == wall.outerCornerAbove,
                           roomCode(col, row + 1) == wall.cornerBelow,
                           roomCode(col, row - 2) == wall.innerCornerAbove);
    }
}

void GameViewport::drawRoomMapWallInCorners(Graphics g, int bx, int by, int col, int row) {
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    int code = roomCode(col, row);
    int below = roomCode(col, row + 1);
    auto caps = [&] {
        g->drawOutfit(OutfitNames::WALL_BOTTOM, x + NEAR_LIP_DX, y + NEAR_WALL_DY, nearWall::LEDGE);
        g->drawOutfit(OutfitNames::WALL_BOTTOM, x + NEAR_LIP_DX, y + NEAR_WALL_DY, nearWall::LIP);
    };
    switch (code) {
    case outer::INNER_CORNER_UP_RIGHT:
        if (below == outer::OUTER_CORNER_UP_RIGHT)
            caps();
        else
            g->drawOutfit(OutfitNames::WALL_CORNER_LEFT, x + LEFT_FERN_DX, y + CORNER_FERN_DY,
                          wallCorner::FERN);
        break;
    case outer::INNER_CORNER_UP_LEFT:
        if (below == outer::OUTER_CORNER_UP_LEFT)
            caps();
        else
            g->drawOutfit(OutfitNames::WALL_CORNER_RIGHT, x + RIGHT_FERN_DX, y + CORNER_FERN_DY,
                          wallCorner::FERN);
        break;
    case outer::INNER_CORNER_DOWN_RIGHT:
        g->drawOutfit(OutfitNames::WALL_CORNER_LEFT, x + LEFT_COLUMN_DX, y + CORNER_COLUMN_DY,
                      wallCorner::COLUMN);
        break;
    case outer::INNER_CORNER_DOWN_LEFT:
        g->drawOutfit(OutfitNames::WALL_CORNER_RIGHT, x + RIGHT_COLUMN_DX, y + CORNER_COLUMN_DY,
                      wallCorner::COLUMN);
        break;
    default:
        break;
    }
}

// The dark beyond the walls.
void GameViewport::drawRoomMapShadow(Graphics g, int bx, int by, int col, int row) {
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    int code = roomCode(col, row);
    auto shadow = [&](int frame, bool up) {
        g->drawOutfit(OutfitNames::OUTER_SHADOW, x, up ? y - CELL_PIXELS : y, frame);
    };
    for (const CornerShadow& corner : CORNER_SHADOWS) {
        if (code != corner.tile) continue;
        shadow(corner.frame, corner.up);
        return;
    }
    int above = roomCode(col, row - 1);
    int below = roomCode(col, row + 1);
    switch (code) {
    case outer::SIDE_RIGHT:
        if (below != outer::INNER_CORNER_DOWN_RIGHT) shadow(dark::LEFT, false);
        if (above == outer::OUTER_CORNER_DOWN_RIGHT) shadow(dark::LEFT, true);
        break;
    case outer::SIDE_LEFT:
        if (below != outer::INNER_CORNER_DOWN_LEFT) shadow(dark::RIGHT, false);
        if (above == outer::OUTER_CORNER_DOWN_LEFT) shadow(dark::RIGHT, true);
        break;
    case outer::SIDE_ABOVE:
        shadow(dark::BOTTOM, false);
        break;
    case outer::SIDE_BELOW:
        shadow(dark::TOP, true);
        break;
    default:
        break;
    }
}

int GameViewport::exitFacing(int level) {
    int exitCol = mazeEndCol[level] + roomLevelColOffset[level];
    int exitRow = mazeEndRow[level] + roomLevelRowOffset[level];
    int startCol = mazeStartCol[level + 1] + roomLevelColOffset[level + 1];
    int startRow = mazeStartRow[level + 1] + roomLevelRowOffset[level + 1];
    if (startCol > exitCol) return EXIT_RIGHT;
    if (startCol < exitCol) return EXIT_LEFT;
    return startRow > exitRow ? EXIT_DOWN : EXIT_UP;
}

void GameViewport::paintExit(int level, Graphics g) {
    int x = onScreenX(level, mazeEndX[level]);
    int y = onScreenY(level, mazeEndY[level]);
    if (level == roomNumLevels - 1)
        g->drawOutfit(OutfitNames::EXIT_FINAL, x, y, 0);
    else
        g->drawOutfit(OutfitNames::EXIT_NEXT, x, y, exitFacing(level));
}

void GameViewport::paintEntrySplash(int level, Graphics g) {
    if (!showEntrySplash) return;
    g->drawOutfit(OutfitNames::FLOOR_SPLASH, onScreenX(level, mazeStartX[level]) + 10,
                  onScreenY(level, mazeStartY[level]), building_type);
}

void GameViewport::paintMazeElementForLevel(int level, Graphics g, bool drawWalls, bool drawMarks) {
    ArrayReference<char16_t> maze = mazeData[level];
    int left = mazeScreenX(level);
    int top = mazeScreenY(level);
    int shaded = CirrowGraphics::scaleColor(MAZE_WALL_BLUE, WALL_SHADE);
    for (int i = MAZE_GRID_COLS * MAZE_GRID_ROWS - 1; i >= 0; --i) {
        int gc = i % MAZE_GRID_COLS;
        int gr = i / MAZE_GRID_COLS;
        if (gc == 0 || gr == 0 || gc == MAZE_GRID_COLS - 1 || gr == MAZE_GRID_ROWS - 1) continue;
        int x = left + gc / 2 * CELL_PIXELS;
        int y = top + gr / 2 * CELL_PIXELS;
        char16_t c = maze[i];
        if (drawWalls && c == u'+') {
            g->setColor(MAZE_WALL_BLUE);
            g->fillEllipse(x - 4, y - 4, 8, 8);
        } else if (drawWalls && c == u'-') {
            g->setColor(MAZE_WALL_BLUE);
            g->drawHorizontalLine(x, y, x + CELL_PIXELS);
            g->setColor(shaded);
            for (int d : {-1, 1, -2, 2}) g->drawHorizontalLine(x, y + d, x + CELL_PIXELS);
        } else if (drawWalls && c == u'|') {
            g->setColor(MAZE_WALL_BLUE);
            g->drawVerticalLine(x, y, y + CELL_PIXELS);
            g->setColor(shaded);
            for (int d : {2, 1, -1, -2}) g->drawVerticalLine(x + d, y, y + CELL_PIXELS);
        } else if (drawMarks && (c == u'E' || c == u'S')) {
            g->setColor(c == u'E' ? MARK_GREEN : MARK_RED);
            g->fillRect(x + 19, y + 19, 16, 16);
        }
    }
}

} // namespace defaultpkg::quarn
