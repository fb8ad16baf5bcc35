/*
 * Paints the hero's planned path and the trail he has walked, across all mazes of a room.
 * Viewport_paintPaths starts with the plan and then goes through the trails from the last maze to
 * the first; plan and trail both end in paintPath, which finds each cell's neighbours and leaves
 * the picture to pathShape and paintPathFrame. Cells are stored per maze, so steps between mazes
 * are converted with the room's level offsets. End indices are inclusive, and a negative one means
 * an empty path.
 */
#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"

#include "defaultpkg/AppMDZQuarn/game/MazeGrid.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteMovement.h"
#include "defaultpkg/Outfit.h"

namespace defaultpkg::quarn {

namespace {

constexpr int HERO = 0;
// Column and row steps, indexed by facing: up, right, down, left, as rows grow downwards.
constexpr int FACING_STEP[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

} // namespace

void GameViewport::Viewport_paintPaths(Graphics g) {
    paintPathsForLevel(g, currentRoomLevel);
    for (int level = roomNumLevels - 1; level >= 0; --level) {
        if (level == currentRoomLevel) {
            // Once more over the plan, so the walked trail lies on top.
            paintPathTravelled(g, level, HERO, sprite_col[level][HERO], sprite_row[level][HERO]);
        } else if (level < currentRoomLevel) {
            // A finished maze's trail leads on through its exit.
            int dc = (mazeStartCol[level + 1] + roomLevelColOffset[level + 1]) -
                     (mazeEndCol[level] + roomLevelColOffset[level]);
            int dr = (mazeStartRow[level + 1] + roomLevelRowOffset[level + 1]) -
                     (mazeEndRow[level] + roomLevelRowOffset[level]);
            // The sum is the next maze's start in this maze's own coordinates. If this maze ends
            // in column 9 at offset 0 and the next starts in column 0 at offset 10, dc is 1 and
            // the trail leads on to column 10.
            paintPathTravelled(g, level, HERO, mazeEndCol[level] + dc, mazeEndRow[level] + dr);
        }
    }
}

void GameViewport::paintPathsForLevel(Graphics g, int level) {
    int hc = sprite_col[level][HERO];
    int hr = sprite_row[level][HERO];
    int current = movingSprite_pathCurrentIndex[level][HERO];
    int end = movingSprite_pathEndIndex[level][HERO];
    bool nothingDrawn = true;
    for (int l = level; l < roomNumLevels; ++l)
        if (mc_uncommittedPathEndIndex[l] >= 0) nothingDrawn = false;
    if (end >= current || !nothingDrawn) {
        int count = 0;
        auto append = [&](byte cell, int cellLevel) {
            // Cells beyond the end of the shared scratch arrays are dropped, so a very long plan
            // is cut short and does not overrun them.
            if (count >= PATH_TO_DRAW_LENGTH) return;
            pathToDraw[count] = cell;
            pathToDrawLevel[count++] = cellLevel;
        };
        // The hero's own cell comes first so that the plan is joined to him.
        append(SpriteMovement::pathCell(hc, hr), level);
        for (int i = current; i <= end; ++i) append(movingSprite_path[level][HERO][i], level);
        // This is the last committed cell; what is appended after it is still uncommitted and gets
        // the other picture variant.
        int split = count - 1;
        if (!nothingDrawn)
            for (int l = level; l < roomNumLevels; ++l)
                for (int i = 0; i <= mc_uncommittedPathEndIndex[l]; ++i) append(mc_uncommittedPath[l][i], l);
        // A single entry is only the hero's own cell, which makes no path.
        if (count >= 2) {
            byte last = pathToDraw[count - 1];
            // If the plan leads back to the hero's cell, its first piece is left out so that two
            // pieces don't lie on that cell.
            bool heroOnLast =
                pathToDrawLevel[count - 1] == level && pathCellColumn(last) == hc && pathCellRow(last) == hr;
            paintPath(level, g, pathToDraw, pathToDrawLevel, -1, -1, 0, count - 1, -1, -1, heroOnLast,
                      PLAN_COMMITTED, PLAN_DRAWN, split, false);
        }
    }
    paintPathTravelled(g, level, HERO, hc, hr);
}

void GameViewport::paintPathTravelled(Graphics g, int level, int slot, int nextCol, int nextRow) {
    // The value is the index of the last walked cell, not a count.
    int last = mc_pathTravelledLastCell[level];
    // The first maze's trail starts on the pipe's cell, so one cell there is no trail yet.
    int fewest = level == 0 ? 1 : 0;
    if (last < fewest && movingSprite_speed[level][slot] <= 0) return;
    // The offsets tell how many pixels the hero is from the left and top edges of his cell;
    // paintPathFrame cuts the newest piece by them.
    int offX = onScreenX(level, sprite_x[level][slot]) - cellScreenX(level, sprite_col[level][slot]);
    int offY = onScreenY(level, sprite_y[level][slot]) - cellScreenY(level, sprite_row[level][slot]);
    // In the current maze the next cell is not known yet, so the trail points the way the hero
    // faces.
    if (level == currentRoomLevel) {
        int facing = movingSprite_facing[level][slot] & 3;
        nextCol += FACING_STEP[facing][0];
        nextRow += FACING_STEP[facing][1];
    }
    paintPath(level, g, mc_pathTravelled[level], nullptr, nextCol, nextRow, 0, last, offX, offY, false,
              building_type, NO_VARIANT, -1, true);
}

void GameViewport::paintPath(int level, Graphics g, ArrayReference<byte> cells,
                             ArrayReference<int> cellLevels, int nextCol, int nextRow, int first, int last,
                             int offX, int offY, bool skipFirst, int variantA, int variantB, int split,
                             bool joinMazes) {
    // A plan can begin with the hero's cell twice. The repeat is skipped, or the step between the
    // two would have no direction; the first test also keeps an empty path from being read.
    if (first < last && cells[first] == cells[first + 1]) ++first;
    if (first > last) return;
    auto levelOf = [&](int i) { return cellLevels ? cellLevels[i] : level; };
    for (int i = first; i <= last; ++i) {
        if (skipFirst && i == first) continue;
        int l = levelOf(i);
        int col = pathCellColumn(cells[i]);
        int row = pathCellRow(cells[i]);
        // Across a maze boundary a piece joins the neighbouring maze's exit or start.
        auto previousExit = [&](int& c, int& r) {
            // The offsets turn the exit into this maze's coordinates: column 9 at offset 0 becomes
            // -1 for a maze at offset 10, one cell left of its first column. This needs a maze
            // before l.
            c = mazeEndCol[l - 1] + roomLevelColOffset[l - 1] - roomLevelColOffset[l];
            r = mazeEndRow[l - 1] + roomLevelRowOffset[l - 1] - roomLevelRowOffset[l];
        };
        int prevCol = col;
        int prevRow = row;
        if (i == first) {
            // Without this join the previous cell equals the current one, which pathShape takes as
            // the start of a path.
            if (l > 0 && joinMazes) previousExit(prevCol, prevRow);
        } else if (levelOf(i - 1) != l) {
            previousExit(prevCol, prevRow);
        } else {
            prevCol = pathCellColumn(cells[i - 1]);
            prevRow = pathCellRow(cells[i - 1]);
        }
        int nc;
        int nr;
        if (i == last) {
            nc = nextCol;
            nr = nextRow;
            // For a plan a negative next cell means there is none, and using the cell itself gives
            // an end piece. A trail keeps negative values, because the cell beyond an exit can lie
            // at column or row -1.
            if (!joinMazes && l >= currentRoomLevel) {
                if (nc < 0) nc = col;
                if (nr < 0) nr = row;
            }
        } else if (int n = levelOf(i + 1); n != l) {
            nc = mazeStartCol[n] + roomLevelColOffset[n] - roomLevelColOffset[l];
            nr = mazeStartRow[n] + roomLevelRowOffset[n] - roomLevelRowOffset[l];
        } else {
            nc = pathCellColumn(cells[i + 1]);
            nr = pathCellRow(cells[i + 1]);
        }
        int variant = i <= split || variantB < 0 ? variantA : variantB;
        paintPathFrame(l, g, last, prevCol, prevRow, col, row, nc, nr, i, cellScreenX(l, col),
                       cellScreenY(l, row), offX, offY, variant);
    }
}

// Picks the piece from the signs of the step into the cell and the step out of it. A zero step in
// means a start and is tested before a zero step out, which means an end; with both zero the
// result is START_LEFT.
int GameViewport::pathShape(int dxIn, int dyIn, int dxOut, int dyOut) {
    if (dxIn == 0 && dyIn == 0) {
        if (dyOut < 0) return START_UP;
        if (dyOut > 0) return START_DOWN;
        return dxOut > 0 ? START_RIGHT : START_LEFT;
    }
    if (dxOut == 0 && dyOut == 0) {
        if (dyIn < 0) return END_MOVING_UP;
        if (dyIn > 0) return END_MOVING_DOWN;
        return dxIn > 0 ? END_MOVING_RIGHT : END_MOVING_LEFT;
    }
    if (dxIn == 0 && dxOut == 0) return STRAIGHT_DOWN;
    if (dyIn == 0 && dyOut == 0) return STRAIGHT_ACROSS;
    // Each corner serves both directions of travel. A step right (1, 0) followed by a step down
    // (0, 1) joins the left and bottom sides, and so does a step up followed by one left.
    if ((dyIn < 0 && dxOut < 0) || (dxIn > 0 && dyOut > 0)) return CORNER_BOTTOM_LEFT;
    if ((dxIn > 0 && dyOut < 0) || (dyIn > 0 && dxOut < 0)) return CORNER_TOP_LEFT;
    if ((dxIn < 0 && dyOut < 0) || (dyIn > 0 && dxOut > 0)) return CORNER_TOP_RIGHT;
    return CORNER_BOTTOM_RIGHT;
}

bool GameViewport::isCollectedCell(int level, int col, int row) {
    // Cells outside the maze have to be turned away before the grid is read.
    if (col < 0 || col >= MAZE_COLS || row < 0 || row >= MAZE_ROWS) return false;
    return mazeData[level][MazeGrid::cellIndex(col, row)] == MazeGrid::COLLECTED;
}

void GameViewport::paintPathFrame(int level, Graphics g, int lastIndex, int prevCol, int prevRow, int col,
                                  int row, int nextCol, int nextRow, int index, int x, int y, int offX,
                                  int offY, int variant) {
    int dxIn = col - prevCol;
    int dyIn = row - prevRow;
    int dxOut = nextCol - col;
    int dyOut = nextRow - row;
    // The trail's newest piece shows only as far as the hero has come into his cell.
    bool partial = level == currentRoomLevel && offX >= 0 && offY >= 0 && index == lastIndex;
    // Plans pass offsets of -1 and so get whole pieces.
    if (partial) {
        g->saveClip();
        // Works out the visible stretch of one axis. With an offset of 10, a step right shows the
        // first 10 pixels, a step left shows everything from pixel 10 on, and an axis without
        // movement shows the whole cell.
        auto span = [](int d, int start, int off, int& from, int& length) {
            from = d < 0 ? start + off : start;
            length = d > 0 ? off : d < 0 ? CELL_PIXELS - off : CELL_PIXELS;
        };
        int cx, cw, cy, ch;
        span(dxIn, x, offX, cx, cw);
        span(dyIn, y, offY, cy, ch);
        // An offset larger than the cell would make a length negative, so it is held at zero.
        g->clipRect(cx, cy, std::max(cw, 0), std::max(ch, 0));
    }
    int outfit = pathShape(dxIn, dyIn, dxOut, dyOut) + variant;
    Reference<Outfit> picture = _outfits && outfit < _outfits.length() ? _outfits[outfit] : nullptr;
    int frames = picture ? picture->getFrameCount() : 0;
    // Neighbouring cells take turns among the piece's pictures.
    int frame = frames < 1 ? 0 : ((col + row) % frames + frames) % frames;
    g->drawOutfit(outfit, x, y, frame);
    if (isCollectedCell(level, col, row))
        g->drawOutfit(OutfitNames::FLOOR_SPLASH, x + COLLECTED_MARK_DX, y + COLLECTED_MARK_DY, building_type);
    // Has to match the saveClip above, or the cut would also apply to what is painted next.
    if (partial) g->restoreClip();
}

} // namespace defaultpkg::quarn
