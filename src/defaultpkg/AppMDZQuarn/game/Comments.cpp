/*
 * Clears the comment text and sets the starting percentage for a secondary speaker.
 */
#include "defaultpkg/AppMDZQuarn/game/Comments.h"

namespace defaultpkg::quarn {

void Comments::startComments() {
    comment_string = nullptr;
    comment_characterSecondaryProbability = FIRST_SECONDARY_SPEAKER_PERCENT;
}

} // namespace defaultpkg::quarn
