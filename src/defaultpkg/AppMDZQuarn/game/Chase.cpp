/*
 * Creates the chasers of a room level and runs each one tick by tick. tickChaserCreation decides
 * when one may appear and chaser_initialize puts it in a free slot at the maze's start. From then
 * on chaser_tick drives it along mc_pathTravelled, the trail that the chasers of a level share,
 * each with its own trailIndex. At the end of a level the chaser is reset and initialized again on
 * the next one with its identity kept. The checks in chaser_tick run in order of priority, and
 * most of them end the tick.
 */
#include "defaultpkg/AppMDZQuarn/game/Chase.h"

#include "defaultpkg/AppMDZQuarn/game/GameSounds.h"
#include "defaultpkg/AppMDZQuarn/game/GameStep.h"
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"

namespace defaultpkg::quarn {

void Chase::tickChaserCreation(int level) {
    if (!debug_allowChasers || !GameStep::roomHasParTimes() || !LEVEL_MURK_THREAT[building_type]) return;
    int now = gameTime();
    if (now - levelStartTime <= GameStep::chaserArrivalTime()) return;
    // A negative time means none has been created yet, so the first chaser needs no spacing.
    if (lastChaserCreationTime >= 0 && now - lastChaserCreationTime < CREATION_SPACING_MS) return;
    if (glorpExitTick >= 0) return;
    // The three -1 arguments leave the id as it is, draw an outfit and take the current tick as
    // the creation tick. If no slot is free, nothing is recorded and the next call tries again.
    if (chaser_initialize(level, mazeStartCol[level], mazeStartRow[level], -1, -1, -1) < 0) return;
    chaser_nextCreationTick += CREATION_TICK_STEP;
    lastChaserCreationTime = now;
}

int Chase::chaser_initialize(int level, int col, int row, int id, int outfit, int creationTick) {
    int slot = firstFreeSlot(level, FIRST_CHASER_SLOT, LAST_CHASER_SLOT);
    if (slot < 0) return -1;
    registerSlot(level, slot);
    if (id >= 0) sprite_randomId[level][slot] = id;
    sprite_setPosition(level, slot, cellCentre(col), cellCentre(row));
    // The chaser faces into the maze from the edge it starts on. The column is tested first, so
    // one in column 0 and row 0 faces right.
    int facing = col == 0               ? FACING_RIGHT
                 : col == MAZE_COLS - 1 ? FACING_LEFT
                 : row == 0             ? FACING_DOWN
                                        : FACING_UP;
    movingSprite_facing[level][slot] = static_cast<byte>(facing);
    movingSprite_speed[level][slot] = 0;
    movingSprite_speedTarget[level][slot] = 0;
    movingSprite_angle[level][slot] = 0;
    // With its own position as target and no speed, the chaser begins at rest.
    movingSprite_targetX[level][slot] = sprite_x[level][slot];
    movingSprite_targetY[level][slot] = sprite_y[level][slot];
    movingSprite_pathCurrentIndex[level][slot] = 0;
    // chaser_tick moves it on only while this index is within the trail, so it stays put until the
    // trail's last index is at least 1.
    trailIndex(level, slot) = 1;
    // The draw is made even when the outfit is given, so both cases take the same count of random
    // numbers here.
    int kindDraw = randomAbs() % 100;
    if (outfit == -1) {
        // Takes the first kind whose limit lies above the draw; the last limit must be at least
        // 100 for the loop to end within the table.
        int kind = 0;
        while (kindDraw >= CHASER_KINDS[kind].drawnBelow) ++kind;
        outfit = OUTFIT_CHASER + kind * CHASER_KIND_STEP;
    }
    sprite_outfit[level][slot] = outfit;
    sprite_frame[level][slot] = 0;
    chaser_creationTick[level][slot - FIRST_CHASER_SLOT] = creationTick == -1 ? gameTick : creationTick;
    return slot;
}

// Turns the outfit back into the kind that chaser_initialize drew, then raises its percentage by
// how far the level lies behind the current one: a chaser on level 0 gets double while the current
// level is 1, and triple from level 2 on.
int Chase::chaserPercent(int level, int slot) {
    int outfit = sprite_outfit[level][slot];
    int kind = outfit == OUTFIT_CHASER ? 0 : outfit == OUTFIT_CHASER + CHASER_KIND_STEP ? 1 : 2;
    int base = CHASER_KINDS[kind].percent;
    int behind = currentRoomLevel - level;
    return base * (behind > 1 ? 3 : behind == 1 ? 2 : 1);
}

void Chase::chaser_startMovingToNextCellInPath(int level, int slot) {
    movingSprite_startMovingToNextCellInPath(level, slot, mc_pathTravelled[level], trailIndex(level, slot),
                                             mc_pathTravelledLastCell[level] < 0, chaserPercent(level, slot));
}

void Chase::chaser_moving(int level, int slot) {
    walkAlongPath(level, slot, mc_pathTravelled[level], trailIndex(level, slot),
                  mc_pathTravelledLastCell[level], [=] { return chaserPercent(level, slot); });
}

void Chase::chaser_confused(int level, int slot) {
    int t = gameTick - sprite_flagChangeTick[level][slot];
    if (t < 0) t = 0;
    if (!hasFlag(level, slot, FLAG_CONFUSED)) {
        // Once more than 10 ticks have passed since the flag changed, each call has a 15 in 100
        // chance to turn the chaser round. The confused spell then lasts until t reaches 5.
        if (t > 10 && randomAbs() % 100 < 15) {
            sprite_setFlag(level, slot, FLAG_CONFUSED, true, true);
            sprite_frame[level][slot] = static_cast<byte>(randomAbs() % 4 == 0 ? 2 : 1);
            byte& facing = movingSprite_facing[level][slot];
            facing = static_cast<byte>(facing == FACING_RIGHT ? FACING_LEFT : FACING_RIGHT);
        }
        return;
    }
    if (t < 5)
        sprite_tickAnimation(level, slot, 256);
    else
        sprite_setFlag(level, slot, FLAG_CONFUSED, false, true);
}

void Chase::chaser_tick(int level, int slot) {
    // This comes before every return below, so the height is kept up to date even for a chaser
    // that does nothing else this tick.
    movingSprite_zCoord[level][slot] = movingSprite_getHeightAdditionForPushed(level, slot, HOP_PIXELS);
    if (zorbit_chargeTargetLevel == level && zorbit_chargeTarget == slot) return;
    if (gameTick - chaser_creationTick[level][slot - FIRST_CHASER_SLOT] < EMERGING_TICKS) return;
    if (glorpExitTick >= 0) {
        chaser_confused(level, slot);
        return;
    }
    if (!debug_allowChasers) return;
    int col = sprite_col[level][slot];
    int row = sprite_row[level][slot];
    int other = sprite_get(level, KIND_CHASER, col, row, ANY, ANY, ANY, slot);
    // Of two chasers on one cell the lower slot waits and the higher goes on, so they don't both
    // stop. While they share the cell the wait starts afresh each tick.
    if (other > slot) {
        sprite_setFlag(level, slot, FLAG_WAITING, true, false);
        movingSprite_waitStartTick[level][slot] = gameTick;
    }
    if (hasFlag(level, slot, FLAG_WAITING)) {
        if (gameTick - movingSprite_waitStartTick[level][slot] > WAIT_TICKS) {
            // Only another chaser on the cell keeps it waiting.
            if (sprite_get(level, KIND_CHASER, col, row, ANY, ANY, ANY, slot) >= 0)
                movingSprite_waitStartTick[level][slot] = gameTick;
            else
                sprite_setFlag(level, slot, FLAG_WAITING, false, false);
        }
        chaser_confused(level, slot);
        return;
    }
    // Waiting, emerging and confused chasers have returned by now, so they can't catch the hero.
    if (gameTick >= FIRST_CAPTURE_TICK &&
        !(isLastRoomLevel(level) && hasFlag(level, HERO_SLOT, FLAG_EXITING)) && isInUse(level, HERO_SLOT) &&
        col == sprite_col[level][HERO_SLOT] && row == sprite_row[level][HERO_SLOT]) {
        if (sprite_y[level][slot] <= sprite_y[level][HERO_SLOT])
            sprite_y[level][slot] = sprite_y[level][HERO_SLOT] + 1;
        LevelEnd::levelEnd(LevelEnd::CAUGHT, true);
        return;
    }
    if (hasFlag(level, slot, FLAG_EXITING)) {
        sprite_tickAnimation(level, slot, 256);
        if (isLastRoomLevel(level)) return;
        if (!movingSprite_tickTransitionToNextLevel(level, slot, WALK_OVER_TICKS)) return;
        int next = level + 1;
        // The free slot is checked before the reset; otherwise a full next level would lose the
        // chaser. It stays here and tries again on a later tick.
        if (firstFreeSlot(next, FIRST_CHASER_SLOT, LAST_CHASER_SLOT) < 0) return;
        // These must be read before sprite_reset. Passing the old creation tick on means the
        // chaser doesn't start a new emerging time on the next level.
        int id = sprite_randomId[level][slot];
        int outfit = sprite_outfit[level][slot];
        int born = chaser_creationTick[level][slot - FIRST_CHASER_SLOT];
        sprite_reset(level, slot, false, false);
        chaser_initialize(next, mazeStartCol[next], mazeStartRow[next], id, outfit, born);
        return;
    }
    easeSpeed(level, slot);
    // A chaser still in motion keeps walking. One that has stopped short of its target first
    // settles onto it, and only then takes the next cell of the trail, if there is one.
    if (movingSprite_speed[level][slot] > 0) {
        chaser_moving(level, slot);
    } else if (isFartherFromTarget(level, slot, REST_DISTANCE)) {
        settleTowardTarget(level, slot);
    } else if (mc_pathTravelledLastCell[level] >= 0 &&
               trailIndex(level, slot) <= mc_pathTravelledLastCell[level]) {
        chaser_startMovingToNextCellInPath(level, slot);
    }
    if (glorpExitTick < 0 && randomAbs() % 2 == 0) {
        // The last-played ticks are shared by all chasers, so the spacing holds for the group and
        // not for each one; -1 means not played yet.
        if (lastInkSound == -1 || tickNumber - lastInkSound > VOICE_SPACING_TICKS) {
            GameSounds::play(CSounds::CHASER_VOICE + randomAbs() % 4);
            lastInkSound = tickNumber;
        }
        if (lastInkSoundAlarm == -1 || tickNumber - lastInkSoundAlarm > ALARM_SPACING_TICKS) {
            GameSounds::play(CSounds::CHASER_ALARM);
            lastInkSoundAlarm = tickNumber;
        }
    }
    sprite_tickAnimation(level, slot, 256);
}

} // namespace defaultpkg::quarn
