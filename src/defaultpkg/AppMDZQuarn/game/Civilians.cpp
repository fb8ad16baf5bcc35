/*
 * Runs a civilian's life from captive to gone. checkMarker consumes the maze marker under a sprite
 * and frees the captive on that cell, which gives it a route to the maze's end. civilian_tick then
 * moves it each tick, carries it into the next level by making a new sprite there, and removes it
 * after the last level. The outfit tells captive from freed, so it decides which half of the tick
 * runs.
 */
#include "defaultpkg/AppMDZQuarn/game/Civilians.h"

#include "defaultpkg/AppMDZQuarn/game/AStar.h"
#include "defaultpkg/AppMDZQuarn/game/GameSounds.h"
#include "defaultpkg/AppMDZQuarn/game/GameStep.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGrid.h"

namespace defaultpkg::quarn {

int Civilians::civilian_initialize(int level, int col, int row) {
    // With no free civilian slot nothing is changed and the caller gets -1.
    int slot = firstFreeSlot(level, FIRST_CIVILIAN_SLOT, LAST_CIVILIAN_SLOT);
    if (slot < 0) return -1;
    registerSlot(level, slot);
    sprite_setPosition(level, slot, cellCentre(col), cellCentre(row));
    movingSprite_angle[level][slot] = 0;
    // The target is the sprite's own position, so a new civilian has nowhere to go until it gets a
    // route.
    movingSprite_targetX[level][slot] = sprite_x[level][slot];
    movingSprite_targetY[level][slot] = sprite_y[level][slot];
    movingSprite_pathCurrentIndex[level][slot] = 0;
    sprite_outfit[level][slot] = OUTFIT_CIVILIAN_CAPTIVE;
    sprite_frame[level][slot] = 0;
    movingSprite_facing[level][slot] = static_cast<byte>(randomAbs() % 2 == 0 ? FACING_RIGHT : FACING_LEFT);
    return slot;
}

void Civilians::checkMarker(int level, int slot) {
    int col = sprite_col[level][slot];
    int row = sprite_row[level][slot];
    int index = MazeGrid::cellIndex(col, row);
    if (index < 0 || index >= MazeGeometry::MAZE_TEXT_LENGTH || mazeData[level][index] != MazeGrid::CIVILIAN)
        return;
    // Overwriting the marker makes the next visit to this cell return early, so each civilian
    // counts once.
    mazeData[level][index] = MazeGrid::COLLECTED;
    ++tokensCollected;
    GameSounds::play(CSounds::CIVILIAN_REACHED);
    civilian_setFree(level, col, row);
}

void Civilians::civilian_setFree(int level, int col, int row) {
    int slot = sprite_get(level, KIND_CIVILIAN, col, row, ANY, OUTFIT_CIVILIAN_CAPTIVE, ANY, ANY);
    // Only the captive outfit matches, so a freed civilian passing over the cell is not picked.
    if (slot < 0) return;
    civilian_setFreeSlot(level, slot);
    GameStep::playCivilianFreeSound(slot);
    // Takes the highest free effect slot. If all are busy the burst is dropped, but the civilian
    // is already free.
    for (int i = EFFECT_SLOTS - 1; i >= 0; --i) {
        if (fxType[i] >= 0) continue;
        ++effectCount;
        fxRoom[i] = level;
        fxType[i] = FX_FREED_BURST;
        fxPar1[i] = sprite_x[level][slot];
        fxPar2[i] = sprite_y[level][slot];
        fxPar3[i] = 0;
        fxPar4[i] = 0;
        fxPar5[i] = 0;
        fxStartTime[i] = effectClock();
        fxRunning = true;
        return;
    }
}

void Civilians::civilian_setFreeSlot(int level, int slot) {
    sprite_outfit[level][slot] = OUTFIT_CIVILIAN_FREED;
    // The search writes its steps straight into this slot's path; the end index is taken over only
    // when a route was found.
    if (AStar::astar_findPath(level, sprite_col[level][slot], sprite_row[level][slot], mazeEndCol[level],
                              mazeEndRow[level], movingSprite_path[level][slot], false) == AStar::ROUTE_FOUND)
        movingSprite_pathEndIndex[level][slot] = static_cast<byte>(AStar::storedPathLastIndex);
}

void Civilians::civilian_tick(int level, int slot) {
    int& height = movingSprite_zCoord[level][slot];
    if (hasFlag(level, slot, FLAG_EXITING)) {
        if (isLastRoomLevel(level)) {
            if (movingSprite_tickExit(level, slot, true)) sprite_reset(level, slot, true, true);
            return;
        }
        if (movingSprite_tickTransitionToNextLevel(level, slot, WALK_OVER_TICKS)) {
            int next = level + 1;
            // If the next level is full, the civilian stays here, untouched, instead of being
            // lost.
            if (firstFreeSlot(next, FIRST_CIVILIAN_SLOT, LAST_CIVILIAN_SLOT) < 0) return;
            // Read these before the reset gives up the slot. Keeping the id as well as the heights
            // lets the hop carry on in the same phase on the next level.
            int keptHeight = height;
            int keptPrevious = movingSprite_zCoordPrev[level][slot];
            int keptId = sprite_randomId[level][slot];
            sprite_reset(level, slot, true, false);
            int moved = civilian_initialize(next, mazeStartCol[next], mazeStartRow[next]);
            if (moved >= 0) {
                civilian_setFreeSlot(next, moved);
                movingSprite_zCoord[next][moved] = keptHeight;
                movingSprite_zCoordPrev[next][moved] = keptPrevious;
                sprite_randomId[next][moved] = keptId;
            }
            return;
        }
    }
    int outfit = sprite_outfit[level][slot];
    if (outfit >= OUTFIT_CIVILIAN_CAPTIVE && outfit <= OUTFIT_CIVILIAN_CAPTIVE + 3) {
        sprite_tickAnimation(level, slot, CAPTIVE_ANIMATION_CHANCE);
        height = movingSprite_getHeightAdditionForPushed(level, slot, CAPTIVE_HOP_PIXELS);
        return;
    }
    sprite_frame[level][slot] = static_cast<byte>(hopFrame(height, movingSprite_zCoordPrev[level][slot]));
    // A civilian still crossing to the next level gets here too: it skips walking but goes on
    // hopping.
    if (!hasFlag(level, slot, FLAG_EXITING)) {
        easeSpeed(level, slot);
        // The result is 10 to 14 and differs between neighbouring slots; slot 18 gives 1386 % 5 +
        // 10 = 11.
        int percent = walkingPercent(slot);
        if (movingSprite_speed[level][slot] < 1) {
            movingSprite_not_moving(level, slot, percent);
        } else {
            movingSprite_moving(level, slot, percent);
            if (randomAbs() % 2 == 0) GameStep::playCivilianFreeSound(slot);
        }
    }
    movingSprite_zCoordPrev[level][slot] = height;
    // A hop takes 15 steps of 28 ms, and the id shifts its phase so that civilians do not bounce
    // in unison. At game time 100 with a remainder of 0, k is 3 and the height 3 * 12 = 36; the
    // peak is 56, at steps 7 and 8.
    int k = ((gameTime() + (sprite_randomId[level][slot] % SLOT_COUNT) * 1024) / HOP_STEP_MS) % HOP_STEPS;
    height = k * (HOP_STEPS - k);
}

} // namespace defaultpkg::quarn
