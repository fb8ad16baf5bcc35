#pragma once

#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The rank history ring of the three colours, the unlock thresholds and
// the rank chart's scrolling.
struct Ranking {
    static constexpr int HISTORY_LENGTH = 64;
    static constexpr int RANK_COUNTER_DIGITS = 4;
    // The highest total of a history entry, the most a save holds and the
    // rank codes reach. Play keeps the total near 3,200, where the damping
    // turns every gain into a loss; the bound keeps the arithmetic on a total
    // within 32 bits, the tightest being the threat time's, which multiplies
    // the total's distance from its span by two fifths of a par time, at most
    // 15,072 ms.
    static constexpr int RANK_TOTAL_LIMIT = 100000;

    static inline int RANK_HISTORY_COUNT;
    static inline int RANK_HISTORY_SCROLL_SPEED_MAX;             // one maze cell
    static inline ArrayReference<int> RANK_TO_UNLOCK_LEVELS;     // per building kind
    static inline ArrayReference<int> RANK_TO_UNLOCK_DIFFICULTY; // per difficulty band
    static inline ArrayReference<char16_t> rankCounter;          // last four digits, zero-padded
    static inline int rankCounterValue;
    static inline int rankHistory_current; // newest entry of the ring
    static inline int rankHistory_count;
    static inline int rankHistoryTotalMax;
    static inline int rankHistoryTotalMaxPrev;
    static inline ArrayReference<int> rankHistoryGreen;
    static inline ArrayReference<int> rankHistoryBlue;
    static inline ArrayReference<int> rankHistoryOrange;
    static inline int rankHistory_totalMaxAtBuildingStart;
    static inline int rankHistory_xOffset;
    static inline int rankHistory_xOffsetDownChange;
    static inline int rankHistory_xOffsetAtLimitPass;
    static inline int rankHistory_scrollSpeed;
    static inline int rankHistory_scrollSpeedTarget;
    static inline int rankHistory_xOffsetLimitPassTick;
    static inline int rankHistory_greenNext;
    static inline int rankHistory_blueNext;
    static inline int rankHistory_orangeNext;
    static inline int rankHistory_greenChange;
    static inline int rankHistory_blueChange;
    static inline int rankHistory_orangeChange;

    // Green, blue and orange of one history entry together; the newest entry
    // holds the current ranks.
    static int rankTotal(int entry) {
        return rankHistoryGreen[entry] + rankHistoryBlue[entry] + rankHistoryOrange[entry];
    }
    static int currentRankTotal() { return rankTotal(rankHistory_current); }

    static void startRanking();
    static void releaseHandles() {
        setNull(RANK_TO_UNLOCK_LEVELS, RANK_TO_UNLOCK_DIFFICULTY, rankCounter, rankHistoryGreen,
                rankHistoryBlue, rankHistoryOrange);
    }
};

} // namespace defaultpkg::quarn
