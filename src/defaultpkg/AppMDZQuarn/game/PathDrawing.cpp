/*
 * Turns the pointer into a path of cells for the hero, sprite slot 0. tickControls takes the
 * pointer once per tick and offers it to the current maze and the next one, where a touch extends,
 * trims or drops the drawn path. Drawn cells wait in mc_uncommittedPath until
 * mc_moveUncommitedPathToCommitedPath appends them to movingSprite_path, the path already
 * committed. Both paths are bounded by an end index, and new cells must be reachable in a
 * straight, open lane from the last one.
 */
#include "defaultpkg/AppMDZQuarn/game/PathDrawing.h"

#include "defaultpkg/AppMDZQuarn/game/GameSounds.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGrid.h"
#include "defaultpkg/AppMDZQuarn/game/Sidekick.h"
#include "defaultpkg/Clock.h"

#include <algorithm>
#include <cstdlib>

namespace defaultpkg::quarn {

namespace {

// Posts matter for diagonal steps: cells (1,0) and (2,1) have indexes 16 and 44, and the place
// between them, 30, is a post place.
bool isBlocking(char16_t place) {
    return place == MazeGrid::WALL_ACROSS || place == MazeGrid::POST || place == MazeGrid::WALL_UPRIGHT;
}

} // namespace

// Starts at the current index, so cells before it no longer count. An end index below the current
// one means an empty path, and nothing is found.
bool PathDrawing::existsIn_currentPath(int level, int slot, int col, int row) {
    byte cell = pathCell(col, row);
    for (int i = movingSprite_pathCurrentIndex[level][slot]; i <= movingSprite_pathEndIndex[level][slot]; ++i)
        if (movingSprite_path[level][slot][i] == cell) return true;
    return false;
}

bool PathDrawing::mc_existsIn_uncommittedPath(int level, int col, int row) {
    byte cell = pathCell(col, row);
    for (int i = 0; i <= mc_uncommittedPathEndIndex[level]; ++i)
        if (mc_uncommittedPath[level][i] == cell) return true;
    return false;
}

bool PathDrawing::mc_existsIn_travelledPath(int level, int col, int row) {
    byte cell = pathCell(col, row);
    for (int i = 0; i <= mc_pathTravelledLastCell[level]; ++i)
        if (mc_pathTravelled[level][i] == cell) return true;
    return false;
}

// Tests only the last cell, as a path is not extended beyond the exit.
bool PathDrawing::endPoint_exitsIn_currentPath(int level, int slot) {
    int end = movingSprite_pathEndIndex[level][slot];
    if (end < movingSprite_pathCurrentIndex[level][slot]) return false;
    byte last = movingSprite_path[level][slot][end];
    return pathCol(last) == mazeEndCol[level] && pathRow(last) == mazeEndRow[level];
}

// Either the committed or the drawn path may end at the exit. The committed one counts even when
// its cells lie before the current index.
bool PathDrawing::mc_hasPathToEnd(int level) {
    byte exit = pathCell(mazeEndCol[level], mazeEndRow[level]);
    int end = movingSprite_pathEndIndex[level][0];
    if (end >= 0 && movingSprite_path[level][0][end] == exit) return true;
    int drawnEnd = mc_uncommittedPathEndIndex[level];
    return drawnEnd >= 0 && mc_uncommittedPath[level][drawnEnd] == exit;
}

// Finds the cell that drawing continues from: the last drawn cell, else the last committed one,
// else the hero's own cell. For a maze other than the current one with nothing drawn it returns
// false and leaves col and row unchanged.
bool PathDrawing::drawingGoesOnFrom(int level, int slot, int& col, int& row) {
    int drawnEnd = mc_uncommittedPathEndIndex[level];
    if (drawnEnd >= 0) {
        col = pathCol(mc_uncommittedPath[level][drawnEnd]);
        row = pathRow(mc_uncommittedPath[level][drawnEnd]);
        return true;
    }
    if (level != currentRoomLevel) return false;
    int end = movingSprite_pathEndIndex[level][slot];
    if (end >= movingSprite_pathCurrentIndex[level][slot]) {
        col = pathCol(movingSprite_path[level][slot][end]);
        row = pathRow(movingSprite_path[level][slot][end]);
    } else {
        col = sprite_col[level][slot];
        row = sprite_row[level][slot];
    }
    return true;
}

// Falls back to the start cell for a maze where nothing is drawn and which is not the current one.
PathDrawing::MazeCell PathDrawing::mc_getLastPosition(int level, int slot) {
    MazeCell last;
    if (!drawingGoesOnFrom(level, slot, last.col, last.row))
        last = {mazeStartCol[level], mazeStartRow[level]};
    return last;
}

// Adds nothing once the drawn or the committed path ends at the exit, so a lane that runs past the
// exit is cut off there.
void PathDrawing::mc_addUncommittedPathCell(int level, int col, int row) {
    int& end = mc_uncommittedPathEndIndex[level];
    if (end >= 0) {
        byte last = mc_uncommittedPath[level][end];
        if (pathCol(last) == mazeEndCol[level] && pathRow(last) == mazeEndRow[level]) return;
    }
    if (endPoint_exitsIn_currentPath(level, 0)) return;
    ++end;
    mc_uncommittedPath[level][end] = pathCell(col, row);
    // The fill time is taken with the first cell only, so later cells do not move it.
    if (end == 0) mc_uncommittedPath_fillStartTime[level] = gameTime();
}

// The target must share a column or row with the last cell, and the lane may not cross the drawn,
// committed or travelled path.
bool PathDrawing::mc_canAddToUncommittedPath(int level, int col, int row) {
    auto [lastCol, lastRow] = mc_getLastPosition(level, 0);
    if (col != lastCol && row != lastRow) return false;
    return isFreeLane(level, lastCol, lastRow, col, row, false, true);
}

// Adds every cell between the last one and the target, since the pointer can skip cells between
// ticks.
void PathDrawing::mc_addToUncommittedPath(int level, int col, int row) {
    if (col < 0 || col > MAZE_COLS || row < 0 || row > MAZE_ROWS) return;
    if (mc_uncommittedPathEndIndex[level] >= PATH_LENGTH - 1) return;
    if (!mc_canAddToUncommittedPath(level, col, row)) return;
    int fromCol;
    int fromRow;
    if (!drawingGoesOnFrom(level, 0, fromCol, fromRow)) {
        // Just outside this maze, where the previous maze's exit lies.
        int p = level - 1;
        // Gives the previous exit in this maze's own cells. With column offsets 7 and 1, start
        // column 0 and exit column 5, dCol is 7 - 6 = 1 and fromCol is -1, so the first cell added
        // is the start.
        int dCol =
            (roomLevelColOffset[level] + mazeStartCol[level]) - (roomLevelColOffset[p] + mazeEndCol[p]);
        int dRow =
            (roomLevelRowOffset[level] + mazeStartRow[level]) - (roomLevelRowOffset[p] + mazeEndRow[p]);
        fromCol = mazeStartCol[level] - dCol;
        fromRow = mazeStartRow[level] - dRow;
    }
    int stepCol = sign(col - fromCol);
    int stepRow = sign(row - fromRow);
    int count = std::max(std::abs(col - fromCol), std::abs(row - fromRow));
    for (int i = 1; i <= count; ++i)
        mc_addUncommittedPathCell(level, fromCol + i * stepCol, fromRow + i * stepRow);
}

// Keeps the given cell as the new end. If the path does not contain it, the whole path is emptied.
void PathDrawing::mc_removeFromUncommittedPathUntil(int level, int col, int row) {
    byte cell = pathCell(col, row);
    int& end = mc_uncommittedPathEndIndex[level];
    while (end >= 0 && mc_uncommittedPath[level][end] != cell) --end;
}

// Stops at the current index, so cells before it are left alone. When the cell is not found, the
// end falls one below current, which means an empty path.
void PathDrawing::mc_removeFromCurrentPathUntil(int level, int slot, int col, int row) {
    byte cell = pathCell(col, row);
    byte& end = movingSprite_pathEndIndex[level][slot];
    int current = movingSprite_pathCurrentIndex[level][slot];
    while (end >= current && movingSprite_path[level][slot][end] != cell) --end;
}

// Appends in drawing order, so the drawn path has to begin where the committed one ends.
void PathDrawing::mc_moveUncommitedPathToCommitedPath(int level) {
    byte& end = movingSprite_pathEndIndex[level][0];
    for (int i = 0; i <= mc_uncommittedPathEndIndex[level]; ++i) {
        ++end;
        movingSprite_path[level][0][end] = mc_uncommittedPath[level][i];
    }
    mc_uncommittedPathEndIndex[level] = -1;
}

// Walks from the first cell to the last and checks each wall place and each cell entered, but not
// the starting cell itself. The two ends should share a column or row; equal ends give a free
// lane.
bool PathDrawing::isFreeLane(int level, int fromCol, int fromRow, int toCol, int toRow, bool ignoreOwnPaths,
                             bool checkTravelled) {
    int stepCol = sign(toCol - fromCol);
    int stepRow = sign(toRow - fromRow);
    int count = std::max(std::abs(toCol - fromCol), std::abs(toRow - fromRow));
    int col = fromCol;
    int row = fromRow;
    for (int i = 0; i < count; ++i) {
        int nextCol = col + stepCol;
        int nextRow = row + stepRow;
        // Cells (1,0) and (2,0) have indexes 16 and 18, so their wall place is 17; (1,0) and (1,1)
        // have 16 and 42, giving 29.
        int wall =
            MazeGrid::placeBetween(MazeGrid::cellIndex(col, row), MazeGrid::cellIndex(nextCol, nextRow));
        // Cells beyond the outer border stand behind its wall.
        if (wall < 0 || wall >= MazeGeometry::MAZE_TEXT_LENGTH || isBlocking(mazeData[level][wall]))
            return false;
        if (checkTravelled && mc_existsIn_travelledPath(level, nextCol, nextRow)) return false;
        if (!ignoreOwnPaths && (existsIn_currentPath(level, 0, nextCol, nextRow) ||
                                mc_existsIn_uncommittedPath(level, nextCol, nextRow)))
            return false;
        col = nextCol;
        row = nextRow;
    }
    return true;
}

// Outside the maze both results are -1. The far edges still count as inside, so col can reach
// MAZE_PIXEL_WIDTH / CELL_PIXELS, one beyond the last column.
bool PathDrawing::touchedCell(int level, int& col, int& row) {
    int x = controlX - onScreenX(level, 0);
    int y = controlY - onScreenY(level, 0);
    if (x < 0 || y < 0 || x > MAZE_PIXEL_WIDTH || y > MAZE_PIXEL_HEIGHT) {
        col = row = -1;
        return false;
    }
    col = x / CELL_PIXELS;
    row = y / CELL_PIXELS;
    return true;
}

// The pointer is taken first because the steps after it read controlState and the control
// position.
void PathDrawing::tickControls() {
    takePointerForTick();
    tickControlsForLevel(currentRoomLevel, false);
    if (currentRoomLevel + 1 <= roomNumLevels - 1) tickControlsForLevel(currentRoomLevel + 1, true);
    tapChaser();
}

void PathDrawing::tickControlsForLevel(int level, bool nextMaze) {
    if (gameTick < FIRST_CONTROL_TICK) return;
    // With the hero on the exit cell there is nothing left to draw in this maze, so the drawn path
    // is dropped.
    if (sprite_col[level][0] == mazeEndCol[level] && sprite_row[level][0] == mazeEndRow[level]) {
        mc_uncommittedPathEndIndex[level] = -1;
        return;
    }
    if (controlState == PRESSED) lastPointerPressTime = _clock->getTime();
    if (controlState == RELEASED) {
        // Letting go with a path drawn ends the wait before the hero moves by himself.
        if (mc_uncommittedPathEndIndex[level] >= 0) mc_delayBeforeAutomaticMove = 0;
        return;
    }
    if (controlState != PRESSED && controlState != DOWN) return;
    int col;
    int row;
    // The result can be ignored: a touch outside gives -1, which mc_addToUncommittedPath refuses.
    touchedCell(level, col, row);
    if (nextMaze && col >= 0 && col <= MAZE_COLS && row >= 0 && row <= MAZE_ROWS) {
        int p = level - 1;
        auto [lastCol, lastRow] = mc_getLastPosition(p, 0);
        int roomLastCol = roomLevelColOffset[p] + lastCol;
        int roomLastRow = roomLevelRowOffset[p] + lastRow;
        int roomExitCol = roomLevelColOffset[p] + mazeEndCol[p];
        int roomExitRow = roomLevelRowOffset[p] + mazeEndRow[p];
        int roomTouchCol = roomLevelColOffset[level] + col;
        int roomTouchRow = roomLevelRowOffset[level] + row;
        // The last cell, the exit and the touch must lie on one line in room cells, so a single
        // stroke can cross from one maze into the next.
        bool inLine = (roomLastCol == roomExitCol && roomExitCol == roomTouchCol) ||
                      (roomLastRow == roomExitRow && roomExitRow == roomTouchRow);
        if (inLine && isFreeLane(p, lastCol, lastRow, mazeEndCol[p], mazeEndRow[p], true, true) &&
            isFreeLane(level, mazeStartCol[level], mazeStartRow[level], col, row, true, true)) {
            mc_addToUncommittedPath(level, col, row);
            // Completes the earlier maze's path to its exit. If that path already ends there, the
            // distance is 0 and no cell is added.
            mc_addToUncommittedPath(p, mazeEndCol[p], mazeEndRow[p]);
        }
        return;
    }
    if (level == currentRoomLevel) {
        // Going back to the hero's own cell cancels the drawing.
        if (col == sprite_col[level][0] && row == sprite_row[level][0]) {
            mc_uncommittedPathEndIndex[level] = -1;
            return;
        }
        if (existsIn_currentPath(level, 0, col, row)) {
            // The drawn cells are appended first so that the trim removes them too, leaving the
            // committed path to end at the touched cell.
            mc_moveUncommitedPathToCommitedPath(level);
            mc_removeFromCurrentPathUntil(level, 0, col, row);
            return;
        }
    }
    // Moving back over the drawn path shortens it to the touched cell; a finger resting on the
    // last cell changes nothing.
    if (mc_existsIn_uncommittedPath(level, col, row)) {
        mc_removeFromUncommittedPathUntil(level, col, row);
        return;
    }
    mc_addToUncommittedPath(level, col, row);
}

// Works in an ORANGE_BUILDING on the tick of release, and not while a charge has a target.
void PathDrawing::tapChaser() {
    if (building_type != ORANGE_BUILDING || zorbit_chargeTarget >= 0 || controlState != RELEASED) return;
    for (int level = 0; level < roomNumLevels; ++level) {
        for (int slot = FIRST_CHASER_SLOT; slot <= LAST_CHASER_SLOT; ++slot) {
            if (!isInUse(level, slot)) continue;
            int x = onScreenX(level, sprite_x[level][slot]);
            int y = onScreenY(level, sprite_y[level][slot]);
            // The target is a square centred TAP_LIFT above the sprite's position; the first
            // chaser found within reach is taken and ends the search.
            if (std::abs(controlX - x) > TAP_REACH || std::abs(controlY - (y - TAP_LIFT)) > TAP_REACH)
                continue;
            Sidekick::zorbit_startCharge(level, slot);
            GameSounds::play(CSounds::MESSAGE_POP);
            return;
        }
    }
}

} // namespace defaultpkg::quarn
