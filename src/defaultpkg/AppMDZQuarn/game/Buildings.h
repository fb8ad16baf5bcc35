#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

#include <climits>

namespace defaultpkg::quarn {

// The three building kinds (green, blue, orange), the difficulty bands
// their mazes are drawn from, and the building being chosen or played.
struct Buildings {
    enum Kind : int { GREEN_BUILDING = 0, BLUE_BUILDING = 1, ORANGE_BUILDING = 2 };
    static constexpr int KIND_COUNT = 3;
    // Each kind's colour, as its rank shows in the results and on the chart.
    static constexpr int GREEN_BUILDING_COLOUR = 0x77A31F;
    static constexpr int BLUE_BUILDING_COLOUR = 0x3B839C;
    static constexpr int ORANGE_BUILDING_COLOUR = 0xF38701;
    static constexpr int BAND_COUNT = 5;
    // Each count of buildings played stops here, so the three added up
    // never wrap.
    static constexpr int BUILDINGS_PLAYED_LIMIT = INT_MAX / KIND_COUNT;

    static inline ArrayReference<int> LEVEL_MAX_DIFFICULTY; // per band
    static inline ArrayReference<int> LEVEL_MIN_DIFFICULTY;
    static inline ArrayReference<bool> LEVEL_MURK_THREAT; // per kind: chasers and the alarm

    static inline int building_type;
    static inline int building_seed; // rebuilding with it gives the same room
    static inline int building_defaultType;
    static inline ArrayReference<byte> building_levelCount; // per kind
    static inline ArrayReference<byte> building_difficulty;
    static inline ArrayReference<byte> building_difficultyOriginal;
    static inline int building_lastSelectedDifficulty;
    static inline int building_civilianColor;
    static inline int building_greenBuildingsPlayed;
    static inline int building_blueBuildingsPlayed;
    static inline int building_orangeBuildingsPlayed;
    static inline int building_ratingCollect;
    static inline int building_ratingSpeed;
    static inline int building_ratingOrange;
    static inline int building_diffTarget;
    static inline int building_diff;
    static inline int building_diffChangeTime;
    static inline int building_puffFrame;
    static inline bool building_orangeBarHelpDisplayed;
    static inline bool building_displayOrangeBarHelp;

    static void startBuildings();
    static void releaseHandles() {
        setNull(LEVEL_MAX_DIFFICULTY, LEVEL_MIN_DIFFICULTY, LEVEL_MURK_THREAT, building_levelCount,
                building_difficulty, building_difficultyOriginal);
    }
};

} // namespace defaultpkg::quarn
