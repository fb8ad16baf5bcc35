#pragma once

#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

// Sound effects of play, by their names in CSounds, all at full volume.
struct GameSounds {
    static void play(int sound) { SoundEffects::playSoundEffect(sound, AudioPlayer::FULL_VOLUME); }
};

} // namespace defaultpkg::quarn
