#include "defaultpkg/AppMDZQuarn/game/Buildings.h"

namespace defaultpkg::quarn {

void Buildings::startBuildings() {
    LEVEL_MAX_DIFFICULTY = arrayOf<int>({300, 500, 700, 900, 1000});
    // Each band begins one above the end of the band before it.
    LEVEL_MIN_DIFFICULTY = newArray<int>(BAND_COUNT);
    for (int band = 1; band < BAND_COUNT; ++band)
        LEVEL_MIN_DIFFICULTY[band] = LEVEL_MAX_DIFFICULTY[band - 1] + 1;
    // Only the orange kind has chasers and the alarm.
    LEVEL_MURK_THREAT = newArray<bool>(KIND_COUNT);
    LEVEL_MURK_THREAT[ORANGE_BUILDING] = true;
    building_levelCount = newArray<byte>(KIND_COUNT);
    building_difficulty = newArray<byte>(KIND_COUNT);
    building_difficultyOriginal = newArray<byte>(KIND_COUNT);
}

} // namespace defaultpkg::quarn
