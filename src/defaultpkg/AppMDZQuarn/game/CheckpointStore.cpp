#include "defaultpkg/AppMDZQuarn/game/CheckpointStore.h"

#include "defaultpkg/AppMDZQuarn/game/RoomBuilding.h"
#include "defaultpkg/Clock.h"

#include <type_traits>

namespace defaultpkg::quarn {

namespace {

template <class T>
void copyInto(const ArrayReference<T>& from, const ArrayReference<T>& to);

template <class T>
void copyValue(const T& from, T& to) {
    if constexpr (std::is_arithmetic_v<T>)
        to = from;
    else
        copyInto(from, to);
}

// Element by element, so live fields and twins never share an array.
template <class T>
void copyInto(const ArrayReference<T>& from, const ArrayReference<T>& to) {
    for (int i = 0; i < from.length(); ++i) copyValue(from[i], to[i]);
}

} // namespace

void CheckpointStore::storeState() {
    int clock = gameClock->getTime();
    // After a restore, the stored moment is kept in game time, so that game
    // time runs on through any number of stores and restores.
    if (restore_time >= 0) {
        store_time = gameTime();
        restore_time = clock;
    } else {
        store_time = clock;
    }
    forEachCheckpointField([](auto& live, auto& stored) { copyValue(live, stored); });
    int r = currentRoomLevel;
    movingSprite_pathEndIndex_stored[r][0] = -1;
    movingSprite_pathCurrentIndex_stored[r][0] = 0;
    for (int i = 0; i < PATH_LENGTH; ++i) {
        mc_uncommittedPath_stored[r][i] = 0;
        mc_pathTravelled_stored[r][i] = 0;
    }
    mc_uncommittedPathEndIndex_stored[r] = -1;
    mc_pathTravelledLastCell_stored[r] = 0;
    mc_pathTravelled_stored[r][0] = static_cast<byte>(mazeStartCol[r] << 4 | mazeStartRow[r]);
    mc_uncommittedPath_fillStartTime_stored[r] = 0;
    mc_delayBeforeAutomaticMove_stored = 0;
}

void CheckpointStore::restoreState() {
    restore_time = gameClock->getTime();
    forEachCheckpointField([](auto& live, auto& stored) { copyValue(stored, live); });
}

void CheckpointStore::wipeState() {
    store_time = -1;
    restore_time = -1;
    RoomBuilding::forgetLevelPlayedForRetry();
}

} // namespace defaultpkg::quarn
