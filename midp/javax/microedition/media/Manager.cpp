/*
 * Chooses the player class for a sound by its locator's ending, and lets playTone serve as the
 * on/off switch for music through AudioPlayer.
 */
#include "javax/microedition/media/Manager.h"

#include "com/tallowmere/platform/media/AudioPlayer.h"
#include "com/tallowmere/platform/media/BufferPlayer.h"

namespace javax::microedition::media {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using com::tallowmere::platform::media::AudioPlayer;
using com::tallowmere::platform::media::BufferPlayer;
using java::lang::String;

void Manager::playTone(int note, int duration, int) {
    // Other notes are ignored silently, whatever their duration.
    if (note != MUSIC_SWITCH) return;
    if (duration > 0) {
        AudioPlayer::enableMusic();
    } else {
        AudioPlayer::disableMusic();
    }
}

ArrayReference<Reference<String>> Manager::getSupportedContentTypes(Reference<String>) {
    bool music = AudioPlayer::canPlayMusic();
    // The array is sized to what is playable, so callers meet no unfilled entry: WAV comes first,
    // and MPEG only when music can play.
    ArrayReference<Reference<String>> types = new Array<Reference<String>>(music ? 2 : 1);
    types[0] = new String(u"audio/x-wav");
    if (music) types[1] = new String(u"audio/mpeg");
    return types;
}

Reference<Player> Manager::createPlayer(Reference<String> locator) {
    if (locator->endsWith(u".wav")) return Reference<Player>(new BufferPlayer(locator));
    return Reference<Player>(new AudioPlayer(locator));
}

} // namespace javax::microedition::media
