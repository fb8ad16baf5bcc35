#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Sound.h"

namespace defaultpkg::quarn {

// One music track at a time: requests wait for the audio step of the next
// logic tick, which switches tracks and moves every fade on.
struct SoundMusic : Sound {
    // How long the music takes to die away before a pause or a load.
    static constexpr int MUSIC_FADE_OUT_MS = 1000;

    // Asking for the track in charge only changes its volume, and starts it
    // again if it had stopped; with music off it is armed silently.
    static void playMusic(int music, int volume, int fadeMs);
    static void _tickAudioCommands();
    // Fades the track in charge out, keeping its level.
    static void fadeOutMusic(int fadeMs);

private:
    static void switchPendingTrack();
    static void forgetFinishedTrack();
};

} // namespace defaultpkg::quarn
