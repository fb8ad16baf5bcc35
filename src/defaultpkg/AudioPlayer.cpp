/*
 * Wraps one device player for each sounding copy of a sound. The requested volume and the level
 * make up a target volume, which setVolume() takes over at once or tick() approaches in steps.
 * Pauses are counted, so nested pause() and resume() calls restart the sound only when the
 * outermost one ends. __clinit() has to run before the first player is made, because the
 * constructor and the volume code use its strings.
 */
#include "defaultpkg/AudioPlayer.h"

#include "java/lang/System.h"
#include "javax/microedition/media/Manager.h"
#include "javax/microedition/media/control/VolumeControl.h"

#include <algorithm>

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using java::lang::String;
using javax::microedition::media::Manager;
using javax::microedition::media::Player;
using javax::microedition::media::control::VolumeControl;

namespace {

constexpr int LEVEL_DIVISOR = 2; // level 1 is half the requested volume, level 2 all of it
constexpr int SILENT = 0;
// A fade that starts on a silent player rises from just above nothing, so
// that the first step does not stop it.
constexpr int FADE_FLOOR = 1;
constexpr int RESUMED = 0;
constexpr int ONE_PAUSE = 1;

int64_t now() {
    return java::lang::System::currentTimeMillis();
}

} // namespace

void AudioPlayer::__clinit() {
    if (__initialized) return;
    __initialized = true;
    _AUDIO_RESOURCE_PREFIX = new String(u"/au");
    _VOLUME_CONTROL = new String(u"VolumeControl");
}

void AudioPlayer::__clfinalize() {
    _AUDIO_RESOURCE_PREFIX = nullptr;
    _VOLUME_CONTROL = nullptr;
    __initialized = false;
}

AudioPlayer::AudioPlayer(Reference<AudioFile> file, Reference<AudioPlayer> previous) {
    // A format without a suffix names no resource, so the player stays silent.
    Reference<String> suffix = file->_getAudioFileSuffix();
    if (!suffix) suffix = new String();
    Reference<String> locator = _AUDIO_RESOURCE_PREFIX + file->_getAudioObjectIdx() + suffix;
    player = Manager::createPlayer(locator);
    player->prefetch();
    player->setLoopCount(file->_isLooped() ? Player::LOOP_FOREVER : 1);
    if (!previous) return;
    // The walk goes to the end of the chain, so any player of the chain may be given as previous.
    AudioPlayer* last = previous.get();
    while (last->nextPlayer) last = last->nextPlayer.get();
    last->nextPlayer = this;
}

AudioPlayer::~AudioPlayer() {
    nextPlayer = nullptr;
    player = nullptr;
}

void AudioPlayer::play(bool paused) {
    if (paused) {
        // Counts as one pause, so a single resume() takes the count to 0 and starts the sound.
        pauseCount = ONE_PAUSE;
        pausedWhilePlaying = true;
        return;
    }
    pauseCount = RESUMED;
    pausedWhilePlaying = false;
    _setPlayerVolume(currentVolume);
    if (player) player->start();
}

void AudioPlayer::stop() {
    if (player) {
        player->stop();
        player->setMediaTime(0);
    }
    pausedWhilePlaying = false;
    pauseCount = RESUMED;
}

bool AudioPlayer::isPlaying() {
    return player && player->getState() == Player::STARTED;
}

void AudioPlayer::pause() {
    // The count rises even when nothing plays, so each pause() needs its own resume(). Only the
    // first one stops the device.
    if (++pauseCount != ONE_PAUSE || !isPlaying()) return;
    player->stop();
    pausedWhilePlaying = true;
}

void AudioPlayer::resume() {
    // After two pauses the count goes 2, 1, 0, and only the step to 0 may restart the sound.
    if (--pauseCount != RESUMED || !pausedWhilePlaying) return;
    _setPlayerVolume(currentVolume);
    if (player) player->start();
    pausedWhilePlaying = false;
}

void AudioPlayer::setVolume(int newVolume, int newLevel, int fadeMs) {
    if (newVolume != KEEP) volume = newVolume;
    if (newLevel != KEEP) level = newLevel;
    // A volume of 80 gives 80 * 1 / 2 = 40 at level 1 and 80 at level 2.
    targetVolume = std::clamp(volume * level / LEVEL_DIVISOR, SILENT, FULL_VOLUME);
    if (fadeMs == 0) {
        currentVolume = targetVolume;
    } else {
        if (!isPlaying()) currentVolume = FADE_FLOOR;
        fadeStartVolume = currentVolume;
        fadeStartTime = now();
        fadeDuration = fadeMs;
    }
    _setPlayerVolume(currentVolume);
}

void AudioPlayer::_setPlayerVolume(int value) {
    // An unrealized player gives out no controls yet.
    if (!player || player->getState() == Player::UNREALIZED) return;
    if (value == SILENT) {
        stop();
        return;
    }
    Reference<javax::microedition::media::Control> control = player->getControl(_VOLUME_CONTROL);
    if (auto* volumeControl = dynamic_cast<VolumeControl*>(control.get())) volumeControl->setLevel(value);
}

void AudioPlayer::tick() {
    if (currentVolume == targetVolume) return;
    // Without a positive duration the volume jumps, which also keeps a zero out of the division
    // below.
    if (fadeDuration <= 0) {
        currentVolume = targetVolume;
        _setPlayerVolume(currentVolume);
        return;
    }
    // Capping the time at the duration makes the last step land exactly on the target. From 20 to
    // 100 in 400 ms, 100 ms give 20 + 80 * 100 / 400 = 40.
    int elapsed = std::min(fadeDuration, static_cast<int>(static_cast<uint32_t>(now() - fadeStartTime)));
    currentVolume = fadeStartVolume + (targetVolume - fadeStartVolume) * elapsed / fadeDuration;
    _setPlayerVolume(currentVolume);
}

void AudioPlayer::dispose() {
    if (player) player->close();
    // Without the device player isPlaying() answers false, and starting or setting the volume no
    // longer reaches a device.
    player = nullptr;
}

bool AudioPlayer::canPlayMp3() {
    com::tallowmere::memory::ArrayReference<Reference<String>> types =
        Manager::getSupportedContentTypes(nullptr);
    for (int i = 0; i < types.length(); ++i)
        if (types[i]->equals(u"audio/mpeg")) return true;
    return false;
}

void AudioPlayer::setCanPlayMp3(bool on) {
    // The note argument carries the switch number here and the duration argument its on or off
    // value.
    Manager::playTone(Manager::MUSIC_SWITCH, on ? 1 : 0, 0);
}

} // namespace defaultpkg
