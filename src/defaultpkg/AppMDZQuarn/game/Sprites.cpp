/*
 * Creates the tables that Sprites declares, with one row per possible room level. The sprite_
 * tables have a column for each of the 98 slots, the movingSprite_ tables only for the first 34.
 * It must run before a slot is read or written, and running it again replaces the tables along
 * with their contents.
 */
#include "defaultpkg/AppMDZQuarn/game/Sprites.h"

namespace defaultpkg::quarn {

namespace {

template <class T>
void startPerLevel(std::initializer_list<Array2<T>*> statics, int slots) {
    // The list holds pointers to the static handles, so the assignment reaches the members
    // themselves, and each gets an array of its own.
    for (Array2<T>* array : statics) *array = newArray<T>(Room::MAX_NUM_LEVELS_IN_ROOM, slots);
}

} // namespace

void Sprites::startSprites() {
    startPerLevel<int>({&sprite_randomId, &sprite_x, &sprite_y, &sprite_flags, &sprite_flagChangeTick,
                        &sprite_flagChangeTickGlobal, &sprite_outfit, &sprite_lastPushTick},
                       SLOT_COUNT);
    startPerLevel<byte>({&sprite_col, &sprite_row, &sprite_frame}, SLOT_COUNT);
    sprite_order = newArray<int>(ORDER_LENGTH);
    bubble_no_go_area = -1;

    startPerLevel<int>({&movingSprite_xOffset, &movingSprite_yOffset, &movingSprite_exitStartTick,
                        &movingSprite_exitStartX, &movingSprite_exitStartY, &movingSprite_targetX,
                        &movingSprite_targetY, &movingSprite_zCoord, &movingSprite_zCoordPrev,
                        &movingSprite_speed, &movingSprite_speedTarget, &movingSprite_angle,
                        &movingSprite_waitStartTick},
                       MOVING_SLOT_COUNT);
    startPerLevel<byte>({&movingSprite_targetCol, &movingSprite_targetRow, &movingSprite_pathCurrentIndex,
                         &movingSprite_pathEndIndex, &movingSprite_facing},
                        MOVING_SLOT_COUNT);
    movingSprite_path = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, MOVING_SLOT_COUNT, PATH_LENGTH);
}

} // namespace defaultpkg::quarn
