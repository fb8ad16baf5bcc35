/*
 * Runs the hero through a room's mazes, one tick at a time. A resting hero takes the next cell of
 * his committed path, or commits a drawn path once its delay has passed; a moving hero keeps
 * following the committed path. On leaving a maze he either finishes the room or is set up again
 * in the next one, with the sidekick carried along and a checkpoint stored.
 */
#include "defaultpkg/AppMDZQuarn/game/HeroSteps.h"

#include "defaultpkg/AppMDZQuarn/game/CheckpointStore.h"
#include "defaultpkg/AppMDZQuarn/game/GameSounds.h"
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"
#include "defaultpkg/AppMDZQuarn/game/PathDrawing.h"
#include "defaultpkg/AppMDZQuarn/game/Sidekick.h"

namespace defaultpkg::quarn {

namespace {

constexpr int FIRST_HOP_TICK = 41;

} // namespace

void HeroSteps::mc_initialize(int level, int col, int row, bool clearDrawnPath, bool clearTrail) {
    // A slot already in use is left as it is, so a second call does not move the hero.
    if (isInUse(level, HERO_SLOT)) return;
    registerSlot(level, HERO_SLOT);
    sprite_x[level][0] = OFF_MAZE;
    sprite_y[level][0] = OFF_MAZE;
    sprite_col[level][0] = -128;
    sprite_row[level][0] = -128;
    movingSprite_speed[level][0] = 0;
    movingSprite_speedTarget[level][0] = 0;
    resetHeroPaths(level, clearDrawnPath, clearTrail);
    sprite_setPosition(level, 0, cellCentre(col), cellCentre(row));
    movingSprite_angle[level][0] = 0;
    // With the target on his own position he starts at rest.
    movingSprite_targetX[level][0] = sprite_x[level][0];
    movingSprite_targetY[level][0] = sprite_y[level][0];
    mc_delayBeforeAutomaticMove = MAX_TIME_BEFORE_GLORP_STARTS_MOVING_AUTOMATICALLY;
    sprite_outfit[level][0] = OUTFIT_HERO;
    sprite_frame[level][0] = 0;
    int facing;
    if (level == 0) {
        // He faces inward from the border he enters by. Columns are tested first, so a start in
        // corner 0, 0 faces right, not down.
        facing = col == 0               ? FACING_RIGHT
                 : col == MAZE_COLS - 1 ? FACING_LEFT
                 : row == 0             ? FACING_DOWN
                                        : FACING_UP;
    } else {
        int previous = level - 1;
        facing = facingAcross(previous, mazeEndCol[previous], mazeEndRow[previous], level, col, row);
    }
    movingSprite_facing[level][0] = static_cast<byte>(facing);
    movingSprite_zCoord[level][0] = 0;
}

int HeroSteps::announcePathToExitAndPace(int level) {
    if (!PathDrawing::mc_hasPathToEnd(level)) return WALK_PERCENT;
    if (!pathToExitExistsSoundPlayed) {
        pathToExitExistsSoundPlayed = true;
        GameSounds::play(CSounds::PATH_TO_EXIT);
    }
    return WALK_TO_EXIT_PERCENT;
}

void HeroSteps::mc_tick(int level) {
    // Taken before the step, so that the test at the end can tell a hero who has just stopped from
    // one who was already standing.
    int speedAtStart = movingSprite_speed[level][0];
    if (hasFlag(level, 0, FLAG_EXITING) && !hasFlag(level, 0, FLAG_INACTIVE)) {
        if (isLastRoomLevel(level)) {
            // glorpExited sets FLAG_INACTIVE, which keeps later ticks out of this branch.
            if (movingSprite_tickExit(level, 0, false)) LevelEnd::glorpExited(level);
            return;
        }
        if (movingSprite_tickTransitionToNextLevel(level, 0, WALK_OVER_TICKS)) moveIntoNextMaze(level);
        return;
    }
    if (gameTick >= FIRST_HOP_TICK)
        movingSprite_zCoord[level][0] = movingSprite_getHeightAdditionForPushed(level, 0, HOP_PIXELS);
    // On the exit cell he just settles; returning here also skips the dead-end check below.
    if (sprite_col[level][0] == mazeEndCol[level] && sprite_row[level][0] == mazeEndRow[level]) {
        settleTowardTarget(level, 0);
        return;
    }
    easeSpeed(level, 0);
    if (movingSprite_speed[level][0] < 1)
        mc_not_moving(level);
    else
        mc_moving(level);
    // The route is checked when he comes to a stop with no drawn path waiting and the committed
    // one used up. tickGame acts on the request and clears it.
    if (speedAtStart > 0 && movingSprite_speed[level][0] == 0 && mc_uncommittedPathEndIndex[level] < 0 &&
        movingSprite_pathEndIndex[level][0] < movingSprite_pathCurrentIndex[level][0])
        checkDeadEnd = true;
}

void HeroSteps::moveIntoNextMaze(int level) {
    int next = level + 1;
    sprite_reset(level, 0, true, false); // the trail stays for the chasers still here
    currentRoomLevel = next;
    // A path already drawn in the next maze is kept, while the trail there starts afresh.
    mc_initialize(next, mazeStartCol[next], mazeStartRow[next], false, true);
    carrySidekickOver(level);
    // Stored last, so the checkpoint has both figures in the new maze.
    CheckpointStore::storeState();
}

void HeroSteps::carrySidekickOver(int level) {
    // Only orange buildings have a sidekick; elsewhere slot 1 holds no position to carry.
    if (!isInUse(level, SIDEKICK_SLOT)) return;
    int next = level + 1;
    int x = sprite_x[level][SIDEKICK_SLOT];
    int y = sprite_y[level][SIDEKICK_SLOT];
    // The position becomes whole pixels, is shifted by the difference of the two maze offsets, and
    // returns to fixed point. With column offsets 0 and 10, a position at cell 12 becomes cell 2
    // of the next maze.
    int nx = ((roomLevelColOffset[level] * CELL_PIXELS + ((x + anchorX) >> FRACTION_BITS) -
               roomLevelColOffset[next] * CELL_PIXELS)
              << FRACTION_BITS) -
             anchorX;
    int ny = ((roomLevelRowOffset[level] * CELL_PIXELS + ((y + anchorY) >> FRACTION_BITS) -
               roomLevelRowOffset[next] * CELL_PIXELS)
              << FRACTION_BITS) -
             anchorY;
    byte facing = movingSprite_facing[level][SIDEKICK_SLOT];
    sprite_reset(level, SIDEKICK_SLOT, false, false);
    Sidekick::zorbit_initialize(next, mazeStartCol[next], mazeStartRow[next]);
    // These writes must follow zorbit_initialize, which is given the start cell; the carried
    // position and facing replace what it set.
    sprite_x[next][SIDEKICK_SLOT] = nx;
    sprite_y[next][SIDEKICK_SLOT] = ny;
    movingSprite_facing[next][SIDEKICK_SLOT] = facing;
}

void HeroSteps::mc_moving(int level) {
    // The long wait set by mc_initialize holds just until he first moves; afterwards a drawn path
    // is committed without it.
    mc_delayBeforeAutomaticMove = 0;
    if (!walkAlongPath(level, HERO_SLOT, movingSprite_path[level][HERO_SLOT],
                       movingSprite_pathCurrentIndex[level][HERO_SLOT],
                       movingSprite_pathEndIndex[level][HERO_SLOT],
                       [=] { return announcePathToExitAndPace(level); }))
        return;
    colourFencesAround(level, sprite_col[level][HERO_SLOT], sprite_row[level][HERO_SLOT]);
}

void HeroSteps::mc_not_moving(int level) {
    // Near his target he looks first for committed cells, then for a drawn path, so new drawing
    // never overtakes a path still being walked.
    if (!isFartherFromTarget(level, 0, REST_DISTANCE)) {
        int current = movingSprite_pathCurrentIndex[level][0];
        if (movingSprite_pathEndIndex[level][0] >= current) {
            movingSprite_startMovingToNextCellInPath(level, 0, movingSprite_path[level][0], current, false,
                                                     announcePathToExitAndPace(level));
            return;
        }
        if (mc_uncommittedPathEndIndex[level] >= 0 &&
            gameTime() - mc_uncommittedPath_fillStartTime[level] > mc_delayBeforeAutomaticMove) {
            PathDrawing::mc_moveUncommitedPathToCommitedPath(level);
            // Restarting the timer makes any further drawn path wait from this moment.
            mc_uncommittedPath_fillStartTime[level] = gameTime();
            return;
        }
    }
    settleTowardTarget(level, 0);
}

} // namespace defaultpkg::quarn
