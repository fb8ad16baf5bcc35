#include "defaultpkg/AppMDZQuarn/screens/Effects.h"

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

} // namespace defaultpkg::quarn
