/*
 * Keeps the effect slots and their running counts in step: an effect is ended through endEffect,
 * which undoes its counts before the slot is freed.
 */
#include "defaultpkg/AppMDZQuarn/screens/Effects.h"

#include "defaultpkg/AppMDZQuarn/game/Play.h"

namespace defaultpkg::quarn {

void Effects::startEffects() {
    setNull(fxRoom, fxType, fxStartTime, fxPar1, fxPar2, fxPar3, fxPar4, fxPar5);
    fxRunning = false;
    fxCoolMessagesRunning = maxEffects = heavyEffectCount = effectCount = portraitDamageEffectCount = 0;
    fxCoolMessageString = newArray<Reference<String>>(BURST_SIZE);
    fxCoolMessageBurst_messages = newArray<Reference<String>>(BURST_SIZE);
    fxCoolMessageBurst_stringId = newArray<int>(BURST_SIZE);
    fxCoolMessageBurst_soundFX = newArray<int>(BURST_SIZE);
    fxCoolMessageBurst_bgColor = newArray<int>(BURST_SIZE);
}

// Call this for a running effect only, since effectCount drops whatever the slot holds.
void Effects::endEffect(int slot) {
    if (fxType[slot] == FX_BANNER) {
        // A negative fxPar3 means that the banner holds no message slot.
        if (fxPar3[slot] >= 0) fxCoolMessageString[fxPar3[slot]] = nullptr;
        --fxCoolMessagesRunning;
        --heavyEffectCount;
    }
    --effectCount;
    fxType[slot] = FX_FREE;
}

void Effects::emptyEffects() {
    // startEffects leaves the slot arrays null, so there may be nothing to empty yet.
    if (!fxType) return;
    for (int slot = EFFECT_SLOTS - 1; slot >= 0; --slot) {
        if (fxType[slot] > 0) endEffect(slot);
        fxType[slot] = FX_FREE;
    }
    fxRunning = false;
    portraitDamageEffectCount = 0;
}

int Effects::effectClock() {
    return Play::gameTickAbsolute * Application::TICK_MILLISECONDS;
}

} // namespace defaultpkg::quarn
