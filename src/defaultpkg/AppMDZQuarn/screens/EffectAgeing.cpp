#include "defaultpkg/AppMDZQuarn/screens/EffectAgeing.h"

#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"

namespace defaultpkg::quarn {

namespace {

constexpr int BANNER = 1;
constexpr int FREED_BURST = 2;
constexpr int FREE = -1;
constexpr int TEXT_SLOTS = 4;

} // namespace

int EffectAgeing::displayTime(int slot) {
    if (fxType[slot] == FREED_BURST) return 264;
    int id = fxPar1[slot];
    if (id == 241 || id == 242) return 1500;
    if (id >= 250 && id <= 253) return 3000;
    if (id == 248 || id == 249) return STAYS; // the failure banners stay until the pool is emptied
    return 2000;
}

void EffectAgeing::ageEffects() {
    if (!fxType) return;
    int now = gameTickAbsolute * TICK_MS;
    for (int slot = 15; slot >= 0; --slot) {
        if (fxType[slot] <= 0) continue;
        int elapsed = now - fxStartTime[slot];
        if (elapsed < 0) continue;
        int duration = displayTime(slot);
        if (duration == STAYS || (elapsed << 10) / duration < FULL_PROGRESS) {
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
