/*
 * Gives the checkpoint's array twins their storage and later lets it go. startCheckpoint allocates
 * each array once, with the room's level count as first dimension except for the sprite order, and
 * storing and restoring then write into those same arrays. An array twin visited by
 * forEachCheckpointField but not allocated here would have nothing to receive its elements.
 */
#include "defaultpkg/AppMDZQuarn/game/Checkpoint.h"

#include <type_traits>

namespace defaultpkg::quarn {

namespace {

constexpr int SLOTS = Sprites::SLOT_COUNT;
constexpr int MOVING = Sprites::MOVING_SLOT_COUNT;
constexpr int PATH = Sprites::PATH_LENGTH;

} // namespace

// The twins are made before their live statics, so their shapes are given
// here rather than copied.
void Checkpoint::startCheckpoint() {
    mazeData_stored = newArray<char16_t>(Room::MAX_NUM_LEVELS_IN_ROOM, MazeGeometry::MAZE_TEXT_LENGTH);
    // The list holds addresses so that each assignment reaches the static member itself, and
    // newArray runs once per turn so that no two twins share storage.
    for (Array2<int>* twin : {&sprite_randomId_stored, &sprite_x_stored, &sprite_y_stored})
        *twin = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, SLOTS);
    sprite_col_stored = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, SLOTS);
    sprite_row_stored = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, SLOTS);
    for (Array2<int>* twin : {&sprite_flags_stored, &sprite_flagChangeTick_stored,
                              &sprite_flagChangeTickGlobal_stored, &sprite_outfit_stored})
        *twin = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, SLOTS);
    sprite_frame_stored = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, SLOTS);
    sprite_lastPushTick_stored = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, SLOTS);
    // The order is a single list for the whole room, so it has no level dimension.
    sprite_order_stored = newArray<int>(Sprites::ORDER_LENGTH);
    for (Array2<int>* twin :
         {&movingSprite_xOffset_stored, &movingSprite_yOffset_stored, &movingSprite_exitStartTick_stored,
          &movingSprite_exitStartX_stored, &movingSprite_exitStartY_stored, &movingSprite_targetX_stored,
          &movingSprite_targetY_stored, &movingSprite_zCoord_stored, &movingSprite_zCoordPrev_stored,
          &movingSprite_speed_stored, &movingSprite_speedTarget_stored, &movingSprite_angle_stored})
        *twin = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, MOVING);
    movingSprite_targetCol_stored = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, MOVING);
    movingSprite_targetRow_stored = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, MOVING);
    movingSprite_path_stored = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, MOVING, PATH);
    for (Array2<byte>* twin : {&movingSprite_pathCurrentIndex_stored, &movingSprite_pathEndIndex_stored,
                               &movingSprite_facing_stored})
        *twin = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, MOVING);
    movingSprite_waitStartTick_stored = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, MOVING);
    mc_uncommittedPath_stored = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, PATH);
    mc_uncommittedPathEndIndex_stored = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    mc_uncommittedPath_fillStartTime_stored = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    mc_pathTravelled_stored = newArray<byte>(Room::MAX_NUM_LEVELS_IN_ROOM, PATH);
    mc_pathTravelledLastCell_stored = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM);
    // These rows are indexed by slot less the first chaser slot, so slot 2 uses column 0 and slot
    // 17 column 15.
    chaser_pathCurrentIndex_stored = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, Chasers::CHASER_COUNT);
    chaser_creationTick_stored = newArray<int>(Room::MAX_NUM_LEVELS_IN_ROOM, Chasers::CHASER_COUNT);
}

void Checkpoint::releaseHandles() {
    // Only the stored side is cleared; the live arrays keep their handles. The reference must be
    // stripped from the type first, because int& does not count as arithmetic and the plain
    // numbers would then be assigned nullptr, which does not compile.
    forEachCheckpointField([](auto&, auto& stored) {
        if constexpr (!std::is_arithmetic_v<std::remove_reference_t<decltype(stored)>>) stored = nullptr;
    });
}

} // namespace defaultpkg::quarn
