#include "defaultpkg/AppMDZQuarn/game/RankChanges.h"

#include "defaultpkg/AppMDZQuarn/game/CommentChoice.h"
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"
#include "defaultpkg/Constants.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace defaultpkg::quarn {

namespace {

// What a finished building earns before damping. Green runs from -200 with
// no civilian freed to 100 with all of them, a room without civilians
// counting as all freed; orange from -50 for mazes of no difficulty to 200
// for a room of six mazes of average difficulty; blue from 150 for no time
// at all down by 60 for each reference time of the par.
constexpr int GREEN_NONE_FREED = -200;
constexpr int GREEN_ALL_FREED = 100;
constexpr int ORANGE_NO_DIFFICULTY = -50;
constexpr int ORANGE_SPAN = 250;
constexpr int BLUE_AT_ONCE = 150;
constexpr int BLUE_LOSS_PER_REFERENCE = 60;
constexpr int MOST_MAZES = Room::MAX_NUM_LEVELS_IN_ROOM;
// An orange gain counts by the speed and collection ratings, out of the
// best sum they reach.
constexpr int BEST_RATINGS_SUM = 8;
// The building's difficulty rating runs from 0 to this. A green or blue
// gain keeps half of itself and adds a fifth of that half for each step of
// the rating and one more: 60 % of the gain at rating 0, 110 % at the top.
constexpr int HIGHEST_DIFFICULTY_RATING = 5;
// With every civilian freed a loss of blue or orange shrinks to a third,
// green gains a further 30 % and blue a tenth; one civilian left behind
// halves each gain, more than one leaves a third.
constexpr int ALL_FREED_LOSS_DIVISOR = 3;
constexpr int ALL_FREED_GREEN_BONUS_PERCENT = 30;
constexpr int ALL_FREED_BLUE_BONUS_DIVISOR = 10;
constexpr int ONE_LEFT_DIVISOR = 2;
constexpr int SEVERAL_LEFT_DIVISOR = 3;
// Each maze beyond the fewest adds its share of 30 % to every gain.
constexpr int FEWEST_MAZES = 2;
constexpr int LARGEST_ROOM_BONUS_PERCENT = 30;
// A gain keeps 80 % at a rank total of 0 and 75 points less for each
// 3,000 of total.
constexpr int GAIN_KEPT_PERCENT = 80;
constexpr int GAIN_FADE_PERCENT = 75;
constexpr int GAIN_FADE_TOTAL = 3000;

// What each kind of building makes of time and difficulty: blue follows the
// speed or stands fixed, and a gain in orange is divided down where
// difficulty counts for less. A building of the neutral character ranks
// neither.
struct KindRanking {
    bool blueFromSpeed;
    int fixedBlue;
    bool ranksDifficulty;
    int orangeGainDivisor;
};
constexpr KindRanking KIND_RANKINGS[] = {
    // blue from speed, fixed blue, ranks difficulty, orange gain divisor
    {false, -30, true, 3}, // green
    {true, 0, true, 2},    // blue
    {true, 0, true, 1},    // orange
};
static_assert(sizeof KIND_RANKINGS / sizeof KIND_RANKINGS[0] == Buildings::KIND_COUNT);
constexpr KindRanking NEUTRAL_RANKING = {false, 0, false, 1};

const KindRanking& kindRanking(int character) {
    bool kind = character >= 0 && character < Buildings::KIND_COUNT;
    return kind ? KIND_RANKINGS[character] : NEUTRAL_RANKING;
}

} // namespace

int RankChanges::damp(int delta, int total) {
    if (delta < 0) return delta * LOSS_KEPT_PERCENT / 100;
    int factor = (total * -GAIN_FADE_PERCENT) / GAIN_FADE_TOTAL + GAIN_KEPT_PERCENT;
    return delta * factor / 100;
}

void RankChanges::setRatingForBuildingComment(int difficultySum) {
    building_ratingCollect = LevelEnd::collectRatingFor(tokensCollected, LevelEnd::roomTokenSum());
    building_ratingSpeed = LevelEnd::speedRatingFor(LevelEnd::timePercent());
    int low = mazeLowestDifficulty;
    int high = mazeHighestDifficulty;
    building_ratingOrange = ((difficultySum - MOST_MAZES * low) * HIGHEST_DIFFICULTY_RATING) /
                            (MOST_MAZES * high - MOST_MAZES * low);
}

void RankChanges::calculateNewRanking(bool afterRestart, bool afterQuit) {
    if (easyMode) return;
    bool failed =
        afterQuit || afterRestart || levelOverType == LevelEnd::DEAD_END || levelOverType == LevelEnd::CAUGHT;
    Deltas d = failed ? Deltas{FAILURE_DELTA, FAILURE_DELTA, FAILURE_DELTA} : earnedDeltas();
    int total = currentRankTotal();
    for (int* value : {&d.green, &d.blue, &d.orange}) *value = damp(*value, total);
    if (building_greenBuildingsPlayed + building_blueBuildingsPlayed + building_orangeBuildingsPlayed == 1) {
        d.blue = 0;
        d.orange = 0;
        d.green = std::max(d.green, FIRST_BUILDING_GREEN);
    }
    int g = rankHistoryGreen[rankHistory_current];
    int b = rankHistoryBlue[rankHistory_current];
    int o = rankHistoryOrange[rankHistory_current];
    rankHistory_greenNext = std::max(0, g + d.green);
    rankHistory_blueNext = std::max(0, b + d.blue);
    rankHistory_orangeNext = std::max(0, o + d.orange);
    rankHistory_greenChange = rankHistory_greenNext - g;
    rankHistory_blueChange = rankHistory_blueNext - b;
    rankHistory_orangeChange = rankHistory_orangeNext - o;
}

RankChanges::Deltas RankChanges::earnedDeltas() {
    int tokens = LevelEnd::roomTokenSum();
    int got = tokensCollected;
    Deltas d = deltasOfKind(LevelEnd::roomDifficultySum(), tokens, got);
    for (int* value : {&d.green, &d.blue}) {
        if (*value <= 0) continue;
        int half = *value / 2;
        *value = (building_ratingOrange * half + half) / HIGHEST_DIFFICULTY_RATING + half;
    }
    if (got == tokens) {
        if (d.blue < 0) d.blue /= ALL_FREED_LOSS_DIVISOR;
        if (d.orange < 0) d.orange /= ALL_FREED_LOSS_DIVISOR;
        if (d.green > 0) d.green += d.green * ALL_FREED_GREEN_BONUS_PERCENT / 100;
        if (d.blue > 0) d.blue += d.blue / ALL_FREED_BLUE_BONUS_DIVISOR;
    } else {
        int divisor = got < tokens - 1 ? SEVERAL_LEFT_DIVISOR : ONE_LEFT_DIVISOR;
        for (int* value : {&d.green, &d.blue, &d.orange})
            if (*value > 0) *value /= divisor;
    }
    int extra = roomNumLevels - FEWEST_MAZES;
    for (int* value : {&d.green, &d.blue, &d.orange})
        if (*value > 0)
            *value += (extra * (*value * LARGEST_ROOM_BONUS_PERCENT / 100)) / (MOST_MAZES - FEWEST_MAZES);
    return d;
}

RankChanges::Deltas RankChanges::deltasOfKind(int difficulty, int tokens, int got) {
    const KindRanking& kind = kindRanking(comment_characterPrimary);
    Deltas d;
    d.green =
        tokens > 0 ? got * (GREEN_ALL_FREED - GREEN_NONE_FREED) / tokens + GREEN_NONE_FREED : GREEN_ALL_FREED;
    d.orange = difficulty * ORANGE_SPAN / (MOST_MAZES * mazeAvgDifficulty) + ORANGE_NO_DIFFICULTY;
    // Formed in 64 bits: a long game's elapsed time times 60 leaves 32.
    int speed = static_cast<int>(
        (LevelEnd::elapsedMs() * -BLUE_LOSS_PER_REFERENCE) / LevelEnd::parReference() + BLUE_AT_ONCE);
    d.blue = kind.blueFromSpeed ? speed : kind.fixedBlue;
    if (!kind.ranksDifficulty)
        d.orange = 0;
    else if (d.orange > 0)
        d.orange /= kind.orangeGainDivisor;
    if (d.orange > 0)
        d.orange = ((building_ratingSpeed + building_ratingCollect) * d.orange) / BEST_RATINGS_SUM;
    return d;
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
