/*
 * Keeps a linked list of players and mixes the started ones whenever the running queue hands a
 * buffer back, then enqueues that buffer again. The list holds plain pointers, so a player must be
 * removed before it is destroyed. Fades act on the queue's volume and not on the samples, and
 * _fadeVolume outlives the queue so that a rebuilt one picks up the level. The static calls other
 * than getInstance do nothing until an instance exists.
 */
#include "com/tallowmere/platform/media/AudioMixer.h"

#include "com/tallowmere/platform/media/BufferPlayer.h"
#include "com/tallowmere/platform/media/Fades.h"

#include <algorithm>

namespace com::tallowmere::platform::media {

using memory::Reference;

namespace {

constexpr int MONO = 1;

} // namespace

AudioMixer::~AudioMixer() {
    // The tick holds a plain reference to this mixer, so the fade ends first.
    _fade.end();
    if (_started && _queue) _queue->stop(true);
    _queue.reset();
}

Reference<AudioMixer> AudioMixer::getInstance() {
    if (!_instance) _instance = new AudioMixer();
    return _instance;
}

void AudioMixer::start() {
    if (_started) return;
    _queue = std::make_unique<host::AudioQueue>(
        SAMPLE_RATE, MONO, [this](int tag) { handleOutputBuffer(tag); }, [](bool) {});
    for (int tag = 0; tag < BUFFER_COUNT; ++tag) fillAndEnqueue(tag);
    // A queue rebuilt after a fade-out stays silent until the fade-in.
    _queue->setVolume(float(_fadeVolume));
    _queue->start();
    _started = true;
}

void AudioMixer::restart() {
    if (!_instance) return;
    AudioMixer& mixer = *_instance;
    if (mixer._started) {
        mixer._queue->stop(true);
        mixer._queue.reset();
        // start returns at once while this is set.
        mixer._started = false;
    }
    mixer.start();
}

// Buffers that the fade-out's stop handed back stay out until the next
// restart, so that no player advances while nothing sounds.
void AudioMixer::handleOutputBuffer(int tag) {
    if (!_instance || !_queue->isRunning()) return;
    fillAndEnqueue(tag);
}

void AudioMixer::fillAndEnqueue(int tag) {
    int16_t frames[BUFFER_FRAMES];
    mixInto(frames, BUFFER_FRAMES);
    _queue->enqueue(tag, frames, BUFFER_FRAMES);
}

void AudioMixer::mixInto(int16_t* frames, int count) {
    // Frames past MIX_CAPACITY are left unwritten.
    count = std::min(count, MIX_CAPACITY);
    std::fill(_mixBuffer, _mixBuffer + count, 0);
    for (BufferPlayer* player = _players; player; player = player->_nextPlayer) {
        if (player->getState() == javax::microedition::media::Player::STARTED) player->mix(count, _mixBuffer);
    }
    // Summed in 32 bits and cut only here: 30000 and 10000 give 40000, stored as 32767.
    for (int index = 0; index < count; ++index)
        frames[index] = int16_t(std::clamp(_mixBuffer[index], -32768, 32767));
}

// The player must not be in the list already; a second add would close the list into a loop.
void AudioMixer::addPlayer(BufferPlayer* player) {
    BufferPlayer** link = &_players;
    while (*link) link = &(*link)->_nextPlayer;
    *link = player;
}

void AudioMixer::removePlayer(BufferPlayer* player) {
    for (BufferPlayer** link = &_players; *link; link = &(*link)->_nextPlayer) {
        if (*link == player) {
            *link = player->_nextPlayer;
            // Cleared so that the player can be added again as the new end.
            player->_nextPlayer = nullptr;
            return;
        }
    }
}

BufferPlayer* AudioMixer::getPlayer(Reference<java::lang::String> locator) {
    for (BufferPlayer* player = _players; player; player = player->_nextPlayer) {
        if (player->_locator->equals(locator)) return player;
    }
    return nullptr;
}

void AudioMixer::fadeOutPlayers() {
    if (!_instance) return;
    AudioMixer& mixer = *_instance;
    bool wasFadingIn = mixer._fade.phase == Fades::FADING_IN;
    if (!mixer._fade.begin(Fades::FADING_OUT, [&mixer] { mixer.fadeTick(); })) return;
    mixer._fadeTarget = 0.0;
    // Caught halfway through a fade-in, at 0.5, it falls from 0.5 rather than jumping to 1.0.
    mixer._fadeStart = wasFadingIn ? mixer._fadeVolume : 1.0;
}

void AudioMixer::fadeInPlayers() {
    if (!_instance) return;
    AudioMixer& mixer = *_instance;
    if (!mixer._fade.begin(Fades::FADING_IN, [&mixer] { mixer.fadeTick(); })) return;
    mixer._fadeTarget = 1.0;
}

// A fade-out stops the queue once silent; the next restart rebuilds it.
// A fade-in always rises from silence.
void AudioMixer::fadeTick() {
    double elapsed = _fade.elapsed();
    if (_fade.phase == Fades::FADING_OUT) {
        _fadeVolume = _fadeStart - _fadeStart * elapsed;
        if (_fadeVolume <= 0) {
            _fadeVolume = 0;
            // _started stays true, which tells restart there is an old queue to discard.
            if (_started) _queue->stop(true);
        } else {
            setQueueVolume(_fadeVolume);
        }
    } else if (_fade.phase == Fades::FADING_IN) {
        _fadeVolume = std::min(_fadeTarget, _fadeTarget * elapsed);
        setQueueVolume(_fadeVolume);
    }
    // Comes last, so that the final tick still sets its volume.
    _fade.endIfDone(elapsed);
}

void AudioMixer::setQueueVolume(double volume) {
    if (_started && _queue) _queue->setVolume(float(volume));
}

} // namespace com::tallowmere::platform::media
