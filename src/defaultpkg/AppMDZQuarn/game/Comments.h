#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The characters' comments on a building and the ranking comments shown.
struct Comments {
    static constexpr int FIRST_SECONDARY_SPEAKER_PERCENT = 30;

    static inline int rankingCommentCandidate;
    static inline int rankingCommentsShown; // bit (id - first ranking comment)
    static inline int comment_character;
    static inline Reference<String> comment_string;
    static inline int comment_stringId;
    static inline int comment_characterPrimary;
    static inline int comment_characterSecondary;
    static inline int comment_characterSecondaryProbability; // percent

    static void startComments();
    static void releaseHandles() { setNull(comment_string); }
};

} // namespace defaultpkg::quarn
