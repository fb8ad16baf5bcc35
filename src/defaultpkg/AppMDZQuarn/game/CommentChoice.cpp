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

} // namespace

int CommentChoice::ratingOf(int character) {
    if (character == GREEN) return building_ratingCollect;
    if (character == BLUE) return building_ratingSpeed;
    return building_ratingOrange;
}

void CommentChoice::say(int speaker, int stringId) {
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
    if (outcome != 0) comment_characterSecondaryProbability = 0;
    if ((outcome == 1 || outcome == 2) && randomBelow(100) < NEUTRAL_CHANCE_PERCENT) {
        say(NEUTRAL, outcome == 1 ? CStrings::NEUTRAL_DEAD_END_REMARK : CStrings::NEUTRAL_CAUGHT_REMARK);
        return;
    }
    int id;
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
    auto unseen = [](int id) {
        return (rankingCommentsShown & (1 << (id - CStrings::RANKING_COMMENT_FIRST))) == 0;
    };
    auto offer = [](int id) {
        if (rankingCommentCandidate < 0 || rankingCommentCandidate > id) rankingCommentCandidate = id;
    };
    auto crossed = [&](int threshold) { return pM < threshold && threshold <= M; };
    if (unseen(178) && crossed(RANK_TO_UNLOCK_LEVELS[1])) offer(178);
    if (unseen(179) && crossed(RANK_TO_UNLOCK_LEVELS[2])) offer(179);
    for (int k = 0; k < 3; ++k)
        if (unseen(180 + k) && crossed(RANK_TO_UNLOCK_DIFFICULTY[2 + k])) offer(180 + k);
    if (unseen(183) && g > 0) offer(183);
    if (unseen(184) && p == 1 && b > 0) offer(184);
    if (unseen(185) && p == 2 && o > 0) offer(185);
    auto risingPast = [&](int first, int now, int before) {
        for (int k = 0; k < 3; ++k) {
            int t = THRESHOLDS[k];
            if (before < now && now >= t && (unseen(first + k) || before < t)) offer(first + k);
        }
    };
    risingPast(186, s, ps);
    if (s < ps) offer(189);
    if (s < LOW_VALUE && LOW_VALUE <= ps) offer(190);
    risingPast(191, g, pg);
    risingPast(194, b, pb);
    risingPast(197, o, po);
    const int now[3] = {g, b, o};
    const int before[3] = {pg, pb, po};
    for (int k = 0; k < 3; ++k) {
        if (now[k] - before[k] >= BIG_CHANGE) offer(200 + k);
        if (now[k] - before[k] <= -BIG_CHANGE) offer(203 + k);
        if (now[k] < LOW_VALUE && LOW_VALUE <= before[k]) offer(206 + k);
    }
}

int CommentChoice::speakerOfRankingComment(int id) {
    if ((id >= 191 && id <= 193) || id == 200 || id == 203 || id == 206) return GREEN;
    if (id == 178 || (id >= 194 && id <= 196) || id == 201 || id == 204 || id == 207) return BLUE;
    if (id == 179 || (id >= 197 && id <= 199) || id == 202 || id == 205 || id == 208) return ORANGE;
    return NEUTRAL;
}

void CommentChoice::switchToRankingComment() {
    int id = rankingCommentCandidate;
    if (id < 0) {
        say(NONE, -1);
        return;
    }
    say(speakerOfRankingComment(id), id);
}

bool CommentChoice::checkSecondaryComment() {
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
        speaker = (primary + 1 + randomBelow(2)) % 3;
        id = CStrings::SECONDARY_REMARK_FIRST + 6 * (3 * building_type + speaker) + randomBelow(6);
    } else {
        speaker = primary == GREEN ? ORANGE : (primary + 1 + randomBelow(2)) % 3;
        id = CStrings::SECONDARY_RESULT_BASE + 5 * speaker - std::min(ratingOf(speaker), BEST_RATING_SHOWN);
    }
    comment_characterSecondary = speaker;
    say(speaker, id);
}

} // namespace defaultpkg::quarn
