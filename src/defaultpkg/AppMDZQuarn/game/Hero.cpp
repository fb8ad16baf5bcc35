#include "defaultpkg/AppMDZQuarn/game/Hero.h"

namespace defaultpkg::quarn {

namespace {

constexpr int ROOM_LEVELS = Room::MAX_NUM_LEVELS_IN_ROOM;

} // namespace

void Hero::startHero() {
    mc_uncommittedPath = newArray<byte>(ROOM_LEVELS, Sprites::PATH_LENGTH);
    mc_uncommittedPathEndIndex = newArray<int>(ROOM_LEVELS);
    mc_uncommittedPath_fillStartTime = newArray<int>(ROOM_LEVELS);
    mc_pathTravelled = newArray<byte>(ROOM_LEVELS, Sprites::PATH_LENGTH);
    mc_pathTravelledLastCell = newArray<int>(ROOM_LEVELS);
}

} // namespace defaultpkg::quarn
