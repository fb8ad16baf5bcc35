/*
 * Works out how far an effect has run from its type, its text and its start time.
 */
#include "defaultpkg/AppMDZQuarn/screens/EffectAgeing.h"

#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

int EffectAgeing::bannerTime(int id) {
    if (id == CStrings::BRIEF_MESSAGE || id == CStrings::LEVEL_START) return 1500;
    if (id >= CStrings::CIVILIANS_LINE && id <= CStrings::DIFFICULTY_LINE) return 3000;
    // The failure banners stay until the pool is emptied.
    if (id == CStrings::DEAD_END_MESSAGE || id == CStrings::CAUGHT_MESSAGE) return -2000;
    return 2000;
}

int EffectAgeing::displayTime(int slot) {
    if (fxType[slot] == FX_FREED_BURST) return FX_FREED_BURST_MS;
    int time = bannerTime(fxPar1[slot]);
    // Any negative banner time becomes the one value STAYS that progressOf tests.
    return time < 0 ? STAYS : time;
}

int64_t EffectAgeing::progressOf(int slot, int now) {
    int elapsed = now - fxStartTime[slot];
    if (elapsed < 0) return FX_WAITING;
    int duration = displayTime(slot);
    // Widened first, as the shift would overflow an int after about 35 minutes. 750 of 1500 ms
    // gives 512.
    return duration == STAYS ? 0 : (int64_t(elapsed) << 10) / duration;
}

} // namespace defaultpkg::quarn
