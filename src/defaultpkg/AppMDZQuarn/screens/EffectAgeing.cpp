#include "defaultpkg/AppMDZQuarn/screens/EffectAgeing.h"

#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

namespace {

constexpr int BANNER = 1;
constexpr int FREED_BURST = 2;
constexpr int FREE = -1;
constexpr int TEXT_SLOTS = 4;

} // namespace

int EffectAgeing::bannerTime(int id) {
    if (id == CStrings::BRIEF_MESSAGE || id == CStrings::LEVEL_START) return 1500;
    if (id >= CStrings::CIVILIANS_LINE && id <= CStrings::DIFFICULTY_LINE) return 3000;
    // The failure banners stay until the pool is emptied.
    if (id == CStrings::DEAD_END_MESSAGE || id == CStrings::CAUGHT_MESSAGE) return -2000;
    return 2000;
}

int EffectAgeing::displayTime(int slot) {
    if (fxType[slot] == FREED_BURST) return 264;
    int time = bannerTime(fxPar1[slot]);
    return time < 0 ? STAYS : time;
}

void EffectAgeing::ageEffects() {
    if (!fxType) return;
    int now = gameTickAbsolute * TICK_MS;
    for (int slot = 15; slot >= 0; --slot) {
        if (fxType[slot] <= 0) continue;
        int elapsed = now - fxStartTime[slot];
        if (elapsed < 0) continue;
        int duration = displayTime(slot);
        if (duration == STAYS || (int64_t(elapsed) << 10) / duration < FULL_PROGRESS) {
            int textSlot = fxPar3[slot];
            bool shown = fxType[slot] == BANNER && textSlot >= 0 && textSlot < TEXT_SLOTS &&
                         fxCoolMessageString[textSlot];
            if (shown && fxPar2[slot] >= 0) {
                SoundEffects::playSoundEffect(fxPar2[slot], 100);
                fxPar2[slot] = -1;
            }
            continue;
        }
        if (fxType[slot] == BANNER) {
            if (fxPar3[slot] >= 0) fxCoolMessageString[fxPar3[slot]] = nullptr;
            --fxCoolMessagesRunning;
            --heavyEffectCount;
        }
        --effectCount;
        fxType[slot] = FREE;
    }
}

} // namespace defaultpkg::quarn
