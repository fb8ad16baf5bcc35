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
    static constexpr int FULL_VOLUME_LEVEL = 2;
    // The game's tunes stand one after another among the sounds.
    static constexpr int FIRST_GAME_MUSIC = CSounds::GAME_MUSIC_1;
    static constexpr int GAME_MUSIC_COUNT = CSounds::GAME_MUSIC_6 - CSounds::GAME_MUSIC_1 + 1;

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
    static inline ArrayReference<Reference<AudioFile>> _soundFiles;     // by sound id
    static inline ArrayReference<Reference<AudioPlayer>> _soundPlayers; // first of each chain, while loaded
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

    // Every player of every loaded sound, sound by sound, each chain in order.
    template <class Visit>
    static void forEachPlayer(Visit visit) {
        for (int sound = 0; sound < CSounds::COUNT; ++sound) forEachPlayerOf(sound, visit);
    }
    template <class Visit>
    static void forEachPlayerOf(int sound, Visit visit) {
        for (Reference<AudioPlayer> p = _soundPlayers[sound]; p; p = p->getNextPlayer()) visit(*p);
    }
    // The players of the sounds of one type of the table: effects or music.
    template <class Visit>
    static void forEachPlayerOfType(int type, Visit visit) {
        for (int sound = 0; sound < CSounds::COUNT; ++sound)
            if (isOfType(sound, type)) forEachPlayerOf(sound, visit);
    }
    static bool isOfType(int sound, int type) {
        return _soundFiles[sound] && _soundFiles[sound]->_getType() == type;
    }
    // The description whose file a sound plays: its own, or that of the
    // sound it shares.
    static Reference<AudioFile> playedFile(int sound) {
        Reference<AudioFile> file = _soundFiles[sound];
        int owner = file->_getAudioObjectIdx();
        return owner == sound ? file : _soundFiles[owner];
    }
    // The first player of a music track, which alone plays it.
    static AudioPlayer* musicPlayer(int music) {
        return music == NOT_PLAYED ? nullptr : _soundPlayers[music].get();
    }

    static void releaseHandles() {
        setNull(_AUDIO_RESOURCE_NAME, _soundFiles, _soundPlayers, _soundStartedOnThisTick);
    }
};

} // namespace defaultpkg::quarn
