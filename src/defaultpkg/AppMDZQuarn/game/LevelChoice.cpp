/*
 * Picks a random maze that suits the building's difficulty and decides how it is mirrored or
 * reversed. Mazes marked as played are passed over; when none is left in the range, that range is
 * released and counted again.
 */
#include "defaultpkg/AppMDZQuarn/game/LevelChoice.h"

namespace defaultpkg::quarn {

bool LevelChoice::isEligible(int level, int low, int high) {
    int difficulty = difficultyOfLevel(level);
    if (difficulty < low || difficulty > high) return false;
    // Before the array exists every maze counts as unplayed; afterwards a value of 0 or more bars
    // it.
    return !levelPlayed || levelPlayed[level] < 0;
}

int LevelChoice::countEligible(int low, int high) {
    int count = 0;
    for (int level = 0; level < levelCount; ++level)
        if (isEligible(level, low, high)) ++count;
    return count;
}

void LevelChoice::selectRandomLevel() {
    if (levelCount == 0) return;
    int band = building_difficulty[building_type];
    int high = LEVEL_MAX_DIFFICULTY[band];
    // In 30 of 100 draws the lower bound drops to 0, letting easier mazes in.
    int low = randomBelow(100) < EASIER_CHANCE_PERCENT ? 0 : LEVEL_MIN_DIFFICULTY[band];
    int count = countEligible(low, high);
    if (count == 0) {
        initializeLevelsPlayed(low, high);
        count = countEligible(low, high);
    }
    // Only a catalogue with an empty band gets here; the last choice stands.
    if (count == 0) return;
    int k = randomBelow(count);
    for (int level = levelCount - 1; level >= 0; --level) {
        if (!isEligible(level, low, high)) continue;
        // Counts down through eligible mazes from the highest index: k 0 takes the first met, k 2
        // the third.
        if (k-- == 0) {
            selectLevel(level);
            break;
        }
    }
    currentLevel_flipCols = randomBelow(2) == 0;
    currentLevel_flipRows = randomBelow(2) == 0;
    currentLevel_reversePath = randomBelow(2) == 0;
}

void LevelChoice::initializeLevelsPlayed(int low, int high) {
    if (!levelPlayed) levelPlayed = newArray<int>(levelCount);
    for (int level = levelCount - 1; level >= 0; --level) {
        int difficulty = difficultyOfLevel(level);
        if (levelPlayed[level] >= 0 && difficulty >= low && difficulty <= high)
            levelPlayed[level] = AVAILABLE;
    }
}

} // namespace defaultpkg::quarn
