#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"

#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

void SoundEffects::playSoundEffect(int sound, int) {
    if (tickNumber != _lastTickNumber) {
        _lastTickNumber = tickNumber;
        for (int i = 0; i < CSounds::COUNT; ++i) _soundStartedOnThisTick[i] = false;
    }
    // The mark is made with effects off too, so switching them on later in
    // the same tick does not let the sound through.
    if (_soundStartedOnThisTick[sound]) return;
    _soundStartedOnThisTick[sound] = true;
}

bool SoundEffects::isSoundRequestedThisTick(int sound) {
    return tickNumber == _lastTickNumber && _soundStartedOnThisTick[sound];
}

} // namespace defaultpkg::quarn
