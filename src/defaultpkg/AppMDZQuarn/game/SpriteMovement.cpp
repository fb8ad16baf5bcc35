/*
 * Walks sprites from cell to cell along their paths and carries them out through a maze's end into
 * the next level. Steps that go through sprite_setPosition raise an event when the sprite enters
 * another cell, and that event records the hero's trail, starts exits and pushes sprites already
 * there. Starting an exit stores the tick and position from which the later exit and transition
 * ticks work out where the sprite is. Those later steps write coordinates directly, so they raise
 * no cell events.
 */
#include "defaultpkg/AppMDZQuarn/game/SpriteMovement.h"

#include "defaultpkg/AppMDZQuarn/engine/Sound.h"
#include "defaultpkg/AppMDZQuarn/game/Civilians.h"
#include "defaultpkg/AppMDZQuarn/game/GameSounds.h"

namespace defaultpkg::quarn {

namespace {

constexpr int LANE_KEEP = 70; // per cent of the offset from the lane's centre kept each step

// Works in 64 bits because coordinates carry fraction bits: a distance of 50000 squared is
// 2500000000, too large for a 32-bit int.
int64_t squared(int64_t value) {
    return value * value;
}

} // namespace

void SpriteMovement::sprite_setPosition(int level, int slot, int x, int y) {
    sprite_x[level][slot] = x;
    sprite_y[level][slot] = y;
    byte col = static_cast<byte>(cellOf(x));
    byte row = static_cast<byte>(cellOf(y));
    // Movement inside a cell ends here, so the cell events run once per entry and not on every
    // tick.
    if (col == sprite_col[level][slot] && row == sprite_row[level][slot]) return;
    // The new cell must be stored before the call below, which reads it back from these arrays.
    sprite_col[level][slot] = col;
    sprite_row[level][slot] = row;
    sprite_positionChanged(level, slot);
}

void SpriteMovement::sprite_positionChanged(int level, int slot) {
    int col = sprite_col[level][slot];
    int row = sprite_row[level][slot];
    switch (kindOf(slot)) {
    case KIND_HERO:
        if (col >= 0 && col <= MAZE_COLS && row >= 0 && row <= MAZE_ROWS) {
            // The index is raised before the write, so it names the last cell filled, not the next
            // free one.
            int last = ++mc_pathTravelledLastCell[level];
            mc_pathTravelled[level][last] = pathCell(col, row);
        }
        Civilians::checkMarker(level, HERO_SLOT);
        if (movingSprite_checkExit(level, slot, col, row)) {
            levelPlayed[roomLevelNumber[currentRoomLevel]] = building_seed;
            if (isLastRoomLevel(currentRoomLevel)) GameSounds::play(CSounds::LAST_EXIT);
            colourFencesAround(level, col, row);
        }
        return;
    case KIND_CIVILIAN: {
        int outfit = sprite_outfit[level][slot];
        // Captives in these four outfits neither exit nor push, even when their cell changes.
        if (outfit >= OUTFIT_CIVILIAN_CAPTIVE && outfit <= OUTFIT_CIVILIAN_CAPTIVE + 3) return;
        // The exit check comes first because it also starts the exit, which must happen on every
        // level; only the sound is limited to the last one.
        if (movingSprite_checkExit(level, slot, col, row) && isLastRoomLevel(level))
            GameSounds::play(CSounds::CIVILIAN_OUT);
        movingSprite_checkPush(level, slot, col, row);
        return;
    }
    case KIND_CHASER:
        movingSprite_checkPush(level, slot, col, row);
        movingSprite_checkExit(level, slot, col, row);
        return;
    default:
        return;
    }
}

// Returns true on the maze's end cell, after storing the start tick and position that
// movingSprite_tickExit and the level transition rely on.
bool SpriteMovement::movingSprite_checkExit(int level, int slot, int col, int row) {
    if (col != mazeEndCol[level] || row != mazeEndRow[level]) return false;
    sprite_setFlag(level, slot, FLAG_EXITING, true, true);
    movingSprite_exitStartTick[level][slot] = gameTick;
    movingSprite_exitStartX[level][slot] = sprite_x[level][slot];
    movingSprite_exitStartY[level][slot] = sprite_y[level][slot];
    return true;
}

// Returns true once the exit is over. Normally ticks 0 to 3 hold the sprite short of the exit,
// ticks 4 and 5 put it on the exit, and tick 6 returns true. For a civilian facing sideways the
// phases are 0 to 2 and 3 to 4, with true at tick 5.
bool SpriteMovement::movingSprite_tickExit(int level, int slot, bool sideApproach) {
    movingSprite_zCoord[level][slot] = 0;
    int t = gameTick - movingSprite_exitStartTick[level][slot];
    int facing = movingSprite_facing[level][slot];
    bool sideways = kindOf(slot) == KIND_CIVILIAN && (facing == FACING_RIGHT || facing == FACING_LEFT);
    int duration = sideways ? 4 : 5;
    int firstPhase = sideways ? 2 : 3;
    if (t > duration) return true;
    int exitX = mazeEndX[level];
    int exitY = mazeEndY[level];
    int& x = sprite_x[level][slot];
    int& y = sprite_y[level][slot];
    if (t <= firstPhase) {
        if (sideApproach && facing == FACING_RIGHT) {
            x = exitX - HALF_CELL_SIZE;
            y = exitY;
        } else if (sideApproach && facing == FACING_LEFT) {
            x = exitX + HALF_CELL_SIZE;
            y = exitY;
        } else {
            // Uses the stored start, not the current position, so the point stays the same through
            // the phase: start 100 and exit 200 give 150 on each tick.
            x = (movingSprite_exitStartX[level][slot] + exitX) >> 1;
            y = (movingSprite_exitStartY[level][slot] + exitY) >> 1;
        }
    } else {
        sprite_setFlag(level, slot, FLAG_EXITED, true, false);
        x = exitX;
        y = exitY;
    }
    return false;
}

// Compares cells of two levels by adding each level's room offset: column 10 at offset 2 is 12,
// column 0 at offset 13 is 13, so the facing is right. Columns decide before rows, and two equal
// cells give up.
int SpriteMovement::facingAcross(int fromLevel, int fromCol, int fromRow, int toLevel, int toCol, int toRow) {
    int dc = (roomLevelColOffset[toLevel] + toCol) - (roomLevelColOffset[fromLevel] + fromCol);
    int dr = (roomLevelRowOffset[toLevel] + toRow) - (roomLevelRowOffset[fromLevel] + fromRow);
    if (dc > 0) return FACING_RIGHT;
    if (dc < 0) return FACING_LEFT;
    return dr > 0 ? FACING_DOWN : FACING_UP;
}

bool SpriteMovement::movingSprite_tickTransitionToNextLevel(int level, int slot, int duration) {
    int next = level + 1;
    if (slot == HERO_SLOT && mc_uncommittedPathEndIndex[next] < 0) {
        settleTowardTarget(level, slot);
        // Restarting the clock while the hero has no path in the next level keeps the transition
        // from running out during the wait.
        movingSprite_exitStartTick[level][slot] = gameTick;
        return false;
    }
    int t = gameTick - movingSprite_exitStartTick[level][slot];
    if (t < duration >> 1) {
        settleTowardTarget(level, slot);
        return false;
    }
    movingSprite_facing[level][slot] = static_cast<byte>(facingAcross(
        level, mazeEndCol[level], mazeEndRow[level], next, mazeStartCol[next], mazeStartRow[next]));
    if (t > duration) return true;
    // The sprite still belongs to the old level, so the next maze's start is shifted by the offset
    // between the two levels.
    int goalX = mazeStartX[next] +
                (((roomLevelColOffset[next] - roomLevelColOffset[level]) * CELL_PIXELS) << FRACTION_BITS);
    int goalY = mazeStartY[next] +
                (((roomLevelRowOffset[next] - roomLevelRowOffset[level]) * CELL_PIXELS) << FRACTION_BITS);
    int startX = movingSprite_exitStartX[level][slot];
    int startY = movingSprite_exitStartY[level][slot];
    // Interpolates over the whole duration although the first half was spent settling: with a
    // duration of 10, the first slide tick, 5, is already halfway, and tick 10 lands on the goal.
    sprite_x[level][slot] = startX + t * (goalX - startX) / duration;
    sprite_y[level][slot] = startY + t * (goalY - startY) / duration;
    return false;
}

// Moves a fixed share of the remaining gap per call. It goes through sprite_setPosition, so
// settling into another cell raises that cell's events.
void SpriteMovement::settleTowardTarget(int level, int slot) {
    int x = (movingSprite_targetX[level][slot] * SETTLE_PERCENT +
             sprite_x[level][slot] * (100 - SETTLE_PERCENT)) /
            100;
    int y = (movingSprite_targetY[level][slot] * SETTLE_PERCENT +
             sprite_y[level][slot] * (100 - SETTLE_PERCENT)) /
            100;
    sprite_setPosition(level, slot, x, y);
}

void SpriteMovement::easeSpeed(int level, int slot) {
    int& speed = movingSprite_speed[level][slot];
    int wanted = movingSprite_speedTarget[level][slot];
    // Takes a tenth of the wanted speed and nine tenths of the present one: from 0 toward 100 the
    // speed goes 10, 19, 27.
    if (speed != wanted) speed = (wanted * 10 + speed * 90) / 100;
}

bool SpriteMovement::isFartherFromTarget(int level, int slot, int distance) {
    int64_t dx = int64_t(movingSprite_targetX[level][slot]) - sprite_x[level][slot];
    int64_t dy = int64_t(movingSprite_targetY[level][slot]) - sprite_y[level][slot];
    // Comparing squares avoids a root. A sprite exactly at the distance does not count as farther.
    return squared(dx) + squared(dy) > squared(distance);
}

// Columns are tested before rows, so a cell that differs in both gives a horizontal direction.
int SpriteMovement::axisDirection(int level, int slot, int col, int row) {
    int ownCol = sprite_col[level][slot];
    int ownRow = sprite_row[level][slot];
    if (col > ownCol) return ANGLE_RIGHT;
    if (col < ownCol) return ANGLE_LEFT;
    if (row < ownRow) return ANGLE_UP;
    if (row > ownRow) return ANGLE_DOWN;
    return NO_AXIS;
}

void SpriteMovement::movingSprite_changeDirectionTo(int level, int slot, int col, int row, int percent) {
    int axis = axisDirection(level, slot, col, row);
    movingSprite_targetX[level][slot] = cellCentre(col);
    movingSprite_targetY[level][slot] = cellCentre(row);
    movingSprite_speedTarget[level][slot] = speedOf(percent);
    // When the goal is the sprite's own cell no axis applies, so it heads straight for the cell's
    // centre at whatever angle that takes.
    if (axis == NO_AXIS)
        axis = angleTowards(movingSprite_targetX[level][slot] - sprite_x[level][slot],
                            movingSprite_targetY[level][slot] - sprite_y[level][slot]);
    movingSprite_angle[level][slot] = axis;
}

void SpriteMovement::movingSprite_startMovingToNextCellInPath(int level, int slot, ArrayReference<byte> path,
                                                              int index, bool stop, int percent) {
    // Must come before the read below, since a used-up path has its index past the last valid
    // cell.
    if (stop) return;
    byte cell = path[index];
    movingSprite_changeDirectionTo(level, slot, pathCol(cell), pathRow(cell), percent);
}

void SpriteMovement::movingSprite_startMovingToNextCellInPath(int level, int slot, int percent) {
    int current = movingSprite_pathCurrentIndex[level][slot];
    movingSprite_startMovingToNextCellInPath(level, slot, movingSprite_path[level][slot], current,
                                             movingSprite_pathEndIndex[level][slot] < current, percent);
}

// True when the given cell lies in the direction the sprite is already heading, so no turn is
// needed to reach it.
bool SpriteMovement::movingSprite_shouldKeepOnMoving(int level, int slot, ArrayReference<byte> path,
                                                     int index) {
    byte cell = path[index];
    return axisDirection(level, slot, pathCol(cell), pathRow(cell)) == movingSprite_angle[level][slot];
}

void SpriteMovement::movingSprite_move(int level, int slot) {
    int speed = movingSprite_speed[level][slot];
    int angle = movingSprite_angle[level][slot];
    int nx = sprite_x[level][slot] + scaleBy(cosine(angle), speed);
    int ny = sprite_y[level][slot] + scaleBy(sine(angle), speed);
    // A step that would leave the grid is dropped whole: the sprite keeps its old position and is
    // stopped.
    if (nx >= 0 && nx <= M_GRID_WIDTH && ny >= 0 && ny <= M_GRID_HEIGHT)
        sprite_setPosition(level, slot, nx, ny);
    else
        stopMoving(level, slot);
    // A sprite without speed keeps its last facing and is not pulled toward the lane's centre.
    if (speed <= 0) return;
    movingSprite_facing[level][slot] = static_cast<byte>(angle == ANGLE_UP     ? FACING_UP
                                                         : angle == ANGLE_LEFT ? FACING_LEFT
                                                         : angle == ANGLE_DOWN ? FACING_DOWN
                                                                               : FACING_RIGHT);
    int centreX = cellCentre(sprite_col[level][slot]);
    int centreY = cellCentre(sprite_row[level][slot]);
    // Only the axis across the movement is corrected, so forward progress is untouched: an offset
    // of 100 becomes 70, then 49.
    if (angle == ANGLE_RIGHT || angle == ANGLE_LEFT)
        sprite_y[level][slot] = (sprite_y[level][slot] * LANE_KEEP + centreY * (100 - LANE_KEEP)) / 100;
    else
        sprite_x[level][slot] = (sprite_x[level][slot] * LANE_KEEP + centreX * (100 - LANE_KEEP)) / 100;
}

bool SpriteMovement::movingSprite_moving(int level, int slot, int percent) {
    // A reference to the stored index, so the comparison at the end sees the index as
    // walkAlongPath leaves it.
    byte& current = movingSprite_pathCurrentIndex[level][slot];
    int end = movingSprite_pathEndIndex[level][slot];
    if (!walkAlongPath(level, slot, movingSprite_path[level][slot], current, end, [=] { return percent; }))
        return false;
    return end < current;
}

bool SpriteMovement::movingSprite_not_moving(int level, int slot, int percent) {
    // The sprite first settles near its target, and only then is the next cell of the path taken
    // up. True is returned when it has settled and no cell is left.
    if (isFartherFromTarget(level, slot, REST_DISTANCE)) {
        settleTowardTarget(level, slot);
        return false;
    }
    int current = movingSprite_pathCurrentIndex[level][slot];
    bool usedUp = movingSprite_pathEndIndex[level][slot] < current;
    movingSprite_startMovingToNextCellInPath(level, slot, movingSprite_path[level][slot], current, usedUp,
                                             percent);
    return usedUp;
}

void SpriteMovement::movingSprite_checkPush(int level, int slot, int col, int row) {
    int pushed = sprite_get(level, KIND_HERO, col, row, ANY, ANY, ANY, slot);
    if (pushed < 0)
        pushed = sprite_get(level, KIND_CIVILIAN, col, row, ANY, OUTFIT_CIVILIAN_CAPTIVE, ANY, slot);
    if (pushed < 0) pushed = sprite_get(level, KIND_CHASER, col, row, ANY, ANY, ANY, slot);
    // A sprite still marked as pushed is left alone, so its push is not restarted midway.
    if (pushed < 0 || hasFlag(level, pushed, FLAG_PUSHED)) return;
    sprite_setFlag(level, pushed, FLAG_PUSHED, true, false);
    sprite_lastPushTick[level][pushed] = gameTick;
}

int SpriteMovement::movingSprite_getHeightAdditionForPushed(int level, int slot, int amplitude) {
    if (!hasFlag(level, slot, FLAG_PUSHED) || hasFlag(level, slot, FLAG_EXITING)) return 0;
    int t = gameTick - sprite_lastPushTick[level][slot];
    // Clearing the flag ends the movement and lets movingSprite_checkPush push this sprite again.
    if (t > PUSH_TICKS) sprite_setFlag(level, slot, FLAG_PUSHED, false, false);
    // Runs through half a sine wave: 0 at the start, the full amplitude at half of PUSH_TICKS,
    // where the angle is 128, and 0 again at PUSH_TICKS, where it is 256.
    return scaleBy(sine((t * 256 / PUSH_TICKS) % 512), amplitude);
}

} // namespace defaultpkg::quarn
