#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/AudioFile.h"
#include "defaultpkg/AudioPlayer.h"
#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

// Music, sound effects and their switches, and the game's marks of the
// sounds it played last.
struct Sound {
    static constexpr int NOT_PLAYED = -1;
    static constexpr int HALF_VOLUME_LEVEL = 1;

    static inline Reference<String> _AUDIO_RESOURCE_NAME;
    static inline int _currentMusic;
    static inline int _nextMusic;
    static inline int _nextMusicVolume;
    static inline int _nextMusicDelay;
    static inline int _musicVolumeLevel;
    static inline int _effectVolumeLevel;

    static inline bool _soundsInitialized; // the sound table has been read
    static inline bool _soundSystemPaused;
    static inline bool _musicOn;
    static inline bool _ambienceOn;
    static inline bool _effectsOn;
    static inline ArrayReference<Reference<AudioFile>> _soundFiles; // by sound id
    static inline ArrayReference<Reference<AudioPlayer>> _soundPlayers;
    static inline int _lastTickNumber;
    static inline ArrayReference<bool> _soundStartedOnThisTick; // a sound starts at most once a tick
    static inline bool pauseSounds;

    static inline bool goSoundPlayed;
    static inline bool pathToExitExistsSoundPlayed;
    static inline bool alarmWarningPlayed;
    static inline int lastCivilianFreeSound; // ticks and times, -1 none
    static inline int lastInkSound;
    static inline int lastInkSoundAlarm;
    static inline int lastFadeSoundTime;
    static inline int lastCommentSoundTime;
    static inline int lastCommentSoundCharacter;
    static inline int lastCommentSoundCharacterExpression;
    static inline int gameSound;
    static inline bool shouldStartGameMusic;
    static inline bool shouldStartMenuMusic;
    static inline int lastToggleSoundTime;

    static void startMusic();
    static void startSound();
    static void releaseHandles() {
        setNull(_AUDIO_RESOURCE_NAME, _soundFiles, _soundPlayers, _soundStartedOnThisTick);
    }
};

} // namespace defaultpkg::quarn
