/*
 * Keeps a second copy of the room's play state and pairs each live field with its twin.
 * CheckpointStore walks the pairs from live to stored when it saves and from stored to live when
 * it restores, and releaseHandles walks them to drop the arrays. startCheckpoint has to run before
 * the first copy, since elements are written into arrays that must already exist. A new field
 * needs a twin, an allocation of the same shape if it is an array, and a visit line; without the
 * visit it is neither saved nor restored.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/game/Chasers.h"
#include "defaultpkg/AppMDZQuarn/game/Hero.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/game/Play.h"
#include "defaultpkg/AppMDZQuarn/game/Room.h"
#include "defaultpkg/AppMDZQuarn/game/Sprites.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The in-memory checkpoint that restarts a building. Each X_stored twin
// has the shape of its live X from the start and is never reallocated, so
// storing and restoring only copy elements.
struct Checkpoint {
    // The first store after a wipe records the raw clock. Once a restore has happened, storeState
    // records gameTime() instead and moves restore_time on to the current clock.
    static inline int store_time;   // game-clock time of the store, -1 once wiped
    // storeState takes zero or more to mean that a restore has happened, so it is the -1 from
    // wipeState, not the initial 0, that marks a fresh start.
    static inline int restore_time; // game-clock time of the last restore, -1 once wiped

    static inline int gameTick_stored;
    static inline int currentRoomLevel_stored;
    static inline int currentLevel_stored;
    static inline int currentLevel_levelNumberInSet_stored;
    static inline bool currentLevel_flipCols_stored;
    static inline bool currentLevel_flipRows_stored;
    static inline bool currentLevel_reversePath_stored;
    // Play edits the maze text: reaching a civilian overwrites its marker and raises
    // tokensCollected. Text and count therefore have to be saved and restored together, or a
    // civilian could be counted twice or not at all.
    static inline Array2<char16_t> mazeData_stored;
    static inline int tokensCollected_stored;
    static inline int levelStartTime_stored;
    static inline int glorpExitTick_stored;
    static inline Array2<int> sprite_randomId_stored;
    static inline Array2<int> sprite_x_stored;
    static inline Array2<int> sprite_y_stored;
    static inline Array2<byte> sprite_col_stored;
    static inline Array2<byte> sprite_row_stored;
    static inline Array2<int> sprite_flags_stored;
    static inline Array2<int> sprite_flagChangeTick_stored;
    static inline Array2<int> sprite_flagChangeTickGlobal_stored;
    static inline Array2<int> sprite_outfit_stored;
    static inline Array2<byte> sprite_frame_stored;
    static inline Array2<int> sprite_lastPushTick_stored;
    // One drawing list serves all levels of the room, unlike the per-level arrays around it.
    static inline ArrayReference<int> sprite_order_stored;
    static inline Array2<int> movingSprite_xOffset_stored;
    static inline Array2<int> movingSprite_yOffset_stored;
    static inline Array2<int> movingSprite_exitStartTick_stored;
    static inline Array2<int> movingSprite_exitStartX_stored;
    static inline Array2<int> movingSprite_exitStartY_stored;
    static inline Array2<int> movingSprite_targetX_stored;
    static inline Array2<int> movingSprite_targetY_stored;
    static inline Array2<int> movingSprite_zCoord_stored;
    static inline Array2<int> movingSprite_zCoordPrev_stored;
    static inline Array2<int> movingSprite_speed_stored;
    static inline Array2<int> movingSprite_speedTarget_stored;
    static inline Array2<int> movingSprite_angle_stored;
    static inline Array2<byte> movingSprite_targetCol_stored;
    static inline Array2<byte> movingSprite_targetRow_stored;
    // Indexed by level, moving slot and step. The copy descends through all three dimensions until
    // it reaches single bytes.
    static inline Array3<byte> movingSprite_path_stored;
    static inline Array2<byte> movingSprite_pathCurrentIndex_stored;
    static inline Array2<byte> movingSprite_pathEndIndex_stored;
    static inline Array2<byte> movingSprite_facing_stored;
    static inline Array2<int> movingSprite_waitStartTick_stored;
    // After the general copy, storeState blanks the row of the current level and sets its end
    // index to -1, so a restore brings the hero back with no steps waiting there. Rows of other
    // levels keep what was copied.
    static inline Array2<byte> mc_uncommittedPath_stored;
    static inline ArrayReference<int> mc_uncommittedPathEndIndex_stored;
    static inline ArrayReference<int> mc_uncommittedPath_fillStartTime_stored;
    // For the current level the stored trail is cut down to the maze's start cell at index 0. A
    // cell is packed as column times 16 plus row, so column 3, row 5 is stored as 53; the row must
    // stay below 16 to leave the column bits intact.
    static inline Array2<byte> mc_pathTravelled_stored;
    static inline ArrayReference<int> mc_pathTravelledLastCell_stored;
    // The copied value does not survive a store: storeState sets it to 0 afterwards.
    static inline int mc_delayBeforeAutomaticMove_stored;
    // These are positions in the hero's trail, so they have meaning only beside the trail saved at
    // the same moment.
    static inline Array2<int> chaser_pathCurrentIndex_stored;
    static inline Array2<int> chaser_creationTick_stored;
    static inline int lastChaserCreationTime_stored;
    static inline int chaser_nextCreationTick_stored;

    // The one list of checkpoint fields: visit(live, stored) for each pair.
    // Storing, restoring and checking the twins all walk it.
    template <class Visit>
    static void forEachCheckpointField(Visit&& visit) {
        // The live field comes first and the twin second in each call. Swapping them would make
        // that one field restore on a store and store on a restore.
        visit(Play::gameTick, gameTick_stored);
        visit(Room::currentRoomLevel, currentRoomLevel_stored);
        visit(Levels::currentLevel, currentLevel_stored);
        visit(Levels::currentLevel_levelNumberInSet, currentLevel_levelNumberInSet_stored);
        visit(Levels::currentLevel_flipCols, currentLevel_flipCols_stored);
        visit(Levels::currentLevel_flipRows, currentLevel_flipRows_stored);
        visit(Levels::currentLevel_reversePath, currentLevel_reversePath_stored);
        // For arrays the visitor gets the handles, and the copy loops over the length of its
        // source. Since the source is the live array in one direction and the twin in the other,
        // both must have equal lengths at each level.
        visit(Levels::mazeData, mazeData_stored);
        visit(Levels::tokensCollected, tokensCollected_stored);
        visit(Levels::levelStartTime, levelStartTime_stored);
        visit(Levels::glorpExitTick, glorpExitTick_stored);
        visit(Sprites::sprite_randomId, sprite_randomId_stored);
        visit(Sprites::sprite_x, sprite_x_stored);
        visit(Sprites::sprite_y, sprite_y_stored);
        visit(Sprites::sprite_col, sprite_col_stored);
        visit(Sprites::sprite_row, sprite_row_stored);
        visit(Sprites::sprite_flags, sprite_flags_stored);
        visit(Sprites::sprite_flagChangeTick, sprite_flagChangeTick_stored);
        visit(Sprites::sprite_flagChangeTickGlobal, sprite_flagChangeTickGlobal_stored);
        visit(Sprites::sprite_outfit, sprite_outfit_stored);
        visit(Sprites::sprite_frame, sprite_frame_stored);
        visit(Sprites::sprite_lastPushTick, sprite_lastPushTick_stored);
        visit(Sprites::sprite_order, sprite_order_stored);
        visit(Sprites::movingSprite_xOffset, movingSprite_xOffset_stored);
        visit(Sprites::movingSprite_yOffset, movingSprite_yOffset_stored);
        visit(Sprites::movingSprite_exitStartTick, movingSprite_exitStartTick_stored);
        visit(Sprites::movingSprite_exitStartX, movingSprite_exitStartX_stored);
        visit(Sprites::movingSprite_exitStartY, movingSprite_exitStartY_stored);
        visit(Sprites::movingSprite_targetX, movingSprite_targetX_stored);
        visit(Sprites::movingSprite_targetY, movingSprite_targetY_stored);
        visit(Sprites::movingSprite_zCoord, movingSprite_zCoord_stored);
        visit(Sprites::movingSprite_zCoordPrev, movingSprite_zCoordPrev_stored);
        visit(Sprites::movingSprite_speed, movingSprite_speed_stored);
        visit(Sprites::movingSprite_speedTarget, movingSprite_speedTarget_stored);
        visit(Sprites::movingSprite_angle, movingSprite_angle_stored);
        visit(Sprites::movingSprite_targetCol, movingSprite_targetCol_stored);
        visit(Sprites::movingSprite_targetRow, movingSprite_targetRow_stored);
        visit(Sprites::movingSprite_path, movingSprite_path_stored);
        visit(Sprites::movingSprite_pathCurrentIndex, movingSprite_pathCurrentIndex_stored);
        visit(Sprites::movingSprite_pathEndIndex, movingSprite_pathEndIndex_stored);
        visit(Sprites::movingSprite_facing, movingSprite_facing_stored);
        visit(Sprites::movingSprite_waitStartTick, movingSprite_waitStartTick_stored);
        visit(Hero::mc_uncommittedPath, mc_uncommittedPath_stored);
        visit(Hero::mc_uncommittedPathEndIndex, mc_uncommittedPathEndIndex_stored);
        visit(Hero::mc_uncommittedPath_fillStartTime, mc_uncommittedPath_fillStartTime_stored);
        visit(Hero::mc_pathTravelled, mc_pathTravelled_stored);
        visit(Hero::mc_pathTravelledLastCell, mc_pathTravelledLastCell_stored);
        visit(Hero::mc_delayBeforeAutomaticMove, mc_delayBeforeAutomaticMove_stored);
        visit(Chasers::chaser_pathCurrentIndex, chaser_pathCurrentIndex_stored);
        visit(Chasers::chaser_creationTick, chaser_creationTick_stored);
        visit(Chasers::lastChaserCreationTime, lastChaserCreationTime_stored);
        // The zorbit charge fields of Chasers are not in this list, so a restore leaves them at
        // their current values.
        visit(Chasers::chaser_nextCreationTick, chaser_nextCreationTick_stored);
    }

    // Call once before any store or restore; a second call would replace the arrays and lose the
    // saved elements.
    static void startCheckpoint();
    static void releaseHandles();
};

} // namespace defaultpkg::quarn
