/*
 * Starts sound effects and stops or asks after all players at once. A request has to pass the mark
 * of its tick and then the effects switch; after that getFreePlayer picks an idle player or
 * lengthens the chain.
 */
#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"

#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"

namespace defaultpkg::quarn {

namespace {

void clearTickMarks() {
    for (int i = 0; i < CSounds::COUNT; ++i) Sound::_soundStartedOnThisTick[i] = false;
}

} // namespace

void SoundEffects::playSoundEffect(int sound, int volume) {
    ResourcesInUse::requestSound(sound);
    // The marks belong to one tick; the first request of a new tick clears them all.
    if (tickNumber != _lastTickNumber) {
        _lastTickNumber = tickNumber;
        clearTickMarks();
    }
    // The mark is made with effects off too, so switching them on later in
    // the same tick does not let the sound through.
    if (_soundStartedOnThisTick[sound]) return;
    _soundStartedOnThisTick[sound] = true;
    if (!_effectsOn) return;
    Reference<AudioPlayer> player = getFreePlayer(sound);
    if (!player) return;
    player->setVolume(volume, _effectVolumeLevel, 0);
    player->play(false);
}

Reference<AudioPlayer> SoundEffects::getFreePlayer(int sound) {
    Reference<AudioPlayer> last = _soundPlayers[sound];
    if (!last) return nullptr;
    for (Reference<AudioPlayer> p = last; p; p = p->getNextPlayer()) {
        if (!p->isPlaying()) return p;
        // After the loop this is the end of the chain, to which the new player is tied.
        last = p;
    }
    return new AudioPlayer(playedFile(sound), last);
}

void SoundEffects::_stopAllSoundsInstantly() {
    // With the marks gone a stopped sound may start again in the same tick.
    clearTickMarks();
    forEachPlayer([](AudioPlayer& p) { p.stop(); });
}

bool SoundEffects::_isAnySoundPlaying() {
    bool playing = false;
    forEachPlayer([&playing](AudioPlayer& p) { playing = playing || p.isPlaying(); });
    return playing;
}

} // namespace defaultpkg::quarn
