#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"

namespace defaultpkg::quarn {

// Requests for sound effects: each sound starts at most once per logic tick.
struct SoundEffects : Sound, Application {
    static void playSoundEffect(int sound, int volume);
    // Whether the sound has been asked for during the current logic tick.
    static bool isSoundRequestedThisTick(int sound);
};

} // namespace defaultpkg::quarn
