/*
 * Keeps the state of a room's sprites as parallel static tables, indexed by level and then slot,
 * so one sprite is spread over the same position in many tables. startSprites creates them and
 * releaseHandles drops them; between the two they are shared by the code that moves, ticks and
 * looks up sprites. A new table has to be added to both methods.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/game/Room.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The sprite slots of every room level (0 hero, 1 sidekick, 2-17 chasers,
// 18-33 civilians, 34-97 fences and decorations) and the movement of the
// first 34. Positions are fixed point, angles 512ths of a turn.
struct Sprites {
    static constexpr int SLOT_COUNT = 98;
    // Slots from 34 up have no movingSprite_ entry, so code taking any slot must test against this
    // first.
    static constexpr int MOVING_SLOT_COUNT = 34;
    static constexpr int PATH_LENGTH = 30;
    // Room for every slot of every level, so the order cannot run out while each slot is
    // registered once.
    static constexpr int ORDER_LENGTH = Room::MAX_NUM_LEVELS_IN_ROOM * SLOT_COUNT;

    static inline Array2<int> sprite_randomId; // negative for a free slot
    static inline Array2<int> sprite_x;
    static inline Array2<int> sprite_y;
    static inline Array2<byte> sprite_col;
    static inline Array2<byte> sprite_row;
    static inline Array2<int> sprite_flags;
    static inline Array2<int> sprite_flagChangeTick;
    static inline Array2<int> sprite_flagChangeTickGlobal;
    static inline Array2<int> sprite_outfit;
    static inline Array2<byte> sprite_frame;
    static inline Array2<int> sprite_lastPushTick;
    // Level 1, slot 2 is stored as 65538, and a free entry as -1.
    static inline ArrayReference<int> sprite_order; // slot + room level * 65536, drawing order of the room
    static inline int bubble_no_go_area;

    // The entry animations shift a sprite through these two and leave sprite_x and sprite_y alone.
    static inline Array2<int> movingSprite_xOffset;
    static inline Array2<int> movingSprite_yOffset;
    static inline Array2<int> movingSprite_exitStartTick;
    static inline Array2<int> movingSprite_exitStartX;
    static inline Array2<int> movingSprite_exitStartY;
    static inline Array2<int> movingSprite_targetX;
    static inline Array2<int> movingSprite_targetY;
    static inline Array2<int> movingSprite_zCoord;
    static inline Array2<int> movingSprite_zCoordPrev;
    static inline Array2<int> movingSprite_speed;
    static inline Array2<int> movingSprite_speedTarget;
    static inline Array2<int> movingSprite_angle;
    static inline Array2<byte> movingSprite_targetCol;
    static inline Array2<byte> movingSprite_targetRow;
    // A cell has its column in the high four bits and its row in the low four: column 3, row 5 is
    // 0x35.
    static inline Array3<byte> movingSprite_path; // committed path cells
    static inline Array2<byte> movingSprite_pathCurrentIndex;
    // Index of the last path cell, not a count; the hero's is -1 after a reset.
    static inline Array2<byte> movingSprite_pathEndIndex;
    static inline Array2<byte> movingSprite_facing; // 0 up, 1 right, 2 down, 3 left
    static inline Array2<int> movingSprite_waitStartTick;

    static void startSprites();
    // After this the tables are null and must not be indexed until startSprites has run again.
    static void releaseHandles() {
        setNull(sprite_randomId, sprite_x, sprite_y, sprite_col, sprite_row, sprite_flags,
                sprite_flagChangeTick, sprite_flagChangeTickGlobal, sprite_outfit, sprite_frame,
                sprite_lastPushTick, sprite_order, movingSprite_xOffset, movingSprite_yOffset,
                movingSprite_exitStartTick, movingSprite_exitStartX, movingSprite_exitStartY,
                movingSprite_targetX, movingSprite_targetY, movingSprite_zCoord, movingSprite_zCoordPrev,
                movingSprite_speed, movingSprite_speedTarget, movingSprite_angle, movingSprite_targetCol,
                movingSprite_targetRow, movingSprite_path, movingSprite_pathCurrentIndex,
                movingSprite_pathEndIndex, movingSprite_facing, movingSprite_waitStartTick);
    }
};

} // namespace defaultpkg::quarn
