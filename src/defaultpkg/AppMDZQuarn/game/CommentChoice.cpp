/*
 * Picks a speaker and a string id for the comment on a building's outcome, a ranking change or a
 * second opinion. Each path ends in say, which stores the speaker, the id and the expanded text.
 * Ranking comments take two steps: checkRankingComments leaves its pick in
 * rankingCommentCandidate, and switchToRankingComment speaks it. Most ids are computed from a
 * base, so the order of the string ids and the numbers of the speakers must stay in step with the
 * arithmetic here.
 */
#include "defaultpkg/AppMDZQuarn/game/CommentChoice.h"

#include "defaultpkg/AppMDZQuarn/toolkit/TagExpansion.h"
#include "defaultpkg/Constants.h"

#include <algorithm>

namespace defaultpkg::quarn {

namespace {

constexpr int NEUTRAL_CHANCE_PERCENT = 25;
constexpr int SECONDARY_CHANCE_STEP = 20;
constexpr int THRESHOLDS[3] = {50, 300, 750};
constexpr int BIG_CHANGE = 50;
constexpr int LOW_VALUE = 100;
// The first of the ranking comments greets the opening of the blue buildings.
constexpr int RANK_UNLOCK_BLUE = CStrings::RANKING_COMMENT_FIRST;

} // namespace

int CommentChoice::ratingOf(int character) {
    if (character == GREEN) return building_ratingCollect;
    if (character == BLUE) return building_ratingSpeed;
    return building_ratingOrange;
}

void CommentChoice::say(int speaker, int stringId) {
    // Compare before comment_character is overwritten: a new speaker clears the memory of the last
    // comment sound, while the same speaker keeps it.
    if (speaker != comment_character) {
        lastCommentSoundTime = -1;
        lastCommentSoundCharacter = -1;
        lastCommentSoundCharacterExpression = -1;
    }
    comment_character = speaker;
    comment_stringId = stringId;
    comment_string = TagExpansion::loadedText(stringId);
}

void CommentChoice::setBuildingComment() {
    int outcome = levelOverType;
    int c = comment_character;
    // Any outcome but 0 puts the growing chance of a second comment back to nothing.
    if (outcome != 0) comment_characterSecondaryProbability = 0;
    if ((outcome == 1 || outcome == 2) && randomBelow(100) < NEUTRAL_CHANCE_PERCENT) {
        say(NEUTRAL, outcome == 1 ? CStrings::NEUTRAL_DEAD_END_REMARK : CStrings::NEUTRAL_CAUGHT_REMARK);
        return;
    }
    int id;
    // Each character owns five ids, and a better rating gives a lower one. Blue with rating 3 gets
    // base + 5 - 3, which is base + 2; ratings of 4 and above share one line.
    if (outcome == 0)
        id = CStrings::RESULT_REMARK_BASE + 5 * c - std::min(ratingOf(c), BEST_RATING_SHOWN);
    else if (outcome == 1)
        id = CStrings::DEAD_END_REMARK_GREEN + comment_characterPrimary;
    else
        id = CStrings::CAUGHT_REMARK_FIRST + randomBelow(2);
    say(c, id);
}

void CommentChoice::checkRankingComments(int p, int g, int b, int o, int s, int M, int pg, int pb, int po,
                                         int ps, int pM) {
    using S = CStrings;
    // Each comment has one bit, at its distance from the first ranking comment, so that distance
    // must fit in an int's bits. The bits are only read here.
    auto unseen = [](int id) { return (rankingCommentsShown & (1 << (id - S::RANKING_COMMENT_FIRST))) == 0; };
    // The lowest id that qualifies is the one shown.
    auto offer = [](int id) {
        // A negative candidate means none yet. It is not cleared in this method, so an older
        // candidate with a lower id would win.
        if (rankingCommentCandidate < 0 || rankingCommentCandidate > id) rankingCommentCandidate = id;
    };
    // True only on the change that reaches the threshold: for 100, going from 90 to 100 counts,
    // from 100 to 110 does not.
    auto crossed = [&](int threshold) { return pM < threshold && threshold <= M; };
    if (unseen(RANK_UNLOCK_BLUE) && crossed(RANK_TO_UNLOCK_LEVELS[1])) offer(RANK_UNLOCK_BLUE);
    if (unseen(S::RANK_UNLOCK_ORANGE) && crossed(RANK_TO_UNLOCK_LEVELS[2])) offer(S::RANK_UNLOCK_ORANGE);
    for (int k = 0; k < 3; ++k)
        if (unseen(S::RANK_HARDER_1 + k) && crossed(RANK_TO_UNLOCK_DIFFICULTY[2 + k]))
            offer(S::RANK_HARDER_1 + k);
    if (unseen(S::RANK_FIRST_GREEN) && g > 0) offer(S::RANK_FIRST_GREEN);
    if (unseen(S::RANK_FIRST_BLUE) && p == BLUE && b > 0) offer(S::RANK_FIRST_BLUE);
    if (unseen(S::RANK_FIRST_ORANGE) && p == ORANGE && o > 0) offer(S::RANK_FIRST_ORANGE);
    // A threshold comment comes again once the value has fallen below it and risen past it anew.
    auto risingPast = [&](int first, int now, int before) {
        for (int k = 0; k < 3; ++k) {
            int t = THRESHOLDS[k];
            // An unseen comment needs only a rise that ends at or above the threshold, so 60 to 70
            // still offers the one for 50. A jump from 40 to 320 offers those for 50 and 300, and
            // the lower id stays.
            if (before < now && now >= t && (unseen(first + k) || before < t)) offer(first + k);
        }
    };
    risingPast(S::RANK_TOTAL_50, s, ps);
    if (s < ps) offer(S::RANK_TOTAL_FELL);
    if (s < LOW_VALUE && LOW_VALUE <= ps) offer(S::RANK_TOTAL_BELOW_100);
    struct Colour {
        int now, before, risingFirst, rose, fell, low;
    };
    const Colour colours[] = {
        {g, pg, S::RANK_GREEN_50, S::RANK_GREEN_ROSE, S::RANK_GREEN_FELL, S::RANK_GREEN_LOW},
        {b, pb, S::RANK_BLUE_50, S::RANK_BLUE_ROSE, S::RANK_BLUE_FELL, S::RANK_BLUE_LOW},
        {o, po, S::RANK_ORANGE_50, S::RANK_ORANGE_ROSE, S::RANK_ORANGE_FELL, S::RANK_ORANGE_LOW},
    };
    for (const Colour& c : colours) risingPast(c.risingFirst, c.now, c.before);
    for (const Colour& c : colours) {
        // A change of exactly 50 counts, in either direction.
        if (c.now - c.before >= BIG_CHANGE) offer(c.rose);
        if (c.now - c.before <= -BIG_CHANGE) offer(c.fell);
        if (c.now < LOW_VALUE && LOW_VALUE <= c.before) offer(c.low);
    }
}

int CommentChoice::speakerOfRankingComment(int id) {
    using S = CStrings;
    const int speakers[] = {GREEN, BLUE, ORANGE};
    if (id == RANK_UNLOCK_BLUE) return BLUE;
    if (id == S::RANK_UNLOCK_ORANGE) return ORANGE;
    for (int k = 0; k < 3; ++k) {
        // Threshold ids lie in blocks of three per colour, while the rose, fell and low ids follow
        // one another by colour. The fifth threshold id therefore falls in the second block and
        // belongs to blue.
        bool threshold = id >= S::RANK_GREEN_50 + 3 * k && id <= S::RANK_GREEN_750 + 3 * k;
        if (threshold || id == S::RANK_GREEN_ROSE + k || id == S::RANK_GREEN_FELL + k ||
            id == S::RANK_GREEN_LOW + k)
            return speakers[k];
    }
    return NEUTRAL;
}

void CommentChoice::switchToRankingComment() {
    int id = rankingCommentCandidate;
    // With no candidate the comment is emptied instead of leaving the previous one standing.
    if (id < 0) {
        say(NONE, -1);
        return;
    }
    say(speakerOfRankingComment(id), id);
}

bool CommentChoice::checkSecondaryComment() {
    // Each miss adds 20 to the chance and a hit clears it. Starting from 0, the first call always
    // misses and the sixth hits at the latest.
    if (randomBelow(100) < comment_characterSecondaryProbability) {
        comment_characterSecondaryProbability = 0;
        return true;
    }
    comment_characterSecondaryProbability =
        std::min(comment_characterSecondaryProbability + SECONDARY_CHANCE_STEP, 100);
    comment_characterSecondary = -1;
    return false;
}

void CommentChoice::switchToSecondaryComment(bool afterBuilding) {
    int primary = comment_characterPrimary;
    int speaker;
    int id;
    if (!afterBuilding) {
        // Adding 1 or 2 modulo 3 yields one of the other two characters: for orange, 3 or 4
        // becomes green or blue.
        speaker = (primary + 1 + randomBelow(2)) % 3;
        // Six lines per speaker and three speakers per building type: type 1 with speaker 2 draws
        // from offsets 30 to 35.
        id = CStrings::SECONDARY_REMARK_FIRST + 6 * (3 * building_type + speaker) + randomBelow(6);
    } else {
        // After a building, green is always followed by orange; the other two draw as above.
        speaker = primary == GREEN ? ORANGE : (primary + 1 + randomBelow(2)) % 3;
        id = CStrings::SECONDARY_RESULT_BASE + 5 * speaker - std::min(ratingOf(speaker), BEST_RATING_SHOWN);
    }
    comment_characterSecondary = speaker;
    say(speaker, id);
}

} // namespace defaultpkg::quarn
