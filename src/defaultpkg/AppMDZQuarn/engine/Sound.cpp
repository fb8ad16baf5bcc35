/*
 * Puts the shared sound state in its starting condition: no track in charge, both volumes at half,
 * the switches on, and new tables for descriptions, players and tick marks.
 */
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"

namespace defaultpkg::quarn {

void Sound::startMusic() {
    _AUDIO_RESOURCE_NAME = text(u"/audio");
    _currentMusic = NOT_PLAYED;
    _nextMusic = NOT_PLAYED;
    _musicVolumeLevel = HALF_VOLUME_LEVEL;
    _effectVolumeLevel = HALF_VOLUME_LEVEL;
}

void Sound::startSound() {
    // Cleared together with the arrays below, so _loadAudioData reads the table into the new ones.
    _soundsInitialized = false;
    _soundSystemPaused = false;
    _musicOn = true;
    _ambienceOn = true;
    _effectsOn = true;
    CSounds::__clinit();
    _soundFiles = newArray<Reference<AudioFile>>(CSounds::COUNT);
    _soundPlayers = newArray<Reference<AudioPlayer>>(CSounds::COUNT);
    _soundStartedOnThisTick = newArray<bool>(CSounds::COUNT);
    pauseSounds = true;
    lastCivilianFreeSound = NOT_PLAYED;
    lastInkSound = NOT_PLAYED;
    lastInkSoundAlarm = NOT_PLAYED;
    lastFadeSoundTime = NOT_PLAYED;
    lastCommentSoundTime = NOT_PLAYED;
    lastCommentSoundCharacter = NOT_PLAYED;
    lastCommentSoundCharacterExpression = NOT_PLAYED;
    shouldStartGameMusic = false;
    shouldStartMenuMusic = false;
    // A negative time lets the first toggle through acceptToggle without a wait.
    lastToggleSoundTime = NOT_PLAYED;
}

} // namespace defaultpkg::quarn
