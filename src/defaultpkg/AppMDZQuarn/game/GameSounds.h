#pragma once

#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

// Sound effects of play, by their names in CSounds, all at full volume.
struct GameSounds {
    static constexpr int FULL_VOLUME = 100;
    static void play(int sound) { SoundEffects::playSoundEffect(sound, FULL_VOLUME); }
};

} // namespace defaultpkg::quarn
