#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"

namespace defaultpkg::quarn {

// Sound effects: each sound starts at most once per logic tick, on a free
// player of its chain; and stopping or asking after every sound at once.
struct SoundEffects : Sound, Application {
    static void playSoundEffect(int sound, int volume);
    // A player of the sound that is not playing; when all are, a new one at
    // the end of the chain. Null while the sound is not loaded.
    static Reference<AudioPlayer> getFreePlayer(int sound);
    static void _stopAllSoundsInstantly();
    static bool _isAnySoundPlaying();
};

} // namespace defaultpkg::quarn
