#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"

#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"

namespace defaultpkg::quarn {

namespace {

constexpr int MAZE_WALL_BLUE = 0x99BBEE;
constexpr int WALL_SHADE = 204; // of 256
constexpr int MARK_GREEN = 0x00FF00;
constexpr int MARK_RED = 0xFF0000;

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
        << 12;
    tempY =
        (((SCREEN_H - (tempD - tempB)) >> 1) - MAZE_BG_Y_OFFSET - roomLevelRowOffset[tempY2] * CELL_PIXELS)
        << 12;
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
    paintRoomMapPass(g, drawRoomMapWallVertical);
    paintRoomMapPass(g, [](Graphics g, int bx, int by, int col, int row) {
        drawRoomMapWallHorizontal(g, bx, by, col, row);
        drawRoomMapWallInCorners(g, bx, by, col, row);
    });
    paintRoomMapPass(g, drawRoomMapShadow);
}

void GameViewport::paintRoomMapPass(Graphics g, TilePainter paint) {
    int bx = MAZE_BG_X_OFFSET + (anchorX >> 12);
    int by = MAZE_BG_Y_OFFSET + (anchorY >> 12);
    for (int row = 0; row < ROOM_MAP_ROWS; ++row)
        for (int col = 0; col < ROOM_MAP_COLUMNS; ++col) paint(g, bx, by, col, row);
}

void GameViewport::drawRoomMapGrid(Graphics g, int bx, int by, int col, int row) {
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    int code = roomCode(col, row);
    auto inRing = [](int c) { return c >= FLOOR && c <= LAST_INNER_RING; };
    if (code == FLOOR) {
        g->drawOutfit(OutfitNames::FILLER_FLOOR, x, y, 0);
        if (inRing(roomCode(col - 1, row)) && inRing(roomCode(col + 1, row)) &&
            inRing(roomCode(col, row - 1)) && inRing(roomCode(col, row + 1)))
            g->drawOutfit(OutfitNames::BLOCKED_CELL, x + 27, y + 81, 2);
        return;
    }
    // The inner ring's pieces from -32 to -21.
    static constexpr int RING_FRAMES[] = {9, 10, 8, 11, 5, 6, 4, 7, 0, 2, 1, 3};
    if (code > FLOOR && code <= LAST_INNER_RING)
        g->drawOutfit(OutfitNames::MAZE_BORDER, x, y, RING_FRAMES[code - FLOOR - 1]);
}

void GameViewport::drawRoomMapWallVertical(Graphics g, int bx, int by, int col, int row) {
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    switch (roomCode(col, row)) {
    case -2:
        g->drawOutfit(OutfitNames::WALL_BOTTOM, x + 27, y - 40, 0);
        g->drawOutfit(OutfitNames::WALL_BOTTOM, x + 21, y - 40, 1);
        break;
    case -1:
        g->drawOutfit(OutfitNames::WALL_TOP, x + 54, y + 81, col % 3 != 0 ? 2 : col % 6 != 0 ? 1 : 0);
        if (roomCode(col - 1, row) != -1) g->drawOutfit(OutfitNames::WALL_TOP, x, y + 81, 2);
        if (col % 3 == 2)
            g->drawOutfit(OutfitNames::WALL_TOP_ORNAMENT, x + 27, y + 81, (col - 2) % 6 != 0 ? 1 : 0);
        break;
    default:
        break;
    }
}

void GameViewport::paintHorizontalWallEnd(Graphics g, int outfit, int x, int y, int row, bool wallAbove,
                                          bool wallBelow, bool cornerTwoAbove) {
    if (wallAbove)
        g->drawOutfit(outfit, x, y - 140, 2);
    else if (wallBelow)
        g->drawOutfit(outfit, x, y - 172, 2);
    else if ((row > 1 && cornerTwoAbove) || (row & 2) != 0)
        g->drawOutfit(outfit, x, y - 189, 1);
    else
        g->drawOutfit(outfit, x, y - 162, 0);
}

void GameViewport::drawRoomMapWallHorizontal(Graphics g, int bx, int by, int col, int row) {
    if (row % 2 != 0) return;
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    int code = roomCode(col, row);
    if (code != -4 && code != -3) return;
    bool right = code == -4;
    int above = roomCode(col, row - 1);
    int cornerAbove = right ? -12 : -11;
    int edgeAbove = right ? -6 : -5;
    int below = right ? -8 : -7;
    paintHorizontalWallEnd(g, right ? OutfitNames::WALL_LEFT : OutfitNames::WALL_RIGHT,
                           right ? x + 81 : x - 27, y, row, above == cornerAbove || above == edgeAbove,
                           roomCode(col, row + 1) == below, roomCode(col, row - 2) == cornerAbove);
}

void GameViewport::drawRoomMapWallInCorners(Graphics g, int bx, int by, int col, int row) {
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    int code = roomCode(col, row);
    int below = roomCode(col, row + 1);
    auto caps = [&] {
        g->drawOutfit(OutfitNames::WALL_BOTTOM, x + 21, y - 40, 0);
        g->drawOutfit(OutfitNames::WALL_BOTTOM, x + 21, y - 40, 1);
    };
    switch (code) {
    case -12:
        if (below == -8)
            caps();
        else
            g->drawOutfit(OutfitNames::WALL_CORNER_LEFT, x + 103, y + 124, 1);
        break;
    case -11:
        if (below == -7)
            caps();
        else
            g->drawOutfit(OutfitNames::WALL_CORNER_RIGHT, x - 49, y + 124, 1);
        break;
    case -10:
        g->drawOutfit(OutfitNames::WALL_CORNER_LEFT, x + 91, y + 96, 0);
        break;
    case -9:
        g->drawOutfit(OutfitNames::WALL_CORNER_RIGHT, x - 36, y + 96, 0);
        break;
    default:
        break;
    }
}

void GameViewport::drawRoomMapShadow(Graphics g, int bx, int by, int col, int row) {
    int x = bx + col * CELL_PIXELS;
    int y = by + row * CELL_PIXELS;
    if (!isOnScreenBand(x, y)) return;
    int code = roomCode(col, row);
    auto shadow = [&](int frame, bool up) {
        g->drawOutfit(OutfitNames::OUTER_SHADOW, x, up ? y - CELL_PIXELS : y, frame);
    };
    // Codes -12 to -5 in pairs: frame, and whether it hangs one cell up.
    struct Piece {
        int frame;
        bool up;
    };
    static constexpr Piece RING[] = {{9, false}, {10, false}, {8, true}, {11, true},
                                     {5, false}, {6, false},  {4, true}, {7, true}};
    if (code >= -12 && code <= -5) {
        shadow(RING[code + 12].frame, RING[code + 12].up);
        return;
    }
    int above = roomCode(col, row - 1);
    int below = roomCode(col, row + 1);
    switch (code) {
    case -4:
        if (below != -10) shadow(0, false);
        if (above == -6) shadow(0, true);
        break;
    case -3:
        if (below != -9) shadow(2, false);
        if (above == -5) shadow(2, true);
        break;
    case -2:
        shadow(1, false);
        break;
    case -1:
        shadow(3, true);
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
