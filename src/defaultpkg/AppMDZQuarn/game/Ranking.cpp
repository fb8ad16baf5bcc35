/*
 * Allocates the rank history and sets the unlock thresholds. One index picks an entry in all three
 * colour arrays, so they share the length that RANK_HISTORY_COUNT wraps at.
 */
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"

namespace defaultpkg::quarn {

void Ranking::startRanking() {
    RANK_HISTORY_COUNT = HISTORY_LENGTH;
    RANK_HISTORY_SCROLL_SPEED_MAX = MazeGeometry::CELL_SIZE;
    RANK_TO_UNLOCK_LEVELS = arrayOf<int>({0, 210, 750});
    RANK_TO_UNLOCK_DIFFICULTY = arrayOf<int>({0, 0, 450, 900, 1800});
    rankCounter = newArray<char16_t>(RANK_COUNTER_DIGITS);
    rankHistoryGreen = newArray<int>(HISTORY_LENGTH);
    rankHistoryBlue = newArray<int>(HISTORY_LENGTH);
    rankHistoryOrange = newArray<int>(HISTORY_LENGTH);
}

} // namespace defaultpkg::quarn
