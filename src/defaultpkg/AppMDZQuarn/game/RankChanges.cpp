#include "defaultpkg/AppMDZQuarn/game/RankChanges.h"

#include "defaultpkg/AppMDZQuarn/game/CommentChoice.h"
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"
#include "defaultpkg/Constants.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace defaultpkg::quarn {

int RankChanges::damp(int delta, int total) {
    if (delta < 0) return delta * LOSS_KEPT_PERCENT / 100;
    int factor = (total * -75) / 3000 + 80;
    return delta * factor / 100;
}

void RankChanges::setRatingForBuildingComment(int difficultySum) {
    building_ratingCollect = LevelEnd::collectRatingFor(tokensCollected, LevelEnd::roomTokenSum());
    building_ratingSpeed = LevelEnd::speedRatingFor(LevelEnd::timePercent());
    int low = mazeLowestDifficulty;
    int high = mazeHighestDifficulty;
    building_ratingOrange = ((difficultySum - 6 * low) * 5) / (6 * high - 6 * low);
}

void RankChanges::calculateNewRanking(bool afterRestart, bool afterQuit) {
    if (easyMode) return;
    int g = rankHistoryGreen[rankHistory_current];
    int b = rankHistoryBlue[rankHistory_current];
    int o = rankHistoryOrange[rankHistory_current];
    int total = currentRankTotal();
    int green;
    int blue;
    int orange;
    if (afterQuit || afterRestart || levelOverType == LevelEnd::DEAD_END ||
        levelOverType == LevelEnd::CAUGHT) {
        green = blue = orange = FAILURE_DELTA;
    } else {
        int difficulty = LevelEnd::roomDifficultySum();
        int tokens = LevelEnd::roomTokenSum();
        int got = tokensCollected;
        int n = roomNumLevels;
        int reference = LevelEnd::parReference();
        int64_t elapsed = LevelEnd::elapsedMs();
        int averageOfSix = 6 * mazeAvgDifficulty;
        int c = comment_characterPrimary;
        green = tokens > 0 ? got * 300 / tokens - 200 : 100;
        orange = difficulty * 250 / averageOfSix - 50;
        // Formed in 64 bits: a long game's elapsed time times 60 leaves 32.
        int speed = static_cast<int>((elapsed * -60) / reference + 150);
        switch (c) {
        case 0:
            blue = -30;
            if (orange > 0) orange /= 3;
            break;
        case 1:
            blue = speed;
            if (orange > 0) orange /= 2;
            break;
        case 2:
            blue = speed;
            break;
        default:
            blue = orange = 0;
            break;
        }
        if (c >= 0 && c <= 2 && orange > 0)
            orange = ((building_ratingSpeed + building_ratingCollect) * orange) / 8;
        for (int* value : {&green, &blue}) {
            if (*value <= 0) continue;
            int h = *value / 2;
            *value = (building_ratingOrange * h + h) / 5 + h;
        }
        if (got == tokens) {
            if (blue < 0) blue /= 3;
            if (orange < 0) orange /= 3;
            if (green > 0) green += green * 30 / 100;
            if (blue > 0) blue += blue / 10;
        } else {
            int divisor = got < tokens - 1 ? 3 : 2;
            for (int* value : {&green, &blue, &orange})
                if (*value > 0) *value /= divisor;
        }
        for (int* value : {&green, &blue, &orange})
            if (*value > 0) *value += ((n - 2) * (*value * 30 / 100)) / 4;
    }
    green = damp(green, total);
    blue = damp(blue, total);
    orange = damp(orange, total);
    if (building_greenBuildingsPlayed + building_blueBuildingsPlayed + building_orangeBuildingsPlayed == 1) {
        blue = 0;
        orange = 0;
        green = std::max(green, FIRST_BUILDING_GREEN);
    }
    rankHistory_greenNext = std::max(0, g + green);
    rankHistory_blueNext = std::max(0, b + blue);
    rankHistory_orangeNext = std::max(0, o + orange);
    rankHistory_greenChange = rankHistory_greenNext - g;
    rankHistory_blueChange = rankHistory_blueNext - b;
    rankHistory_orangeChange = rankHistory_orangeNext - o;
}

void RankChanges::rankHistory_add(int green, int blue, int orange, bool pickComment, bool countIt) {
    int previous = rankHistory_current;
    rankHistory_current = (rankHistory_current + 1) % RANK_HISTORY_COUNT;
    if (countIt && rankHistory_count < INT_MAX) ++rankHistory_count;
    rankHistoryGreen[rankHistory_current] = green;
    rankHistoryBlue[rankHistory_current] = blue;
    rankHistoryOrange[rankHistory_current] = orange;
    int highest = 0;
    for (int i = 0; i < RANK_HISTORY_COUNT; ++i) highest = std::max(highest, rankTotal(i));
    int oldHighest = rankHistoryTotalMax;
    rankHistoryTotalMaxPrev = oldHighest;
    rankHistoryTotalMax = highest;
    if (!pickComment) return;
    rankingCommentCandidate = -1;
    int pg = rankHistoryGreen[previous];
    int pb = rankHistoryBlue[previous];
    int po = rankHistoryOrange[previous];
    CommentChoice::checkRankingComments(building_type, green, blue, orange, currentRankTotal(), highest, pg,
                                        pb, po, rankTotal(previous), oldHighest);
    if (rankingCommentCandidate >= 0)
        rankingCommentsShown |= 1 << (rankingCommentCandidate - CStrings::RANKING_COMMENT_FIRST);
}

} // namespace defaultpkg::quarn
