#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"
#include "defaultpkg/AppMDZQuarn/game/Buildings.h"
#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"
#include "defaultpkg/AppMDZQuarn/game/Room.h"

namespace defaultpkg::quarn {

// The three rank values after a building and the ring of the last 64.
struct RankChanges : Ranking, Buildings, Levels, Room, Comments, Persistence {
    static constexpr int FAILURE_DELTA = -5;
    static constexpr int FIRST_BUILDING_GREEN = 5;
    static constexpr int LOSS_KEPT_PERCENT = 80;

    static void setRatingForBuildingComment(int difficultySum);
    static void calculateNewRanking(bool afterRestart, bool afterQuit);
    static void rankHistory_add(int green, int blue, int orange, bool pickComment, bool countIt);

    // Gains shrink as the rank total grows; losses keep 80 %.
    static int damp(int delta, int total);

private:
    struct Deltas {
        int green, blue, orange;
    };
    // What a finished building earns: the deltas its kind gives, then the
    // bonuses for difficulty, for the seedlings freed and for the mazes.
    static Deltas earnedDeltas();
    static Deltas deltasOfKind(int difficulty, int tokens, int got);
};

} // namespace defaultpkg::quarn
