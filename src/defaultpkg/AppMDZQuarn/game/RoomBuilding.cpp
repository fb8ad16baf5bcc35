/*
 * Lays out a building's room as a chain of mazes on one map and closes it in with rings of border
 * tiles. A first maze is placed, then each further maze is joined by its start to the end of the
 * one before, in one orientation after another until the map is valid. While mazes are being
 * placed the map holds the number of mazes on each cell, and each stamping clears it, so the rings
 * can only be added afterwards. Apart from this, the code finds the joints between mazes and sets
 * the difficulty of the building kinds.
 */
#include "defaultpkg/AppMDZQuarn/game/RoomBuilding.h"

#include "defaultpkg/AppMDZQuarn/game/GameStep.h"
#include "defaultpkg/AppMDZQuarn/game/LevelChoice.h"
#include "defaultpkg/AppMDZQuarn/game/LevelObjects.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGrid.h"
#include "defaultpkg/Clock.h"
#include "java/lang/System.h"
#include "java/util/Random.h"

#include <algorithm>
#include <iterator>

namespace defaultpkg::quarn {

namespace {

constexpr int MAP_COLUMNS = Room::ROOM_MAP_COLUMNS;
constexpr int MAP_ROWS = Room::ROOM_MAP_ROWS;

bool onMap(int col, int row) {
    return col >= 0 && col < MAP_COLUMNS && row >= 0 && row < MAP_ROWS;
}

// An inner-ring tile proper: the filler does not count.
bool isInnerTile(int value) {
    return value > RoomBuilding::FILLER && value <= RoomBuilding::INNER_LAST;
}

// An inner-ring tile or the filler that closes the ring's narrow gaps.
bool isInnerOrFiller(int value) {
    return value >= RoomBuilding::FILLER && value <= RoomBuilding::INNER_LAST;
}

// The column or row of the nearest inner-ring tile from a cell in one
// direction, looking no further than the limit; -1 when there is none.
int nearestInnerTile(int col, int row, int stepCol, int stepRow, int limit) {
    for (int c = col + stepCol, r = row + stepRow;; c += stepCol, r += stepRow) {
        int place = stepCol != 0 ? c : r;
        // The limit is tested before the map is read, so a search that starts at the map's edge
        // returns -1 without indexing outside. One step must be 0 and the other 1 or -1, as their
        // sum gives the direction.
        if ((stepCol + stepRow < 0 && place < limit) || (stepCol + stepRow > 0 && place > limit)) return -1;
        if (isInnerTile(RoomBuilding::roomMap[c][r])) return place;
    }
}

void resetLevelSlots(int level) {
    for (int slot = Sprites::SLOT_COUNT - 1; slot >= 0; --slot)
        SpriteSlots::sprite_reset(level, slot, true, true);
}

} // namespace

// Band 0 gives 6 / 4 = 1, which the clamp raises to 2, since a room chains at least two mazes;
// bands 1, 2 and 3 give 3, 4 and 6.
int RoomBuilding::roomMazeCount() {
    int band = building_difficulty[building_type];
    return std::clamp(((band + 1) * 6) / 4, 2, MAX_NUM_LEVELS_IN_ROOM);
}

// The first build copies the played marks and sets the flag; while the flag stays set, later
// builds put the copy back. Marks past the shorter of the two lengths are neither saved nor
// restored.
void RoomBuilding::keepLevelPlayedForRetry() {
    if (!levelPlayed) return;
    int count = std::min(levelCount, static_cast<int>(std::size(levelPlayedBeforeBuild)));
    if (levelPlayedBeforeBuildTaken) {
        for (int i = 0; i < count; ++i) levelPlayed[i] = levelPlayedBeforeBuild[i];
    } else {
        for (int i = 0; i < count; ++i) levelPlayedBeforeBuild[i] = levelPlayed[i];
        levelPlayedBeforeBuildTaken = true;
    }
}

void RoomBuilding::initRoom() {
    for (int i = 0; i < ORDER_LENGTH; ++i) sprite_order[i] = FREE_ORDER_ENTRY;
    for (int level = MAX_NUM_LEVELS_IN_ROOM - 1; level >= 0; --level) resetLevelSlots(level);
    currentRoomLevel = 0;
    roomNumLevels = 0;
    lastColDelta = 0;
    lastRowDelta = 0;
    keepLevelPlayedForRetry();
    // The seed is set after the played marks are back in place and before the first maze is drawn,
    // so that building again from the same seed starts from the same state.
    Clock::_Random->setSeed(static_cast<long long>(building_seed));
    chooseFirstLevelToRoom();
    chooseFollowingLevelsToRoom();
    // The inner ring goes first because the outer one is built around its tiles and filler.
    addSurroundingTilesToRoomMap(true);
    addSurroundingTilesToRoomMap(false);
    LevelObjects::addRoomBorderFences();
    GameStep::doInitializationsBeforeLevelStart();
    // Without a new seed from the time, later random draws would continue the sequence fixed by
    // building_seed.
    Clock::_Random->setSeed(java::lang::System::currentTimeMillis());
}

void RoomBuilding::loadLevel(int roomLevel) {
    LevelChoice::selectRandomLevel();
    mazeString[roomLevel] = levels[currentLevel];
    if (MazeGeometry::MAZE_LANDSCAPE) MazeGrid::rotateMazeData(roomLevel);
}

void RoomBuilding::chooseFirstLevelToRoom() {
    int budget = levelCount;
    bool catalogueReset = false;
    for (;;) {
        loadLevel(0);
        roomLevelFlipCols[0] = currentLevel_flipCols;
        roomLevelFlipRows[0] = currentLevel_flipRows;
        roomLevelReversePath[0] = currentLevel_reversePath;
        resetLevelSlots(0);
        --budget;
        MazeGrid::setMazeData(0, currentLevel, currentLevel_flipCols, currentLevel_flipRows,
                              currentLevel_reversePath);
        // After levelCount draws without a fitting maze the played marks are initialized again and
        // as many draws follow; when those run out too, the last maze drawn is kept even if it
        // leads straight. With 3 levels that is the sixth draw.
        if (budget < 1) {
            if (catalogueReset) break;
            LevelChoice::initializeLevelsPlayed(0, LevelChoice::EVERY_DIFFICULTY);
            catalogueReset = true;
            budget = levelCount;
        }
        // The first maze must not lead straight along a row or column.
        if (mazeStartCol[0] != mazeEndCol[0] && mazeStartRow[0] != mazeEndRow[0]) break;
    }
    // Position 0, 0 makes addLevelToRoom shift the maze, so it ends up at FIRST_MAZE_OFFSET in
    // both directions.
    addLevelToRoom(currentLevel, 0, 0);
}

void RoomBuilding::chooseFollowingLevelsToRoom() {
    int mazes = roomMazeCount();
    while (roomNumLevels < mazes) {
        bool placed = false;
        for (int tries = 0; tries < LEVEL_TRIES && !placed; ++tries) {
            loadLevel(roomNumLevels);
            for (int j = 0; j < ORIENTATIONS && !placed; ++j) {
                // The bits of j choose the orientation: j = 5 flips the columns and reverses the
                // path but leaves the rows.
                bool flipCols = (j & 1) != 0;
                bool flipRows = (j & 2) != 0;
                bool reversePath = (j & 4) != 0;
                int n = roomNumLevels;
                roomLevelFlipCols[n] = flipCols;
                roomLevelFlipRows[n] = flipRows;
                roomLevelReversePath[n] = reversePath;
                connectLevel(currentLevel, flipCols, flipRows, reversePath);
                if (isRoomMapValid()) {
                    placed = true;
                    break;
                }
                // Undoes connectLevel: the rejected maze is dropped, the earlier mazes go back by
                // the shift that addLevelToRoom recorded, and the map is stamped again without it.
                // Skipping the shift would let the room drift further across the map with each
                // failed orientation.
                --roomNumLevels;
                for (int i = 0; i < roomNumLevels; ++i) {
                    roomLevelColOffset[i] = static_cast<byte>(roomLevelColOffset[i] - lastColDelta);
                    roomLevelRowOffset[i] = static_cast<byte>(roomLevelRowOffset[i] - lastRowDelta);
                }
                stampRoomMap();
                resetLevelSlots(roomNumLevels);
            }
        }
        if (!placed) return; // the room keeps the mazes placed so far
    }
}

// Places a maze so that its start lies on the cell just outside the previous maze's end. Needs at
// least one maze in the room, as it reads the entry before roomNumLevels.
void RoomBuilding::connectLevel(int levelNumber, bool flipCols, bool flipRows, bool reversePath) {
    int n = roomNumLevels;
    int p = n - 1;
    resetLevelSlots(n);
    MazeGrid::setMazeData(n, levelNumber, flipCols, flipRows, reversePath);
    int e = mazeEndCol[p];
    int f = mazeEndRow[p];
    int x = roomLevelColOffset[p];
    int y = roomLevelRowOffset[p];
    int col;
    int row;
    // The edge holding the previous end decides the side: left, top, right, else bottom, so an end
    // in the top left corner leads out to the left. With that maze at 2, 2 and its end at 0, 3 the
    // new start falls on map cell 1, 5.
    if (e == 0) {
        col = x - 1, row = y + f;
    } else if (f == 0) {
        col = x + e, row = y - 1;
    } else if (e == MazeGeometry::LAST_COLUMN) {
        col = x + MazeGeometry::LONG_SIDE_CELLS, row = y + f;
    } else {
        col = x + e, row = y + MazeGeometry::SHORT_SIDE_CELLS;
    }
    addLevelToRoom(levelNumber, col - mazeStartCol[n], row - mazeStartRow[n]);
}

void RoomBuilding::addLevelToRoom(int levelNumber, int col, int row) {
    int i = roomNumLevels++;
    roomLevelNumber[i] = levelNumber;
    roomLevelColOffset[i] = static_cast<byte>(col);
    roomLevelRowOffset[i] = static_cast<byte>(row);
    if (col > 1 && row > 1) {
        lastColDelta = 0;
        lastRowDelta = 0;
    } else {
        // A maze too near the left or top edge pushes the whole room right and down, itself
        // included. At column -3 and row 5 the shift is FIRST_MAZE_OFFSET + 3 columns and
        // FIRST_MAZE_OFFSET rows, which brings its column to FIRST_MAZE_OFFSET. Both shifts are
        // kept for chooseFollowingLevelsToRoom to take back.
        lastColDelta = std::max(FIRST_MAZE_OFFSET, FIRST_MAZE_OFFSET - col);
        lastRowDelta = std::max(FIRST_MAZE_OFFSET, FIRST_MAZE_OFFSET - row);
        for (int k = 0; k < roomNumLevels; ++k) {
            roomLevelColOffset[k] = static_cast<byte>(roomLevelColOffset[k] + lastColDelta);
            roomLevelRowOffset[k] = static_cast<byte>(roomLevelRowOffset[k] + lastRowDelta);
        }
    }
    stampRoomMap();
}

// Rebuilds the map from the offsets alone, adding 1 for each maze on a cell, so an overlap shows
// as 2. Ring tiles would be lost here.
void RoomBuilding::stampRoomMap() {
    for (int col = 0; col < MAP_COLUMNS; ++col)
        for (int row = 0; row < MAP_ROWS; ++row) roomMap[col][row] = 0;
    for (int level = roomNumLevels - 1; level >= 0; --level) {
        int ox = roomLevelColOffset[level];
        int oy = roomLevelRowOffset[level];
        // A maze beyond the offset limits is not stamped at all; the mark in the corner cell
        // stands for it.
        if (oy > MAX_ROW_OFFSET || ox > MAX_COL_OFFSET) {
            roomMap[0][0] = OUT_OF_BOUNDS;
            continue;
        }
        for (int c = 0; c < MazeGeometry::LONG_SIDE_CELLS; ++c)
            for (int r = 0; r < MazeGeometry::SHORT_SIDE_CELLS; ++r)
                roomMap[ox + c][oy + r] = static_cast<byte>(roomMap[ox + c][oy + r] + 1);
    }
}

// Accepts mazes that touch directly or leave two or more cells between them: a lone empty cell
// between two occupied ones, in a row or a column, fails the map. It reads the cells as counts, so
// it has to run before the rings are added.
bool RoomBuilding::isRoomMapValid() {
    for (int col = 0; col < MAP_COLUMNS; ++col) {
        for (int row = 0; row < MAP_ROWS; ++row) {
            int value = roomMap[col][row];
            if (value > 1) return false;
            if (value != 0) continue;
            if (col >= 1 && col <= MAP_COLUMNS - 2 && roomMap[col - 1][row] > 0 && roomMap[col + 1][row] > 0)
                return false;
            if (row >= 1 && row <= MAP_ROWS - 2 && roomMap[col][row - 1] > 0 && roomMap[col][row + 1] > 0)
                return false;
        }
    }
    return true;
}

void RoomBuilding::addBorderTiles(bool inner, int col, int row) {
    if (roomMap[col][row] != 0) return;
    // On the map and part of what the ring surrounds, or on the map and clear for it.
    auto solid = [&](int c, int r) {
        if (!onMap(c, r)) return false;
        int v = roomMap[c][r];
        return inner ? v > 0 : isInnerOrFiller(v);
    };
    // Tiles already placed in this pass count as clear; otherwise the choice of a corner would
    // depend on which neighbours the scan had reached before.
    auto clear = [&](int c, int r) {
        if (!onMap(c, r)) return false;
        int v = roomMap[c][r];
        return v == 0 || (inner ? isInnerOrFiller(v) : v >= OUTER_FIRST && v <= OUTER_LAST);
    };
    struct Corner {
        int diagCol, diagRow;   // the diagonal neighbour
        int sideCol, sideRow;   // the side neighbour in the diagonal's column direction
        int otherCol, otherRow; // the one in its row direction
        int outerCorner, innerCorner;
    };
    static constexpr Corner corners[] = {
        {-1, 1, -1, 0, 0, 1, OUTER_CORNER_DOWN_LEFT, INNER_CORNER_DOWN_LEFT},
        {1, 1, 1, 0, 0, 1, OUTER_CORNER_DOWN_RIGHT, INNER_CORNER_DOWN_RIGHT},
        {-1, -1, -1, 0, 0, -1, OUTER_CORNER_UP_LEFT, INNER_CORNER_UP_LEFT},
        {1, -1, 1, 0, 0, -1, OUTER_CORNER_UP_RIGHT, INNER_CORNER_UP_RIGHT},
    };
    struct Side {
        int col, row, code;
    };
    static constexpr Side sides[] = {
        {0, -1, SIDE_ABOVE}, {0, 1, SIDE_BELOW}, {-1, 0, SIDE_LEFT}, {1, 0, SIDE_RIGHT}};
    // A walk one cell wide between two beds that meet corner to corner has a
    // bed alongside and the other's corner on its far side. The bed alongside
    // keeps its kerb there: an outer corner piece would leave that bed's edge
    // bare and end both kerbs in the open walk.
    bool besideBed = inner && std::any_of(std::begin(sides), std::end(sides),
                                          [&](const Side& s) { return solid(col + s.col, row + s.row); });
    int code = 0;
    // An outer corner needs a solid diagonal with both cells beside it clear, an inner corner
    // needs all three solid. With a maze's top right cell at 5, 6, cell 6, 5 has it down and to
    // the left and gets OUTER_CORNER_DOWN_LEFT. The first corner that fits wins.
    for (const Corner& corner : corners) {
        if (!solid(col + corner.diagCol, row + corner.diagRow)) continue;
        int ac = col + corner.sideCol, ar = row + corner.sideRow;
        int bc = col + corner.otherCol, br = row + corner.otherRow;
        if (clear(ac, ar) && clear(bc, br) && !besideBed) {
            code = corner.outerCorner;
            break;
        }
        if (solid(ac, ar) && solid(bc, br)) {
            code = corner.innerCorner;
            break;
        }
    }
    // Reached without a corner, the cell takes the first solid side in the order above, below,
    // left, right; with none it stays empty.
    for (int i = 0; i < 4 && code == 0; ++i)
        if (solid(col + sides[i].col, row + sides[i].row)) code = sides[i].code;
    if (code == 0) return;
    // Both passes choose among the inner codes, and the outer pass translates its choice at the
    // end.
    roomMap[col][row] = static_cast<byte>(inner ? code : outerRing(code));
}

void RoomBuilding::addSurroundingTilesToRoomMap(bool inner) {
    for (int row = MAP_ROWS - 1; row >= 0; --row)
        for (int col = MAP_COLUMNS - 1; col >= 0; --col) addBorderTiles(inner, col, row);
    if (!inner) return;
    // Closes narrow gaps between inner tiles. Filler placed on the way is not a gap's edge for
    // nearestInnerTile, so each cell is measured between real ring tiles and the filling cannot
    // spread from itself.
    for (int row = MAP_ROWS - 1; row >= 0; --row) {
        for (int col = MAP_COLUMNS - 1; col >= 0; --col) {
            if (roomMap[col][row] != 0) continue;
            int left = nearestInnerTile(col, row, -1, 0, 1);
            int right = nearestInnerTile(col, row, 1, 0, MAP_COLUMNS - 2);
            // With tiles at columns 4 and 7 the gap is 7 - 4 - 1 = 2 cells, and columns 5 and 6
            // are both filled. A wider gap goes on to the vertical test.
            if (col != 0 && col < MAP_COLUMNS - 2 && left >= 0 && right >= 0 && right - left - 1 <= 2) {
                roomMap[col][row] = FILLER;
                continue;
            }
            if (row < 1 || row > MAP_ROWS - 3) continue;
            int above = nearestInnerTile(col, row, 0, -1, 1);
            int below = nearestInnerTile(col, row, 0, 1, MAP_ROWS - 2);
            // Vertically up to three cells are closed: tiles at rows 5 and 9 fill rows 6 to 8.
            if (above >= 0 && below >= 0 && below - above - 1 <= 3) roomMap[col][row] = FILLER;
        }
    }
    // Empty pockets that cannot reach the map's edge are filled as well. The visited marks are
    // cleared for every cell, since marks left by the last search would block this one and make an
    // open cell look enclosed.
    for (int row = MAP_ROWS - 1; row >= 0; --row) {
        for (int col = MAP_COLUMNS - 1; col >= 0; --col) {
            if (roomMap[col][row] != 0) continue;
            for (int c = 0; c < MAP_COLUMNS; ++c)
                for (int r = 0; r < MAP_ROWS; ++r) visitedCellsTmp[c][r] = false;
            if (!isConnectedToSide(col, row, visitedCellsTmp)) roomMap[col][row] = FILLER;
        }
    }
}

// Floods from a cell through empty neighbours, not diagonally, until one lies on the map's edge.
// The edge test comes before the recursion, which keeps the neighbours' indices on the map, and
// the visited marks stop the search from going round in circles.
bool RoomBuilding::isConnectedToSide(int col, int row, Array2<bool> visited) {
    if (visited[col][row]) return false;
    visited[col][row] = true;
    if (roomMap[col][row] != 0) return false;
    if (col == 0 || col == MAP_COLUMNS - 1 || row == 0 || row == MAP_ROWS - 1) return true;
    return isConnectedToSide(col - 1, row, visited) || isConnectedToSide(col + 1, row, visited) ||
           isConnectedToSide(col, row - 1, visited) || isConnectedToSide(col, row + 1, visited);
}

// Tells whether a cell is joined to the neighbouring maze in the chain across its left side, or
// its upper side when vertical. As it looks only left or up, a joint is reported for the cell to
// its right or below it, not for both.
bool RoomBuilding::isPathNeeded(int level, int col, int row, bool vertical) {
    if (roomNumLevels <= 1) return false;
    auto stepInto = [&](int other, int& c, int& r) {
        // Goes through map coordinates into the other maze's own: column 0 at offset 10, seen from
        // a maze at offset 2, is 8, and the step left makes it 7.
        c = col + roomLevelColOffset[level] - roomLevelColOffset[other];
        r = row + roomLevelRowOffset[level] - roomLevelRowOffset[other];
        if (vertical)
            --r;
        else
            --c;
    };
    int c;
    int r;
    if (col == mazeEndCol[level] && row == mazeEndRow[level] && level < roomNumLevels - 1) {
        stepInto(level + 1, c, r);
        return c == mazeStartCol[level + 1] && r == mazeStartRow[level + 1];
    }
    if (col == mazeStartCol[level] && row == mazeStartRow[level] && level > 0) {
        stepInto(level - 1, c, r);
        return c == mazeEndCol[level - 1] && r == mazeEndRow[level - 1];
    }
    return false;
}

void RoomBuilding::building_setBuildingProperties() {
    building_civilianColor = randomBelow(CIVILIAN_COLOURS);
    // Easy mode counts as a total of 0 and so gets band 0. Otherwise the highest rank total
    // decides, with the thresholds tried from the top: 1000 misses 1800 but reaches 900, which
    // gives band 2.
    int total = easyMode ? 0 : rankHistoryTotalMax;
    int band = total >= RANK_TO_UNLOCK_DIFFICULTY[4]   ? 3
               : total >= RANK_TO_UNLOCK_DIFFICULTY[3] ? 2
               : total >= RANK_TO_UNLOCK_DIFFICULTY[2] ? 1
                                                       : 0;
    for (int type = 0; type < KIND_COUNT; ++type) {
        building_levelCount[type] = 1;
        building_difficulty[type] = static_cast<byte>(band);
        building_difficultyOriginal[type] = static_cast<byte>(band);
        // A difficulty selected earlier replaces the band, while building_difficultyOriginal keeps
        // the one the rank earned. A negative selection leaves the band in force.
        if (!easyMode && building_lastSelectedDifficulty >= 0)
            building_difficulty[type] = static_cast<byte>(building_lastSelectedDifficulty);
    }
    if (!easyMode) rankHistory_totalMaxAtBuildingStart = rankHistoryTotalMax;
}

} // namespace defaultpkg::quarn
