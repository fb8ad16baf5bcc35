#pragma once

#include "defaultpkg/AppMDZQuarn/game/Buildings.h"
#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"

namespace defaultpkg::quarn {

// Drawing a maze from the catalogue within the building's difficulty band,
// so that a maze does not come back until its band is used up.
struct LevelChoice : GameBasics, Levels, Buildings {
    static constexpr int AVAILABLE = -1;
    static constexpr int EASIER_CHANCE_PERCENT = 30;
    static constexpr int EVERY_DIFFICULTY = 0x7FFFFFFF; // a top bound that no maze reaches

    static void selectRandomLevel();
    static void selectLevel(int level) { currentLevel = level; }
    static void initializeLevelsPlayed(int low, int high);

    static int difficultyOfLevel(int level) { return difficultyOfWord(levelProperties[level]); }
    static bool isEligible(int level, int low, int high);
    static int countEligible(int low, int high);
};

} // namespace defaultpkg::quarn
