#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Sound.h"

namespace defaultpkg::quarn {

// The volume levels of music and of effects.
struct SoundLevels : Sound {
    static constexpr int FULL_VOLUME_LEVEL = 2;

    // A level of 0, or the level in force, changes nothing.
    static void setMusicVolumeLevel(int level);
    static void setSoundEffectVolumeLevel(int level);
};

} // namespace defaultpkg::quarn
