#pragma once

#include "defaultpkg/AppMDZQuarn/game/Play.h"
#include "defaultpkg/AppMDZQuarn/screens/Effects.h"

namespace defaultpkg::quarn {

// The effect pool's clock: each effect ends once its display time has
// passed on the absolute tick scale, and a banner's sound plays when it is
// first shown. Run once a frame, where the effects are painted.
struct EffectAgeing : Effects, Play {
    static constexpr int TICK_MS = 33;
    static constexpr int STAYS = -1;
    static constexpr int FULL_PROGRESS = 1024;

    static void ageEffects();
    // Display time in ms of an effect, STAYS for the banners that stay.
    static int displayTime(int slot);
    // A banner's time by its text; negative for the banners that stay,
    // which then never slide and are always held.
    static int bannerTime(int stringId);
};

} // namespace defaultpkg::quarn
