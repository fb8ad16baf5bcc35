#pragma once

#include "defaultpkg/AppMDZQuarn/game/Play.h"
#include "defaultpkg/AppMDZQuarn/screens/Effects.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The effect pool's clock: each effect ends once its display time has
// passed on the absolute tick scale, and its end lowers the counts its
// start raised. The painter ages the pool as it paints it.
struct EffectAgeing : Effects, Play {
    static constexpr int STAYS = -1;
    static constexpr int FX_WAITING = -1;
    static constexpr int FULL_PROGRESS = 1024;
    static constexpr int FX_FREED_BURST_MS = 264;

    // Display time in ms of an effect, STAYS for the banners that stay.
    static int displayTime(int slot);
    // A banner's time by its text; negative for the banners that stay,
    // which then never slide and are always held.
    static int bannerTime(int stringId);
    // How far a running effect is at now, in 1/1024 of its time: FX_WAITING
    // before its start, and 0 for ever for a banner that stays.
    static int64_t progressOf(int slot, int now);
};

} // namespace defaultpkg::quarn
