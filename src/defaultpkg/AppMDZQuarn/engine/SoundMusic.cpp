/*
 * Keeps one music track in charge, _currentMusic, and at most one waiting, _nextMusic. For a new
 * track playMusic stops the old one and records the request; _tickAudioCommands later makes the
 * change and moves the players on.
 */
#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"

namespace defaultpkg::quarn {

void SoundMusic::playMusic(int music, int volume, int fadeMs) {
    if (music == _currentMusic) {
        // Also drops a request for another track that has not taken over yet.
        _nextMusic = music;
        AudioPlayer* player = musicPlayer(music);
        if (!player) return;
        player->setVolume(volume, AudioPlayer::KEEP, fadeMs);
        if (!player->isPlaying()) player->play(!_musicOn);
        return;
    }
    _nextMusic = NOT_PLAYED;
    if (AudioPlayer* playing = musicPlayer(_currentMusic)) playing->stop();
    _nextMusic = music;
    _nextMusicVolume = volume;
    _nextMusicDelay = fadeMs;
}

void SoundMusic::_tickAudioCommands() {
    if (!_soundsInitialized) return;
    if (_nextMusic != NOT_PLAYED && _nextMusic != _currentMusic)
        switchPendingTrack();
    else
        forgetFinishedTrack();
    // Players are ticked after the switch, so a track just started is moved on in the same step.
    forEachPlayer([](AudioPlayer& p) {
        if (p.isPlaying()) p.tick();
    });
}

void SoundMusic::fadeOutMusic(int fadeMs) {
    if (AudioPlayer* player = musicPlayer(_currentMusic)) player->setVolume(0, AudioPlayer::KEEP, fadeMs);
}

// The old track is let finish its own stop before the new one takes over.
void SoundMusic::switchPendingTrack() {
    AudioPlayer* next = musicPlayer(_nextMusic);
    if (!next) {
        // A track that is not loaded cannot start, so the request is dropped instead of being
        // tried every tick.
        _nextMusic = NOT_PLAYED;
        return;
    }
    AudioPlayer* current = musicPlayer(_currentMusic);
    if (_currentMusic == NOT_PLAYED || !current || !current->isPlaying()) _currentMusic = _nextMusic;
    // The old track is still playing; the request stays and is tried again next tick.
    if (_currentMusic != _nextMusic) return;
    next->setVolume(_nextMusicVolume, _musicVolumeLevel, _nextMusicDelay);
    next->play(!_musicOn);
}

// A track that ended, was stopped or waits silently with music off.
void SoundMusic::forgetFinishedTrack() {
    if (_currentMusic == NOT_PLAYED) return;
    AudioPlayer* current = musicPlayer(_currentMusic);
    if (current && current->isPlaying()) return;
    _currentMusic = NOT_PLAYED;
    _nextMusic = NOT_PLAYED;
}

} // namespace defaultpkg::quarn
