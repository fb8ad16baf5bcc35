#pragma once

#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"

namespace defaultpkg::quarn {

// The sound effects of play, by meaning, all at full volume.
struct GameSounds {
    enum Id {
        CHASER_ALARM = 0,
        THREAT_ALARM = 1,
        LAST_EXIT_REACHED = 2,
        RESULTS_START = 3,
        CIVILIAN_OUT = 4,
        CIVILIAN_FREED_FIRST = 5, // 5, 6 and 7 by slot
        CIVILIAN_FREED_LATE = 8,
        COLLECT_RATING_BASE = 9, // plus the rating
        START_SIGNAL = 14,
        HERO_RELEASED = 15,
        CIVILIAN_REACHED = 16,
        LEVEL_FAILED = 17,
        SPEED_RATING_BASE = 18, // plus the rating
        BURST_LINE = 19,
        CHARGE_ORDERED = 19,
        PATH_TO_EXIT = 24,
        CHASER_VOICE_FIRST = 31, // 31 to 34
        CHASER_STRUCK = 47,
    };
    static void play(int sound) { SoundEffects::playSoundEffect(sound, 100); }
};

} // namespace defaultpkg::quarn
